// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A QTextDocument as RTF: what RtfReader reads back (character and paragraph formats, lists,
// tables with merged cells, borders and colours, pictures as PNG or JPEG, links). Text outside
// ASCII is written as "\u" with a Windows-1250 fallback, so older readers still show Polish letters.

#include "vynrichtext_export.h"

#include <QByteArray>

class QTextDocument;

namespace vyn::richtext {

VYNRICHTEXT_EXPORT QByteArray writeRtf(const QTextDocument *document);

}   // namespace vyn::richtext
