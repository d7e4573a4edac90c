// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Polish plural forms of counted nouns: "1 pozycja", "3 pozycje", "5 pozycji", "22 pozycje",
// "12 pozycji". Every count the program shows takes its noun through here.

#include "vynrtl_export.h"

#include <QString>

namespace vyn::rtl {

// The form for n: `one` for 1, `few` when n ends in 2-4 but not in 12-14, `many` otherwise
// (0 and negative counts too, by their absolute value).
VYNRTL_EXPORT QString pluralForm(qint64 n, const QString &one, const QString &few, const QString &many);

// The text with its last word made to agree with n when that word is a form of a noun the program
// counts ("pozycja", "rekord", "dokument", ...) and follows a number; any other text stays as it is.
VYNRTL_EXPORT QString agreeCountNoun(const QString &text, qint64 n);

}   // namespace vyn::rtl
