// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The link of a pivot grid to a chart view: while connected, the chart shows the first data field's
// cells of the grid's innermost groups, categories from the columns (series from the rows) or the
// other way round, all cells or only the selected ones, and follows every recalculation and
// selection; its values' captions laid out as the cells are. Disconnected, the chart is empty and
// costs nothing.
//
//     PivotChartLink link(pvMain, tvChart);
//     link.setConnected(true);   // while the chart page is shown

#include "vynwidgets_export.h"

#include <QObject>
#include <QPointer>
#include <memory>

class QStandardItemModel;

namespace vyn::widgets {

class GridChartView;
class PivotGrid;

class VYNWIDGETS_EXPORT PivotChartLink : public QObject
{
    Q_OBJECT
public:
    PivotChartLink(PivotGrid *grid, GridChartView *chart, QObject *parent = nullptr);
    ~PivotChartLink() override;

    void setConnected(bool on);
    bool isConnected() const;
    // True (the default): categories from the columns; false: from the rows.
    void setCategoriesFromColumns(bool on);
    bool categoriesFromColumns() const;
    void setSelectedOnly(bool on);
    bool selectedOnly() const;
    // Builds the chart's rows again (done by every change while connected).
    void refresh();

private:
    QPointer<PivotGrid> m_grid;
    QPointer<GridChartView> m_chart;
    std::unique_ptr<QStandardItemModel> m_model;
    bool m_connected = false;
    bool m_fromColumns = true;
    bool m_selectedOnly = false;
};

}   // namespace vyn::widgets
