// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridLayoutFile.h"

#include "FilterCriteria.h"
#include "GridTableView.h"
#include "IniFile.h"
#include "WholeMatch.h"

#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QSet>
#include <algorithm>

namespace vyn::widgets {

namespace {

const QString kView = QStringLiteral("View");
const QString kFilter = QStringLiteral("Filter");
const QString kSummaries = QStringLiteral("Summaries");
const QString kColumn = QStringLiteral("Column");

QString columnName(const GridColumnSpec &s)
{
    // Storing and restoring both name a column's section through this function, so a column
    // without a name is found again by its field.
    return s.name.isEmpty() ? s.field : s.name;
}

bool identifier(const QString &name)
{
    // Only ASCII names pass: "Price_2" does, "2Price" does not because of its leading digit. The
    // pattern is built once and shared by later calls.
    static const QRegularExpression pattern = vyn::rtl::wholeTextPattern(QStringLiteral("[A-Za-z_][A-Za-z0-9_$]*"));
    return pattern.match(name).hasMatch();
}

void dropForeignConditions(FilterItemList &criteria, const QSet<QString> &fields)
{
    auto &items = criteria.items;
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&](FilterItem &item) {
                                   // A nested list is filtered in place and kept, even when none
                                   // of its conditions remain.
                                   if (item.isList) {
                                       dropForeignConditions(item.list, fields);
                                       return false;
                                   }
                                   const QString &field = item.condition.field;
                                   if (identifier(field) && fields.contains(field))
                                       return false;
                                   // The name comes from the file and can have any length, so the
                                   // log line takes at most 200 characters of it.
                                   qWarning().noquote() << "[GridLayout] restored filter: condition on"
                                                        << field.left(200) << "is no column of the view, dropped";
                                   return true;
                               }),
                items.end());
}

QString compactJson(const QString &text)
{
    // Compact JSON holds no line breaks, so the criteria fit into a single INI value.
    return QString::fromUtf8(QJsonDocument::fromJson(text.toUtf8()).toJson(QJsonDocument::Compact));
}

void storeSummaries(const GridTableView &view, vyn::rtl::IniFile &ini)
{
    const auto &items = view.footerSummaries();
    ini.WriteInteger(kSummaries, QStringLiteral("Count"), int(items.size()));
    for (size_t i = 0; i < items.size(); ++i) {
        // The keys are numbered from 0: the first item is written as Item0Column, Item0Kind and
        // Item0Format. restoreSummaries builds the same names, so the two must change together.
        const QString prefix = QStringLiteral("Item") + QString::number(i);
        ini.WriteString(kSummaries, prefix + QStringLiteral("Column"), items[i].column);
        ini.WriteInteger(kSummaries, prefix + QStringLiteral("Kind"), int(items[i].kind));
        ini.WriteString(kSummaries, prefix + QStringLiteral("Format"), items[i].format);
        if (!items[i].field.isEmpty())
            ini.WriteString(kSummaries, prefix + QStringLiteral("Field"), items[i].field);
    }
}

void restoreSummaries(GridTableView &view, const vyn::rtl::IniFile &ini)
{
    if (!ini.SectionExists(kSummaries))
        return;
    // A missing Count reads as -1 and leaves the view's summaries as they are. The upper limit
    // keeps a garbled number from driving a huge loop.
    const int count = ini.ReadInteger(kSummaries, QStringLiteral("Count"), -1);
    if (count < 0 || count > 1000)
        return;
    std::vector<SummaryItem> items;
    for (int i = 0; i < count; ++i) {
        const QString prefix = QStringLiteral("Item") + QString::number(i);
        SummaryItem item;
        item.column = ini.ReadString(kSummaries, prefix + QStringLiteral("Column"), QString());
        const int kind = ini.ReadInteger(kSummaries, prefix + QStringLiteral("Kind"), -1);
        // The range is checked before the cast, so no number outside the enumeration becomes a
        // SummaryKind. Skipping one item does not shift the others, since each is read by its own
        // number.
        if (item.column.isEmpty() || kind < int(SummaryKind::None) || kind > int(SummaryKind::Average))
            continue;   // a damaged item
        item.kind = SummaryKind(kind);
        item.format = ini.ReadString(kSummaries, prefix + QStringLiteral("Format"), QString());
        item.field = ini.ReadString(kSummaries, prefix + QStringLiteral("Field"), QString());
        if (view.columnIndex(item.column) >= 0)
            items.push_back(item);
    }
    // This replaces the view's whole list: a stored Count of 0 clears the summaries, whereas a
    // file without the section never gets here.
    view.setFooterSummaries(items);
}

}   // namespace

QString layoutItemSection(const QString &kind, const QString &name)
{
    return kind + QLatin1Char('.') + name;
}

void storeGridLayout(const GridTableView &view, vyn::rtl::IniFile &ini, LayoutOptions options)
{
    // Erasing first removes the sections of columns the view no longer has. A filter or summaries
    // stored earlier go too, even when `options` does not ask for new ones; sections with other
    // names remain.
    for (const QString &section : ini.ReadSections()) {
        if (section == kView || section == kFilter || section == kSummaries
            || section.startsWith(kColumn + QLatin1Char('.')))
            ini.EraseSection(section);
    }
    ini.WriteBool(kView, QStringLiteral("Footer"), view.isFooterVisible());
    ini.WriteBool(kView, QStringLiteral("GroupByBox"), view.isGroupByBoxVisible());
    ini.WriteBool(kView, QStringLiteral("FilterRow"), view.isFilterRowVisible());
    ini.WriteBool(kView, QStringLiteral("ColumnAutoWidth"), view.columnAutoWidth());
    ini.WriteInteger(kView, QStringLiteral("GroupFooters"), int(view.groupFooterMode()));
    for (int c = 0; c < view.columnCount(); ++c) {
        const GridColumnSpec s = view.column(c);
        const QString section = layoutItemSection(kColumn, columnName(s));
        // The position on screen is stored, not the loop index `c`, which is the column's own
        // number in the view.
        ini.WriteInteger(section, QStringLiteral("Index"), view.visualIndex(c));
        ini.WriteInteger(section, QStringLiteral("Width"), s.width);
        ini.WriteBool(section, QStringLiteral("Visible"), s.visible);
        ini.WriteInteger(section, QStringLiteral("SortIndex"), s.sortIndex);
        ini.WriteString(section, QStringLiteral("SortOrder"),
                        s.sortOrder == Qt::DescendingOrder ? QStringLiteral("DESC") : QStringLiteral("ASC"));
        ini.WriteInteger(section, QStringLiteral("GroupIndex"), view.columnGroupIndex(c));
    }
    if (options & LayoutOption::Filter) {
        ini.WriteString(kFilter, QStringLiteral("Criteria"), compactJson(saveFilterCriteria(view.filter())));
        ini.WriteBool(kFilter, QStringLiteral("Active"), view.isFilterActive());
    }
    if (options & LayoutOption::Summaries)
        storeSummaries(view, ini);
}

void restoreGridLayout(GridTableView &view, const vyn::rtl::IniFile &ini, LayoutOptions options)
{
    // Everything up to endUpdate() is one batch of changes. The two calls must stay paired, so a
    // return added in between would have to end the update as well.
    view.beginUpdate();
    if (ini.SectionExists(kView)) {
        // The current value is passed as the default, so a key the file lacks changes nothing. The
        // options below work the same way.
        view.setFooterVisible(ini.ReadBool(kView, QStringLiteral("Footer"), view.isFooterVisible()));
        view.setGroupByBoxVisible(ini.ReadBool(kView, QStringLiteral("GroupByBox"), view.isGroupByBoxVisible()));
        view.setFilterRowVisible(ini.ReadBool(kView, QStringLiteral("FilterRow"), view.isFilterRowVisible()));
        view.setColumnAutoWidth(ini.ReadBool(kView, QStringLiteral("ColumnAutoWidth"), view.columnAutoWidth()));
        const int footers = ini.ReadInteger(kView, QStringLiteral("GroupFooters"), int(view.groupFooterMode()));
        // A number outside the enumeration is ignored and the current mode stays.
        if (footers >= int(GroupFooterMode::Hidden) && footers <= int(GroupFooterMode::AlwaysVisible))
            view.setGroupFooterMode(GroupFooterMode(footers));
    }

    // Columns the file names, in the file's visual order; sorting and grouping in their order.
    struct Restored
    {
        int column;
        int visual;
    };
    std::vector<Restored> order;
    std::vector<std::pair<int, SortKey>> sorting;
    std::vector<std::pair<int, int>> grouping;
    bool anyColumn = false;
    for (int c = 0; c < view.columnCount(); ++c) {
        const GridColumnSpec s = view.column(c);
        const QString section = layoutItemSection(kColumn, columnName(s));
        if (!ini.SectionExists(section)) {
            // A column the file does not know keeps its sorting and grouping, but behind those
            // from the file. With stored sort indexes 0 and 1, an unknown column sorted at 0
            // enters as 1000 and becomes the third key.
            if (s.sortIndex >= 0)
                sorting.push_back({1000 + s.sortIndex, SortKey{c, s.sortOrder}});
            if (s.groupIndex >= 0)
                grouping.push_back({1000 + s.groupIndex, c});
            continue;
        }
        anyColumn = true;
        const int width = ini.ReadInteger(section, QStringLiteral("Width"), s.width);
        // Widths of 0 or less and from 10000 up are taken as damaged, and the column keeps its
        // width.
        if (width > 0 && width < 10000)
            view.setColumnWidth(c, width);
        view.setColumnVisible(c, ini.ReadBool(section, QStringLiteral("Visible"), s.visible));
        const int visual = ini.ReadInteger(section, QStringLiteral("Index"), -1);
        // Without a stored position the column is left out of `order` and is not moved explicitly.
        if (visual >= 0)
            order.push_back({c, visual});
        const int sortIndex = ini.ReadInteger(section, QStringLiteral("SortIndex"), s.sortIndex);
        const QString dir = ini.ReadString(section, QStringLiteral("SortOrder"), QString());
        // Any text other than the exact "DESC" or "ASC", a missing one included, keeps the
        // column's current direction.
        const Qt::SortOrder sortOrder = dir == u"DESC" ? Qt::DescendingOrder
            : dir == u"ASC"                            ? Qt::AscendingOrder
                                                       : s.sortOrder;
        if (sortIndex >= 0)
            sorting.push_back({sortIndex, SortKey{c, sortOrder}});
        const int groupIndex = ini.ReadInteger(section, QStringLiteral("GroupIndex"), s.groupIndex);
        if (groupIndex >= 0)
            grouping.push_back({groupIndex, c});
    }
    // Moving in ascending order fills the positions from the left, so later moves do not disturb
    // columns already placed. From A B C with C=0, A=1, B=2 stored, moving C to 0 gives C A B, and
    // the other two are then in place.
    std::sort(order.begin(), order.end(), [](const Restored &a, const Restored &b) { return a.visual < b.visual; });
    for (const Restored &r : order)
        view.moveColumn(r.column, qMin(r.visual, view.columnCount() - 1));
    // When the file names none of the view's columns, the current sorting and grouping stay
    // untouched.
    if (anyColumn) {
        // Equal sort indexes keep the order of the columns in the view. The grouping pairs below
        // get the same result by comparing the column number second.
        std::stable_sort(sorting.begin(), sorting.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        std::stable_sort(grouping.begin(), grouping.end());
        std::vector<SortKey> keys;
        keys.reserve(sorting.size());
        for (const auto &k : sorting)
            keys.push_back(k.second);
        // The old grouping is removed first and the levels are numbered anew, so gaps close:
        // stored indexes 0 and 3 and an unknown column's 1002 become levels 0, 1 and 2.
        view.clearGrouping();
        for (size_t i = 0; i < grouping.size(); ++i)
            view.setColumnGroupIndex(grouping[i].second, int(i));
        view.setSortKeys(keys);
    }

    if ((options & LayoutOption::Filter) && ini.ValueExists(kFilter, QStringLiteral("Criteria"))) {
        // The criteria are read into a local list, so the view keeps its current filter when the
        // text cannot be loaded or holds too many conditions.
        FilterItemList criteria;
        if (loadFilterCriteria(ini.ReadString(kFilter, QStringLiteral("Criteria"), QString()), &criteria)
            && restrictFilterToView(view, criteria)) {
            view.setFilter(criteria);
            view.setFilterActive(ini.ReadBool(kFilter, QStringLiteral("Active"), true));
        }
    }
    if (options & LayoutOption::Summaries)
        restoreSummaries(view, ini);
    view.endUpdate();
}

int filterConditionCount(const FilterItemList &criteria)
{
    int n = 0;
    // A nested list counts for its contents, not for itself: two conditions beside a list of three
    // make 5.
    for (const FilterItem &item : criteria.items)
        n += item.isList ? filterConditionCount(item.list) : 1;
    return n;
}

bool restrictFilterToView(const GridTableView &view, FilterItemList &criteria)
{
    // Counting comes before dropping, so conditions on foreign fields also count towards the
    // limit.
    const int count = filterConditionCount(criteria);
    if (count > kMaxRestoredFilterConditions) {
        qWarning().noquote() << "[GridLayout] restored filter of" << count << "conditions refused (at most"
                             << kMaxRestoredFilterConditions << ")";
        return false;
    }
    // Conditions are matched against the bound fields of the columns, not their names or captions;
    // hidden columns count as well.
    QSet<QString> fields;
    for (int c = 0; c < view.columnCount(); ++c)
        fields.insert(view.column(c).field);
    dropForeignConditions(criteria, fields);
    return true;
}

bool storeGridLayoutToFile(const GridTableView &view, const QString &fileName, LayoutOptions options)
{
    QFile::remove(fileName);   // re-created: former contents dropped
    vyn::rtl::IniFile ini(fileName);
    // With automatic saving off, the file is written once by UpdateFile(), whose result tells the
    // caller whether that worked.
    ini.setAutoSave(false);
    storeGridLayout(view, ini, options);
    return ini.UpdateFile();
}

void restoreGridLayoutFromFile(GridTableView &view, const QString &fileName, LayoutOptions options)
{
    if (!QFile::exists(fileName))
        return;
    const vyn::rtl::IniFile ini(fileName);
    restoreGridLayout(view, ini, options);
}

}   // namespace vyn::widgets
