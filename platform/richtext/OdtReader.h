// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An OpenDocument text file (.odt) into a QTextDocument: paragraphs and headings with their
// automatic and common styles, spans, links, lists, tables with merged cells and pictures.

#include "vynrichtext_export.h"

#include <QString>

class QTextDocument;

namespace vyn::richtext {

// Replaces the document's content; false (the document untouched) when the file is no readable
// OpenDocument package.
VYNRICHTEXT_EXPORT bool readOdt(const QString &path, QTextDocument *document);

} // namespace vyn::richtext
