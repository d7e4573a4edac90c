// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SQL text as it may be written to a log or shown to a person.

#include "vynfb_export.h"

#include <QString>

namespace vyn::fb {

// A statement (or the server's message about one) that names a secret column (a password, its
// digest) with every text literal blanked; any other text as it is.
VYNFB_EXPORT QString textForLog(const QString &text);
// The words that make a column or key name a secret's (a password, its digest or enciphered form), as
// a regular expression's alternatives: the one rule by which the log, the debug output and the
// change history leave its value out.
VYNFB_EXPORT QString secretWords();
// Whether the name (or text) holds one of them, in any case.
VYNFB_EXPORT bool isSecretName(const QString &name);

}   // namespace vyn::fb
