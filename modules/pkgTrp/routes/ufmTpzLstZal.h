// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmTpzLstZal: the stops of one route in their order (V_TRASY_POZYCJE, MI_TPZ, the route form's
// tab), with the count and the sum of the distances. After every add, edit and delete that
// succeeded the database numbers the route's stops 1 … n again; the two buttons "Zmień kolejność"
// move the current stop one place up (sbWyzej) or down (sbNizej), the database deciding at the ends.

#include "uxfmListaZalezna.h"

class QToolButton;

class TfmTpzLstZal : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmTpzLstZal(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmTpzLstZal(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmTpzLstZal() override;

    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    int EdytujRekord(TAppMapa *values, TAppMapa *params) override;
    int UsunRekord(int id, TAppMapa *params) override;

    // After a change whose result is positive: the route's stops numbered again.
    void UstawKolejnosc(int wynik);
    // 0 the current stop one place up, 1 down; anything else, or an empty list, does nothing.
    void ControlsDep(int kierunek);
    void sbWyzejClick() { ControlsDep(0); }
    void sbNizejClick() { ControlsDep(1); }

    QToolButton *sbWyzej = nullptr;
    QToolButton *sbNizej = nullptr;

private:
    void zbuduj();
};
