// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridSort.h"

#include "DataSet.h"

#include <QCollator>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <optional>

namespace vyn::widgets {

namespace {

// Ranks the values of a view's columns and turns the ranks into a row order. GridSorter::sort()
// reads a column through the caller's accessor into a ColumnKeys, gives equal values equal ranks,
// drops the bulky keys and then orders the rows by comparing integers. The ranks stay in Private's
// hash between sorts, and rank() reads them from there. A changed value goes unnoticed until
// invalidate() or invalidateRow() is called, so whoever changes the data must call one of them
// before the next sort.
enum class Kind : quint8 { Null, Number, Text };

// Until compacted, kinds, numbers and texts run parallel by row, and a row's kind tells which of
// the other two holds its key. ranks is either empty, meaning the column has to be ranked again,
// or as long as kinds.
struct ColumnKeys
{
    std::vector<Kind> kinds;
    std::vector<double> numbers;   // numbers and dates
    std::vector<std::optional<QCollatorSortKey>> texts;
    std::vector<int> ranks;   // order of the row's value among all rows
    std::vector<int> dirty;   // rows whose values changed since
    bool compact = false;     // only kinds and ranks kept

    // A column of numbers and NULLs alone: its values sorted as plain pairs (NULLs rank first).
    void rankNumbers()
    {
        std::vector<std::pair<double, int>> values;
        values.reserve(kinds.size());
        bool nulls = false;
        for (size_t i = 0; i < kinds.size(); ++i) {
            if (kinds[i] == Kind::Number)
                values.emplace_back(numbers[i], int(i));
            else
                nulls = true;
        }
        std::sort(values.begin(), values.end(),
                  [](const std::pair<double, int> &a, const std::pair<double, int> &b) { return a.first < b.first; });
        // Rows left out of `values` keep this 0, so numbers start at 1 when there are NULLs and at
        // 0 otherwise. For 5, NULL, 3, 5 the sorted pairs are 3, 5, 5 and the ranks come out as 2,
        // 0, 1, 2.
        ranks.assign(kinds.size(), 0);
        int r = nulls ? 0 : -1;
        for (size_t i = 0; i < values.size(); ++i) {
            if (i == 0 || values[i - 1].first < values[i].first)
                ++r;
            ranks[size_t(values[i].second)] = r;
        }
    }

    // Once ranked, the keys are dropped: later sorts need the ranks alone, and a change of the
    // rows computes the column again.
    void compactAfterRank()
    {
        // Swapping with an empty temporary gives the memory back; clear() would keep the capacity.
        std::vector<double>().swap(numbers);
        std::vector<std::optional<QCollatorSortKey>>().swap(texts);
        compact = true;
    }

    int compare(size_t a, size_t b) const
    {
        // Different kinds are ordered by the enumerators: NULL before numbers before texts.
        // Reordering Kind would change the sort.
        const Kind ka = kinds[a], kb = kinds[b];
        if (ka != kb)
            return ka < kb ? -1 : 1;
        if (ka == Kind::Number)
            return numbers[a] < numbers[b] ? -1 : (numbers[a] > numbers[b] ? 1 : 0);
        if (ka == Kind::Text)
            return texts[a]->compare(*texts[b]);
        return 0;
    }

    // Ranks make every later sort of the column compare integers only.
    void rank()
    {
        // invalidateRow() and a growing fill() empty the ranks, so equal sizes mean they still
        // hold. The test also keeps a compacted column away from compare(), whose keys are gone by
        // then.
        if (ranks.size() == kinds.size())
            return;
        if (std::find(kinds.begin(), kinds.end(), Kind::Text) == kinds.end()) {
            rankNumbers();
            return;
        }
        std::vector<int> order(kinds.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = int(i);
        std::sort(order.begin(), order.end(), [this](int a, int b) { return compare(size_t(a), size_t(b)) < 0; });
        ranks.assign(kinds.size(), 0);
        int r = 0;
        for (size_t i = 0; i < order.size(); ++i) {
            if (i > 0 && compare(size_t(order[i - 1]), size_t(order[i])) != 0)
                ++r;
            ranks[size_t(order[i])] = r;
        }
    }
};

// Rows in the order of their ranks (0..count-1), equal ranks in row order: a counting sort.
std::vector<int> byRank(const std::vector<int> &ranks, bool descending)
{
    int count = 0;
    for (const int r : ranks)
        count = std::max(count, r + 1);
    // start[r + 1] first counts the rows of rank r; the running sum then makes start[r] the first
    // free place for that rank. Ranks 2, 0, 1, 2 give starts 0, 1, 2, 4 and rows 1, 2, 0, 3.
    // Descending mirrors the ranks instead of reversing the result, so ties stay in row order: 0,
    // 3, 2, 1.
    std::vector<int> start(static_cast<size_t>(count) + 1, 0);
    for (const int r : ranks)
        ++start[static_cast<size_t>(descending ? count - 1 - r : r) + 1];
    for (size_t i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];
    std::vector<int> rows(ranks.size());
    for (size_t row = 0; row < ranks.size(); ++row) {
        const int r = descending ? count - 1 - ranks[row] : ranks[row];
        rows[static_cast<size_t>(start[static_cast<size_t>(r)]++)] = static_cast<int>(row);
    }
    return rows;
}

// Dates count in days and a date-time adds the fraction of its day, so both compare within one
// column: 18:00 adds 0.75, and a plain date equals its own midnight. Times count in milliseconds.
double numberOf(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QDate: return static_cast<double>(v.toDate().toJulianDay());
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return static_cast<double>(dt.date().toJulianDay()) + dt.time().msecsSinceStartOfDay() / 86400000.0;
    }
    case QMetaType::QTime: return v.toTime().msecsSinceStartOfDay();
    case QMetaType::Bool: return v.toBool() ? 1 : 0;
    default: return v.toDouble();
    }
}

bool sortsAsNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
    case QMetaType::Bool: return true;
    default: return vyn::rtl::isNumericValue(v);
    }
}

}   // namespace

struct GridSorter::Private
{
    QCollator collator{QLocale(QLocale::Polish, QLocale::Poland)};
    QHash<int, ColumnKeys> columns;

    Private()
    {
        // Set before any key is made: sort keys compare meaningfully only when they come from the
        // same collator settings.
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setNumericMode(false);
    }

    void fill(ColumnKeys &keys, int column, int rowCount, const ValueFn &value)
    {
        const auto n = static_cast<size_t>(rowCount);
        // A compacted column has no keys left to patch, so a dirty row or added rows start it from
        // nothing. Fewer rows than before do not: the ranks of the remaining rows still order them
        // correctly.
        if (keys.compact && (!keys.dirty.empty() || keys.kinds.size() < n))
            keys = ColumnKeys();
        const auto from = keys.kinds.size();
        for (int row : keys.dirty) {
            if (size_t(row) < from)
                fillRow(keys, column, row, value);
        }
        keys.dirty.clear();
        if (from >= n)
            return;
        keys.kinds.resize(n, Kind::Null);
        keys.numbers.resize(n, 0);
        keys.texts.resize(n);
        keys.ranks.clear();
        for (size_t row = from; row < n; ++row)
            fillRow(keys, column, static_cast<int>(row), value);
    }

    void fillRow(ColumnKeys &keys, int column, int row, const ValueFn &value)
    {
        const auto r = static_cast<size_t>(row);
        const QVariant v = value(row, column);
        if (!v.isValid() || v.typeId() == QMetaType::Nullptr) {
            keys.kinds[r] = Kind::Null;
        } else if (sortsAsNumber(v)) {
            keys.kinds[r] = Kind::Number;
            keys.numbers[r] = numberOf(v);
        } else {
            keys.kinds[r] = Kind::Text;
            keys.texts[r] = collator.sortKey(v.toString());
        }
    }
};

GridSorter::GridSorter() : d(std::make_unique<Private>())
{}

GridSorter::~GridSorter() = default;

void GridSorter::invalidate()
{
    d->columns.clear();
}

void GridSorter::invalidateRow(int row)
{
    // The row's keys are computed again at the next sort.
    for (ColumnKeys &keys : d->columns) {
        // A row the column has no keys for needs no mark, since fill() reads it as a new one.
        // Clearing the ranks makes rank() answer -1 for the column until the next sort.
        if (row >= 0 && size_t(row) < keys.kinds.size()) {
            keys.dirty.push_back(row);
            keys.ranks.clear();
        }
    }
}

int GridSorter::rank(int column, int row) const
{
    const auto it = d->columns.constFind(column);
    if (it == d->columns.constEnd() || row < 0 || size_t(row) >= it->ranks.size())
        return -1;
    return it->ranks[size_t(row)];
}

std::vector<int> GridSorter::sort(int rowCount, const std::vector<SortKey> &keys, const ValueFn &value)
{
    std::vector<int> rows(static_cast<size_t>(qMax(0, rowCount)));
    for (int i = 0; i < rowCount; ++i)
        rows[static_cast<size_t>(i)] = i;
    std::vector<std::pair<const ColumnKeys *, bool>> used;
    for (const SortKey &key : keys) {
        if (key.column < 0)
            continue;
        ColumnKeys &columnKeys = d->columns[key.column];
        d->fill(columnKeys, key.column, rowCount, value);
        columnKeys.rank();
        columnKeys.compactAfterRank();
        used.emplace_back(&columnKeys, key.order == Qt::DescendingOrder);
    }
    if (used.empty())
        return rows;
    // After the row count has shrunk the ranks cover more rows than asked for, and byRank() would
    // return them too; such a column takes the general sort below.
    if (used.size() == 1 && used.front().first->ranks.size() == rows.size())
        return byRank(used.front().first->ranks, used.front().second);
    std::stable_sort(rows.begin(), rows.end(), [&used](int a, int b) {
        const auto ra = static_cast<size_t>(a), rb = static_cast<size_t>(b);
        // The first key whose ranks differ decides. Rows equal in all keys compare as not less,
        // and the stable sort then leaves them in row order for either direction.
        for (const auto &[k, descending] : used) {
            const int a2 = k->ranks[ra], b2 = k->ranks[rb];
            if (a2 != b2)
                return descending ? a2 > b2 : a2 < b2;
        }
        return false;
    });
    return rows;
}

}   // namespace vyn::widgets
