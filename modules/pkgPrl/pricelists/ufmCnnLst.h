// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmCnnLst: the price lists (V_CENNIKI, MI_CNN), titled " · LISTA CENNIKÓW · ", sorted on the code.
// Inactive price lists show only when the caller sets POKAZ_NIEAKTYWNE to "1".

#include "uxfmLista.h"

class TfmCnnLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmCnnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmCnnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmCnnLst() override;

    void AfterCreate() override;

private:
    void zbuduj();
};
