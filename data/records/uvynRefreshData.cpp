// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynRefreshData.h"

#include "uvynDbTech.h"
#include "uvynView.h"

#include "DataSet.h"

#include <QRegularExpression>

namespace {
// Turns the list's settings into one SELECT and opens it in the grid's data set. DoRefresh reads
// the current key, stores the where clause in Where, fetches the aggregates, picks a statement
// shape into Sql, opens it and then locates the key again. That order matters, because the
// aggregates, the grouped statements and the row check read the stored Where instead of building
// their own. GetDistinctList uses it too, after the refresh. SecondOrderField has two meanings:
// text starting with "_@" is a where clause, other text the last part of the sort order.
const QString kWhereMarker = QStringLiteral("_@");

// A list as a comma text: lines joined by ",", a line with a blank, comma or quote quoted.
QString commaText(const QStringList &lines)
{
    // Inner quotes are doubled, so the lines A and B "C" give A,"B ""C""".
    QStringList items;
    for (const QString &line : lines) {
        if (line.contains(u' ') || line.contains(u',') || line.contains(u'"'))
            items << u'"' + QString(line).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
        else
            items << line;
    }
    return items.join(u',');
}

// The items of a select list (commas inside parentheses kept), trimmed.
QStringList selectItems(const QString &list)
{
    // Depth counts the open parentheses, so "ID, COALESCE(A, 0) AS B" gives two items, not three.
    QStringList items;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QChar c = list.at(i);
        if (c == u'(')
            ++depth;
        else if (c == u')')
            --depth;
        else if (c == u',' && depth == 0) {
            items << list.mid(start, i - start).trimmed();
            start = i + 1;
        }
    }
    // No comma follows the last item, so it is added here. Blank items are dropped: an empty list
    // gives no items rather than one empty name.
    items << list.mid(start).trimmed();
    items.removeAll(QString());
    return items;
}

// The name an item of a select list gives its column: its alias after AS, else the item itself.
QString itemName(const QString &item)
{
    // The last AS counts, so "CAST(A AS INTEGER) AS B" gives B; 4 is the length of " AS ".
    const qsizetype as = item.lastIndexOf(QStringLiteral(" AS "), -1, Qt::CaseInsensitive);
    return as < 0 ? item : item.mid(as + 4).trimmed();
}
}   // namespace

TvynRefreshData::TvynRefreshData(QObject *owner) : QObject(owner)
{}

TvynRefreshData::~TvynRefreshData() = default;

void TvynRefreshData::SetView(TvynView *view)
{
    View = view;
    if (view)
        KeyField = view->getPrimaryKey();
}

// With UseFilters off the list's own Conditions are dropped along with the filter. View is used
// unchecked, so DoRefresh tests it first.
QString TvynRefreshData::whereClause() const
{
    // The grid's own "_@" clause applies alone too: dropping it would show a filter that filters nothing.
    if (!UseFilters || (Conditions.empty() && FilterConditions.empty() && !SecondOrderField.startsWith(kWhereMarker)))
        return QString();
    // A multimap keeps both entries when the list and the filter name the same column, so neither
    // replaces the other.
    TvynConditions all = Conditions;
    for (const auto &entry : FilterConditions)
        all.insert(entry);
    // Cuts the marker off: "_@A > 5" hands "A > 5" to MakeWhere.
    const QString base = SecondOrderField.startsWith(kWhereMarker) ? SecondOrderField.mid(2) : QString();
    return View->MakeWhere(&all, base);
}

// ForceOrder leads and SecondOrderField only extends a grid order: "A", "B DESC" and "ID" give "
// ORDER BY A, B DESC, ID", while without grid fields "ID" is left out.
QString TvynRefreshData::orderClause() const
{
    if (!SortData)
        return QString();
    QString order = ForceOrder;
    if (!GridOrderFields.isEmpty()) {
        if (!order.isEmpty())
            order += QStringLiteral(", ");
        order += GridOrderFields;
        if (!SecondOrderField.isEmpty() && !SecondOrderField.startsWith(kWhereMarker))
            order += QStringLiteral(", ") + SecondOrderField;
    }
    return order.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order;
}

QString TvynRefreshData::columnList() const
{
    // ForceSelectFields extends a named list only; "*" goes out alone.
    if (SelectFields.isEmpty())
        return QStringLiteral("*");
    QString columns = commaText(SelectFields);
    if (!ForceSelectFields.isEmpty())
        columns += u',' + ForceSelectFields;
    return columns;
}

void TvynRefreshData::DoRefresh(int id)
{
    if (!Active || !View || !MainQuery || !MainDb)
        return;
    // Read before OpenQuery replaces the rows. With no current record it is -1, and the cursor is
    // then not placed.
    const int position = id == 0 ? xIdRekordu() : id;
    // Kept for the comparison after opening: an unchanged clause spares the extra statement of
    // holdsRow.
    const QString previousWhere = Where;
    Where = whereClause();
    const QString order = orderClause();
    const QString view = View->getName();

    if (CalculateAggs && !Aggregates.isEmpty()) {
        QStringList items;
        // The alias carries the position in Aggregates: the second one is selected as AG1.
        for (int i = 0; i < Aggregates.size(); ++i)
            items << Aggregates.at(i) + QStringLiteral(" AS AG") + QString::number(i);
        AggValues.clear();
        View->getDbT()->SelRecord(
            QStringLiteral("SELECT ") + items.join(u',') + QStringLiteral(" FROM ") + view + Where, &AggValues, false);
    }

    if (!GroupBy.isEmpty() && !GroupKeys.isEmpty() && !GroupNames.isEmpty()) {
        Sql = orderedSource();
        if (Sql.isEmpty()) {
            const QString source = groupSource();
            // Despite GridOrderFields, order is empty here only when SortData is off.
            const QString serverOrder = order.isEmpty() && OrderedSource && !GridOrderFields.isEmpty()
                ? QStringLiteral(" ORDER BY ") + GridOrderFields
                : order;
            // A source select becomes a derived table with the alias V. Where is still applied to
            // it, so it must offer the columns that clause names.
            Sql =
                groupedSql(source.isEmpty() ? view : QStringLiteral("(") + source + QStringLiteral(") V"), serverOrder);
        }
    } else if (!GroupBy.isEmpty()) {
        Sql = QStringLiteral("SELECT ") + GroupBy + QStringLiteral(", ") + SelectAggs + QStringLiteral(" FROM ") + view
            + Where + QStringLiteral(" GROUP BY ") + GroupBy
            + (Having.isEmpty() ? QString() : QStringLiteral(" HAVING ") + Having) + order;
    } else {
        Sql = QStringLiteral("SELECT ") + columnList() + QStringLiteral(" FROM ") + view + Where + order;
    }
    MainDb->OpenQuery(Sql, MainQuery, FetchAll);
    // The current row kept under new conditions only when they hold it: locating a row that is gone
    // would read every row of the new result.
    if (position > 0 && MainQuery->isActive() && (Where == previousWhere || !GroupBy.isEmpty() || holdsRow(position)))
        MainQuery->locate(KeyField, position);
}

bool TvynRefreshData::holdsRow(int key) const
{
    const QString where = Where.trimmed();
    if (key <= 0 || KeyField.isEmpty())
        return false;
    if (!where.isEmpty() && !where.startsWith(QStringLiteral("WHERE "), Qt::CaseInsensitive))
        return true;   // a clause of another shape: located as before
    // A clause naming the query's parameters (a detail list's master key, ":ID") runs only in the
    // list's own query; such a list holds one master's rows, so locating among them reads little.
    static const QRegularExpression parametr(QStringLiteral(":[A-Za-z_]"));
    // A time such as '12:30' does not match, since a digit follows the colon.
    if (where.contains(parametr))
        return true;
    // 6 is the length of "WHERE ". The parentheses keep an OR together: "A = 1 OR B = 2" with key
    // 7 on ID becomes "(A = 1 OR B = 2) AND ID = 7"; without them a row with A = 1 would pass
    // whatever its key.
    const QString conditions = where.isEmpty() ? QString() : u'(' + where.mid(6) + QStringLiteral(") AND ");
    QString found;
    // A statement that could not run (a back-end without it) locates as before.
    return MainDb->SelField(QStringLiteral("SELECT ") + KeyField + QStringLiteral(" FROM ") + View->getName()
                                + QStringLiteral(" WHERE ") + conditions + KeyField + QStringLiteral(" = ")
                                + QString::number(key),
                            found, false)
        != 0;
}

// With GroupBy "K, NAME", GroupKeys "K" and SelectAggs "SUM(X) AS S", the inner select groups by
// K, and the columns around it are G.K, N.NAME and G.S. The join is an inner one on the first key,
// so GroupNames must hold that key for a group to appear.
QString TvynRefreshData::groupedSql(const QString &view, const QString &order) const
{
    const QStringList keys = selectItems(GroupKeys);
    QStringList columns;
    for (const QString &column : selectItems(GroupBy))
        columns << (keys.contains(column, Qt::CaseInsensitive) ? QStringLiteral("G.") : QStringLiteral("N.")) + column;
    for (const QString &aggregate : selectItems(SelectAggs))
        columns << QStringLiteral("G.") + itemName(aggregate);
    const QString inner = QStringLiteral("SELECT ") + GroupKeys + QStringLiteral(", ") + SelectAggs
        + QStringLiteral(" FROM ") + view + Where + QStringLiteral(" GROUP BY ") + GroupKeys
        + (Having.isEmpty() ? QString() : QStringLiteral(" HAVING ") + Having);
    // The outer SELECT * lets the order name the columns without the G. or N. prefix.
    return QStringLiteral("SELECT * FROM (SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM (")
        + inner + QStringLiteral(") G JOIN ") + GroupNames + QStringLiteral(" N ON N.") + keys.value(0)
        + QStringLiteral(" = G.") + keys.value(0) + u')' + order;
}

// Leaves out the "_@" clause; both callers return before this point when there is one.
TvynConditions TvynRefreshData::allConditions() const
{
    TvynConditions all = Conditions;
    for (const auto &entry : FilterConditions)
        all.insert(entry);
    return all;
}

QString TvynRefreshData::groupSource() const
{
    // The grid's own "_@" clause may name any column of the view.
    if (!GroupSource || !UseFilters || SecondOrderField.startsWith(kWhereMarker))
        return QString();
    return GroupSource(allConditions());
}

// The callback receives the grid order alone, so a ForceOrder rules it out. SortData is not
// consulted.
QString TvynRefreshData::orderedSource() const
{
    if (!OrderedSource || GridOrderFields.isEmpty() || !ForceOrder.isEmpty() || !UseFilters
        || SecondOrderField.startsWith(kWhereMarker))
        return QString();
    return OrderedSource(allConditions(), GridOrderFields);
}

int TvynRefreshData::xIleRekordow() const
{
    if (!MainQuery || !MainQuery->isActive())
        return -1;
    return MainQuery->totalCount();
}

bool TvynRefreshData::xSaRekordy() const
{
    return MainQuery && MainQuery->isActive() && !MainQuery->isEmpty();
}

// A key that does not read as an integer comes out as 0, which DoRefresh and GetCurrentRecord
// treat like no record.
int TvynRefreshData::xIdRekordu() const
{
    if (!xSaRekordy())
        return -1;
    return MainQuery->value(KeyField).toInt();
}

int TvynRefreshData::GetCurrentRecord(TvynRecord &record) const
{
    if (!View)
        return 0;
    const int id = xIdRekordu();
    if (id <= 0)
        return id;
    return View->SelectRecordPk(&record, QString::number(id), true);
}

// Where dates from the last DoRefresh, so conditions changed since then do not count yet.
int TvynRefreshData::GetDistinctList(vyn::data::StringList *list, const QString &field, bool withPk) const
{
    if (!Active)
        return 0;
    if (!View || !MainQuery)
        return -1;
    return View->SelectListWhere(list, field, Where, withPk, true, false);
}

QString TvynRefreshData::Odmien(int count)
{
    const QString digits = QString::number(count);
    QString ending = QStringLiteral("ów");
    if (digits == u"1")
        ending.clear();
    const QChar last = digits.back();
    // Later tests override earlier ones: 22 gets "y", 12 gets it too but loses it to the check of
    // the digit before, and 21 keeps "ów".
    if (last == u'2' || last == u'3' || last == u'4')
        ending = QStringLiteral("y");
    if (digits.size() >= 2 && digits.at(digits.size() - 2) == u'1')
        ending = QStringLiteral("ów");
    return ending;
}
