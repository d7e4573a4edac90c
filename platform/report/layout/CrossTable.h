// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cross-table of a band's data (ReportModel.h, CrossTable): its lines as cells, ready to place.

#include "ReportModel.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QVariant>

#include <functional>

namespace vyn::report {

class ReportData;

namespace detail {

struct CrossCell
{
    QRectF rect;   // relative to its line's top left
    QString text;
    bool header = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QVariant value;   // a summed cell's sum
};

struct CrossLine
{
    double height = 0;
    QList<CrossCell> cells;
};

using CrossDisplay = std::function<QString(const QVariant &, const DisplayFormat &)>;

// The header lines (when the data has rows), one line per distinct row key, the grand total; the
// column groups that do not fit in `width` beside the row keys follow in tables of their own.
QList<CrossLine> crossTableLines(const CrossTable &table, ReportData &data, double lineHeight, double width,
                                 const CrossDisplay &display);

}   // namespace detail
}   // namespace vyn::report
