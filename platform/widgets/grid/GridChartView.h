// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart view of a grid: data groups (the categories: distinct values of a field) and series
// (a value field summarised within each category), drawn as a column, bar, line, area or pie
// diagram with Qt Charts. A toolbox on top offers the diagram selector and a customise button
// (a dialog listing the series and groups offered for customisation).
//
// The chart aggregates every row of its model: over a DataSetModel it fetches the rest of the data
// set first, also when another view shows the same rows in grid mode. Categories come from the
// first visible data group; without one every row is a category of its own.

#include "GridSummary.h"
#include "vynwidgets_export.h"

#include <QString>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <vector>

class QAbstractItemModel;

namespace vyn::rtl {
class IniFile;
}

namespace vyn::widgets {

enum class ChartDiagram { Column, Bar, Line, Area, Pie };
enum class ChartSortOrder { None, Ascending, Descending };

// What series and data groups share.
struct GridChartItem
{
    QString field;         // bound field of the model
    QString displayText;   // "" = the field
    ChartSortOrder sortOrder = ChartSortOrder::None;
    bool visible = true;
    bool visibleForCustomization = false;
};

struct GridChartDataGroup : GridChartItem
{};

struct GridChartSeries : GridChartItem
{
    SummaryKind summaryKind = SummaryKind::Sum;   // None: the first value of the category
    QString valueCaptionFormat;                   // display format of the values ("" = plain numbers)
};

// The aggregated chart: one entry per category, one value per visible series (NaN = no value).
struct ChartData
{
    std::vector<QVariant> categories;   // group values (row numbers without a group)
    QStringList categoryTexts;
    std::vector<int> series;                   // indexes of the visible series
    std::vector<std::vector<double>> values;   // [series position][category]
};

class VYNWIDGETS_EXPORT GridChartView : public QWidget
{
    Q_OBJECT
public:
    explicit GridChartView(QWidget *parent = nullptr);
    ~GridChartView() override;

    void setModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const;

    // Data groups, in order (the first visible one gives the categories).
    int addDataGroup(const GridChartDataGroup &group);
    int dataGroupCount() const;
    GridChartDataGroup dataGroup(int index) const;
    void setDataGroup(int index, const GridChartDataGroup &group);
    void moveDataGroup(int from, int to);
    void clearDataGroups();
    // The index of the first group bound to the field (exact), or -1.
    int dataGroupIndex(const QString &field) const;

    // Series, in order.
    int addSeries(const GridChartSeries &series);
    int seriesCount() const;
    GridChartSeries series(int index) const;
    void setSeries(int index, const GridChartSeries &series);
    void moveSeries(int from, int to);
    void clearSeries();

    void setActiveDiagram(ChartDiagram diagram);
    ChartDiagram activeDiagram() const;
    static QString diagramName(ChartDiagram diagram);   // the selector's text

    // Toolbox
    void setToolboxVisible(bool on);
    void setCustomizeButtonVisible(bool on);
    void setDiagramSelectorVisible(bool on);
    bool isCustomizeButtonVisible() const;
    bool isDiagramSelectorVisible() const;
    // Opens the customisation dialog (modal); true when the user applied it.
    bool customize();

    // The aggregate of every row (fetching the rest first), as the diagram shows it.
    ChartData chartData() const;
    int categoryCount() const;
    QString categoryText(int category) const;
    // The value of a series (its index among all series) in a category; NaN when none.
    double value(int series, int category) const;

    // Layout in the grid layout file's sections (GridLayoutFile.h): "Chart" (the active diagram),
    // "Group.<field>" and "Series.<field>" (position, visibility, sort order; a series' summary;
    // further items on one field are "<field>#2", ...). Items the file names that the view lacks
    // are skipped; items it lacks keep their settings and follow the named ones.
    void saveLayout(vyn::rtl::IniFile &ini) const;
    void restoreLayout(const vyn::rtl::IniFile &ini);
    bool saveLayoutToFile(const QString &fileName) const;   // re-creates the file
    void restoreLayoutFromFile(const QString &fileName);    // a missing file changes nothing

    // Internals for painting tests and embedding.
    QWidget *chartWidget() const;
    QWidget *toolbox() const;

Q_SIGNALS:
    void activeDiagramChanged(vyn::widgets::ChartDiagram diagram);

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The aggregation alone: categories from the group field (-1: each row its own category), each
// series' field summarised within them and the categories sorted as the items ask.
VYNWIDGETS_EXPORT ChartData aggregateChart(const QAbstractItemModel &model, const GridChartDataGroup *group,
                                           int groupColumn, const std::vector<GridChartSeries> &series,
                                           const std::vector<int> &seriesColumns);

}   // namespace vyn::widgets
