// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building blocks of SQL literals written into statement text.

#include "vynrtl_export.h"

#include <QString>

#include <functional>

namespace vyn::rtl {

// The text between `quote`s, every character of `twins` inside it doubled.
VYNRTL_EXPORT QString sqlQuoted(const QString &text, const QString &quote, const QString &twins);
// Whether the text is a whole number: an optional sign and ASCII digits only.
VYNRTL_EXPORT bool isSqlInteger(const QString &text);
// Whether the text is a number literal: an optional sign, digits with an optional "." fraction
// (or a fraction alone) and an optional exponent.
VYNRTL_EXPORT bool isSqlNumber(const QString &text);
// A compared value that stands for a column of the same record: a plain name (a letter or "_",
// then letters, digits, "_" or "$") for which `isColumn` answers true. The one rule by which a
// condition compares two columns; any other text stays a value.
VYNRTL_EXPORT bool isSqlColumnReference(const QString &text, const std::function<bool(const QString &)> &isColumn);

}   // namespace vyn::rtl
