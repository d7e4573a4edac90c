// SPDX-License-Identifier: GPL-3.0-or-later
#include "CrossTable.h"

#include "Expression.h"
#include "ReportData.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <numeric>

namespace vyn::report::detail {

namespace {

// Numbers by value, anything else by its text.
int compareValues(const QVariant &a, const QVariant &b)
{
    double x = 0;
    double y = 0;
    // A value held as a string is compared as text even when it reads as a number, so the strings
    // "10" and "9" sort as "10", "9", while the numbers 10 and 9 sort as 9, 10.
    if (a.typeId() != QMetaType::QString && b.typeId() != QMetaType::QString && toNumber(a, x) && toNumber(b, y))
        return x < y ? -1 : (y < x ? 1 : 0);
    return QString::compare(a.toString(), b.toString());
}

// One entry per field in both lists, in field order. The texts decide whether two data rows share
// a key; the values serve for sorting and, in row keys, for display.
struct Key
{
    QList<QVariant> values;
    QStringList texts;
};

Key keyOf(ReportData &data, const QList<CrossField> &fields)
{
    Key key;
    for (const CrossField &f : fields) {
        key.values << data.value(f.field);
        key.texts << data.text(f.field);
    }
    return key;
}

QString joined(const QStringList &texts, qsizetype count)
{
    // The separator keeps neighbouring fields apart: without it "a","bc" and "ab","c" would give
    // the same hash key.
    return texts.mid(0, count).join(QChar(0x1f));
}

struct Summed
{
    Key key;
    // Keyed by the index in Totals::columns, so that list must keep its order once the sums are
    // collected. A group without data rows for this line has no entry.
    QHash<int, QList<double>> sums;   // column group -> one sum per cell
};

// What the data's rows give: the distinct row and column keys, the sums.
struct Totals
{
    QList<Summed> lines;
    QList<Key> columns;
    QHash<QString, int> firstSeen;   // a row key's first fields -> the row that first showed them
};

// One pass over the data. The two hashes map a joined key to its index in lines or columns, so a
// repeated key adds to the existing sums and a new one is appended in order of appearance.
Totals sumRows(const CrossTable &table, ReportData &data)
{
    Totals t;
    QHash<QString, int> lineOf;
    QHash<QString, int> columnOf;
    int row = 0;
    if (!data.first())
        return t;
    do {
        Key line = keyOf(data, table.rows);
        // Inserting the value already stored, or the current row if there is none, keeps the
        // earliest row. With A/x in row 0 and A/y in row 3, "A" stays 0 and the two-field key of
        // A/y gets 3.
        for (qsizetype n = 1; n <= line.texts.size(); ++n)
            t.firstSeen.insert(joined(line.texts, n), t.firstSeen.value(joined(line.texts, n), row));
        const QString lineText = joined(line.texts, line.texts.size());
        auto l = lineOf.constFind(lineText);
        if (l == lineOf.constEnd()) {
            l = lineOf.insert(lineText, int(t.lines.size()));
            t.lines << Summed{std::move(line), {}};
        }
        Key column = keyOf(data, table.columns);
        const QString columnText = joined(column.texts, column.texts.size());
        auto c = columnOf.constFind(columnText);
        if (c == columnOf.constEnd()) {
            c = columnOf.insert(columnText, int(t.columns.size()));
            t.columns << std::move(column);
        }
        QList<double> &sums = t.lines[*l].sums[*c];
        // New elements start at zero, so a group that has data rows but no numeric values shows a
        // sum of 0, not an empty cell.
        sums.resize(table.cells.size());
        for (qsizetype i = 0; i < table.cells.size(); ++i) {
            double number = 0;
            // A value that does not convert to a number adds nothing to the sum.
            if (toNumber(data.value(table.cells[i].field), number))
                sums[i] += number;
        }
        ++row;
    } while (data.next());
    return t;
}

// Row keys in order: at the first field that differs, a sorted field by value, another by the
// first row that showed the key up to that field.
bool lineBefore(const CrossTable &table, const Totals &t, const Key &a, const Key &b)
{
    for (qsizetype i = 0; i < table.rows.size(); ++i) {
        if (a.texts[i] == b.texts[i] && compareValues(a.values[i], b.values[i]) == 0)
            continue;
        if (table.rows[i].sorted)
            return compareValues(a.values[i], b.values[i]) < 0;
        // Comparing the prefix up to this field keeps lines with the same leading fields together:
        // for first fields B, A, B in the data, both B lines come before A.
        return t.firstSeen.value(joined(a.texts, i + 1)) < t.firstSeen.value(joined(b.texts, i + 1));
    }
    return false;
}

// Column keys are ordered by value in every field; the sorted flag is not consulted here, unlike
// for row keys.
bool columnBefore(const Key &a, const Key &b)
{
    for (qsizetype i = 0; i < a.values.size(); ++i)
        if (const int c = compareValues(a.values[i], b.values[i]); c != 0)
            return c < 0;
    return false;
}

// Also the x position where the first column group starts, in header and sum lines alike.
double rowKeysWidth(const CrossTable &table)
{
    return std::accumulate(table.rows.begin(), table.rows.end(), 0.0,
                           [](double w, const CrossField &f) { return w + f.width; });
}

double groupWidth(const CrossTable &table)
{
    return std::accumulate(table.cells.begin(), table.cells.end(), 0.0,
                           [](double w, const CrossField &f) { return w + f.width; });
}

CrossCell headerCell(double x, double y, double w, double h, const QString &text)
{
    return CrossCell{QRectF(x, y, w, h), text, true, Qt::AlignCenter, {}};
}

// Header of one slice as a single line two tiers high. With lineHeight 5 and headerHeight 10, the
// table captions take y 0 to 5, the row field captions 5 to 15, the group names 5 to 10 and the
// cell captions 10 to 15.
CrossLine headerLine(const CrossTable &table, const QList<Key> &columns, double lineHeight)
{
    const double keys = rowKeysWidth(table);
    const double group = groupWidth(table);
    const double half = table.headerHeight / 2;
    CrossLine h{lineHeight + table.headerHeight, {}};
    h.cells << headerCell(0, 0, keys, lineHeight, table.rowsCaption)
            << headerCell(keys, 0, group * double(columns.size()), lineHeight, table.columnsCaption);
    double x = 0;
    for (const CrossField &f : table.rows) {
        h.cells << headerCell(x, lineHeight, f.width, table.headerHeight, f.caption);
        x += f.width;
    }
    for (const Key &column : columns) {
        // Only the last column field names the group. Without column fields all data falls into
        // one group, whose key has no texts, and last() must not be called on an empty list.
        h.cells << headerCell(x, lineHeight, group, half, column.texts.isEmpty() ? QString() : column.texts.last());
        for (const CrossField &c : table.cells) {
            h.cells << headerCell(x, lineHeight + half, c.width, half, c.caption);
            x += c.width;
        }
    }
    return h;
}

// The cells of the column groups of one line; a group the line has no rows in stays empty.
void sumCells(CrossLine &line, const CrossTable &table, int groups, const QHash<int, QList<double>> &sums,
              const QList<int> &order, const CrossDisplay &display)
{
    double x = rowKeysWidth(table);
    for (int g = 0; g < groups; ++g) {
        // g is the position on the page, order[g] the group's index in Totals::columns, which is
        // what the sums are keyed by.
        const auto it = sums.constFind(order[g]);
        for (qsizetype i = 0; i < table.cells.size(); ++i) {
            const double w = table.cells[i].width;
            const QVariant value = it == sums.constEnd() ? QVariant() : QVariant(it->value(i));
            const QString text = value.isValid() ? display(value, table.cellFormat) : QString();
            line.cells << CrossCell{QRectF(x, 0, w, line.height), text, false, Qt::AlignRight | Qt::AlignVCenter,
                                    value};
            x += w;
        }
    }
}

// The lines of the column groups `order` (sorted): header, a line per row key, the total.
void addSlice(QList<CrossLine> &result, const CrossTable &table, const Totals &t, const QList<int> &order,
              double lineHeight, const CrossDisplay &display)
{
    QList<Key> columns;
    for (const int c : order)
        columns << t.columns[c];
    result << headerLine(table, columns, lineHeight);
    // Same shape as Summed::sums, so sumCells can lay out the total line too.
    QHash<int, QList<double>> total;
    for (const Summed &s : t.lines) {
        CrossLine line{lineHeight, {}};
        double x = 0;
        for (qsizetype i = 0; i < table.rows.size(); ++i) {
            line.cells << CrossCell{QRectF(x, 0, table.rows[i].width, lineHeight),
                                    display(s.key.values[i], table.rows[i].format), false,
                                    Qt::AlignLeft | Qt::AlignVCenter, s.key.values[i]};
            x += table.rows[i].width;
        }
        sumCells(line, table, int(order.size()), s.sums, order, display);
        // Adds up all groups of the line, including those outside this slice; sumCells then picks
        // the ones in order.
        for (auto it = s.sums.constBegin(); it != s.sums.constEnd(); ++it) {
            QList<double> &sum = total[it.key()];
            sum.resize(table.cells.size());
            for (qsizetype i = 0; i < it->size(); ++i)
                sum[i] += it->at(i);
        }
        result << line;
    }
    CrossLine last{lineHeight, {headerCell(0, 0, rowKeysWidth(table), lineHeight, table.totalCaption)}};
    last.cells.first().alignment = Qt::AlignRight | Qt::AlignVCenter;
    sumCells(last, table, int(order.size()), total, order, display);
    // sumCells creates ordinary cells, so the flag can be set only after it has run.
    for (CrossCell &c : last.cells)
        c.header = true;
    result << last;
}

}   // namespace

QList<CrossLine> crossTableLines(const CrossTable &table, ReportData &data, double lineHeight, double width,
                                 const CrossDisplay &display)
{
    Totals t = sumRows(table, data);
    QList<CrossLine> result;
    // Without data rows there is no header or total line either.
    if (t.lines.isEmpty())
        return result;
    // Indices are sorted instead of t.columns itself, because the sums refer to groups by their
    // index there. The lines below can be moved directly, since nothing refers to them by index
    // after sumRows.
    QList<int> columns(t.columns.size());
    std::iota(columns.begin(), columns.end(), 0);
    std::stable_sort(columns.begin(), columns.end(),
                     [&t](int a, int b) { return columnBefore(t.columns[a], t.columns[b]); });
    std::stable_sort(t.lines.begin(), t.lines.end(),
                     [&](const Summed &a, const Summed &b) { return lineBefore(table, t, a.key, b.key); });
    // As many groups beside the row keys as the width holds (one at least); the next ones in a
    // table of their own under it, a blank line between.
    const double group = groupWidth(table);
    // The cast drops the fraction: width 180, row keys 40 and groups of 50 give 2, so five groups
    // are split 2, 2, 1. Groups of zero width all go into one slice, which avoids the division.
    const qsizetype fit = group > 0 ? qsizetype((width - rowKeysWidth(table)) / group) : columns.size();
    // The lower bound of 1 also keeps the loop advancing when the row keys alone exceed the width;
    // the single group then runs past it.
    const qsizetype step = std::max<qsizetype>(1, std::min<qsizetype>(fit, columns.size()));
    for (qsizetype from = 0; from < std::max<qsizetype>(1, columns.size()); from += step) {
        if (from > 0)
            result << CrossLine{lineHeight, {}};
        // Every slice repeats the header, all row keys and a total line for its own groups.
        addSlice(result, table, t, columns.mid(from, step), lineHeight, display);
    }
    return result;
}

}   // namespace vyn::report::detail
