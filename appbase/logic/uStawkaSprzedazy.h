// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The VAT rate a new sale line of a document starts from when its product's own rate does not
// apply: the line forms and the lines written without a form ask the same question here.

#include "pkgAppBase_export.h"

#include <QString>

// Whether the sale lines of the document (DOKUMENTY_EWIDENCJA key) take the zero rate ("0%", for a
// service "np.") instead of their product's: its kind is an intra-EU supply or an export (WDT, FE
// and their corrections), or its buyer is outside the country (KRAJ_STATUS above 0).
PKGAPPBASE_EXPORT bool StawkaZerowaSprzedazy(const QString &dokumentId);
