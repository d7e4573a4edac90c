// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The buttons of a list whose rows are documents (the key of a row is the document's), run by the
// document logic of MI_DEW on the current row (TvynRefreshData::xIdRekordu), nothing without one:
//
//     sbZatwierdzDokument = PrzyciskiDokumentu(*this, "Drukuj dokument");

#include "pkgXViews_export.h"

class QToolButton;
class TxfmListaBazowa;

// "Zatwierdź dokument" added to the button panel (returned), and the base's print button shown under
// the caption, both connected: approve through ZatwierdzDokument, print through slot 5.
PKGXVIEWS_EXPORT QToolButton *PrzyciskiDokumentu(TxfmListaBazowa &lista, const char *podpisDruku);
// Slot k of the document logic on the current row with empty maps; 0 without a row or the logic.
PKGXVIEWS_EXPORT int OperacjaDokumentu(TxfmListaBazowa &lista, int k);
// Slot 0, then the row refreshed whatever it answered, then slot 15 only after a positive answer.
PKGXVIEWS_EXPORT void ZatwierdzDokument(TxfmListaBazowa &lista);
