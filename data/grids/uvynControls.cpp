// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynControls.h"

// Holds the one mutable string that vynLibsVer() returns by copy.
QString TvynControls::vynLibsVersion = QStringLiteral("3.0.0");
