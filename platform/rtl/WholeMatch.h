// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Patterns that check outside text match the whole text: `^...$` would also accept the text
// followed by one line feed.

#include "vynrtl_export.h"

#include <QRegularExpression>

namespace vyn::rtl {

// `pattern` (without ^ and $) anchored at both ends of the text.
VYNRTL_EXPORT QRegularExpression wholeTextPattern(
    const QString &pattern, QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption);

}   // namespace vyn::rtl
