// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Order and data-collector definitions, built by the constructor (the object keeps nothing and goes at once):
//   MTabel        DOKUMENTY_KOLEKTOR, NSR_ZSZ (fields over column domains), the views V_DKL_WYDANIA,
//                 V_NUMERY_SERYJNE and V_ZAMOWIENIA_SZCZEGOLY (the last two only type list filters)
//   MPrezentacji  DOKUMENTY_KOLEKTOR_DO_DOSTAWCOW, DOKUMENTY_KOLEKTOR_OD_ODBIORCOW, V_DKL_WYDANIA_PREZENTAJCA,
//                 DOKUMENTY_KOLEKTOR_DOWOLNE_PRZYJECIA, NUMERY_SERYJNE_ZAMOWIENIA_SZCZEGOLY_LISTA
//   registry      the five collector and serial-number list actions (TARVO_PREZENTACJA_KOLEKTOR_...,
//                 TARVO_PREZENTACJA_NUMERY_SERYJNE_ZAMOWIENIA_SZCZEGOLY_LISTA), layouts in the user's folder
// Runs after the column domains and the document definitions (the collector conditions name DOKUMENTY_POZYCJE).

#include "pkgTarvo_export.h"

class TvynInterface;

class PKGTARVO_EXPORT TvynTarvo_Zam
{
public:
    explicit TvynTarvo_Zam(TvynInterface *registry);
};
