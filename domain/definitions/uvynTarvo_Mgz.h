// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Warehouse definitions, built by the constructor (the object keeps nothing and goes at once):
//   MTabel        PRODUKTY, GRUPY_PRODUKTOW_UZYTKOWNIKA, GRUPA_PRODUKTOWA, RODZINA, RODZINA_ELEMENTY,
//                 KNT_2_PRD, KONTRAHENCI, the views V_CZESCI (every product with its supplier) and
//                 V_KNT_2_PRD (supplier links with CENA_ZAKUPU_PLN, the purchase price at the newest rate)
//   MPrezentacji  PRES_KONTRAHENCI_MAIN, PRES_CZESCI_EWIDENCJA, DOSTAWCY_ASORTYMENTU
// Runs after the finance definitions (WALUTY, which V_KNT_2_PRD joins).

#include "pkgTarvo_export.h"

class TvynInterface;

class PKGTARVO_EXPORT TvynTarvo_Mgz
{
public:
    explicit TvynTarvo_Mgz(TvynInterface *registry);
};
