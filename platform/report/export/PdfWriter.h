// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The report library's own PDF writer. A text of one line that fits its box is written as one text
// operator (its glyphs read through QRawFont, no shaping); every other object is drawn by the
// report's painter code on a paint engine that writes PDF operators. Fonts are embedded (PdfFonts.h)
// with their widths and a ToUnicode map, so the text can be searched and copied. Internal to
// vynreport.

#include <QString>

class QPainter;

namespace vyn::report {
class PreparedReport;
struct PlacedMemo;
}   // namespace vyn::report

namespace vyn::report::detail {

// A text's inset from its object's left and right sides, report units.
inline constexpr double kTextInset = 2;

// The report as PDF at `path`; false, with nothing written, when a text needs what the writer
// cannot give (a face of bitmaps): Qt's engine then writes it.
bool writeReportPdf(const PreparedReport &report, const QString &path, const QString &title);

// One object as PreparedReport::render draws it, at `scale` device units per report unit.
void renderMemo(QPainter &painter, const PlacedMemo &memo, double scale);

}   // namespace vyn::report::detail
