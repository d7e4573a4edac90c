// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The information messages of operations that several lists run: their count with its noun's
// Polish plural form.

#include "pkgXViews_export.h"

namespace vyn::views {

// After an issue of raw materials: the documents made, or why none was (`utworzone` 0); a negative
// result was reported by the operation itself.
PKGXVIEWS_EXPORT void KomunikatWydaniaSurowcow(int utworzone);

// After the work of the chosen workers or groups was ended: how many workers.
PKGXVIEWS_EXPORT void KomunikatZakonczeniaPracy(int pracownikow);

}   // namespace vyn::views
