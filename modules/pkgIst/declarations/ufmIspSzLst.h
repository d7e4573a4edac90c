// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmIspSzLst: the goods list of one declaration (V_ISP_SZCZEGOLY, MI_ISPSZ, master key FK_IEW):
// product, CN codes, countries, transaction code, value, mass, document and contractor, with the
// count of positions and the sums of value and mass in the footer.

#include "uxfmListaZalezna.h"

class TfmIspSzLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmIspSzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmIspSzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmIspSzLst() override;

private:
    void zbuduj();
};
