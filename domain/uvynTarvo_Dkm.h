// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Document definitions, built by the constructor (the object keeps nothing and goes at once):
//   MTabel        EWIDENCJA, KONFIGURACJA, the document tables DOKUMENTY, DOKUMENTY_EWIDENCJA and
//                 DOKUMENTY_POZYCJE, ZALACZNIKI and UZYTKOWNICY
// Runs after the column domains and before the finance, warehouse and contact-person definitions,
// which join the document tables.

#include "pkgTarvo_export.h"

class TvynInterface;

class PKGTARVO_EXPORT TvynTarvo_Dkm
{
public:
    explicit TvynTarvo_Dkm(TvynInterface *registry);
};
