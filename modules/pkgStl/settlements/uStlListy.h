// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the settlements plug-in's lists share: the title a list takes unless its caller gave one, and
// the current row of the open contractor receivables list read again after a settlement changed.

class TxfmListaBazowa;

namespace stl {

// The list's "_@TITLE" unless the caller set one (UTF-8).
void TytulListy(TxfmListaBazowa &lista, const char *tytul);
// The open list frame of MI_RZRKNT, when one is open, reads its current row again by its key.
void OdswiezBiezacyRozrachunek();

}   // namespace stl
