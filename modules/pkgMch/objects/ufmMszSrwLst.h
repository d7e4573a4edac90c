// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMszSrwLst: the serviced products (MI_MSZSRW over V_MASZYNY_SERWIS): the objects seen from the
// service side, chiefly products made and delivered to customers, with their production order,
// sales document, batch and product, the ten production-order variables captioned from the company
// configuration (ZM1 .. ZM10; an empty one hides its column), and the object's dependent tabs. Rows
// are edited through the object logic (MI_MSZ); the print is the object's register card.

#include "uxfmLista.h"

class TfmMszSrwLst : public TxfmLista
{
    Q_OBJECT
public:
    TfmMszSrwLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmMszSrwLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmMszSrwLst() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void RamkiZalezne() override;
    // No filter controls: the frame adds no control-driven conditions.
    void RejestrujKontrolkiWarunkowe() override;

    // The register card of the current object (nothing without one).
    void sbDrukujClick();
    // ZM<i>_WARTOSC captioned with the configuration value ZM<i>, hidden while it is empty.
    void UstawCaptionyDlaKolumnZmiennych();

private:
    void zbuduj();
};
