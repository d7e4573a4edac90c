// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridTableViewPrivate.h"

namespace vyn::widgets {

// ---- filter box ----------------------------------------------------------------------------------

void GridTableView::showFilterBuilder()
{
    std::vector<FilterBuilderDialog::Column> columns;
    QHeaderView *header = d->table->horizontalHeader();
    // Walking visual positions lists the columns in the order seen on screen. A hidden column is
    // offered when it is customizable, and one that does not filter is left out.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        const GridColumnSpec &s = d->specs[size_t(logical)];
        if (s.filtering && (isColumnVisible(logical) || s.customizable))
            columns.push_back({s.name.isEmpty() ? s.field : s.name, s.field, d->captionOf(logical)});
    }
    FilterBuilderDialog dialog(std::move(columns), this);
    dialog.parseValue = [this](const QString &column, const QString &text) -> QVariant {
        // The type comes from the data set field behind the column. An unknown column, or a source
        // without a data set, is treated as text.
        const int c = columnIndex(column);
        const int src = c >= 0 ? d->rowModel.sourceColumn(c) : -1;
        const vyn::rtl::FieldType type =
            d->dataSetModel && src >= 0 ? d->dataSetModel->fieldType(src) : vyn::rtl::FieldType::String;
        if (vyn::rtl::isNumericField(type)) {
            bool ok = false;
            // A comma counts as the decimal sign, so "1,5" becomes 1.5. Text that is no number is
            // kept as typed, not turned into 0.
            const double v = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            return ok ? QVariant(v) : QVariant(text);
        }
        if (type == vyn::rtl::FieldType::Date || type == vyn::rtl::FieldType::DateTime) {
            const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
            return date.isValid() ? QVariant(date) : QVariant(text);
        }
        return QVariant(text);
    };
    dialog.apply = [this](const FilterItemList &criteria) {
        // Switched on before setFilter(), so that new criteria take effect even if the previous
        // ones were turned off.
        d->filterActive = true;
        setFilter(criteria);
        d->updateFilterBox();
    };
    dialog.setCriteria(d->filter);
    // The hook gets the dialog with its callbacks and criteria in place, before exec() blocks.
    if (d->builderHook)
        d->builderHook(&dialog);
    dialog.exec();
}

void GridTableView::setFilterBoxMode(FilterBoxMode mode)
{
    d->filterBoxMode = mode;
    d->updateFilterBox();
}

FilterBoxMode GridTableView::filterBoxMode() const
{
    return d->filterBoxMode;
}

void GridTableView::setFilterActive(bool on)
{
    if (d->filterActive == on)
        return;
    // The criteria stay stored whichever way the switch goes; what changes is activeFilter(),
    // which is empty while off. The first signal goes out with the old state still in force, the
    // second once the rows follow the new one.
    Q_EMIT filterChanging(d->filter);
    d->filterActive = on;
    d->applyRows();
    d->updateFilterBox();
    Q_EMIT filterChanged(d->filter);
}

bool GridTableView::isFilterActive() const
{
    return d->filterActive;
}

FilterItemList GridTableView::effectiveFilter() const
{
    return d->activeFilter();
}

void GridTableView::addFilterToFilterBox()
{
    if (d->filter.isEmpty())
        return;
    auto &recent = d->recentFilters;
    // An equal filter is removed first, so using one again moves it to the front instead of
    // listing it twice. With ten stored, a new one makes eleven and the oldest drops off.
    std::erase(recent, d->filter);
    recent.insert(recent.begin(), d->filter);
    constexpr size_t kRecentFilters = 10;
    if (recent.size() > kRecentFilters)
        recent.resize(kRecentFilters);
    // Rebuilds the menu of recent filters as well as the text.
    d->updateFilterBox();
}

const std::vector<FilterItemList> &GridTableView::recentFilters() const
{
    return d->recentFilters;
}

void GridTableView::setFilterBuilderHook(std::function<void(QWidget *)> hook)
{
    d->builderHook = std::move(hook);
}

QWidget *GridTableView::filterBoxWidget() const
{
    return d->filterBox;
}

QWidget *GridTableView::groupByBoxWidget() const
{
    return d->groupBox;
}

QWidget *GridTableView::footerWidget() const
{
    return d->footer;
}

}   // namespace vyn::widgets
