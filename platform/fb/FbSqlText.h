// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scanning SQL text: what is quoted or commented out is not SQL to look into.

#include <QString>

namespace vyn::fb::detail {

enum class Skip { None, Done, Unterminated };

// When `sql` at `pos` opens a quoted text ('...', "...", q'{...}') or a comment (-- or /* */),
// moves `pos` past it (Done) or to the end of the text when it is never closed (Unterminated).
Skip skipQuotedOrComment(const QString &sql, qsizetype &pos);

}   // namespace vyn::fb::detail
