// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The batch labels of a list's selected batches (PI_PRTNSRDS, indexed by the view of MI_PDK, titled
// "Numer partii"): for one batch the label dialog (DI_PRT_DS_PRN) asks first how many copies and
// what quantity per package, and a cancelled dialog prints nothing; several batches print with the
// print's own defaults. Nothing happens without a current record.

#include "pkgXViews_export.h"

class TxfmListaBazowa;

namespace vyn::views {

PKGXVIEWS_EXPORT void DrukujEtykietyPartii(TxfmListaBazowa &lista);

}   // namespace vyn::views
