// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building blocks of SQL literals written into statement text.

#include "vynrtl_export.h"

#include <QString>

namespace vyn::rtl {

// The text between `quote`s, every character of `twins` inside it doubled.
VYNRTL_EXPORT QString sqlQuoted(const QString &text, const QString &quote, const QString &twins);
// Whether the text is a whole number: an optional sign and ASCII digits only.
VYNRTL_EXPORT bool isSqlInteger(const QString &text);
// Whether the text is a number literal: an optional sign, digits with an optional "." fraction
// (or a fraction alone) and an optional exponent.
VYNRTL_EXPORT bool isSqlNumber(const QString &text);

}   // namespace vyn::rtl
