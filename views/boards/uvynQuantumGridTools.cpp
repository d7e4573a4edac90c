// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynQuantumGridTools.h"

#include "GridBandedTableView.h"
#include "GridTableView.h"
#include "uvynParametry.h"

#include <algorithm>

namespace {

// The plain (data-bound) table view under "GRID"; null for anything else, a banded view included.
vyn::widgets::GridTableView *widokTabeli(TvynParametry &p)
{
    using namespace vyn::widgets;
    if (!p.Obiekty.Exs(QStringLiteral("GRID")))
        return nullptr;
    auto *widok = qobject_cast<GridTableView *>(p.Obiekty.Val());
    return widok && !qobject_cast<GridBandedTableView *>(widok) ? widok : nullptr;
}

}   // namespace

namespace vyn::views {

void UkryjKolumne(vyn::widgets::GridTableView *view, int column)
{
    if (!view || column < 0 || column >= view->columnCount())
        return;
    // Clears every trace the view keeps of the column. Hiding alone would leave a grouped or
    // sorted column still shaping the row order.
    view->setColumnVisible(column, false);
    view->setColumnCustomizable(column, false);
    view->setColumnGroupIndex(column, -1);
    std::vector<vyn::widgets::SortKey> klucze = view->sortKeys();
    // Other sort keys keep their relative order, so a sort by A, B, C with B hidden becomes A, C.
    std::erase_if(klucze, [column](const vyn::widgets::SortKey &s) { return s.column == column; });
    view->setSortKeys(klucze);
}

}   // namespace vyn::views

TvynQuantumGridTools::TvynQuantumGridTools() : TvynAction(QStringLiteral("HIDE_COLUMNS"))
{}

TvynQuantumGridTools::~TvynQuantumGridTools() = default;

QVariant TvynQuantumGridTools::Action(TvynParametry *p)
{
    vyn::widgets::GridTableView *widok = p ? widokTabeli(*p) : nullptr;
    // No parameters, no "GRID" entry or an unsuitable view all end here, before any column is
    // touched.
    if (!widok)
        return false;
    const QString nazwy = p->Exs(QStringLiteral("FIELD_NAMES")) ? p->Val().toString() : QString();
    for (int i = 0; i < widok->columnCount(); ++i) {
        const QString pole = widok->column(i).field;
        // The colons on both sides force a whole-name match: for ":MSZ_KOD:" the field KOD is
        // looked up as ":KOD:" and not found. The match is case-sensitive, and unbound columns are
        // skipped.
        if (!pole.isEmpty() && nazwy.contains(u':' + pole + u':'))
            vyn::views::UkryjKolumne(widok, i);
    }
    return true;
}
