// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RTF into a QTextDocument: character formats, paragraphs, bullets and numbering, tables with
// merged cells, pictures (PNG and JPEG; metafiles become a placeholder), links and Unicode
// ("\u" with its code-page fallback, "\'xx" read in the font's or the document's code page,
// Windows-1250 when neither says). Malformed input is read as far as it goes.
//
// The work is linear in the input: the document is filled as one edit and laid out once. Table rows
// keep at most 63 cells. Data past one of the limits below is refused, with its reason.

#include "vynrichtext_export.h"

#include <QByteArrayView>
#include <QString>

class QTextCursor;
class QTextDocument;

namespace vyn::richtext {

// Limits, far above real letters: nested groups; paragraphs; the cells of all tables (their layout
// takes seconds per ten thousand); the pixels of all pictures, read from their headers.
inline constexpr int kRtfMaxGroupDepth = 200;
inline constexpr int kRtfMaxParagraphs = 200000;
inline constexpr int kRtfMaxTableCells = 20000;
inline constexpr qint64 kRtfMaxPicturePixels = 100'000'000;
// Paragraphs that are list items; letters hold a few dozen. The text engine takes time growing with
// the square of a list's items to put them into it (20,000 took 12 s).
inline constexpr int kRtfMaxListParagraphs = 5000;

// Whether the data begins as RTF does ("{\rtf", leading blanks allowed).
VYNRICHTEXT_EXPORT bool isRtf(QByteArrayView data);

// Replaces the document's content. False when the data is not RTF (isRtf), whatever could be read
// being in the document, or when it passes a limit: the document is then empty and `reason` (Polish,
// for the user) says which limit.
VYNRICHTEXT_EXPORT bool readRtf(QByteArrayView rtf, QTextDocument *document, QString *reason = nullptr);

// Inserts at the cursor, replacing its selection (a paste); pictures become resources of the
// cursor's document. Data past a limit inserts nothing (false, with `reason`).
VYNRICHTEXT_EXPORT bool insertRtf(QByteArrayView rtf, QTextCursor &cursor, QString *reason = nullptr);

}   // namespace vyn::richtext
