// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Adding a record that owns dependent rows, in a transaction of its own:
//     int LogMsz::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
//     {
//         return DodajWTransakcji(*this, params, wartosci, owner);
//     }
// The logic object moves onto a dedicated back-end (TLog::Transakcja, which runs its ZmienDbTech),
// inserts its blank record (WstawPustyRekord with the values map) and opens its edit form in edit
// mode on the new key with NOWY = "1" in the params map. Everything written through the moved
// objects meanwhile (the form's dependent lists too) is committed only when the form returns a
// positive result, and rolled back otherwise.

#include "pkgAppBase_export.h"
#include "uLog.h"

class QWidget;

// The form's result; the blank insert's result when it gave no key (the form is not opened); -1
// without a back-end, when the transaction cannot start or the commit fails. A null params map is
// replaced by a local one.
PKGAPPBASE_EXPORT int DodajWTransakcji(TLog &logika, TAppMapa *params, TAppMapa *wartosci, QWidget *owner);
