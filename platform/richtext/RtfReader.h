// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RTF into a QTextDocument: character formats, paragraphs, bullets and numbering, tables with
// merged cells, pictures (PNG and JPEG; metafiles become a placeholder), links and Unicode
// ("\u" with its code-page fallback, "\'xx" read in the font's or the document's code page,
// Windows-1250 when neither says). Malformed input is read as far as it goes.
//
// The work is linear in the input: the document is filled as one edit and laid out once. Groups
// nested deeper than 200 are skipped; table rows keep at most 63 cells.

#include "vynrichtext_export.h"

#include <QByteArrayView>

class QTextCursor;
class QTextDocument;

namespace vyn::richtext {

// Whether the data begins as RTF does ("{\rtf", leading blanks allowed).
VYNRICHTEXT_EXPORT bool isRtf(QByteArrayView data);

// Replaces the document's content. False when the data is not RTF (isRtf); whatever could be read
// is in the document either way.
VYNRICHTEXT_EXPORT bool readRtf(QByteArrayView rtf, QTextDocument *document);

// Inserts at the cursor, replacing its selection (a paste); pictures become resources of the
// cursor's document.
VYNRICHTEXT_EXPORT bool insertRtf(QByteArrayView rtf, QTextCursor &cursor);

} // namespace vyn::richtext
