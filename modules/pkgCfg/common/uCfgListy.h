// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plug-in's lists share these: a read-only combo of values shown as texts or images (the
// action images), the grid's editor repository made of the data module's items and its own, and a
// fixed condition on a whole number read from the caller's parameters.

#include "EditItem.h"
#include "uvynSql.h"

#include <initializer_list>

namespace vyn::widgets {
class GridTableView;
}

namespace cfg {

// A read-only combo item named `nazwa`: each value shown as its text and image (-1 none); centred
// shows the images alone.
vyn::widgets::EditItemPtr ComboListy(const char *nazwa, std::initializer_list<vyn::widgets::EditChoice> wybory,
                                     bool wysrodkowany = false);

// The data module's editor items and `wlasne` applied to the grid's columns.
void RepozytoriumListy(vyn::widgets::GridTableView &tv, std::initializer_list<vyn::widgets::EditItemPtr> wlasne);

// The fixed condition `kolumna` = the whole number `tekst` (a parameter as the caller gave it). A
// text that is no whole number reaches no SQL: the condition then matches no row (ID IS NULL) and
// an ERROR line naming the list and the text is logged. True when the number was taken.
bool WarunekLiczby(TvynConditions &warunki, const QString &kolumna, const QString &tekst, const char *lista);

}   // namespace cfg
