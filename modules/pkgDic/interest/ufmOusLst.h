// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmOusLst: the statutory interest periods (ODSETKI_USTAWOWE, MI_OUS) by their first day, with the
// end and the annual rate.

#include "uxfmLista.h"

class TfmOusLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmOusLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmOusLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmOusLst() override;

    void AfterCreate() override;

private:
    void zbuduj();
};
