// SPDX-License-Identifier: GPL-3.0-or-later
#include "WholeMatch.h"

namespace vyn::rtl {

// anchoredPattern also groups the pattern, so in "a|b" both alternatives are held to the whole
// text.
QRegularExpression wholeTextPattern(const QString &pattern, QRegularExpression::PatternOptions options)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern), options);
}

}   // namespace vyn::rtl
