// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfmTreeWspolne.h"

#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"

namespace vyn::views::tree {

// Gives false while AppData is null, and also when the value is empty or not a number.
bool uzytkownikSerwisowy()
{
    return AppData && AppLog::vynValue(&AppData->Uzytkownik(), QStringLiteral("VYN")).toInt() == 1;
}

} // namespace vyn::views::tree
