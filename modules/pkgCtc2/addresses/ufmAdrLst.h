// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmAdrLst: the addresses of one contractor (ADRESY, MI_ADR), a dependent list on FK_ADR_KNT in the
// contractor's tabs, and the delivery-address picker of other modules. "AKTYWNY" or "DOSTAWA" exactly
// "1" in the parameters keeps only the active or the delivery addresses (both: both).

#include "uxfmListaZalezna.h"

class TfmAdrLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmAdrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmAdrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmAdrLst() override;

    void AfterCreate() override;

private:
    void zbuduj();
};
