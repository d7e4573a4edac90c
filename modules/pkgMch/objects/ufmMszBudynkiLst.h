// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMszBudynkiLst: the list of buildings (objects of kind 3 not linked to a batch) over
// V_MSZ_BUDYNKI, added, edited and deleted through the object logic. It has an active-only filter,
// no cloning and eight dependent tabs.

#include "uxfmLista.h"

class QCheckBox;

class TfmMszBudynkiLst : public TxfmLista
{
    Q_OBJECT

public:
    TfmMszBudynkiLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmMszBudynkiLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmMszBudynkiLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void RejestrujKontrolkiWarunkowe() override;
    void DodajWarunki() override;
    // A new object is a building: BUDYNKI = "1" for the form, RODZAJ = "3" in its values.
    int DodajRekord(TAppMapa *values, TAppMapa *params) override;
    void RamkiZalezne() override;

    void ckAktywnePropertiesChange();

    QCheckBox *ckAktywne = nullptr;

private:
    void zbuduj();
};
