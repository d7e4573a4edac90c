// SPDX-License-Identifier: GPL-3.0-or-later
// Text measuring shared by the layout and the rendering of a report: report units are 96-dpi pixels.
#pragma once

#include "Report.h"
#include "Figures.h"

#include <QFont>
#include <QImage>

#include <algorithm>

namespace vyn::report {

inline constexpr double kGapX = detail::kTextInset;

inline QFont qFont(const Font &font, double deviceDpi = 96)
{
    QFont f(font.family);
    // Sizes are points at 96 dpi in report units: the painter's scale does the rest.
    f.setPointSizeF(std::max(0.5, font.size * 96.0 / deviceDpi));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

// A 96-dpi device: text measured on it is measured in report units.
inline QPaintDevice *measureDevice()
{
    static QImage image = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(3780);
        i.setDotsPerMeterY(3780);
        return i;
    }();
    return &image;
}

inline int textFlags(const Memo &memo)
{
    return int(memo.alignment) | (memo.wordWrap ? Qt::TextWordWrap : 0);
}

}   // namespace vyn::report
