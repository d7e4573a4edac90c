// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynQuantumGridTools: the registry action "HIDE_COLUMNS". It hides the columns of a grid table
// view whose bound field names stand between colons in a list:
//     TvynParametry p;
//     p.Obiekty.InsOvr(QStringLiteral("GRID"), tvMain);
//     p.InsOvr(QStringLiteral("FIELD_NAMES"), QStringLiteral(":MSZ_KOD:MSZ_NAZWA:"));
//     IF->Exe(QStringLiteral("HIDE_COLUMNS"), &p);   // true; false when GRID is no plain table view
// A hidden column also leaves the customisation list, the grouping and the sorting; the action never
// shows a column.

#include "pkgXViews_export.h"
#include "uvynAction.h"

namespace vyn::widgets {
class GridTableView;
}

class PKGXVIEWS_EXPORT TvynQuantumGridTools : public TvynAction
{
public:
    TvynQuantumGridTools();
    ~TvynQuantumGridTools() override;

    QVariant Action(TvynParametry *p) override;
};

namespace vyn::views {
// Hides the column for good: not shown, not offered for customisation, not grouped, not sorted.
PKGXVIEWS_EXPORT void UkryjKolumne(vyn::widgets::GridTableView *view, int column);
}   // namespace vyn::views
