// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Contact-person definitions, built by the constructor (the object keeps nothing and goes at once):
//   MTabel        OSOBY_KONTAKTOWE and the view V_OSOBY_KONTAKTOWE (each person with its contractor,
//                 PRZETW_DANYCH_OSOBOWYCH and UPOWAZN_DO_ODBIOR_FAKT as "TAK" or "")
//   MPrezentacji  PRES_OSOBY_KONTAKTOWE_MAIN and PRES_V_OSOBY_KONTAKTOWE_MAIN (generated)
// Runs last, after the warehouse definitions (KONTRAHENCI).

#include "pkgTarvo_export.h"

class TvynInterface;

class PKGTARVO_EXPORT TvynTarvo_Crm
{
public:
    explicit TvynTarvo_Crm(TvynInterface *registry);
};
