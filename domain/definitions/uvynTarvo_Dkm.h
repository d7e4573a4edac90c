// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Document definitions, built by the constructor (the object keeps nothing and goes at once):
//   MTabel        EWIDENCJA, KONFIGURACJA, the document tables DOKUMENTY, DOKUMENTY_EWIDENCJA and
//                 DOKUMENTY_POZYCJE, ZALACZNIKI, UZYTKOWNICY; the views V_ZALACZNIKI (every attachment
//                 with its owner) and V_DOKUMENTY_POZYCJE (items with their header and kind, CENY_BRUTTO_TEXT,
//                 WARTOSC, the variant DOKUMENTY_SPRZEDAZY: kinds of GRUPA 1 and KIERUNEK -1)
//   MPrezentacji  FORM_ZALACZNIKI_EDC, PRES_ZALACZNIKI_EWIDENCJA, HISTORIA_CEN_SPRZEDAZY,
//                 PRES_DOKUMENTY_POZYCJE_EWIDENCJA, FORM_HOL_EDC
//   registry      TARVO_PREZENTACJA_DOKUMENTY_POZYCJE_EWIDENCJA, TARVO_PREZENTACJA_ZALACZNIKI_EWIDENCJA
// Runs after the column domains and before the finance, warehouse and contact-person definitions,
// which join the document tables. A second run adds nothing.

#include "pkgTarvo_export.h"
#include "uvynAction.h"

class TvynInterface;

class PKGTARVO_EXPORT TvynTarvo_Dkm
{
public:
    explicit TvynTarvo_Dkm(TvynInterface *registry);
};

// TARVO_PREZENTACJA_DOKUMENTY_POZYCJE_EWIDENCJA: the document-item register. Puts its defaults into the
// caller's map where the caller left them (VIEW, PARAM_SET, CONNECT_NAME "MAIN", FRAME_NAME, GUI
// "DEV_EXPRESS_GRID", PDEW:GRID_TYPE "STD", INI_PATH the logged-in user's settings folder) and runs
// PRESENTATION_GENERATOR with the map; an empty result. The caller gives OWNER.
class PKGTARVO_EXPORT TvynTarvo_Dkm_Dpz_Ewidencja : public TvynAction
{
public:
    TvynTarvo_Dkm_Dpz_Ewidencja();
    QVariant Action(TvynParametry *p) override;
};

// TARVO_PREZENTACJA_ZALACZNIKI_EWIDENCJA: the attachment register, the same way over V_ZALACZNIKI.
class PKGTARVO_EXPORT TvynTarvo_Dkm_Zlc_Ewidencja : public TvynAction
{
public:
    TvynTarvo_Dkm_Zlc_Ewidencja();
    QVariant Action(TvynParametry *p) override;
};
