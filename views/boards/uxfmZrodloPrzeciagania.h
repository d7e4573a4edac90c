// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a drag onto a list frame carries when it comes from a tree list frame (the node's main index
// and key) or from another list frame's grid (its drag id and selected keys): the one reading of
// the drag contract for the list's grid and for any other target a list places (a chart).

#include "pkgXViews_export.h"

#include <QString>

class TxfmListaBazowa;

namespace vyn::widgets {
class GridDragPayload;
}

struct TxfmZrodloPrzeciagania
{
    enum class Rodzaj { Brak, Drzewo, Lista };
    Rodzaj rodzaj = Rodzaj::Brak;
    QString zrodlo;   // the node's main index, or the source list's drag id
    QString ids;      // the node's key, or the source list's selected keys ("3,9")
    int wezel = 0;    // the node's key

    bool zDrzewa() const { return rodzaj == Rodzaj::Drzewo; }
    bool zListy() const { return rodzaj == Rodzaj::Lista; }
};

// The source of the payload dropped on `cel`; none for another source or the target's own grid.
PKGXVIEWS_EXPORT TxfmZrodloPrzeciagania ZrodloPrzeciagania(const vyn::widgets::GridDragPayload &payload,
                                                           const TxfmListaBazowa *cel);
