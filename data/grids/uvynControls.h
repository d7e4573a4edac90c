// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Version of the data-access library, compared by the application at start.

#include "vyn_data16_export.h"

#include <QString>

class VYN_DATA16_EXPORT TvynControls
{
public:
    static QString vynLibsVersion;
    static QString vynLibsVer() { return vynLibsVersion; }
};
