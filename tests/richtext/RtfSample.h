// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A document holding every kind of content the RTF converter carries.

#include <QImage>

class QTextDocument;

namespace rtfsample {

QImage picture();                      // 8 x 6, left half red, right half blue
void build(QTextDocument *document);   // replaces the content

}   // namespace rtfsample
