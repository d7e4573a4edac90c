// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmOtcLst: the technological operations (V_OPERACJA_TECHNOLOGICZNA, MI_OTC): code, name, kind,
// work-centre type and its employee group. "POKAZ_JEDNA_KOLUMNE" leaves only the column of that
// field (the operation picker shows the code alone).

#include "uxfmLista.h"

class TfmOtcLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmOtcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmOtcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmOtcLst() override;

    void AfterCreate() override;
    void BeforeShow() override;

private:
    void zbuduj();
};
