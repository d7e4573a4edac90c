// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The description of a report built in code: pages of bands, bands of memos, and the named
// data a band runs over. Positions and sizes are report units of 1/96 inch; a band's top
// orders the bands of its page, the prepared report stacks them.

#include "vynreport_export.h"

#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

namespace vyn::report {

// Units per millimetre.
constexpr double kUnitsPerMm = 96.0 / 25.4;

struct Font
{
    QString family = QStringLiteral("Arial");
    double size = 10;       // points
    bool bold = false;
    bool italic = false;
    int charset = 1;        // kept for the layout; texts are Unicode
};

enum FrameLine { FrameLeft = 1, FrameTop = 2, FrameRight = 4, FrameBottom = 8, FrameAll = 15 };

struct Memo
{
    QString name;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    // Text, in which "[Page]" and "[TotalPages#]" stand for the page number and count.
    QString text;
    // When set, the text is this field of the band's data in the current row.
    QString dataField;
    Font font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    int rotation = 0;       // degrees, counter-clockwise
    int frame = 0;          // FrameLine flags
    bool wordWrap = false;
    bool clipped = true;    // text does not draw outside the memo
};

enum class BandKind { ReportTitle, Header, MasterData, DetailData, PageFooter };

struct Band
{
    QString name;
    BandKind kind = BandKind::MasterData;
    double top = 0;
    double height = 0;
    QString dataName;              // data bands: the data they run over
    QString headerOf;              // header bands: the data band they head
    bool reprintOnNewPage = true;  // header bands: again at the top of each page
    bool keepWithData = true;      // header bands: never alone at the foot of a page
    bool printIfDetailEmpty = true;  // master data band: also when its details have no rows
    QList<Memo> memos;
};

struct VYNREPORT_EXPORT Page
{
    QString name;
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Landscape;
    QMarginsF margins = QMarginsF(10, 10, 10, 10);   // millimetres
    double exMargin = 0;          // width the layout keeps free of the printable row
    QList<Band> bands;

    // Full width and height of the paper in report units, after the orientation.
    double width() const;
    double height() const;
    Band *band(const QString &name);
    const Band *band(const QString &name) const;
};

} // namespace vyn::report
