// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window of the warehouse walks (shared with the other plug-ins' walks).

#include "WhsTestSupport.h"

#include "OknoGlowneTestSupport.h"

namespace whs_test {

using okno_test::kontrolerZakladek;
using okno_test::PolaczenieZaOknem;

}   // namespace whs_test
