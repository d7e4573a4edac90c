// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportModel.h"

#include <QSet>
#include <QSizeF>

namespace vyn::report {

namespace {
// Answers questions about a report description: the paper's size after orientation, a band by its
// name, a data band's level and the first name used twice. The lookups walk pages and bands in
// list order and return the first match or null; the pointer leads into the list, so it holds only
// until that list changes. Lookups respect case, the duplicate check does not, and unnamed items
// never count as duplicates.
QSizeF paperSize(const Page &page)
{
    const QSizeF mm = page.pageSize.size(QPageSize::Millimeter);
    const bool landscape = page.orientation == QPageLayout::Landscape;
    // Swaps the sides when the sheet does not lie as asked: A4 (210 × 297) in landscape becomes
    // 297 × 210, and a 300 × 200 sheet in portrait becomes 200 × 300.
    const QSizeF oriented = landscape == (mm.width() < mm.height()) ? mm.transposed() : mm;
    return oriented * kUnitsPerMm;
}
}   // namespace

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
    for (const Band &b : bands)
        if (b.name == name)
            return &b;
    return nullptr;
}

int Band::dataLevel() const
{
    if (kind == BandKind::MasterData)
        return level > 0 ? level : 1;
    // A detail band is at least level 2: 0 and 1 give 2, 3 stays 3.
    if (kind == BandKind::DetailData)
        return level > 1 ? level : 2;
    return 0;
}

const Band *Design::band(const QString &name) const
{
    for (const Page &page : pages)
        if (const Band *b = page.band(name))
            return b;
    return nullptr;
}

Band *Design::band(const QString &name)
{
    for (Page &page : pages)
        if (Band *b = page.band(name))
            return b;
    return nullptr;
}

QString Design::duplicateName() const
{
    QSet<QString> seen;
    const auto check = [&seen](const QString &name) {
        if (name.isEmpty())
            return false;
        const QString key = name.toLower();
        if (seen.contains(key))
            return true;
        seen.insert(key);
        return false;
    };
    for (const Page &page : pages)
        for (const Band &band : page.bands) {
            if (check(band.name))
                return band.name;
            for (const Memo &memo : band.memos)
                if (check(memo.name))
                    return memo.name;
        }
    return {};
}

}   // namespace vyn::report
