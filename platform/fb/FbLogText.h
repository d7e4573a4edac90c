// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SQL text as it may be written to a log or shown to a person.

#include "vynfb_export.h"

#include <QString>

namespace vyn::fb {

// A statement (or the server's message about one) that names a secret column (a password, its
// digest) with every text literal blanked; any other text as it is.
VYNFB_EXPORT QString textForLog(const QString &text);

}   // namespace vyn::fb
