// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list's grid columns as a table of data, appended in order to tvMain:
//
//     DodajKolumny(*this, {{"ID", 60, false, false}, {"KOD", 150}, {"FLAGA", 80, true, true, "erNieTak"},
//                          {"KWOTA", 80, true, true, "cxerKwota", "# ##0.00"}});

#include "pkgXViews_export.h"
#include "uxfmSumyListy.h"

#include <initializer_list>
#include <memory>

class QString;
class QToolButton;
class TLog;
class TxfmListaBazowa;

namespace vyn::widgets {
class EditItem;
struct EditChoice;
}   // namespace vyn::widgets

struct TKolumnaListy
{
    const char *pole;
    int szerokosc;
    bool widoczna = true;
    bool wybieralna = true;         // offered in the column chooser
    const char *edytor = nullptr;   // the data module's editor item, null: the grid's own
    const char *format = nullptr;   // FormatFloat of the numbers shown, null: the editor's or field's own
};

// TxfmListaBazowa::DodajKolumne for each row in order.
PKGXVIEWS_EXPORT void DodajKolumny(TxfmListaBazowa &lista, std::initializer_list<TKolumnaListy> kolumny);

// A search text in the grid (the rows read, not the query): "*" + text + "*" as "like" criteria on
// each field's column, joined with OR in the first item list of the grid's filter (a new one when
// the root holds none first). Nothing for an empty text or when a field has no column.
PKGXVIEWS_EXPORT void FiltrPodobienstwa(TxfmListaBazowa &lista, const QString &tekst,
                                        std::initializer_list<const char *> pola);

// An image-only speed button (image `obrazek` of the data module's image list "il1") with the hint
// (UTF-8), placed right after `po` in po's column; without the image it shows the hint as its text.
PKGXVIEWS_EXPORT QToolButton *PrzyciskZa(QToolButton *po, const char *nazwa, const char *podpowiedz, int obrazek);
// Moves the focused row `delta` places ("PI_DELTA") through operation 0 of the logic object, then
// refreshes the list whatever it returned (the row stays focused). Without a focused row nothing
// happens, or with `bezWiersza` the operation is asked for id 0 (and refuses) before the refresh.
PKGXVIEWS_EXPORT void PrzesunWiersz(TxfmListaBazowa &lista, TLog *log, int delta, bool bezWiersza = false);

// A text button (caption and hint UTF-8) put first in the list's button panel.
PKGXVIEWS_EXPORT QToolButton *PrzyciskTekstowyNaPoczatku(TxfmListaBazowa &lista, const char *nazwa, const char *podpis,
                                                         const char *podpowiedz);

// A read-only picture list of states `nazwa` over the action images "ilActions16", left aligned (-1
// in a choice: no picture).
PKGXVIEWS_EXPORT std::shared_ptr<vyn::widgets::EditItem> EdytorStanow(
    const char *nazwa, std::initializer_list<vyn::widgets::EditChoice> stany);

// The grid's editors: the data module's repository with the list's own items added.
PKGXVIEWS_EXPORT void ZastosujEdytory(TxfmListaBazowa &lista,
                                      std::initializer_list<std::shared_ptr<vyn::widgets::EditItem>> wlasne);
