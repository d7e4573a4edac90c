// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridChartView.h"

#include "DataSet.h"
#include "DataSetModel.h"
#include "GridLayoutFile.h"
#include "IniFile.h"
#include "Regional.h"
#include "WidgetTexts.h"

#include <QAbstractItemModel>
#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QHash>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPieSeries>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>
#include <functional>
#include <numeric>
#include <span>

namespace vyn::widgets {

namespace {

// Marks a category without a figure. summaryValue produces it, aggregateChart carries and sorts
// it, the drawing turns it into 0, valueText into an empty text, and value() hands it to callers.
// NaN compares unequal to itself, so test for it with std::isnan and not with ==.
constexpr double NoValue = std::numeric_limits<double>::quiet_NaN();

// Treats an invalid variant, a null one and one holding nullptr alike, so grouping, sorting and
// summaries share one idea of NULL.
bool isNullGridChartView(const QVariant &v)
{
    return !v.isValid() || v.isNull() || v.typeId() == QMetaType::Nullptr;
}

// A series' value in a category: the summary of its rows (the grid's own computation); None
// takes the first value.
double summaryValue(SummaryKind kind, std::span<const int> rows, const std::function<QVariant(int)> &value)
{
    // Rows of NULL, 5 and 7 give 5: leading NULLs are passed over and later rows are not read. A
    // category whose rows are all NULL gives NoValue.
    if (kind == SummaryKind::None) {
        for (int row : rows) {
            const QVariant v = value(row);
            if (!isNullGridChartView(v))
                return v.toDouble();
        }
        return NoValue;
    }
    const QVariant v = computeSummary(kind, rows, value);
    // A summary that is NULL or has no numeric form becomes NoValue instead of a 0 that would look
    // like a real figure.
    bool ok = false;
    const double x = v.toDouble(&ok);
    return isNullGridChartView(v) || !ok ? NoValue : x;
}

// Builds the hash key that decides which rows share a category. The type id in front keeps equal
// texts of different types apart: the int 1 gives "2:1", the string "1" gives "10:1".
QString categoryKey(const QVariant &v)
{
    // NULL has a key of its own. The other keys start with the digits of a type id, so an empty
    // string does not fall into the NULL category.
    if (isNullGridChartView(v))
        return QStringLiteral("\x01");
    return QString::number(v.typeId()) + QLatin1Char(':') + v.toString();
}

// Ascending with NULL first; values of different kinds by their text.
bool lessValue(const QVariant &a, const QVariant &b)
{
    // Two NULLs compare as equal here. Returning true for both orders would break the strict weak
    // ordering that std::stable_sort requires.
    if (isNullGridChartView(a) || isNullGridChartView(b))
        return isNullGridChartView(a) && !isNullGridChartView(b);
    const QPartialOrdering o = QVariant::compare(a, b);
    if (o == QPartialOrdering::Unordered)
        return a.toString() < b.toString();
    return o == QPartialOrdering::Less;
}

// Puts NaN before the numbers and treats two NaNs as equal. A plain a < b is false for NaN in both
// directions, which would make NaN equivalent to every number and leave the sort without a
// consistent order.
bool lessNumber(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && !std::isnan(b);
    return a < b;
}

// Ties a diagram to the key that saveLayout writes and diagramName builds its text key from.
// Changing a key makes layouts saved with the old one lose their diagram on restore.
struct DiagramInfo
{
    ChartDiagram diagram;
    const char *key;    // layout and widget-text key
    const char *text;   // default selector text
};

// The order here is the order of the selector's entries. The first entry is also what diagramInfo
// falls back to, so Column has to stay in front to remain the fallback.
constexpr DiagramInfo Diagrams[] = {
    {ChartDiagram::Column, "Column", "Column"}, {ChartDiagram::Bar, "Bar", "Bar"}, {ChartDiagram::Line, "Line", "Line"},
    {ChartDiagram::Area, "Area", "Area"},       {ChartDiagram::Pie, "Pie", "Pie"},
};

// Returns a reference into the constant table, so it stays valid for the whole run. A value that
// the table does not list gets the Column entry.
const DiagramInfo &diagramInfo(ChartDiagram diagram)
{
    for (const DiagramInfo &info : Diagrams) {
        if (info.diagram == diagram)
            return info;
    }
    return Diagrams[0];
}

// These keys and those of SortKeys are written to layout files. A new enum value needs an entry,
// otherwise enumKey stores an empty text and the setting is not read back.
constexpr std::pair<SummaryKind, const char *> SummaryKeys[] = {
    {SummaryKind::None, "None"}, {SummaryKind::Sum, "Sum"},     {SummaryKind::Min, "Min"},
    {SummaryKind::Max, "Max"},   {SummaryKind::Count, "Count"}, {SummaryKind::Average, "Average"},
};

constexpr std::pair<ChartSortOrder, const char *> SortKeys[] = {
    {ChartSortOrder::None, "None"},
    {ChartSortOrder::Ascending, "Ascending"},
    {ChartSortOrder::Descending, "Descending"},
};

template <class E, size_t N>
QString enumKey(const std::pair<E, const char *> (&table)[N], E value)
{
    for (const auto &entry : table) {
        if (entry.first == value)
            return QString::fromLatin1(entry.second);
    }
    return QString();
}

// Matches with exact case. An empty or unknown key gives the fallback, and restoreLayout passes
// the item's current setting there, so an incomplete file leaves that setting as it was.
template <class E, size_t N>
E enumFromKey(const std::pair<E, const char *> (&table)[N], const QString &key, E fallback)
{
    for (const auto &entry : table) {
        if (key == QLatin1String(entry.second))
            return entry.first;
    }
    return fallback;
}

// The name shown in the legend and in the customization lists: the display text, or the field when
// that is empty.
QString itemText(const GridChartItem &item)
{
    return item.displayText.isEmpty() ? item.field : item.displayText;
}

}   // namespace

// Works in three passes: gather the rows of each category in order of first appearance, compute a
// value per series and category, then sort a list of positions and copy everything out in that
// order. seriesColumns needs an entry for each series, at the same position. A groupColumn below 0
// is handled as if there were no group.
ChartData aggregateChart(const QAbstractItemModel &model, const GridChartDataGroup *group, int groupColumn,
                         const std::vector<GridChartSeries> &series, const std::vector<int> &seriesColumns)
{
    ChartData out;
    const auto *dsm = qobject_cast<const DataSetModel *>(&model);
    const auto value = [&](int row, int column) {
        // A series whose field was not found has column -1 and reads as NULL in each row, so it
        // keeps its place beside the other series.
        if (column < 0)
            return QVariant();
        return dsm ? dsm->value(row, column) : model.index(row, column).data(Qt::EditRole);
    };
    const int rows = model.rowCount();
    const size_t n = series.size();
    // Series are numbered by their position in the list passed in. Private::aggregate replaces
    // these numbers with its own indexes afterwards.
    for (size_t s = 0; s < n; ++s)
        out.series.push_back(int(s));

    // The first row of each category, used later to fetch its display text; -1 when rows are not
    // grouped. It runs parallel to out.categories and members, so all three must grow together.
    std::vector<int> firstRows;
    std::vector<std::vector<int>> members;   // the rows of each category
    const bool grouped = group && groupColumn >= 0;
    if (grouped) {
        // Maps a category key to its position in out.categories. Rows with A, B, A give the
        // categories A and B with the members {0, 2} and {1}.
        QHash<QString, int> index;
        for (int row = 0; row < rows; ++row) {
            const QVariant key = value(row, groupColumn);
            const QString text = categoryKey(key);
            auto it = index.find(text);
            if (it == index.end()) {
                it = index.insert(text, int(out.categories.size()));
                out.categories.push_back(key);
                firstRows.push_back(row);
                members.emplace_back();
            }
            members[size_t(*it)].push_back(row);
        }
    } else {
        // Without a group each row is a category of its own, labelled with its row number counted
        // from 1.
        for (int row = 0; row < rows; ++row) {
            out.categories.push_back(row + 1);
            firstRows.push_back(-1);
            members.push_back({row});
        }
    }
    out.values.resize(n);
    for (size_t s = 0; s < n; ++s) {
        const int column = seriesColumns[s];
        // An ungrouped category holds a single row, so its value is taken as it is. A Count would
        // otherwise draw 1 for a row instead of its figure.
        const SummaryKind kind = grouped ? series[s].summaryKind : SummaryKind::None;
        const std::function<QVariant(int)> read = [&](int row) { return value(row, column); };
        for (const std::vector<int> &category : members)
            out.values[s].push_back(summaryValue(kind, category, read));
    }

    // Order: by the first series that asks for it, else by the group's values.
    std::vector<size_t> order(out.categories.size());
    // Sorting positions instead of the data keeps categories, first rows and the values of all
    // series in step, since one order is applied to all of them at the end.
    std::iota(order.begin(), order.end(), size_t(0));
    // When several series ask for sorting, the first in the list wins and the rest are ignored.
    const auto sorted = std::find_if(series.begin(), series.end(),
                                     [](const GridChartSeries &s) { return s.sortOrder != ChartSortOrder::None; });
    if (sorted != series.end()) {
        const std::vector<double> &v = out.values[size_t(sorted - series.begin())];
        const bool desc = sorted->sortOrder == ChartSortOrder::Descending;
        // Descending swaps the arguments instead of negating the result, which keeps the ordering
        // strict. Values 5, NaN, 2 come out as NaN, 2, 5 ascending and 5, 2, NaN descending. Equal
        // values keep their order of appearance.
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return desc ? lessNumber(v[b], v[a]) : lessNumber(v[a], v[b]); });
    } else if (group && groupColumn >= 0) {
        // Anything but Descending sorts ascending, ChartSortOrder::None included, so grouped
        // categories do not stay in row order.
        const bool desc = group->sortOrder == ChartSortOrder::Descending;
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return desc ? lessValue(out.categories[b], out.categories[a])
                        : lessValue(out.categories[a], out.categories[b]);
        });
    }
    ChartData result;
    result.series = out.series;
    result.values.resize(n);
    for (size_t i : order) {
        result.categories.push_back(out.categories[i]);
        const int first = firstRows[i];
        // The label is the display text of the category's first row, so it reads as the model
        // formats that field, while out.categories keeps the raw value. Ungrouped categories show
        // their row number.
        result.categoryTexts << (first >= 0 ? model.index(first, groupColumn).data(Qt::DisplayRole).toString()
                                            : out.categories[i].toString());
        for (size_t s = 0; s < n; ++s)
            result.values[s].push_back(out.values[s][i]);
    }
    return result;
}

// ---------------------------------------------------------------------------------------------

struct GridChartView::Private
{
    GridChartView *q = nullptr;
    // The model is not owned. The pointer turns null when the model is destroyed, and column,
    // fetchAll and aggregate check for that.
    QPointer<QAbstractItemModel> model;
    QList<QMetaObject::Connection> modelConnections;
    std::vector<GridChartDataGroup> groups;
    std::vector<GridChartSeries> series;
    ChartDiagram diagram = ChartDiagram::Column;
    QWidget *toolbox = nullptr;
    QComboBox *selector = nullptr;
    QToolButton *customizeButton = nullptr;
    QChartView *chartView = nullptr;
    // Says that data no longer matches the model or the settings. It is mutable, like data,
    // because const readers such as value() and categoryCount() aggregate on demand.
    mutable bool dirty = true;
    mutable ChartData data;
    // True while a rebuild waits in the event loop, so that further changes do not queue another.
    bool rebuildQueued = false;
    bool stale = false;   // the drawing waits for the view to be shown

    // Finds a field's column: by field index in a DataSetModel, otherwise by header text
    // regardless of case. It gives -1 without a model, for an empty field or, in the header
    // search, when nothing matches.
    int column(const QString &field) const
    {
        if (!model || field.isEmpty())
            return -1;
        if (const auto *dsm = qobject_cast<const DataSetModel *>(model.data()))
            return dsm->fieldIndex(field);
        for (int c = 0; c < model->columnCount(); ++c) {
            if (model->headerData(c, Qt::Horizontal).toString().compare(field, Qt::CaseInsensitive) == 0)
                return c;
        }
        return -1;
    }

    // Categories come from the first visible group alone. Moving or hiding groups therefore
    // changes what is drawn. The pointer leads into the vector and must not be kept across a
    // change of groups.
    const GridChartDataGroup *activeGroup() const
    {
        for (const GridChartDataGroup &g : groups) {
            if (g.visible)
                return &g;
        }
        return nullptr;
    }

    // A summary over part of the rows would be wrong, so the remaining rows are loaded first:
    // through the data set for a DataSetModel, and only while it is active, otherwise by asking
    // the model until it has no more.
    void fetchAll() const
    {
        if (!model)
            return;
        if (auto *dsm = qobject_cast<DataSetModel *>(model.data())) {
            if (dsm->dataSet() && dsm->dataSet()->isActive() && !dsm->isFullyFetched())
                dsm->dataSet()->fetchAll();
            return;
        }
        while (model->canFetchMore(QModelIndex()))
            model->fetchMore(QModelIndex());
    }

    // Recomputes the cached data when it is out of date and returns a reference to it. The next
    // recomputation overwrites what the reference shows, so callers that keep the data need a
    // copy, as chartData gives.
    const ChartData &aggregate() const
    {
        if (!dirty)
            return data;
        // Cleared before fetching, because rows that arrive during the fetch can call invalidate
        // through the model's signals. The flag is then set again and the next call aggregates
        // once more.
        dirty = false;
        data = ChartData();
        if (!model)
            return data;
        fetchAll();
        std::vector<GridChartSeries> shown;
        std::vector<int> columns;
        std::vector<int> indexes;
        for (size_t i = 0; i < series.size(); ++i) {
            // Hidden series are left out before aggregation, so they cost nothing and their sort
            // order has no influence on the categories.
            if (!series[i].visible)
                continue;
            shown.push_back(series[i]);
            columns.push_back(column(series[i].field));
            indexes.push_back(int(i));
        }
        const GridChartDataGroup *group = activeGroup();
        data = aggregateChart(*model, group, group ? column(group->field) : -1, shown, columns);
        // Translates positions among the shown series back to indexes into series. With three
        // series and the middle one hidden this is {0, 2}, so cd.values[1] belongs to series 2.
        data.series = indexes;
        return data;
    }

    // Marks the data as outdated at once but postpones the drawing to the event loop, so a run of
    // setters or model signals ends in a single rebuild. Reading through value() or chartData() in
    // between already gives current figures.
    void invalidate()
    {
        dirty = true;
        if (rebuildQueued)
            return;
        rebuildQueued = true;
        // With q as the context object the call is dropped if the view is destroyed first, so the
        // lambda does not touch a deleted Private.
        QTimer::singleShot(0, q, [this] {
            rebuildQueued = false;
            // A hidden chart (another level of its grid) neither fetches nor draws until shown.
            if (q->isVisible())
                rebuild();
            else
                stale = true;
        });
    }

    QString valueText(const GridChartSeries &s, double v) const
    {
        // A missing figure must be caught before formatting, so a pie label shows nothing after
        // its colon instead of a number.
        if (std::isnan(v))
            return QString();
        return s.valueCaptionFormat.isEmpty() ? vyn::rtl::FormatFloat(QStringLiteral(",0.##"), v)
                                              : vyn::rtl::FormatFloat(s.valueCaptionFormat, v);
    }

    // Builds a complete new chart and swaps it in, so no series or axis of the previous diagram
    // has to be taken apart. The builders only read the aggregated data, which is why a change of
    // diagram needs no new aggregation.
    void rebuild()
    {
        stale = false;
        const ChartData &cd = aggregate();
        auto *chart = new QChart;
        // The axes' figures as the program's regional settings write them, whatever the machine's
        // locale: "0,50", "2 000" (a no-break space).
        chart->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
        // Without this the axis labels ignore the locale set above.
        chart->setLocalizeNumbers(true);
        chart->legend()->setVisible(!cd.series.empty());
        chart->legend()->setAlignment(Qt::AlignRight);
        if (diagram == ChartDiagram::Pie)
            buildPie(chart, cd);
        else if (diagram == ChartDiagram::Line || diagram == ChartDiagram::Area)
            buildLines(chart, cd);
        else
            buildBars(chart, cd);
        // setChart hands the previous chart back to the caller, so it has to be deleted here.
        // Deleting it before the swap would leave the view holding a dangling chart for a moment.
        QChart *old = chartView->chart();
        chartView->setChart(chart);
        delete old;
    }

    void buildBars(QChart *chart, const ChartData &cd) const
    {
        QAbstractBarSeries *bars =
            diagram == ChartDiagram::Bar ? static_cast<QAbstractBarSeries *>(new QHorizontalBarSeries) : new QBarSeries;
        for (size_t s = 0; s < cd.series.size(); ++s) {
            auto *set = new QBarSet(itemText(series[size_t(cd.series[s])]));
            // Bars are matched to categories by position, so a missing value is drawn as 0.
            // Skipping it would shift the later bars to the wrong categories.
            for (double v : cd.values[s])
                *set << (std::isnan(v) ? 0.0 : v);
            bars->append(set);
        }
        chart->addSeries(bars);
        auto *categories = new QBarCategoryAxis;
        categories->append(cd.categoryTexts);
        auto *values = new QValueAxis;
        const bool horizontal = diagram == ChartDiagram::Bar;
        // For horizontal bars the axes change places: categories run up the left side and values
        // along the bottom.
        chart->addAxis(categories, horizontal ? Qt::AlignLeft : Qt::AlignBottom);
        chart->addAxis(values, horizontal ? Qt::AlignBottom : Qt::AlignLeft);
        // An axis can be attached once both it and the series belong to the chart, so these calls
        // follow addSeries and addAxis.
        bars->attachAxis(categories);
        bars->attachAxis(values);
        fitValueAxis(values, cd);
    }

    void buildLines(QChart *chart, const ChartData &cd) const
    {
        auto *categories = new QBarCategoryAxis;
        categories->append(cd.categoryTexts);
        auto *values = new QValueAxis;
        chart->addAxis(categories, Qt::AlignBottom);
        chart->addAxis(values, Qt::AlignLeft);
        for (size_t s = 0; s < cd.series.size(); ++s) {
            auto *line = new QLineSeries;
            line->setName(itemText(series[size_t(cd.series[s])]));
            // The category axis places category c at x = c, so the position serves as the x value.
            // Missing values are drawn as 0, which keeps one point per category.
            for (size_t c = 0; c < cd.values[s].size(); ++c)
                line->append(double(c), std::isnan(cd.values[s][c]) ? 0.0 : cd.values[s][c]);
            QAbstractSeries *shown = line;
            if (diagram == ChartDiagram::Area) {
                // The area is filled from the line down to the x axis. The area is what gets added
                // to the chart, so it needs the line's name for the legend. Its transparency lets
                // overlapping series show through.
                auto *area = new QAreaSeries(line);
                area->setName(line->name());
                area->setOpacity(0.6);
                shown = area;
            }
            chart->addSeries(shown);
            shown->attachAxis(categories);
            shown->attachAxis(values);
        }
        fitValueAxis(values, cd);
    }

    // Fits one value axis to all series. Both limits start at 0, so zero is part of the range:
    // values 3 and 7 give 0 to 7, values -5 and -2 give -5 to 0.
    static void fitValueAxis(QValueAxis *axis, const ChartData &cd)
    {
        double low = 0;
        double high = 0;
        for (const auto &values : cd.values) {
            for (double v : values) {
                if (!std::isnan(v)) {
                    low = std::min(low, v);
                    high = std::max(high, v);
                }
            }
        }
        // With no values, or nothing but zeros, the range would be empty, so it becomes 0 to 1.
        if (high == low)
            high = low + 1;
        axis->setRange(low, high);
        axis->applyNiceNumbers();
        // Decimals depend on the range before rounding to nice numbers: 0 to 25 is labelled in
        // whole numbers, 0 to 7 with two decimals, where whole numbers could repeat on
        // neighbouring ticks.
        axis->setLabelFormat(high - low >= 10 ? QStringLiteral("%.0f") : QStringLiteral("%.2f"));
    }

    // One pie per series, side by side.
    void buildPie(QChart *chart, const ChartData &cd) const
    {
        const int pies = int(cd.series.size());
        for (int s = 0; s < pies; ++s) {
            const GridChartSeries &item = series[size_t(cd.series[size_t(s)])];
            auto *pie = new QPieSeries;
            pie->setName(itemText(item));
            for (qsizetype c = 0; c < cd.categoryTexts.size(); ++c) {
                const double v = cd.values[size_t(s)][size_t(c)];
                // A slice cannot stand for a negative share, so such values take no space. The
                // label below is still made from the real value.
                auto *slice = pie->append(cd.categoryTexts[c], std::isnan(v) ? 0.0 : std::max(0.0, v));
                slice->setLabel(cd.categoryTexts[c] + QStringLiteral(": ") + valueText(item, v));
            }
            // Beyond 24 categories the labels would crowd each other, so they are switched off.
            pie->setLabelsVisible(cd.categoryTexts.size() <= 24);
            // Size and centre are fractions of the chart. Two pies are 0.45 in size with centres
            // at 0.25 and 0.75; a single pie is 0.9 in size and centred at 0.5.
            pie->setPieSize(std::min(0.9, 0.9 / pies));
            pie->setHorizontalPosition((s + 0.5) / pies);
            chart->addSeries(pie);
        }
        chart->legend()->setVisible(pies > 0);
    }

    void refreshToolbox()
    {
        // Selecting an entry would otherwise emit currentIndexChanged, which calls
        // setActiveDiagram, the method that calls this one.
        const QSignalBlocker block(selector);
        for (int i = 0; i < selector->count(); ++i) {
            if (selector->itemData(i).toInt() == int(diagram))
                selector->setCurrentIndex(i);
        }
    }
};

GridChartView::GridChartView(QWidget *parent) : QWidget(parent), d(std::make_unique<Private>())
{
    d->q = this;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    d->toolbox = new QWidget(this);
    d->toolbox->setObjectName(QStringLiteral("chartToolbox"));
    auto *bar = new QHBoxLayout(d->toolbox);
    bar->setContentsMargins(4, 2, 4, 2);
    d->customizeButton = new QToolButton(d->toolbox);
    d->customizeButton->setObjectName(QStringLiteral("chartCustomizeButton"));
    d->customizeButton->setText(
        widgetText(QStringLiteral("scxGridChartToolBoxCustomizeButtonCaption"), QStringLiteral("Customize Chart")));
    // Hidden explicitly, as the selector is, so that isHidden() reports the button's own state
    // even while the toolbox or the whole view is not shown.
    d->customizeButton->hide();
    d->selector = new QComboBox(d->toolbox);
    d->selector->setObjectName(QStringLiteral("chartDiagramSelector"));
    for (const DiagramInfo &info : Diagrams)
        d->selector->addItem(diagramName(info.diagram), int(info.diagram));
    d->selector->hide();
    bar->addWidget(d->customizeButton);
    bar->addWidget(d->selector);
    bar->addStretch(1);
    d->toolbox->hide();
    layout->addWidget(d->toolbox);
    d->chartView = new QChartView(this);
    d->chartView->setObjectName(QStringLiteral("chart"));
    d->chartView->setRenderHint(QPainter::Antialiasing);
    layout->addWidget(d->chartView, 1);
    // Connected after the entries were added, since adding the first one changes the current index
    // and would already call setActiveDiagram.
    connect(d->selector, &QComboBox::currentIndexChanged, this,
            [this](int i) { setActiveDiagram(ChartDiagram(d->selector->itemData(i).toInt())); });
    connect(d->customizeButton, &QToolButton::clicked, this, [this] { customize(); });
    d->refreshToolbox();
    d->stale = true;   // drawn when first shown: most lists never show their chart level
}

GridChartView::~GridChartView() = default;

void GridChartView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Catches up on the drawing that was put off while the view was hidden. rebuild clears the
    // flag, so showing the view again without changes in between draws nothing new.
    if (d->stale)
        d->rebuild();
}

void GridChartView::setModel(QAbstractItemModel *model)
{
    // Disconnects just the connections made here, so others between the same model and this view
    // are left alone.
    for (const QMetaObject::Connection &c : std::as_const(d->modelConnections))
        disconnect(c);
    d->modelConnections.clear();
    d->model = model;
    if (model) {
        const auto changed = [this] { d->invalidate(); };
        d->modelConnections << connect(model, &QAbstractItemModel::modelReset, this, changed)
                            << connect(model, &QAbstractItemModel::dataChanged, this, changed)
                            << connect(model, &QAbstractItemModel::rowsInserted, this, changed)
                            << connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
    }
    // Also needed for a null model: the next rebuild then replaces the old figures with an empty
    // chart.
    d->invalidate();
}

QAbstractItemModel *GridChartView::model() const
{
    return d->model;
}

int GridChartView::addDataGroup(const GridChartDataGroup &group)
{
    d->groups.push_back(group);
    d->invalidate();
    return int(d->groups.size()) - 1;
}

int GridChartView::dataGroupCount() const
{
    return int(d->groups.size());
}

GridChartDataGroup GridChartView::dataGroup(int index) const
{
    // An index out of range gives a default group, while setDataGroup ignores such an index.
    // series and setSeries follow the same rule.
    return index >= 0 && index < dataGroupCount() ? d->groups[size_t(index)] : GridChartDataGroup();
}

void GridChartView::setDataGroup(int index, const GridChartDataGroup &group)
{
    if (index < 0 || index >= dataGroupCount())
        return;
    d->groups[size_t(index)] = group;
    d->invalidate();
}

template <class T>
static void moveItem(std::vector<T> &items, int from, int to)
{
    const int n = int(items.size());
    if (from < 0 || from >= n || to < 0 || to >= n || from == to)
        return;
    // The item is copied before erase invalidates its place. The target index counts in the
    // finished list: moving 0 to 2 in A, B, C, D gives B, C, A, D. Indexes out of range change
    // nothing.
    T item = items[size_t(from)];
    items.erase(items.begin() + from);
    items.insert(items.begin() + to, item);
}

void GridChartView::moveDataGroup(int from, int to)
{
    moveItem(d->groups, from, to);
    d->invalidate();
}

void GridChartView::clearDataGroups()
{
    d->groups.clear();
    d->invalidate();
}

// Compares the field name exactly, case included, and returns the first match, or -1. Further
// groups on the same field are not reachable this way.
int GridChartView::dataGroupIndex(const QString &field) const
{
    for (size_t i = 0; i < d->groups.size(); ++i) {
        if (d->groups[i].field == field)
            return int(i);
    }
    return -1;
}

int GridChartView::addSeries(const GridChartSeries &series)
{
    d->series.push_back(series);
    d->invalidate();
    // The index is the one value() and setSeries() expect. It holds until series are moved,
    // cleared or reordered by restoreLayout.
    return int(d->series.size()) - 1;
}

int GridChartView::seriesCount() const
{
    return int(d->series.size());
}

GridChartSeries GridChartView::series(int index) const
{
    return index >= 0 && index < seriesCount() ? d->series[size_t(index)] : GridChartSeries();
}

void GridChartView::setSeries(int index, const GridChartSeries &series)
{
    if (index < 0 || index >= seriesCount())
        return;
    d->series[size_t(index)] = series;
    d->invalidate();
}

void GridChartView::moveSeries(int from, int to)
{
    moveItem(d->series, from, to);
    d->invalidate();
}

void GridChartView::clearSeries()
{
    d->series.clear();
    d->invalidate();
}

void GridChartView::setActiveDiagram(ChartDiagram diagram)
{
    // Stops repeated work and repeated signals when the diagram is already active, for instance
    // when restoreLayout names the current one.
    if (d->diagram == diagram)
        return;
    d->diagram = diagram;
    d->refreshToolbox();
    // The figures do not depend on the diagram, so the data is not marked as outdated. A hidden
    // view just remembers to draw when shown.
    if (isVisible())
        d->rebuild();
    else
        d->stale = true;
    Q_EMIT activeDiagramChanged(diagram);
}

ChartDiagram GridChartView::activeDiagram() const
{
    return d->diagram;
}

QString GridChartView::diagramName(ChartDiagram diagram)
{
    const DiagramInfo &info = diagramInfo(diagram);
    return widgetText(QStringLiteral("scxGridChart%1DiagramDisplayText").arg(QLatin1String(info.key)),
                      QString::fromLatin1(info.text));
}

// Sets the toolbox directly. The next call that shows or hides one of its two controls decides its
// visibility anew.
void GridChartView::setToolboxVisible(bool on)
{
    d->toolbox->setVisible(on);
}

void GridChartView::setCustomizeButtonVisible(bool on)
{
    d->customizeButton->setVisible(on);
    // The toolbox stays as long as either control is wanted. isHidden() is asked because
    // isVisible() would be false for a control whose toolbox is hidden, even if the control itself
    // is switched on.
    d->toolbox->setVisible(on || !d->selector->isHidden());
}

void GridChartView::setDiagramSelectorVisible(bool on)
{
    d->selector->setVisible(on);
    d->toolbox->setVisible(on || !d->customizeButton->isHidden());
}

bool GridChartView::isCustomizeButtonVisible() const
{
    return !d->customizeButton->isHidden();
}

bool GridChartView::isDiagramSelectorVisible() const
{
    return !d->selector->isHidden();
}

// Runs a modal dialog in which the user ticks the series and groups to show. Nothing changes until
// it is accepted, and cancelling returns false. Accepting returns true even when no tick was
// changed.
bool GridChartView::customize()
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("chartCustomization"));
    dialog.setWindowTitle(
        widgetText(QStringLiteral("scxGridChartCustomizationFormCaption"), QStringLiteral("Customization")));
    auto *layout = new QVBoxLayout(&dialog);
    const auto addList = [&](const QString &caption, const auto &items, const char *name) {
        layout->addWidget(new QLabel(caption, &dialog));
        auto *list = new QListWidget(&dialog);
        list->setObjectName(QString::fromLatin1(name));
        for (size_t i = 0; i < items.size(); ++i) {
            if (!items[i].visibleForCustomization)
                continue;
            auto *entry = new QListWidgetItem(itemText(items[i]), list);
            // Items barred from customization are skipped, so a list row can differ from the
            // item's index. The index is stored with the entry for apply to find its item again.
            entry->setData(Qt::UserRole, int(i));
            entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
            entry->setCheckState(items[i].visible ? Qt::Checked : Qt::Unchecked);
        }
        layout->addWidget(list);
        return list;
    };
    QListWidget *seriesList =
        addList(widgetText(QStringLiteral("scxGridChartCustomizationFormSeriesPageCaption"), QStringLiteral("Series")),
                d->series, "seriesList");
    QListWidget *groupList = addList(
        widgetText(QStringLiteral("scxGridChartCustomizationFormDataGroupsPageCaption"), QStringLiteral("Data Groups")),
        d->groups, "dataGroupList");
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const auto apply = [](QListWidget *list, auto &items) {
        for (int r = 0; r < list->count(); ++r)
            items[size_t(list->item(r)->data(Qt::UserRole).toInt())].visible =
                list->item(r)->checkState() == Qt::Checked;
    };
    apply(seriesList, d->series);
    // Several groups may be ticked, but activeGroup takes the first visible one for the
    // categories.
    apply(groupList, d->groups);
    d->invalidate();
    return true;
}

// Returns a copy, which later changes do not touch. Like the other readers it aggregates on
// demand, so it loads the remaining rows even while the view is hidden.
ChartData GridChartView::chartData() const
{
    return d->aggregate();
}

int GridChartView::categoryCount() const
{
    return int(d->aggregate().categories.size());
}

QString GridChartView::categoryText(int category) const
{
    const ChartData &cd = d->aggregate();
    return category >= 0 && category < cd.categoryTexts.size() ? cd.categoryTexts[category] : QString();
}

double GridChartView::value(int series, int category) const
{
    const ChartData &cd = d->aggregate();
    // The series argument is an index among all series, while cd.values holds just the visible
    // ones, so its position is looked up first. A hidden or unknown series gives NoValue, as does
    // a category out of range.
    const auto it = std::find(cd.series.begin(), cd.series.end(), series);
    if (it == cd.series.end() || category < 0 || size_t(category) >= cd.categories.size())
        return NoValue;
    return cd.values[size_t(it - cd.series.begin())][size_t(category)];
}

namespace {

const QString kChart = QStringLiteral("Chart");

// Item names of the layout sections: the field, with "#2", "#3" ... for further items on it.
template <class T>
QStringList itemNames(const std::vector<T> &items)
{
    QStringList names;
    for (const T &item : items) {
        QString name = item.field;
        // Counts up until the name is free, so three items on Price become Price, Price#2 and
        // Price#3. The names depend on the order of the items sharing a field, so saving and
        // restoring must both use this function.
        for (int n = 2; names.contains(name); ++n)
            name = item.field + QLatin1Char('#') + QString::number(n);
        names << name;
    }
    return names;
}

// Writes one section per item with its position, visibility and sort order. The extra callback
// adds what one kind of item has beyond that, which for a series is its summary.
template <class T, class Extra>
void storeItems(vyn::rtl::IniFile &ini, const QString &kind, const std::vector<T> &items, Extra extra)
{
    const QStringList names = itemNames(items);
    for (size_t i = 0; i < items.size(); ++i) {
        const QString section = layoutItemSection(kind, names[qsizetype(i)]);
        ini.WriteInteger(section, QStringLiteral("Index"), int(i));
        ini.WriteBool(section, QStringLiteral("Visible"), items[i].visible);
        ini.WriteString(section, QStringLiteral("SortOrder"), enumKey(SortKeys, items[i].sortOrder));
        extra(section, items[i]);
    }
}

// The items the file names take its order (the others follow in theirs) and its settings.
template <class T, class Extra>
void restoreItems(const vyn::rtl::IniFile &ini, const QString &kind, std::vector<T> &items, Extra extra)
{
    // Names are taken from the present order before anything is moved, so an item finds the
    // section stored under the same name.
    const QStringList names = itemNames(items);
    std::vector<std::pair<int, size_t>> order;
    for (size_t i = 0; i < items.size(); ++i) {
        const QString section = layoutItemSection(kind, names[qsizetype(i)]);
        if (!ini.SectionExists(section)) {
            // A large index puts items unknown to the file behind the stored ones and keeps their
            // own order. With A, B, C present and the file giving C index 0 and A index 1, B gets
            // 1000001 and the result is C, A, B.
            order.push_back({1000000 + int(i), i});
            continue;
        }
        T &item = items[i];
        order.push_back({ini.ReadInteger(section, QStringLiteral("Index"), 1000000 + int(i)), i});
        item.visible = ini.ReadBool(section, QStringLiteral("Visible"), item.visible);
        item.sortOrder =
            enumFromKey(SortKeys, ini.ReadString(section, QStringLiteral("SortOrder"), QString()), item.sortOrder);
        extra(section, item);
    }
    // The stable sort keeps the present order for items whose stored indexes are equal.
    std::stable_sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<T> ordered;
    ordered.reserve(order.size());
    for (const auto &entry : order)
        ordered.push_back(items[entry.second]);
    items = std::move(ordered);
}

// Removes the sections of an earlier save, so that series or groups which no longer exist are not
// left behind. Sections with other names stay, which lets the file hold further settings.
void eraseChartSections(vyn::rtl::IniFile &ini)
{
    for (const QString &section : ini.ReadSections()) {
        if (section == kChart || section.startsWith(QStringLiteral("Series."))
            || section.startsWith(QStringLiteral("Group.")))
            ini.EraseSection(section);
    }
}

}   // namespace

void GridChartView::saveLayout(vyn::rtl::IniFile &ini) const
{
    eraseChartSections(ini);
    ini.WriteString(kChart, QStringLiteral("Diagram"), QString::fromLatin1(diagramInfo(d->diagram).key));
    storeItems(ini, QStringLiteral("Group"), d->groups, [](const QString &, const GridChartDataGroup &) {});
    storeItems(ini, QStringLiteral("Series"), d->series, [&](const QString &section, const GridChartSeries &s) {
        ini.WriteString(section, QStringLiteral("Summary"), enumKey(SummaryKeys, s.summaryKind));
    });
}

// Applies stored settings to the groups and series the view already has. It neither creates nor
// removes items, so they must be added before this is called.
void GridChartView::restoreLayout(const vyn::rtl::IniFile &ini)
{
    restoreItems(ini, QStringLiteral("Group"), d->groups, [](const QString &, GridChartDataGroup &) {});
    restoreItems(ini, QStringLiteral("Series"), d->series, [&](const QString &section, GridChartSeries &s) {
        s.summaryKind =
            enumFromKey(SummaryKeys, ini.ReadString(section, QStringLiteral("Summary"), QString()), s.summaryKind);
    });
    d->invalidate();
    const QString diagram = ini.ReadString(kChart, QStringLiteral("Diagram"), QString());
    // A missing or unknown diagram key matches no entry and leaves the current diagram in place.
    for (const DiagramInfo &info : Diagrams) {
        if (diagram == QLatin1String(info.key))
            setActiveDiagram(info.diagram);
    }
}

bool GridChartView::saveLayoutToFile(const QString &fileName) const
{
    // Starts from an empty file, so nothing but this layout ends up in it. To keep other sections,
    // call saveLayout on an open file instead.
    QFile::remove(fileName);
    vyn::rtl::IniFile ini(fileName);
    // Holds back writing until UpdateFile, whose result tells the caller whether the save worked.
    ini.setAutoSave(false);
    saveLayout(ini);
    return ini.UpdateFile();
}

void GridChartView::restoreLayoutFromFile(const QString &fileName)
{
    // A missing file leaves the view as it is, so a first start without a saved layout keeps the
    // settings made in code.
    if (!QFile::exists(fileName))
        return;
    const vyn::rtl::IniFile ini(fileName);
    restoreLayout(ini);
}

// The widget lives as long as the view, but the chart inside it is replaced and deleted on each
// rebuild, so pointers to that chart must not be kept.
QWidget *GridChartView::chartWidget() const
{
    return d->chartView;
}

QWidget *GridChartView::toolbox() const
{
    return d->toolbox;
}

}   // namespace vyn::widgets
