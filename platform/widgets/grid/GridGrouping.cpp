// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridGrouping.h"

#include <QHash>
#include <QSet>

namespace vyn::widgets {

namespace {

// A key of a group that outlives a rebuild: the values of the group and its parents.
QString pathKey(const QString &parentKey, const QVariant &value)
{
    // The type name is part of the key so that equal texts of different types stay apart: the
    // integer 1 and the string "1" give different keys. An invalid variant has a null typeName(),
    // hence the fallback to an empty text.
    return parentKey + QChar(0x1f) + QString::fromLatin1(value.typeName() ? value.typeName() : "") + QChar(0x1e)
        + value.toString();
}

}   // namespace

// Groups are stored parents first: a group is followed by its descendants, then by its next
// sibling. `keys` runs parallel to `groups`, so both must be filled and cleared together.
struct GridGrouping::Private
{
    int levels = 0;
    std::vector<int> rows;
    std::vector<GridGroup> groups;
    std::vector<QString> keys;     // per group
    QSet<QString> expandedKeys;    // expansion kept over rebuilds
    QSet<QString> collapsedKeys;   // groups collapsed by hand, while new ones start expanded
    bool newExpanded = false;

    // Groups of `level` within [first, last], appended in layout order under `parent`.
    void cut(int level, int parent, int first, int last, const QString &parentKey,
             const std::function<bool(int, int, int)> &same, const std::function<QVariant(int, int)> &value)
    {
        int start = first;
        while (start <= last) {
            int end = start;
            // Each row is compared with the first of the run, and only neighbours are joined.
            // Values A A B from position 0 give the groups [0, 1] and [2, 2]; unsorted A B A would
            // give three groups, two of them with the same key.
            while (end < last && same(level, rows[size_t(start)], rows[size_t(end + 1)]))
                ++end;
            GridGroup g;
            g.level = level;
            g.parent = parent;
            g.first = start;
            g.last = end;
            g.value = value(level, rows[size_t(start)]);
            const QString key = pathKey(parentKey, g.value);
            // A key found in neither set belongs to a group not seen before, which then follows
            // newExpanded.
            g.expanded = newExpanded ? !collapsedKeys.contains(key) : expandedKeys.contains(key);
            // The index is taken before the recursion because the nested calls append to `groups`
            // and may reallocate it; a reference to the parent would not survive that.
            const int index = int(groups.size());
            groups.push_back(std::move(g));
            keys.push_back(key);
            if (level + 1 < levels)
                cut(level + 1, index, start, end, key, same, value);
            start = end + 1;
        }
    }

    void emitGroup(int group, GroupFooterMode footers, bool all, std::vector<GridLayoutRow> &out) const
    {
        const GridGroup &g = groups[size_t(group)];
        out.push_back({GridRowKind::Group, g.level, group});
        const bool expanded = all || g.expanded;
        if (expanded) {
            if (g.level + 1 < levels) {
                // Descendants directly follow their group, so the scan can stop at the first group
                // starting beyond g.last. The parent test passes over deeper levels, which the
                // recursion emits under their own parents.
                for (size_t c = size_t(group) + 1; c < groups.size() && groups[c].first <= g.last; ++c) {
                    if (groups[c].parent == group)
                        emitGroup(int(c), footers, all, out);
                }
            } else {
                for (int p = g.first; p <= g.last; ++p)
                    out.push_back({GridRowKind::Data, levels, p});
            }
        }
        // The footer comes after the group's whole content, so nested footers appear innermost
        // first. A collapsed group gets one only with AlwaysVisible.
        if (footers == GroupFooterMode::AlwaysVisible || (footers == GroupFooterMode::VisibleWhenExpanded && expanded))
            out.push_back({GridRowKind::GroupFooter, g.level, group});
    }
};

GridGrouping::GridGrouping() : d(std::make_unique<Private>())
{}

GridGrouping::~GridGrouping() = default;

void GridGrouping::build(std::vector<int> rows, int levels, const std::function<bool(int, int, int)> &same,
                         const std::function<QVariant(int, int)> &value)
{
    // Keep the expansion of the groups shown now.
    for (size_t i = 0; i < d->groups.size(); ++i) {
        // This has to run while `groups` and `keys` still describe the old rows. Keys of groups
        // absent now stay in the sets, so a value that disappears in one build and returns in a
        // later one gets its former state back.
        if (d->groups[i].expanded) {
            d->expandedKeys.insert(d->keys[i]);
            d->collapsedKeys.remove(d->keys[i]);
        } else {
            d->expandedKeys.remove(d->keys[i]);
            d->collapsedKeys.insert(d->keys[i]);
        }
    }
    d->levels = qMax(0, levels);
    d->rows = std::move(rows);
    d->groups.clear();
    d->keys.clear();
    if (d->levels > 0 && !d->rows.empty())
        d->cut(0, -1, 0, int(d->rows.size()) - 1, QString(), same, value);
}

void GridGrouping::clear()
{
    // The key sets and newExpanded are left alone, so the next build still applies the states
    // recorded by earlier builds.
    d->levels = 0;
    d->rows.clear();
    d->groups.clear();
    d->keys.clear();
}

int GridGrouping::levelCount() const
{
    return d->levels;
}

const std::vector<int> &GridGrouping::rows() const
{
    return d->rows;
}

const std::vector<GridGroup> &GridGrouping::groups() const
{
    return d->groups;
}

std::span<const int> GridGrouping::groupRows(int group) const
{
    if (group < 0 || size_t(group) >= d->groups.size())
        return {};
    const GridGroup &g = d->groups[size_t(group)];
    // The span points into d->rows and is invalid after the next build() or clear().
    return std::span<const int>(d->rows).subspan(size_t(g.first), size_t(g.last - g.first + 1));
}

int GridGrouping::groupOfRow(int position, int level) const
{
    for (size_t i = 0; i < d->groups.size(); ++i) {
        const GridGroup &g = d->groups[i];
        if (g.level == level && position >= g.first && position <= g.last)
            return int(i);
    }
    return -1;
}

void GridGrouping::setExpanded(int group, bool expanded)
{
    // Only the group's flag changes here; the next build() records it in the key sets.
    if (group >= 0 && size_t(group) < d->groups.size())
        d->groups[size_t(group)].expanded = expanded;
}

void GridGrouping::setAllExpanded(bool expanded)
{
    for (GridGroup &g : d->groups)
        g.expanded = expanded;
    // Forgetting these keys also covers groups not present now: after a collapse of all, a group
    // once expanded does not come back expanded on its account.
    if (!expanded)
        d->expandedKeys.clear();
    else
        d->collapsedKeys.clear();
}

void GridGrouping::setNewGroupsExpanded(bool on)
{
    d->newExpanded = on;
}

bool GridGrouping::isExpanded(int group) const
{
    return group >= 0 && size_t(group) < d->groups.size() && d->groups[size_t(group)].expanded;
}

void GridGrouping::computeSummaries(std::span<const SummaryItem> items,
                                    const std::function<int(const SummaryItem &)> &column,
                                    const std::function<QVariant(int, int)> &value)
{
    // The qualified name is needed because this method hides the free function. Every group is
    // computed from all its source rows, not from the results of its nested groups.
    for (size_t i = 0; i < d->groups.size(); ++i)
        d->groups[i].summaries = vyn::widgets::computeSummaries(items, groupRows(int(i)), column, value);
}

std::vector<GridLayoutRow> GridGrouping::layout(GroupFooterMode footers, bool allExpanded) const
{
    std::vector<GridLayoutRow> out;
    if (d->levels == 0) {
        out.reserve(d->rows.size());
        for (size_t p = 0; p < d->rows.size(); ++p)
            out.push_back({GridRowKind::Data, 0, int(p)});
        return out;
    }
    for (size_t g = 0; g < d->groups.size(); ++g) {
        // Only the outermost groups are started here; emitGroup reaches the nested ones, which
        // would otherwise be laid out twice.
        if (d->groups[g].level == 0)
            d->emitGroup(int(g), footers, allExpanded, out);
    }
    return out;
}

}   // namespace vyn::widgets
