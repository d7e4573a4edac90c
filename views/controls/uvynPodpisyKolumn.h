// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The caption a list or pivot shows for a view's column: the view's own description (an empty one
// too), or where the dictionary record gives only the column's name ("RODZAJ"), the words most
// records of the dictionary give a column of that name ("Rodzaj"); the name when none does, and for
// a name of two letters ("ID").

#include "pkgXViews_export.h"

#include <QString>

class TvynView;

namespace vyn::views {

PKGXVIEWS_EXPORT QString PodpisKolumny(const TvynView &view, const QString &kolumna);

}   // namespace vyn::views
