// SPDX-License-Identifier: GPL-3.0-or-later
#include "PivotChartLink.h"

#include "GridChartView.h"
#include "PivotGrid.h"

#include <QItemSelectionModel>
#include <QStandardItemModel>
#include <QTableView>
#include <set>

namespace vyn::widgets {

namespace {

// Feeds a chart view from a pivot grid by copying the first data field's cell values into a
// private item model: one column of category texts, then one column per series named S0, S1 and so
// on. The engine's recalculation, a selection change and the setters lead to refresh while the
// link is connected. It detaches the chart, rebuilds the model from nothing, describes the series
// and attaches the chart again.
const QString kCategory = QStringLiteral("CATEGORY");

// The innermost groups of an axis (the root when it has no fields), in their order.
std::vector<int> leaves(const std::vector<PivotGroup> &groups)
{
    std::vector<int> out;
    std::function<void(int)> walk = [&](int g) {
        if (groups[size_t(g)].children.empty()) {
            out.push_back(g);
            return;
        }
        for (int c : groups[size_t(g)].children)
            walk(c);
    };
    // Group 0 is the root, so an axis without fields gives the list {0} and still makes one
    // category or one series.
    walk(0);
    return out;
}

// The group's texts from the outermost level in.
QString pathText(const std::vector<PivotGroup> &groups, int group)
{
    QStringList parts;
    // The walk stops before the root, which adds no text; the root itself therefore gives an empty
    // string. A group "May" under "2023" gives "2023 May".
    for (int g = group; g > 0; g = groups[size_t(g)].parent)
        parts.prepend(groups[size_t(g)].text);
    return parts.join(u' ');
}

}   // namespace

PivotChartLink::PivotChartLink(PivotGrid *grid, GridChartView *chart, QObject *parent)
    : QObject(parent),
      m_grid(grid),
      m_chart(chart),
      m_model(std::make_unique<QStandardItemModel>())
{
    connect(grid->engine(), &PivotEngine::calculated, this, [this] {
        if (m_connected)
            refresh();
    });
    connect(grid->tableView()->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (m_connected && m_selectedOnly)
            refresh();
    });
}

PivotChartLink::~PivotChartLink()
{
    // The chart may have been destroyed first, in which case the QPointer is null. Otherwise it
    // must let go of the model here, before the member that owns the model is destroyed.
    if (m_chart)
        m_chart->setModel(nullptr);
}

void PivotChartLink::setConnected(bool on)
{
    m_connected = on;
    if (on) {
        refresh();
        return;
    }
    if (m_chart) {
        m_chart->setModel(nullptr);
        m_chart->clearSeries();
        m_chart->clearDataGroups();
    }
    m_model->clear();
}

bool PivotChartLink::isConnected() const
{
    return m_connected;
}

void PivotChartLink::setCategoriesFromColumns(bool on)
{
    m_fromColumns = on;
    if (m_connected)
        refresh();
}

bool PivotChartLink::categoriesFromColumns() const
{
    return m_fromColumns;
}

void PivotChartLink::setSelectedOnly(bool on)
{
    m_selectedOnly = on;
    if (m_connected)
        refresh();
}

bool PivotChartLink::selectedOnly() const
{
    return m_selectedOnly;
}

void PivotChartLink::refresh()
{
    if (!m_grid || !m_chart)
        return;
    const PivotEngine *e = m_grid->engine();
    const auto &rows = e->rowGroups();
    const auto &columns = e->columnGroups();
    std::vector<int> rowItems = leaves(rows), columnItems = leaves(columns);
    if (m_selectedOnly) {
        std::set<int> r, c;
        for (const PivotCell &cell : m_grid->selectedCells()) {
            r.insert(cell.rowGroup);
            c.insert(cell.columnGroup);
        }
        // Erasing from the leaf lists keeps the grid's order, which the sets would lose. A
        // selected total names an inner group, which is not a leaf, so it brings in nothing by
        // itself.
        std::erase_if(rowItems, [&](int g) { return !r.count(g); });
        std::erase_if(columnItems, [&](int g) { return !c.count(g); });
    }
    const std::vector<int> &categories = m_fromColumns ? columnItems : rowItems;
    const std::vector<int> &series = m_fromColumns ? rowItems : columnItems;
    const auto &categoryGroups = m_fromColumns ? columns : rows;
    const auto &seriesGroups = m_fromColumns ? rows : columns;

    // The chart is detached first so that it does not follow the model through its half-built
    // states. Clearing the model drops the headers too, hence they are set again below.
    m_chart->setModel(nullptr);
    m_chart->clearSeries();
    m_chart->clearDataGroups();
    m_model->clear();
    QStringList headers{kCategory};
    for (size_t s = 0; s < series.size(); ++s)
        headers << QStringLiteral("S%1").arg(s);
    m_model->setHorizontalHeaderLabels(headers);
    const bool data = !e->dataFields().empty();
    for (int category : categories) {
        QList<QStandardItem *> row;
        row << new QStandardItem(pathText(categoryGroups, category));   // the model owns the items
        for (int s : series) {
            auto *item = new QStandardItem;
            // cellValue takes the row group first whichever axis gives the categories, so the pair
            // is put back in that order.
            const int r = m_fromColumns ? s : category, c = m_fromColumns ? category : s;
            if (data)
                item->setData(e->cellValue(r, c, 0), Qt::EditRole);
            row << item;
        }
        m_model->appendRow(row);
    }
    GridChartDataGroup group;
    group.field = kCategory;
    m_chart->addDataGroup(group);
    for (size_t s = 0; s < series.size(); ++s) {
        GridChartSeries item;
        // Header 0 is the category column, so series 0 reads header 1, "S0".
        item.field = headers[int(s) + 1];
        // The root has no text of its own; a lone series over it is named by the data field's
        // caption.
        item.displayText = series[s] != 0 ? pathText(seriesGroups, series[s])
            : data                        ? e->field(e->dataFields().front()).caption
                                          : QString();
        item.valueCaptionFormat = e->cellFormat(0);   // the values' captions as the cells show them
        m_chart->addSeries(item);
    }
    m_chart->setModel(m_model.get());
}

}   // namespace vyn::widgets
