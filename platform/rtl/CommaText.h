// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lists of texts written as one text inside parameter maps (recipients, attachments, key lists).
// Writing joins the items by ","; an item holding a double quote, a comma or a character up to and
// including the blank is enclosed in double quotes, inner quotes doubled; one empty item is "".
// Reading skips blanks (and control characters) before an item; a quoted item runs to its closing
// quote, any other to the next comma or blank; a comma at the very end adds one empty item:
//
//     commaTextItems(QStringLiteral("\"3\", 4 5"))   // {"3", "4", "5"}

#include "vynrtl_export.h"

#include <QStringList>

namespace vyn::rtl {

VYNRTL_EXPORT QString commaText(const QStringList &items);
VYNRTL_EXPORT QStringList commaTextItems(const QString &text);

}   // namespace vyn::rtl
