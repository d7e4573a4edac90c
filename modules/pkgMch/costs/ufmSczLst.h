// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSczLst: the spare parts of an order (V_SERWIS_CZESCI, MI_SCZ) with the stock of the parts
// warehouse. In the order form ("_@MASTER_MI" "PLANOWANIE") nothing is used yet: the used quantity
// does not show. The list hands its AKCJA_WYKONAJ to the logic object, which then checks the stock;
// its button opens the product card of the current part.

#include "uMchListaZalezna.h"

class QToolButton;

extern const TOpisListy kOpisSczLst;

class TfmSczLst : public TfmMchListaZalezna
{
    Q_OBJECT
public:
    TfmSczLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmSczLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void BeforeShow() override;
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    // The product card of the current part.
    void sbKartaCzesciClick();

    QToolButton *sbKartaCzesci = nullptr;

private:
    void zbuduj();
    // The params handed on with the list's AKCJA_WYKONAJ ("0" when it has none).
    TAppMapa *zAkcja(TAppMapa *params, TAppMapa &wlasne) const;
};
