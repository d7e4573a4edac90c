// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmDewHsSprLst: the sales history of a product (V_DOKUMENTY_POZYCJE_SZCZEGOLY, MI_DEWHSSPR): the
// approved lines of sale documents (group 1, direction -1) with a positive quantity, not of a
// document made from another one, of the product or of its variants (FK_PRD_BAZOWY); kinds kept
// outside turnover only for a user holding UPR_SPR_WSZ. Newest sale first, with footers and group
// footers of counts, sums and averages.

#include "uxfmListaZalezna.h"

class TfmDewHsSprLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmDewHsSprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmDewHsSprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void AfterCreate() override;

private:
    void zbuduj();
};
