// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures inside a QTextDocument: held as image resources under names of their own.

#include "vynrichtext_export.h"

#include <QImage>
#include <QString>

class QTextCursor;
class QTextDocument;

namespace vyn::richtext {

// A resource name not used before in this process.
VYNRICHTEXT_EXPORT QString newImageName();

// Adds the image as a resource of the cursor's document and inserts it at the cursor, shown at
// the given size in pixels (0: the image's own).
VYNRICHTEXT_EXPORT void insertImage(QTextCursor &cursor, const QImage &image, double width = 0, double height = 0);

// The picture a document shows under the name (a resource, a data address or a file); null when none.
VYNRICHTEXT_EXPORT QImage documentImage(const QTextDocument *document, const QString &name);

// Copies the pictures that `to` names but does not hold from `from` (after a fragment moved
// between documents).
VYNRICHTEXT_EXPORT void copyImages(const QTextDocument *from, QTextDocument *to);

// The document as Qt rich text (HTML) with its pictures inside, as PNG data addresses, so that
// the text alone carries them; QTextDocument::setHtml reads them back.
VYNRICHTEXT_EXPORT QString toHtmlWithImages(const QTextDocument *document);

// The grey box that stands for a picture Qt cannot decode (metafiles), labelled with its kind.
VYNRICHTEXT_EXPORT QImage placeholderImage(const QString &label, int width, int height);

}   // namespace vyn::richtext
