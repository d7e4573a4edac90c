// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list's grid footer as data: the row count under one column and the sums of others.
//
//     StopkaListy(*tvMain, "KOD", {"WARTOSC", {"ILOSC", "# ##0.0000"}}, {true, false});

#include "pkgXViews_export.h"

#include <initializer_list>

namespace vyn::widgets {
class GridTableView;
}

// A sum in a list's footer: the sum of `pole`'s column, its number as the column's cells show it,
// with the words of `format` ("Razem: # ##0.00") around it.
struct TSumaListy
{
    TSumaListy(const char *p, const char *f = "# ##0.00") : pole(p), format(f) {}

    const char *pole;
    const char *format;
};

// Where a list's footer items show besides the footer itself.
struct TStopkaListy
{
    bool grupy = true;           // in the group footers too
    bool pokazana = true;        // the footer shown; false leaves its visibility as it is
    bool sumyPierwsze = false;   // the sums before the count (the footer's items in that order)
};

// The footer of a grid: the count of `licznik`'s column ("# ##0 pozycji"; null: no count), then (or
// before it) the sums of `sumy`' columns, each as its column's cells. Each item stands under the
// view's column bound to its field (a banded view's too), else under "tvMain" + field.
PKGXVIEWS_EXPORT void StopkaListy(vyn::widgets::GridTableView &tv, const char *licznik,
                                  std::initializer_list<TSumaListy> sumy = {}, TStopkaListy stopka = {});

// The same with the count under a format of its own: StopkaLicznika(*tvMain, {"NUMER", "# kart"},
// {{"PUNKTY", "#"}}).
PKGXVIEWS_EXPORT void StopkaLicznika(vyn::widgets::GridTableView &tv, TSumaListy licznik,
                                     std::initializer_list<TSumaListy> sumy = {}, TStopkaListy stopka = {});

// The footer and group footers of a grid: the count of `licznik`'s column ("# ##0 pozycji") and the
// sums of `sumy`' columns ("# ##0.00"); the footer shown.
PKGXVIEWS_EXPORT void SumyListy(vyn::widgets::GridTableView &tv, const char *licznik,
                                std::initializer_list<const char *> sumy);
