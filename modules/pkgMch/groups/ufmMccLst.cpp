// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMccLst.h"

namespace {

constexpr TKolumnaListy kKolumny[] = {{"NAZWA", 300}};

}   // namespace

const TOpisListy kOpisMccLst = {"fmMccLst", kKolumny};
