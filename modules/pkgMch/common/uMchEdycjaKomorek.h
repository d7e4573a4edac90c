// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// In-cell editing of the plug-in's lists. The columns named edit through the editor items their
// column descriptions name (the data module's, or the list's own given here); a value posted in a cell goes to the list's writer,
// never straight into the grid's rows. A double click on an editable cell opens its editor; on any
// other cell the list's own double click runs.
//
//     mch::EdycjaKomorek(*this, {"GLOWNE"}, [this](int wiersz, const QString &pole, const QVariant &v) {
//         return zapiszGlowne(wiersz, v);
//     });
//
// Writes of single rows bind their values: mch::ZmienWiersz runs one statement with its values on
// the back-end of a table record, inside the transaction that back-end has open (a service order's
// form moves the order's tables onto its own).

#include "uvynEdycjaKomorek.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <memory>

class TvynView;
class TxfmListaBazowa;

namespace vyn::widgets {
class EditItem;
}

namespace mch {

// The in-cell editing of the views' lists.
using vyn::views::EdycjaKomorek;
using vyn::views::TPodwojneKlikniecie;
using vyn::views::TZapisKomorki;

// The value of a field in a source row of the list's data; invalid when there is no such field.
QVariant WartoscWiersza(const TxfmListaBazowa &lista, int wiersz, const QString &pole);
// Puts the value into a source row of the list's data (shown at once, written nowhere).
void UstawWartoscWiersza(TxfmListaBazowa &lista, int wiersz, const QString &pole, const QVariant &wartosc);

// Whether a posted value differs from the row's: empty and null alike, dates compared as moments,
// other values as integers.
bool Zmieniona(const QVariant &stara, const QVariant &nowa, bool data);
// The text a logic object saves for a posted value: "_@NULL" for an empty date, else the date-time
// text or the integer.
QString TekstWartosci(const QVariant &wartosc, bool data);

// Runs the statement with the values bound in order on the back-end of the record (in a transaction
// of its own unless that back-end has one open): 1 done, -1 failed (the failure is shown).
int ZmienWiersz(const TvynView *rekord, const QString &sql, const QVariantList &wartosci);

}   // namespace mch
