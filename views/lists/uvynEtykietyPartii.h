// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The batch labels of a list's selected batches (PI_PRTNSRDS, indexed by the view of MI_PDK, titled
// "Numer partii"): for one batch the label dialog (DI_PRT_DS_PRN) asks first how many copies and
// what quantity per package, and a cancelled dialog prints nothing; several batches print with the
// print's own defaults. Nothing happens without a current record.

#include "pkgXViews_export.h"

class QMenu;
class TxfmListaBazowa;

namespace vyn::views {

PKGXVIEWS_EXPORT void DrukujEtykietyPartii(TxfmListaBazowa &lista);

// The menu filled with the active print templates of the group (MI_WSC's KOD in the order of the
// field `kolejnosc`, each item's data its key): TAppPainter::FillPopupMenu's result, -1 for none, the
// only one's key (no item), 0 for items.
PKGXVIEWS_EXPORT int MenuSzablonow(QMenu *menu, int grupa, const char *kolejnosc = "KOD");

}   // namespace vyn::views
