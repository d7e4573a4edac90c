// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Production definitions, built by the constructor (the object keeps nothing and goes at once):
//   MTabel        the production tables RECEPTURY, SKLADNIKI_RECEPTURY, ZLECENIE_PRODUKCYJNE_POZYCJE,
//                 NUMERY_SERYJNE, ETAPY_PRODUKCJI, PRACOWNICY; the analysis sources (database views
//                 described as tables without alias) and the view V_SKLADNIKI_RECEPTURY (recipe components
//                 with their recipe and its product)
//   MPrezentacji  SKLADNIKI_RECEPTUR and the eleven ANALIZA_* sets
//   registry      TARVO_PREZENTACJA_WYKORZYSTANIE_SUROWCA (the raw-material usage grid) and the eleven
//                 TARVO_PREZENTACJA_ANALIZA_* pivots
// Runs after the column domains and the warehouse definitions (PRODUKTY).

#include "pkgTarvo_export.h"

class TvynInterface;

class PKGTARVO_EXPORT TvynTarvo_Prd_Def
{
public:
    explicit TvynTarvo_Prd_Def(TvynInterface *registry);
};
