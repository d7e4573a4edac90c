// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The column domains (D_ID, D_BOOL and the others), built and filed in MDomen by the constructor;
// the object keeps nothing and goes at once. First of the definition objects: table fields look
// their domains up when they are declared.
//     { TvynBrakujaceDomeny domeny(IF); }

#include "pkgTarvo_export.h"

class TvynInterface;

class PKGTARVO_EXPORT TvynBrakujaceDomeny
{
public:
    explicit TvynBrakujaceDomeny(TvynInterface *registry);
};
