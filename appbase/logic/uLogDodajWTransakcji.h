// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Adding a record that owns dependent rows, in a transaction of its own:
//     int LogMsz::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
//     {
//         return DodajWTransakcji(*this, params, wartosci, owner);
//     }
// The logic object moves onto a dedicated back-end (TLog::Transakcja, which runs its ZmienDbTech),
// inserts its blank record (WstawPustyRekord with the values and params maps) and opens its edit
// form in edit mode on the new key with NOWY = "1" in the params map. Everything written through
// the moved objects meanwhile (the form's dependent lists too) is committed only when the form
// returns a positive result, and rolled back otherwise.
//
// Other work in such a transaction (editing, cloning, executing a record with its dependent rows):
//     return WTransakcji(*this, [&] { return otworzFormularz(...); });

#include "pkgAppBase_export.h"
#include "uLog.h"

#include <functional>

class QWidget;

// Work a logic class adds to adding inside the transaction: the insert itself in place of the blank
// record (a wizard that writes the record: the new key, 0 or less when it gave none), after the
// insert (the new key; before the form opens), after a positive form result (the form's result;
// before the commit) and a last step whose result replaces the form's (0 or less rolls back).
struct TKrokiDodawania
{
    std::function<int()> wstaw;
    std::function<void(int id)> poWstawieniu;
    std::function<void(int wynik)> poFormularzu;
    std::function<int(int wynik)> potwierdz;
};

// The form's result; the blank insert's result when it gave no key (the form is not opened); -1
// without a back-end, when the transaction cannot start or the commit fails. A null params map is
// replaced by a local one.
PKGAPPBASE_EXPORT int DodajWTransakcji(TLog &logika, TAppMapa *params, TAppMapa *wartosci, QWidget *owner,
                                       const TKrokiDodawania &kroki = {});

// Runs the work in a transaction of the logic object's own, committed when the work's result is
// positive and rolled back otherwise; the object is back on the default back-end afterwards. The
// work's result; -1 without a back-end, when the transaction cannot start, the work throws (logged)
// or the commit fails.
PKGAPPBASE_EXPORT int WTransakcji(TLog &logika, const std::function<int()> &praca);

// WTransakcji for work that another workstation may hold rows of: while `zablokowana` says of its
// result that a row was held, the work runs again in a new transaction, up to the lock timeout
// (vyn::fb::defaultLockTimeout) or until the person presses "Anuluj" of the wait window, which
// shows after half a second (modal: no other input meanwhile). The last attempt's result.
PKGAPPBASE_EXPORT int WTransakcjiCzekajacNaBlokady(TLog &logika, const std::function<int()> &praca,
                                                   const std::function<bool(int)> &zablokowana);

// The logic object's edit form in edit mode on key id; -1 without an opener or on an exception.
PKGAPPBASE_EXPORT int OtworzFormularzEdycji(const TLog &logika, int id, TAppMapa *params, TAppMapa *wartosci,
                                            QWidget *owner);
