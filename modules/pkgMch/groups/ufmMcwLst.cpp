// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMcwLst.h"

namespace {

constexpr TKolumnaListy kKolumny[] = {{"MCC_NAZWA", 200}, {"WARTOSC", 200}};

}   // namespace

const TOpisListy kOpisMcwLst = {"fmMcwLst", kKolumny, pbDodaj | pbKlonuj | pbUsun};
