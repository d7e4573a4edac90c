// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMccLst.h"

namespace {

// Gives the feature list its object name and single column, NAZWA.
constexpr TKolumnaListy kKolumnyMccLst[] = {{"NAZWA", 300}};

}   // namespace

const TOpisListy kOpisMccLst = {"fmMccLst", kKolumnyMccLst};

#include "moc_ufmMccLst.cpp"
