// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMgzDkmLst: the receipt and issue lines of one product (MI_MGZDKM over the SQL identifier
// MI_MGZWRT), read-only. Fixed conditions from the parameters: MGZWRT "1" with DATA_EWIDENCJI
// hides later lines, FK_MGZ (a whole number other than 0) one warehouse, never a line without
// quantity, and only the directions the user may see (receipts with UPR_MGZ_DST, issues with
// UPR_MGZ_WDN; neither: no line). "aktualizuj_warunki" replaces the warehouse. The purchase unit,
// price and currency read "-" on issue lines and "Błąd!" when the grid has no direction column.

#include "uxfmListaZalezna.h"

class TfmMgzDkmLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmMgzDkmLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmMgzDkmLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmMgzDkmLst() override;

    void AfterCreate() override;
    int ExecCmd(const QString &command, TAppMapa *values) override;

private:
    void zbuduj();
};
