// SPDX-License-Identifier: GPL-3.0-or-later
#include "PivotEngine.h"

#include "DataSet.h"
#include "DataSetModel.h"
#include "EditItem.h"
#include "Figures.h"
#include "WidgetTexts.h"

#include <QAbstractItemModel>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QSortFilterProxyModel>
#include <algorithm>
#include <climits>
#include <set>
#include <string_view>
#include <unordered_map>

namespace vyn::widgets {

namespace {

// Turns the rows of an item model or data set into a pivot: a tree of row groups, a tree of column
// groups, and a sparse map of totals keyed by a pair of groups. recalculate runs compute, which
// filters the rows, builds trees and totals, and builds again after each round of top-value cuts.
// Group 0 is the root of both trees, so the pair (0, 0) names the grand total. Group numbers are
// positions in the trees and hold until the next computation. Changes in the model queue one
// recalculation, and calculated is emitted once the tables are complete.
bool isNullValuePivotEngine(const QVariant &v)
{
    // The types a data set gives hold no pointer: only an empty variant or a null pointer is null
    // (QVariant::isNull), so they are answered without the generic test, which is a pivot's time per cell.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::QString:
    case QMetaType::QDate:
    case QMetaType::QDateTime: return false;
    default: return !v.isValid() || v.isNull() || v.typeId() == QMetaType::Nullptr;
    }
}

// A value that cannot be read as a date gives an invalid QDate, which groupValue turns into the
// null group.
QDate dateOf(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return v.toDate();
}

// A numeric value's number, read directly for the types a data set gives (the generic conversion
// is most of a pivot's time per cell); false for a value that is not numeric.
bool numberOfPivotEngine(const QVariant &v, double &number)
{
    switch (v.typeId()) {
    case QMetaType::Int: number = *static_cast<const int *>(v.constData()); return true;
    case QMetaType::LongLong: number = double(*static_cast<const qlonglong *>(v.constData())); return true;
    case QMetaType::Double: number = *static_cast<const double *>(v.constData()); return true;
    default: break;
    }
    if (!vyn::rtl::isNumericValue(v))
        return false;
    number = v.toDouble();
    return true;
}

// The group value of the rows beyond a field's top values.
struct OthersValue
{};

// A type of its own keeps this value apart from any source value, even a text that reads "Others".
// The code recognizes it by its metatype.
QVariant othersValue()
{
    return QVariant::fromValue(OthersValue());
}

// A hashable form of a group value.
struct GroupKey
{
    // The kind is part of the key, so a number never matches a date whose day number happens to be
    // equal, nor the text "5" the number 5.
    enum class Kind : quint8 { Null, Number, Date, DateTime, Text, Others };
    Kind kind = Kind::Null;
    double number = 0;
    QString text;

    static GroupKey of(const QVariant &v)
    {
        GroupKey k;
        // The types a data set gives first, each read once from the variant.
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double:
            // Int 5, LongLong 5 and Double 5.0 all give the key Number 5, so a column of mixed
            // numeric types still makes one group per number.
            k.kind = Kind::Number;
            numberOfPivotEngine(v, k.number);
            return k;
        case QMetaType::QString:
            k.kind = Kind::Text;
            k.text = *static_cast<const QString *>(v.constData());
            return k;
        default: break;
        }
        if (v.metaType() == QMetaType::fromType<OthersValue>()) {
            k.kind = Kind::Others;
            return k;
        }
        // The key keeps its starting kind, Null, so empty variants and null values of differing
        // types share one group.
        if (isNullValuePivotEngine(v))
            return k;
        switch (v.typeId()) {
        case QMetaType::QDate:
            k.kind = Kind::Date;
            k.number = double(v.toDate().toJulianDay());
            return k;
        case QMetaType::QDateTime:
            k.kind = Kind::DateTime;
            // Keyed by the instant, time of day included: two moments of one day are two groups
            // unless the field's interval reduces them to a part of the date first.
            k.number = double(v.toDateTime().toMSecsSinceEpoch());
            return k;
        default: break;
        }
        if (numberOfPivotEngine(v, k.number)) {
            k.kind = Kind::Number;
        } else {
            k.kind = Kind::Text;
            k.text = v.toString();
        }
        return k;
    }
    bool operator==(const GroupKey &o) const { return kind == o.kind && number == o.number && text == o.text; }
};

// A text's hash is FNV-1a over its UTF-16 units: group texts are short, and Qt's string hash is a
// tenth of a pivot's time per row.
size_t qHash(const GroupKey &k, size_t seed = 0)
{
    // Only text keys fill the text, and they leave the number at 0. Kind and number therefore
    // cover everything that operator== can find different here.
    if (k.kind != GroupKey::Kind::Text)
        return qHashMulti(seed, quint8(k.kind), k.number);
    size_t h = 14695981039346656037ULL ^ seed;
    for (const QChar c : k.text)
        h = (h ^ c.unicode()) * 1099511628211ULL;
    return h;
}

// What one data field has gathered over some rows.
struct Accumulator
{
    double sum = 0;
    qint64 count = 0;
    // Invalid until the first value is kept; keepExtremes sets both in the same call, so either
    // both are valid or neither is.
    QVariant min, max;

    // The short way for a value already known to be a number when no minimum or maximum is wanted.
    // It must count as add does, or averages would depend on the path a cell took.
    void addNumber(double number)
    {
        ++count;
        sum += number;
    }
    // Null values are not counted, so they do not pull an average down: 10, null and 20 give sum
    // 30, count 2 and average 15. A value that is not numeric is counted but adds nothing to the
    // sum.
    void add(const QVariant &v, bool extremes)
    {
        if (isNullValuePivotEngine(v))
            return;
        ++count;
        double number = 0;
        if (numberOfPivotEngine(v, number))
            sum += number;
        if (extremes)
            keepExtremes(v, v);
    }
    // Joins the sums and counts, not finished results, so the average of a total is right whatever
    // the sizes of its parts: (30, 2) and (60, 1) give 90 / 3 = 30, not the mean of 15 and 60.
    void merge(const Accumulator &o)
    {
        sum += o.sum;
        count += o.count;
        if (o.min.isValid())
            keepExtremes(o.min, o.max);
    }
    void keepExtremes(const QVariant &low, const QVariant &high)
    {
        if (!min.isValid() || compareSummaryValues(low, min) < 0)
            min = low;
        if (!max.isValid() || compareSummaryValues(high, max) > 0)
            max = high;
    }
    // With nothing counted, a sum is 0 and a count is 0, while average, minimum and maximum are
    // null because they have no value to give.
    QVariant value(SummaryKind kind) const
    {
        switch (kind) {
        case SummaryKind::Sum: return sum;
        case SummaryKind::Count: return count;
        case SummaryKind::Average: return count > 0 ? QVariant(sum / double(count)) : QVariant::fromValue(nullptr);
        case SummaryKind::Min: return min.isValid() ? min : QVariant::fromValue(nullptr);
        case SummaryKind::Max: return max.isValid() ? max : QVariant::fromValue(nullptr);
        case SummaryKind::None: break;
        }
        return QVariant();
    }
};

using CellMap = std::unordered_map<quint64, std::vector<Accumulator>>;

// Packs two group numbers into one key: (3, 5) becomes 3 * 2^32 + 5 = 12884901893. build takes
// them apart again with the shift and the mask. The casts through quint32 keep the column number
// from spilling into the upper half.
quint64 cellKey(int rowGroup, int columnGroup)
{
    return (quint64(quint32(rowGroup)) << 32) | quint32(columnGroup);
}

// One axis level read from a data set's stored bytes: each distinct stored form is decoded and
// grouped once, and its group under each parent found by number (the groups child() gives).
struct StoredLevel
{
    // The keys are views and own no bytes: they hold while the data set leaves its stored cells in
    // place. Axis::reset drops them at the start of each build.
    std::unordered_map<std::string_view, int> forms;   // stored bytes -> index into values
    std::vector<QVariant> values;                      // the group value of each form
    std::unordered_map<quint64, int> children;         // (parent group, form) -> group
};

// One axis (rows or columns): its fields, the group tree and each group's span in tree order.
struct Axis
{
    std::vector<int> fields;    // field indexes, outermost first
    std::vector<int> columns;   // their source columns
    std::vector<PivotGroup> groups;
    // Runs parallel to groups: entry g maps a key to the child of group g. child() must extend
    // both vectors together.
    std::vector<QHash<GroupKey, int>> childIndex;
    std::vector<int> first, last;      // tree-order number of the group and of its last descendant
    std::vector<StoredLevel> stored;   // per level

    // Leaves one default group, the root. The climb to the parents in build ends at its negative
    // parent, and its level of -1 makes level + 1 the first field.
    void reset(std::vector<int> f)
    {
        fields = std::move(f);
        groups.assign(1, PivotGroup());
        childIndex.assign(1, {});
        stored.assign(fields.size(), {});
    }
    // Finds the child of a parent by value or creates it. The new id is the group's position in
    // the vector, and the children stand in the order of first appearance until finishAxis sorts
    // them. Adding a group may move the vector's storage, so no reference into groups may be held
    // across a call.
    int child(int parent, const QVariant &value, int level)
    {
        const GroupKey key = GroupKey::of(value);
        auto it = childIndex[size_t(parent)].constFind(key);
        if (it != childIndex[size_t(parent)].cend())
            return it.value();
        PivotGroup g;
        g.id = int(groups.size());
        g.parent = parent;
        g.level = level;
        g.value = value;
        groups.push_back(g);
        childIndex.emplace_back();
        childIndex[size_t(parent)].insert(key, g.id);
        groups[size_t(parent)].children.push_back(g.id);
        return g.id;
    }
    // Numbers the tree depth first so that each subtree is one unbroken span. A root with A
    // (children A1, A2) and B gives root 0-4, A 1-3, A1 2-2, A2 3-3 and B 4-4. It must run again
    // whenever the children are reordered or added to.
    void number()
    {
        first.assign(groups.size(), 0);
        last.assign(groups.size(), 0);
        int n = 0;
        std::function<void(int)> walk = [&](int g) {
            first[size_t(g)] = n++;
            for (int c : groups[size_t(g)].children)
                walk(c);
            last[size_t(g)] = n - 1;
        };
        walk(0);
    }
    // A leaf belongs to the group when its number lies in the group's span, which takes no walk up
    // the tree. With A spanning 1-3, a leaf numbered 3 is inside and one numbered 4 is not; a
    // group contains itself.
    bool contains(int group, int leaf) const
    {
        return first[size_t(group)] <= first[size_t(leaf)] && first[size_t(leaf)] <= last[size_t(group)];
    }
    // Follows group values from the outermost level in. An empty path gives the root, a shorter
    // path an inner group, and a value with no group gives -1. The values are those after
    // grouping: a month level is looked up by 5, not by a date.
    int find(const QVariantList &path) const
    {
        int g = 0;
        for (const QVariant &v : path) {
            if (size_t(g) >= childIndex.size())
                return -1;
            auto it = childIndex[size_t(g)].constFind(GroupKey::of(v));
            if (it == childIndex[size_t(g)].cend())
                return -1;
            g = it.value();
        }
        return g;
    }
};

// Ranks of the groups of one level beyond which the rows go to "others" or leave.
struct TopCut
{
    int field = -1;
    bool showOthers = false;
};

QString monthName(int month)
{
    // The standalone form is the month's name by itself, which in Polish differs from the form
    // used inside a date. It comes in lower case, hence the capital added below.
    const QString n = QLocale(QLocale::Polish, QLocale::Poland).standaloneMonthName(month);
    return n.isEmpty() ? n : n.left(1).toUpper() + n.mid(1);
}

// How a data field's cells show their numbers: a FormatFloat layout ("": the value's own text to
// 15 digits) and a text after it.
struct CellLayout
{
    QString format;
    QString suffix;
};

// The rows of a source model that make one cell.
class PivotRowsModel : public QSortFilterProxyModel
{
public:
    PivotRowsModel(QAbstractItemModel *source, std::vector<char> mask) : m_mask(std::move(mask))
    {
        setSourceModel(source);
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex &) const override
    {
        // The mask was made for the rows of one computation; a source row past its end is left
        // out.
        return size_t(row) < m_mask.size() && m_mask[size_t(row)];
    }

private:
    std::vector<char> m_mask;
};

}   // namespace

struct PivotEngine::Private
{
    std::vector<PivotField> fields;
    QPointer<QAbstractItemModel> model;
    std::unique_ptr<DataSetModel> ownModel;
    bool localeSort = true;
    // Set while compute runs, so that signals the model sends while it is being read start no
    // second computation.
    bool calculating = false;
    // True while a recalculation waits in the event queue; further model changes then add no
    // other.
    bool pending = false;
    // The depth of nested beginUpdate calls; above 0 recalculate does nothing.
    int updates = 0;

    Axis rows, columns;
    std::vector<int> data;   // data field indexes
    // Runs parallel to data; -1 marks a data field whose source column does not exist. The field
    // keeps its place, so data indexes do not shift.
    std::vector<int> dataColumns;
    // Decided once per computation: per field the layout of its numeric group values, per data
    // field that of its cells.
    std::vector<QString> groupFormats;
    std::vector<CellLayout> cellLayouts;
    std::vector<int> rowLeaf, columnLeaf;   // per source row; -1 for a row that takes no part
    // Holds an entry only for pairs of groups that share at least one row, leaves and totals
    // alike. A pair without an entry is an empty cell.
    CellMap cells;
    int sourceRows = 0;
    // Cleared to 0 by a filter, or by a top-value cut that shows no "others"; build skips such
    // rows.
    std::vector<char> active;   // per source row
    // Per field, the rows whose group value is "others".
    std::unordered_map<int, std::vector<char>> othersRows;

    // Matches a field to the model by column header, ignoring case. The first match wins; -1 means
    // no model or no such column.
    int sourceColumn(const QString &name) const
    {
        if (!model)
            return -1;
        for (int c = 0; c < model->columnCount(); ++c)
            if (model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().compare(name, Qt::CaseInsensitive)
                == 0)
                return c;
        return -1;
    }
    // The engine's own model is read directly: the same value as its EditRole data.
    QVariant raw(int row, int column) const
    {
        // The engine's own model can outlive its use, since setModel may put another in its place,
        // so its existence alone does not decide.
        if (ownModel && model == ownModel.get())
            return ownModel->value(row, column);
        return model->data(model->index(row, column), Qt::EditRole);
    }

    // A custom function sees every value, nulls included, and the row number, so its result may
    // depend on other columns. The other intervals leave a null as it is, and a date part of
    // something that is no date becomes null.
    QVariant groupValue(const PivotField &f, int row, const QVariant &v) const
    {
        if (f.groupInterval == PivotGroupInterval::Custom)
            return f.groupValue ? f.groupValue(row, v) : v;
        if (f.groupInterval == PivotGroupInterval::Default || isNullValuePivotEngine(v))
            return v;
        const QDate date = dateOf(v);
        if (!date.isValid())
            return QVariant::fromValue(nullptr);
        // A date grouped on two levels (year and month) is split into its parts once.
        if (date != lastDate) {
            // The remembered date starts out invalid and the date here is valid, so the first call
            // fills the parts. This writes from a const method: two threads must not group values
            // of one engine at once.
            lastDate = date;
            date.getDate(&lastYear, &lastMonth, &lastDay);
        }
        switch (f.groupInterval) {
        case PivotGroupInterval::DateYear: return lastYear;
        // Whole-number division: May gives (5 - 1) / 3 + 1 = 2 and December (12 - 1) / 3 + 1 = 4.
        case PivotGroupInterval::DateQuarter: return (lastMonth - 1) / 3 + 1;
        case PivotGroupInterval::DateMonth: return lastMonth;
        case PivotGroupInterval::DateDay: return lastDay;
        default: return v;
        }
    }
    mutable QDate lastDate;
    mutable int lastYear = 0, lastMonth = 0, lastDay = 0;

    bool inOthers(int field, int row) const
    {
        // The usual case, no top values in use, is answered before any lookup, as this is asked
        // for each field of each row.
        if (othersRows.empty())
            return false;
        const auto it = othersRows.find(field);
        return it != othersRows.end() && it->second[size_t(row)];
    }

    // The group value of a field for a source row, "others" included, from the row's cell.
    QVariant rowValue(int field, int row, const QVariant &cell) const
    {
        return inOthers(field, row) ? othersValue() : groupValue(fields[size_t(field)], row, cell);
    }

    // The data set whose stored cells are read directly: the engine's own model's, none replaced.
    const vyn::rtl::DataSet *storedCells() const
    {
        // A null result makes build read the cells through raw. Replaced rows force that way too,
        // as their values are not the stored ones.
        if (!ownModel || model != ownModel.get() || ownModel->hasReplacedRows())
            return nullptr;
        return ownModel->dataSet();
    }

    // A group value of a figure field shows as the field's cells in a grid do; one the field's item
    // shows, or a part of a date, as those say.
    QString groupFormat(const PivotField &f) const
    {
        if (f.groupInterval != PivotGroupInterval::Default || f.repositoryItem)
            return QString();
        return DataSetModel::figureFormatOf(model, sourceColumn(f.fieldName), f.fieldName);
    }

    // A figure's cells show as its kind of figure does, whatever the field's format or item says; a
    // count as a whole number, an average of quantities or plain numbers with two decimals at most,
    // a change in percent as a percent with its sign, whatever the field.
    CellLayout cellLayout(const PivotField &f, int column) const
    {
        using vyn::rtl::Figure;
        // Tested before the summary, since a change in percent is a percent even when the figures
        // compared are counts or averages.
        if (f.variation == PivotVariation::Percent)
            return {vyn::rtl::figureFormat(Figure::Percent), QStringLiteral(" %")};
        if (f.summary == SummaryKind::Count)
            return {vyn::rtl::figureFormat(Figure::Number, 0), QString()};
        const Figure kind = vyn::rtl::figureOfField(f.fieldName);
        // A plain number field with a display format of its own falls through, so its format wins
        // over the two decimals.
        if (f.summary == SummaryKind::Average && (kind == Figure::Quantity || kind == Figure::Number)
            && (kind != Figure::Number || f.displayFormat.isEmpty()))
            return {vyn::rtl::figureFormat(kind, 2), QString()};
        // For plain numbers the order is the field's format, then its item's, then the one the
        // model gives. The other kinds of figure go straight to the last.
        QString format = kind == Figure::Number ? f.displayFormat : QString();
        if (format.isEmpty() && kind == Figure::Number && f.repositoryItem)
            format = f.repositoryItem->numberDisplayFormat();
        if (format.isEmpty())
            format = DataSetModel::figureFormatOf(model, column, f.fieldName);
        return {format, QString()};
    }

    // Needs data and dataColumns filled, and must run before build, where finishAxis writes the
    // group texts with these formats.
    void decideLayouts()
    {
        groupFormats.clear();
        for (const PivotField &f : fields)
            groupFormats.push_back(groupFormat(f));
        cellLayouts.clear();
        for (size_t i = 0; i < data.size(); ++i)
            cellLayouts.push_back(cellLayout(fields[size_t(data[i])], dataColumns[i]));
    }

    QString groupText(int field, const QVariant &v) const
    {
        const PivotField &f = fields[size_t(field)];
        if (v.metaType() == QMetaType::fromType<OthersValue>())
            return widgetText(QStringLiteral("scxOthers"), QStringLiteral("Others"));
        if (isNullValuePivotEngine(v))
            return QString();
        // The field's item comes before the month and quarter names, so a field with an item shows
        // date parts as the item says.
        if (f.repositoryItem)
            return f.repositoryItem->displayText(v);
        if (f.groupInterval == PivotGroupInterval::DateMonth)
            return monthName(v.toInt());
        if (f.groupInterval == PivotGroupInterval::DateQuarter)
            return widgetText(QStringLiteral("scxQuarterFormat"), QStringLiteral("Qtr %d"))
                .replace(QStringLiteral("%d"), v.toString());
        // A field added between beginUpdate and endUpdate has no entry in groupFormats yet; its
        // format is then worked out on the spot.
        return valueText(v, size_t(field) < groupFormats.size() ? groupFormats[size_t(field)] : groupFormat(f));
    }

    int compareValues(const PivotGroup &a, const PivotGroup &b) const
    {
        const bool na = isNullValuePivotEngine(a.value), nb = isNullValuePivotEngine(b.value);
        // A null comes before any value: with only a null the result is 0 - 1 = -1, and two nulls
        // are equal.
        if (na || nb)
            return int(nb) - int(na);
        // Without locale sorting two texts compare by their character codes, so "Z" comes before
        // "a".
        if (!localeSort && a.value.typeId() == QMetaType::QString && b.value.typeId() == QMetaType::QString)
            return a.value.toString().compare(b.value.toString());
        return compareSummaryValues(a.value, b.value);
    }

    // The data index a field's groups are sorted by; -1 by value.
    int sortDataIndex(const PivotField &f) const
    {
        if (f.sortBySummary.isEmpty())
            return -1;
        for (size_t i = 0; i < data.size(); ++i)
            if (fields[size_t(data[i])].name == f.sortBySummary)
                return int(i);
        // A name that matches no data field in use, for instance one hidden or moved to another
        // area, falls back to sorting by value.
        return -1;
    }

    // "Others" last; then by summary (when asked) and by value, in the field's order.
    bool before(const Axis &axis, const PivotField &f, int dataIndex, int a, int b) const
    {
        const PivotGroup &ga = axis.groups[size_t(a)], &gb = axis.groups[size_t(b)];
        // Decided before the sort order is looked at, so "others" stays last in a descending field
        // too.
        if (ga.others != gb.others)
            return gb.others;
        int order = 0;
        if (dataIndex >= 0) {
            const bool onRows = &axis == &rows;
            // The group is measured by its total over the other axis, whose root is group 0. This
            // reads the cells, so the totals must be complete before any sorting.
            const QVariant va = onRows ? summary(a, 0, dataIndex) : summary(0, a, dataIndex);
            const QVariant vb = onRows ? summary(b, 0, dataIndex) : summary(0, b, dataIndex);
            order = compareSummaryValues(va, vb);
        }
        // Equal summaries fall back to the values. Equal groups return false both ways, as
        // std::stable_sort requires of its comparison.
        if (order == 0)
            order = compareValues(ga, gb);
        return f.sortOrder == Qt::DescendingOrder ? order > 0 : order < 0;
    }

    void prepareAxis(Axis &axis, std::vector<int> fieldList)
    {
        // A field without a source column makes no level. Levels therefore count the fields that
        // remain here, not those areaFields lists.
        std::erase_if(fieldList, [this](int f) { return sourceColumn(fields[size_t(f)].fieldName) < 0; });
        axis.reset(fieldList);
        axis.columns.clear();
        for (int f : axis.fields)
            axis.columns.push_back(sourceColumn(fields[size_t(f)].fieldName));
    }

    // Walks one row down the tree, creating groups it meets for the first time, and returns the
    // innermost. An axis without fields returns the root. The cells are indexed by source column,
    // not by level.
    int leafOf(Axis &axis, int row, const std::vector<QVariant> &rowCells)
    {
        int g = 0;
        for (size_t i = 0; i < axis.fields.size(); ++i)
            g = axis.child(g, rowValue(axis.fields[i], row, rowCells[size_t(axis.columns[i])]), int(i));
        return g;
    }

    // leafOf from the data set's stored cells; a level whose value depends on more than the cell
    // (a custom interval, "others") or a cell without a stored form is read as leafOf reads it.
    int storedLeafOf(Axis &axis, int row, const vyn::rtl::DataSet &set)
    {
        int g = 0;
        for (size_t i = 0; i < axis.fields.size(); ++i) {
            const int field = axis.fields[i];
            const int column = axis.columns[i];
            QByteArrayView bytes;
            if (fields[size_t(field)].groupInterval == PivotGroupInterval::Custom || inOthers(field, row)
                || !set.storedBytes(row, column, bytes)) {
                // Ends in the same tree as the short way below: both create groups through
                // child(), which finds an existing one by its value.
                g = axis.child(g, rowValue(field, row, raw(row, column)), int(i));
                continue;
            }
            StoredLevel &level = axis.stored[i];
            // A new form takes the next free index in values, so its value has to be appended
            // right after, before any other form is added.
            const auto [form, added] =
                level.forms.try_emplace(std::string_view(bytes.data(), size_t(bytes.size())), int(level.values.size()));
            // The value is worked out from the first row that has this form and then serves every
            // later one. That holds only where equal cells give equal group values, which is why
            // custom intervals were sent the other way.
            if (added)
                level.values.push_back(groupValue(fields[size_t(field)], row, raw(row, column)));
            // -1 marks a pair of parent and form not yet resolved. Several forms may lead to one
            // group: for a year level, two dates of 2023 are two forms, but child() gives both the
            // group 2023.
            const auto child = level.children.try_emplace(cellKey(g, form->second), -1).first;
            if (child->second < 0)
                child->second = axis.child(g, level.values[size_t(form->second)], int(i));
            g = child->second;
        }
        return g;
    }

    void finishAxis(Axis &axis)
    {
        // The marks and texts are set for all groups first, because the sorting below reads the
        // "others" mark.
        for (PivotGroup &g : axis.groups) {
            if (g.level >= 0) {
                g.others = g.value.metaType() == QMetaType::fromType<OthersValue>();
                g.text = groupText(axis.fields[size_t(g.level)], g.value);
            }
        }
        for (PivotGroup &g : axis.groups) {
            if (g.children.empty())
                continue;
            // The children of a group at level n belong to field n + 1; for the root, at level -1,
            // that is field 0.
            const PivotField &f = fields[size_t(axis.fields[size_t(g.level + 1)])];
            const int dataIndex = sortDataIndex(f);
            std::stable_sort(g.children.begin(), g.children.end(),
                             [&](int a, int b) { return before(axis, f, dataIndex, a, b); });
        }
        // Numbered after the sort, so the spans follow the final order of the groups.
        axis.number();
    }

    // The rows that pass every field's filter.
    void filterRows()
    {
        active.assign(size_t(sourceRows), 1);
        for (size_t f = 0; f < fields.size(); ++f) {
            const PivotField &field = fields[f];
            // A filter works wherever its field stands, even hidden or in no axis, since every
            // field is gone through. One whose column is missing filters nothing.
            const int column = field.filterValues.isEmpty() ? -1 : sourceColumn(field.fieldName);
            if (column < 0)
                continue;
            // The filter lists the values to leave out, not those to keep. They are compared after
            // grouping, so a year field that excludes 2023 drops every row of that year.
            QSet<QString> out;
            for (const QVariant &v : field.filterValues)
                out.insert(PivotEngine::filterKey(v));
            for (int r = 0; r < sourceRows; ++r)
                if (active[size_t(r)] && out.contains(PivotEngine::filterKey(groupValue(field, r, raw(r, column)))))
                    active[size_t(r)] = 0;
        }
    }

    // Runs once per round of cuts and starts over each time: the trees, leaves and totals of the
    // round before are thrown away, group numbers included. Rows are first gathered into their
    // leaf pairs, then the leaf pairs into all totals, and the groups are sorted last.
    void build()
    {
        cells.clear();
        std::vector<char> extremes;
        for (int f : data) {
            const SummaryKind k = fields[size_t(f)].summary;
            // Minimum and maximum compare values one by one, so they are kept up only for the data
            // fields that show them.
            extremes.push_back(k == SummaryKind::Min || k == SummaryKind::Max);
        }
        prepareAxis(rows, areaFields(PivotArea::Row));
        prepareAxis(columns, areaFields(PivotArea::Column));
        CellMap leaves;
        rowLeaf.assign(size_t(sourceRows), -1);
        columnLeaf.assign(size_t(sourceRows), -1);
        // Each source column a row needs is read once (a date may group two levels).
        std::vector<int> used;
        for (const std::vector<int> *list : {&rows.columns, &columns.columns, &dataColumns})
            for (int c : *list)
                if (c >= 0 && std::find(used.begin(), used.end(), c) == used.end())
                    used.push_back(c);
        // Indexed by source column, hence one slot more than the highest column used: columns 1
        // and 4 need five slots, of which two are filled.
        std::vector<QVariant> rowCells(size_t(used.empty() ? 0 : *std::max_element(used.begin(), used.end()) + 1));
        // A data set's stored cells are read without a value per cell: its texts grouped by their
        // bytes, its numbers added as numbers.
        const vyn::rtl::DataSet *set = storedCells();
        for (int r = 0; r < sourceRows; ++r) {
            if (!active[size_t(r)])
                continue;
            if (set) {
                rowLeaf[size_t(r)] = storedLeafOf(rows, r, *set);
                columnLeaf[size_t(r)] = storedLeafOf(columns, r, *set);
            } else {
                for (int c : used)
                    rowCells[size_t(c)] = raw(r, c);
                rowLeaf[size_t(r)] = leafOf(rows, r, rowCells);
                columnLeaf[size_t(r)] = leafOf(columns, r, rowCells);
            }
            // The entry is made even with no data fields, so the pair still gets a cell with an
            // empty list.
            std::vector<Accumulator> &acc = leaves[cellKey(rowLeaf[size_t(r)], columnLeaf[size_t(r)])];
            acc.resize(data.size());
            for (size_t i = 0; i < data.size(); ++i) {
                const int c = dataColumns[i];
                double number = 0;
                if (c < 0)
                    continue;
                if (!set)
                    acc[i].add(rowCells[size_t(c)], extremes[i]);
                else if (!extremes[i] && set->number(r, c, number))
                    acc[i].addNumber(number);
                else
                    acc[i].add(raw(r, c), extremes[i]);
            }
        }
        for (const auto &[key, acc] : leaves) {
            // Adds the leaf pair to every pair of its ancestors, itself included: a row leaf two
            // levels deep and a column leaf one level deep give 3 * 2 = 6 cells. Source rows are
            // read once; totals cost only a merge per leaf pair.
            for (int rg = int(key >> 32); rg >= 0; rg = rows.groups[size_t(rg)].parent)
                for (int cg = int(key & 0xffffffffu); cg >= 0; cg = columns.groups[size_t(cg)].parent) {
                    std::vector<Accumulator> &total = cells[cellKey(rg, cg)];
                    total.resize(acc.size());
                    for (size_t i = 0; i < acc.size(); ++i)
                        total[i].merge(acc[i]);
                }
        }
        // Comes after the totals because a field sorted by summary reads them in before().
        finishAxis(rows);
        finishAxis(columns);
    }

    // The outermost level of an axis whose top values are not applied yet; -1 when none.
    int nextTopLevel(const Axis &axis, const std::set<int> &applied) const
    {
        for (size_t i = 0; i < axis.fields.size(); ++i) {
            const int f = axis.fields[i];
            if (fields[size_t(f)].topValueCount > 0 && !applied.count(f))
                return int(i);
        }
        return -1;
    }

    // Rows of the groups beyond the top values of a level go to "others" or take no part.
    void cutLevel(const Axis &axis, const std::vector<int> &leafOfRow, int level)
    {
        const PivotField &f = fields[size_t(axis.fields[size_t(level)])];
        std::vector<char> beyond(axis.groups.size(), 0);
        for (const PivotGroup &g : axis.groups) {
            // The count holds within each parent, not over the whole level: the top 3 customers of
            // every year, if years stand outside. For level 0 the one parent is the root.
            if (g.level != level - 1)
                continue;
            // Relies on the children being sorted by finishAxis: with a count of 3 and five
            // children, positions 3 and 4 are beyond. Fewer children than the count mark none.
            for (size_t i = size_t(f.topValueCount); i < g.children.size(); ++i)
                beyond[size_t(g.children[i])] = 1;
        }
        std::vector<char> &others = othersRows[axis.fields[size_t(level)]];
        others.assign(size_t(sourceRows), 0);
        for (int r = 0; r < sourceRows; ++r) {
            int g = leafOfRow[size_t(r)];
            if (g < 0)
                continue;
            // The row's leaf may lie deeper than the level being cut, so it is followed up to its
            // ancestor on that level.
            while (axis.groups[size_t(g)].level > level)
                g = axis.groups[size_t(g)].parent;
            if (!beyond[size_t(g)])
                continue;
            // Rows marked as "others" stay in every total and merge into one group at the next
            // build. Rows made inactive leave the totals as well.
            if (f.topValueShowOthers)
                others[size_t(r)] = 1;
            else
                active[size_t(r)] = 0;
        }
    }

    // The order matters: data columns before the layouts, all rows fetched before they are
    // counted, filters before the first build, and cuts after it, since they rank finished groups.
    // Without a model the row count is 0 and the trees hold their roots alone.
    void compute()
    {
        othersRows.clear();
        sourceRows = 0;
        data = areaFields(PivotArea::Data);
        dataColumns.clear();
        for (int f : data)
            dataColumns.push_back(sourceColumn(fields[size_t(f)].fieldName));
        decideLayouts();
        if (model) {
            // Rows a data set has not fetched yet would be missing from the totals.
            if (ownModel && ownModel->dataSet() && ownModel->dataSet()->isActive())
                ownModel->dataSet()->fetchAll();
            sourceRows = model->rowCount();
        }
        filterRows();
        build();
        // Top values level by level from the outside in, each cut on the groups the last one left.
        std::set<int> applied;
        // Each turn applies at least one field not applied before, so the loop ends after at most
        // as many turns as there are fields with top values.
        for (;;) {
            const int rowLevel = nextTopLevel(rows, applied);
            const int columnLevel = nextTopLevel(columns, applied);
            if (rowLevel < 0 && columnLevel < 0)
                break;
            if (rowLevel >= 0) {
                cutLevel(rows, rowLeaf, rowLevel);
                applied.insert(rows.fields[size_t(rowLevel)]);
            }
            if (columnLevel >= 0) {
                cutLevel(columns, columnLeaf, columnLevel);
                applied.insert(columns.fields[size_t(columnLevel)]);
            }
            // Built again before the next level is cut, so that inner groups are ranked on what
            // the outer cut left.
            build();
        }
    }

    const Accumulator *accumulator(int rowGroup, int columnGroup, int dataIndex) const
    {
        auto it = cells.find(cellKey(rowGroup, columnGroup));
        // No entry means no row falls in both groups. The pointer returned leads into cells and
        // holds only until they are next built.
        if (it == cells.end() || dataIndex < 0 || size_t(dataIndex) >= it->second.size())
            return nullptr;
        return &it->second[size_t(dataIndex)];
    }

    // An invalid variant stands for a cell without rows, unlike a sum of 0 over rows that hold no
    // number.
    QVariant summary(int rowGroup, int columnGroup, int dataIndex) const
    {
        const Accumulator *acc = accumulator(rowGroup, columnGroup, dataIndex);
        return acc ? acc->value(fields[size_t(data[size_t(dataIndex)])].summary) : QVariant();
    }

    std::vector<int> areaFields(PivotArea area) const
    {
        std::vector<int> list;
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i].area == area && fields[i].visible)
                list.push_back(int(i));
        // Fields without a place (a negative areaIndex) go last, and ties keep the order the
        // fields were added in: places 1, -1 and 0 give fields 2, 0, 1.
        std::stable_sort(list.begin(), list.end(), [this](int a, int b) {
            auto order = [this](int f) {
                return fields[size_t(f)].areaIndex < 0 ? INT_MAX : fields[size_t(f)].areaIndex;
            };
            return order(a) < order(b);
        });
        return list;
    }
};

PivotEngine::PivotEngine(QObject *parent) : QObject(parent), d(std::make_unique<Private>())
{
    // Gives both trees their root at once, so the group lists are never empty, even before a model
    // is set. Calling compute directly emits no signal.
    d->compute();
}

PivotEngine::~PivotEngine() = default;

int PivotEngine::addField(const PivotField &field)
{
    d->fields.push_back(field);
    recalculate();
    Q_EMIT layoutChanged();
    return int(d->fields.size()) - 1;
}

int PivotEngine::fieldCount() const
{
    return int(d->fields.size());
}

const PivotField &PivotEngine::field(int index) const
{
    // Throws std::out_of_range for a bad index. The reference may dangle after addField, which can
    // move the list.
    return d->fields.at(size_t(index));
}

// The one way in for changing a field's settings from outside, so that the pivot is computed again
// after it. Inside beginUpdate the computation waits for endUpdate, but the signals still go out
// at once.
void PivotEngine::changeField(int index, const std::function<void(PivotField &)> &change)
{
    if (index < 0 || size_t(index) >= d->fields.size())
        return;
    // Copied before the change, as the comparison below needs the old values.
    const QVariantList filter = d->fields[size_t(index)].filterValues;
    change(d->fields[size_t(index)]);
    recalculate();
    Q_EMIT layoutChanged();
    if (d->fields[size_t(index)].filterValues != filter)
        Q_EMIT filterChanged();
}

bool PivotEngine::isFiltering() const
{
    return std::any_of(d->fields.begin(), d->fields.end(),
                       [](const PivotField &f) { return !f.filterValues.isEmpty(); });
}

void PivotEngine::clearFilters()
{
    if (!isFiltering())
        return;
    for (PivotField &f : d->fields)
        f.filterValues.clear();
    recalculate();
    Q_EMIT layoutChanged();
    Q_EMIT filterChanged();
}

QVariantList PivotEngine::fieldValues(int index) const
{
    QVariantList list;
    if (index < 0 || size_t(index) >= d->fields.size() || !d->model)
        return list;
    const PivotField &f = d->fields[size_t(index)];
    const int column = d->sourceColumn(f.fieldName);
    if (column < 0)
        return list;
    QSet<QString> seen;
    std::vector<PivotGroup> groups;
    // Goes through all source rows, not just the active ones, so values a filter hides are still
    // listed and can be brought back. The list is in ascending order whatever the field's own sort
    // order.
    for (int r = 0; r < d->sourceRows; ++r) {
        PivotGroup g;
        g.value = d->groupValue(f, r, d->raw(r, column));
        if (!seen.contains(filterKey(g.value))) {
            seen.insert(filterKey(g.value));
            groups.push_back(g);
        }
    }
    std::stable_sort(groups.begin(), groups.end(),
                     [this](const PivotGroup &a, const PivotGroup &b) { return d->compareValues(a, b) < 0; });
    for (const PivotGroup &g : groups)
        list.push_back(g.value);
    return list;
}

QString PivotEngine::groupValueText(int index, const QVariant &value) const
{
    if (index < 0 || size_t(index) >= d->fields.size())
        return QString();
    return d->groupText(index, value);
}

// The prefix keeps types apart: the number 5 is "number:5" and the text "5" is "text:5". Integers
// and doubles of equal value share a key, and 17 digits tell any two different doubles apart.
QString PivotEngine::filterKey(const QVariant &value)
{
    if (isNullValuePivotEngine(value))
        return QStringLiteral("null:");
    switch (value.typeId()) {
    case QMetaType::QDate: return QStringLiteral("date:") + value.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime: return QStringLiteral("time:") + value.toDateTime().toString(Qt::ISODateWithMs);
    default: break;
    }
    if (vyn::rtl::isNumericValue(value))
        return QStringLiteral("number:") + QString::number(value.toDouble(), 'g', 17);
    return QStringLiteral("text:") + value.toString();
}

int PivotEngine::fieldIndex(const QString &name) const
{
    for (size_t i = 0; i < d->fields.size(); ++i)
        if (d->fields[i].name == name)
            return int(i);
    return -1;
}

bool PivotEngine::moveField(int index, PivotArea area, int areaIndex)
{
    // An unknown index or an area the field does not allow changes nothing and emits nothing.
    if (index < 0 || size_t(index) >= d->fields.size() || !d->fields[size_t(index)].allowedAreas.testFlag(area))
        return false;
    PivotField &moved = d->fields[size_t(index)];
    const PivotArea from = moved.area;
    std::vector<int> target = d->areaFields(area);
    // Taken out first, so areaIndex means the place in the finished list. Moving field 4 to place
    // 2 of {4, 7, 9} leaves {7, 9} and then gives {7, 9, 4}. A negative or too large place means
    // the end.
    std::erase(target, index);
    const size_t at = areaIndex < 0 ? target.size() : std::min(size_t(areaIndex), target.size());
    target.insert(target.begin() + std::ptrdiff_t(at), index);
    moved.area = area;
    moved.visible = true;
    // Numbers the whole area afresh from 0, which also gives a place to fields that had none.
    for (size_t i = 0; i < target.size(); ++i)
        d->fields[size_t(target[i])].areaIndex = int(i);
    if (from != area) {
        // The moved field already has its new area, so this list is the old area without it, and
        // renumbering closes the gap.
        const std::vector<int> rest = d->areaFields(from);
        for (size_t i = 0; i < rest.size(); ++i)
            d->fields[size_t(rest[i])].areaIndex = int(i);
    }
    recalculate();
    Q_EMIT layoutChanged();
    return true;
}

std::vector<int> PivotEngine::areaFields(PivotArea area) const
{
    return d->areaFields(area);
}

void PivotEngine::setModel(QAbstractItemModel *model)
{
    // Cuts the old model's signals; otherwise its changes would go on starting recalculations.
    if (d->model)
        disconnect(d->model, nullptr, this, nullptr);
    d->model = model;
    if (model) {
        auto later = [this] {
            if (d->calculating || d->pending)
                return;
            d->pending = true;
            // Queued, so that a burst of changes, such as rows inserted one by one, ends in a
            // single computation after the model is done.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // A direct recalculate in the meantime has cleared the mark and taken in the
                    // changes, so the queued call has nothing left to do.
                    if (d->pending)
                        recalculate();
                },
                Qt::QueuedConnection);
        };
        connect(model, &QAbstractItemModel::modelReset, this, later);
        connect(model, &QAbstractItemModel::rowsInserted, this, later);
        connect(model, &QAbstractItemModel::rowsRemoved, this, later);
        connect(model, &QAbstractItemModel::dataChanged, this, later);
        connect(model, &QAbstractItemModel::layoutChanged, this, later);
    }
    recalculate();
}

void PivotEngine::setDataSource(vyn::rtl::DataSource *source)
{
    // The old model goes first; the pointer to it clears itself.
    d->ownModel = source ? std::make_unique<DataSetModel>(source) : nullptr;
    setModel(d->ownModel.get());
}

QAbstractItemModel *PivotEngine::model() const
{
    return d->model;
}

void PivotEngine::setLocaleSort(bool on)
{
    d->localeSort = on;
    recalculate();
}

bool PivotEngine::localeSort() const
{
    return d->localeSort;
}

void PivotEngine::beginUpdate()
{
    ++d->updates;
}

void PivotEngine::endUpdate()
{
    // Only the call that closes the outermost update recalculates; a surplus endUpdate is ignored
    // and does not take the count below 0.
    if (d->updates > 0 && --d->updates == 0)
        recalculate();
}

void PivotEngine::recalculate()
{
    // During an update nothing is computed and pending stays as it is; the endUpdate that closes
    // the update does the work.
    if (d->calculating || d->updates > 0)
        return;
    d->calculating = true;
    d->pending = false;
    d->compute();
    // Cleared before the signal, so a slot that calls recalculate gets its computation.
    d->calculating = false;
    Q_EMIT calculated();
}

int PivotEngine::sourceRowCount() const
{
    return d->sourceRows;
}

const std::vector<PivotGroup> &PivotEngine::rowGroups() const
{
    // The next computation rebuilds this list; a reference sees the new groups, and ids taken from
    // the old ones may name others. Find a group again by its path of values.
    return d->rows.groups;
}

const std::vector<PivotGroup> &PivotEngine::columnGroups() const
{
    return d->columns.groups;
}

int PivotEngine::findRowGroup(const QVariantList &path) const
{
    return d->rows.find(path);
}

int PivotEngine::findColumnGroup(const QVariantList &path) const
{
    return d->columns.find(path);
}

QVariant PivotEngine::cellValue(int rowGroup, int columnGroup, int dataIndex) const
{
    if (dataIndex < 0 || size_t(dataIndex) >= d->data.size())
        return QVariant();
    const PivotField &f = d->fields[size_t(d->data[size_t(dataIndex)])];
    const QVariant current = d->summary(rowGroup, columnGroup, dataIndex);
    if (f.variation == PivotVariation::None)
        return current;
    const auto &groups = d->columns.groups;
    // The root column has no column before it to compare with, and a cell without a value has no
    // change.
    if (columnGroup <= 0 || size_t(columnGroup) >= groups.size() || isNullValuePivotEngine(current))
        return QVariant::fromValue(nullptr);
    // "Previous" is the neighbour in the sorted order under the same parent: the first month of
    // 2024 is not compared with the last of 2023 but gives null. A descending field therefore
    // compares with the later period.
    const std::vector<int> &siblings = groups[size_t(groups[size_t(columnGroup)].parent)].children;
    const auto at = std::find(siblings.begin(), siblings.end(), columnGroup);
    if (at == siblings.begin())
        return QVariant::fromValue(nullptr);
    const QVariant previous = d->summary(rowGroup, *(at - 1), dataIndex);
    if (isNullValuePivotEngine(previous))
        return QVariant::fromValue(nullptr);
    if (f.variation == PivotVariation::Absolute)
        return current.toDouble() - previous.toDouble();
    // A change from 0 cannot be put in percent, so the cell is null rather than infinite.
    if (previous.toDouble() == 0)
        return QVariant::fromValue(nullptr);
    // From 80 to 100 gives (100 - 80) / 80 * 100 = 25, already in percent; the cell's layout adds
    // the sign.
    return (current.toDouble() - previous.toDouble()) / previous.toDouble() * 100.0;
}

QString PivotEngine::cellText(int rowGroup, int columnGroup, int dataIndex) const
{
    if (dataIndex < 0 || size_t(dataIndex) >= d->data.size())
        return QString();
    const PivotField &f = d->fields[size_t(d->data[size_t(dataIndex)])];
    const QVariant v = cellValue(rowGroup, columnGroup, dataIndex);
    if (f.variation != PivotVariation::None && isNullValuePivotEngine(v))
        return QString();
    const CellLayout &layout = d->cellLayouts[size_t(dataIndex)];
    // A sum of decimal values carries the binary rounding of its additions: 15 digits are exact.
    if (layout.format.isEmpty() && v.typeId() == QMetaType::Double)
        return valueText(QString::number(v.toDouble(), 'g', 15).toDouble());
    const QString text = valueText(v, layout.format);
    // An empty text stays empty, so no percent sign stands alone in a cell.
    return text.isEmpty() ? text : text + layout.suffix;
}

QString PivotEngine::cellFormat(int dataIndex) const
{
    return dataIndex >= 0 && size_t(dataIndex) < d->cellLayouts.size() ? d->cellLayouts[size_t(dataIndex)].format
                                                                       : QString();
}

std::vector<int> PivotEngine::cellRows(int rowGroup, int columnGroup) const
{
    std::vector<int> list;
    if (rowGroup < 0 || size_t(rowGroup) >= d->rows.groups.size() || columnGroup < 0
        || size_t(columnGroup) >= d->columns.groups.size())
        return list;
    // Finds the rows by their leaves, so a total gives the rows of all the groups below it, and
    // the pair (0, 0) every row that takes part. Rows dropped by a filter or a cut have the leaf
    // -1 and are left out.
    for (int r = 0; r < d->sourceRows; ++r)
        if (d->rowLeaf[size_t(r)] >= 0 && d->rows.contains(rowGroup, d->rowLeaf[size_t(r)])
            && d->columns.contains(columnGroup, d->columnLeaf[size_t(r)]))
            list.push_back(r);
    return list;
}

// The result is a filter over the engine's source model, not a copy of it. Its mask is fixed at
// the time of the call, so later recalculations do not change which row numbers it lets through.
std::unique_ptr<QAbstractItemModel> PivotEngine::drillDown(int rowGroup, int columnGroup) const
{
    std::vector<char> mask(size_t(d->sourceRows), 0);
    for (int r : cellRows(rowGroup, columnGroup))
        mask[size_t(r)] = 1;
    return std::make_unique<PivotRowsModel>(d->model, std::move(mask));
}

}   // namespace vyn::widgets
