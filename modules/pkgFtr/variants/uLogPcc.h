// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogPcc: the features of products (PRODUKTY_CECHY, MI_PCC), keys from P_PCC_ID. A row joins a
// variant product (the same key) to its base product and the feature value that makes it. A new
// variant is made by the database from a value chosen for the base product; deleting a variant
// deletes its product row (the database takes its features row and modifiers with it). Slots for
// other modules: 0 attaches a plain product as a variant of a base product, 1 adds a new value to a
// base product and opens the variant it gives. Rights: the catalogue's.

#include "uFtrSloty.h"
#include "uLog.h"

class LogPcc : public TLog
{
public:
    static constexpr int iNIE_DO_PODPIECIA = -301;
    static constexpr int iZA_DLUGI_KOD = -302;
    static constexpr int iZA_DLUGA_NAZWA = -303;
    static constexpr int iBEZ_GRUPY = -304;
    static constexpr int iNIE_BAZOWY = -305;
    static constexpr int sPODEPNIJ = sloty::pcc::kPodepnij;
    static constexpr int sDODAJ_CECHE = sloty::pcc::kDodajCeche;

    LogPcc();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // The variant of the base product FK_PRD_BAZOWY (values) by a value chosen in the picker of its
    // group's free values: the value's key (or the procedure's 1), 0 when none was chosen, a
    // refusal's code (nothing written).
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // Deletes the variant's product row.
    int Usun(const QString &pk, TAppMapa *params) override;

    // Slot 0: the product `id` (plain) made a variant of ID_PRD_BAZOWY (params) or of a base product
    // chosen from the products with features; then the form of its new value.
    int PodepnijPrd(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 1: a new value of the group of base product `id` through the value form; then the form
    // of the variant it gave.
    int DodajCechePrd(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

private:
    int dodajWariant(const TAppMapa &baza, int cwr);
};
