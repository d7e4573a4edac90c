// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridTableViewPrivate.h"

namespace vyn::widgets {

// ---- footer summaries ------------------------------------------------------------------------

void GridTableView::setFooterVisible(bool on)
{
    d->footerVisible = on;
    d->footer->setVisible(on);
    // The footer's visibility is set first because the table's geometry reads it. applyRows()
    // comes last: a hidden footer holds no values, and showing it may need every row read.
    d->updateFooterLines();
    d->applyRows();
}

bool GridTableView::isFooterVisible() const
{
    return d->footerVisible;
}

void GridTableView::setFooterSummaries(const std::vector<SummaryItem> &items)
{
    d->footerItems = items;
    // Values are matched to items by position, so old ones would show under the wrong new items.
    d->footerValues.clear();
    d->summaryFormatsRead = false;
    d->updateFooterLines();
    d->applyRows();
}

const std::vector<SummaryItem> &GridTableView::footerSummaries() const
{
    return d->footerItems;
}

void GridTableView::setFooterSummary(const SummaryItem &item)
{
    // Works on a copy, which is then handed over whole. The first item of the same column,
    // ignoring case, is replaced; otherwise the item goes to the end.
    std::vector<SummaryItem> items = d->footerItems;
    const auto it = std::find_if(items.begin(), items.end(), [&item](const SummaryItem &i) {
        return i.column.compare(item.column, Qt::CaseInsensitive) == 0;
    });
    if (it != items.end())
        *it = item;
    else
        items.push_back(item);
    setFooterSummaries(items);
}

QVariant GridTableView::footerValue(int item) const
{
    return item >= 0 && size_t(item) < d->footerValues.size() ? d->footerValues[size_t(item)] : QVariant();
}

QString GridTableView::footerText(int item) const
{
    return item >= 0 ? d->footerTextOf(size_t(item)) : QString();
}

void GridTableView::setFooterValue(int item, const QVariant &value)
{
    if (item < 0 || size_t(item) >= d->footerItems.size())
        return;
    // After new items are set the values may be fewer than the items; missing ones become invalid
    // and show as empty text.
    if (d->footerValues.size() < d->footerItems.size())
        d->footerValues.resize(d->footerItems.size());
    d->footerValues[size_t(item)] = value;
    d->footer->update();
}

void GridTableView::setAfterSummaryHook(std::function<void()> hook)
{
    d->afterSummary = std::move(hook);
}

void GridTableView::recalculateSummaries()
{
    // In grid mode this empties the values and calls the after-summary hook, where the owner can
    // put its own in with setFooterValue().
    d->computeFooter();
}

}   // namespace vyn::widgets
