// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The field lists of three edit forms, filed in MPrezentacji by the constructor: FORM_PRD_EDC_KNT_2_PRD
// (a product's supplier), FORM_KOLEKTORY_EDC (a data collector) and FORM_OSOBY_KONTAKTOWE_EDC (a
// contact person). The sets keep table and field names only, so they may precede the descriptions.
// The object keeps nothing and goes at once.

#include "pkgTarvo_export.h"

class TvynInterface;

class PKGTARVO_EXPORT TvynPresentationDlaForm
{
public:
    explicit TvynPresentationDlaForm(TvynInterface *registry);
};
