// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An OpenDocument text file (.odt) into a QTextDocument: paragraphs and headings with their
// automatic and common styles, spans, links, lists, tables with merged cells and pictures.

#include "vynrichtext_export.h"

#include <QString>

class QTextDocument;

namespace vyn::richtext {

// Tables nested deeper than this are refused: laying out nested tables takes time growing
// exponentially with their depth (20 levels took minutes); real letters nest one or two.
inline constexpr int kOdtMaxTableDepth = 8;
// The cells of all tables of a letter (rows times columns of each grid): their layout takes
// seconds per ten thousand (4,000 rows of 63 columns took a minute).
inline constexpr int kOdtMaxTableCells = 20000;
// The elements of content.xml: more are refused (an 88 KB file unpacked to gigabytes of tree).
inline constexpr int kOdtMaxElements = 200000;
// Pictures placed in a letter (each a frame, however many share one picture file), the characters
// of its text with its repeated spaces counted out, and the bytes of its content.xml: more are
// refused (20,000 frames of one picture took 51 s, a 61 KB file held 60 MB of text).
inline constexpr int kOdtMaxPictures = 1000;
inline constexpr qint64 kOdtMaxCharacters = 1'000'000;
inline constexpr qint64 kOdtMaxContentBytes = 16 * 1024 * 1024;

// Replaces the document's content; false (the document untouched) when the file is no readable
// OpenDocument package or goes past a limit, with the reason in `reason` (Polish, for the user) when
// given.
VYNRICHTEXT_EXPORT bool readOdt(const QString &path, QTextDocument *document, QString *reason = nullptr);

}   // namespace vyn::richtext
