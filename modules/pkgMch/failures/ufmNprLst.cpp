// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmNprLst.h"

namespace {

// Describes the repair list by its eight columns alone; no button flags are given and no behaviour
// is added.
constexpr TKolumnaListy kKolumnyNprLst[] = {
    {"DATA_NAPRAWY", 100}, {"DATA_USZKODZENIA", 100}, {"KOSZT_NAPR", 100}, {"NR_FAKT_NAPR", 120},
    {"DATA_GWAR", 100},    {"PRZYCZ_NAPR", 250},      {"RODZ_NAPR", 250},  {"UWAGI", 250},
};

}   // namespace

const TOpisListy kOpisNprLst = {"fmNprLst", kKolumnyNprLst};

#include "moc_ufmNprLst.cpp"
