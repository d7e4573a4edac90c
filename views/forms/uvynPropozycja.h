// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A text the form proposes in an editor (a name taken from the code): the first key the user types
// replaces it whole, unless the user has moved the cursor within it or clicked into the focused
// field to place it; the proposal is selected whenever the field gets the focus, by a click too.

#include "pkgXViews_export.h"

class QString;

namespace vyn::widgets {
class EditorWidget;
}   // namespace vyn::widgets

namespace vyn::views {

PKGXVIEWS_EXPORT void ProponujTekst(vyn::widgets::EditorWidget *edytor, const QString &tekst);

}   // namespace vyn::views
