// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportModel.h"

#include <QSizeF>

namespace vyn::report {

namespace {
// Works out a page's paper size in report units from its format and orientation, and looks up its
// bands by name.
QSizeF paperSize(const Page &page)
{
    const QSizeF mm = page.pageSize.size(QPageSize::Millimeter);
    const bool landscape = page.orientation == QPageLayout::Landscape;
    // Portrait A4 is 210 x 297 mm: landscape and width < height are both true, so it turns to 297
    // x 210.
    const QSizeF oriented = landscape == (mm.width() < mm.height()) ? mm.transposed() : mm;
    return oriented * kUnitsPerMm;
}
} // namespace

double Page::width() const
{
    return paperSize(*this).width();
}

double Page::height() const
{
    return paperSize(*this).height();
}

Band *Page::band(const QString &name)
{
    for (Band &b : bands)
        if (b.name == name)
            return &b;
    return nullptr;
}

const Band *Page::band(const QString &name) const
{
    return const_cast<Page *>(this)->band(name);
}

} // namespace vyn::report
