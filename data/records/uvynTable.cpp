// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynTable.h"

#include "FbLogText.h"
#include "uOdpowiedzi.h"
#include "uvynDbEngine.h"
#include "uvynDbTech.h"
#include "uvynFunkcje.h"
#include "WholeMatch.h"

#include <QRegularExpression>
#include <QDebug>

using namespace vynSqlGlobal;

namespace {
// Writes rows of one table from column-to-text maps. Insert and Update pass the map through
// render, which checks each column and yields names with literals or placeholders, then join these
// into a statement for execute. UpdatePk and DeletePk first look for the row and then go through
// Update and DeleteWhere, where whereGiven stops a blank clause. The statements run in execute,
// which opens and ends a transaction of its own when the back-end has AutoTransactions on. The
// checks read the database before that transaction starts.
const QString kComma = QStringLiteral(", ");
// Passed by Insert as the row's key: there is no row of its own to leave out of the unique check.
const QString kNoKey = QStringLiteral("0");
}   // namespace

const QString TvynTable::AllRows = QStringLiteral("_@ALL_ROWS");

TvynTable::TvynTable(const QString &name, const TvynFieldMap &fields, const QString &primaryKey, TvynDbEngine *engine,
                     TvynDbTech *tech)
    : TvynView(name, fields, primaryKey, engine, tech)
{}

TvynTable::~TvynTable() = default;

bool TvynTable::FieldIsRequired(const QString &field) const
{
    const TvynDbFieldDescription *d = description(field);
    return d && d->Required;
}

// Counts the rows that would clash; any answer of RecordCount but 0 means the value is taken.
bool TvynTable::ValueIsUnique(const QString &field, const QString &value, const QString &pkValue, const QString &where,
                              TvynDbTech *t)
{
    TvynConditions conditions;
    if (pkValue == kNoKey) {
        // The key as it is, so that its index serves; another column in upper case.
        conditions.emplace(field, TvynDbWhereConditions(woEqual, value, QString(), field != PrimaryKey, false));
    } else if (field != PrimaryKey) {
        // For the row with key 5 this asks for rows holding the value whose key is not 5, so
        // saving a row with its value unchanged passes.
        conditions.emplace(field, TvynDbWhereConditions(woEqual, value, QString(), true, false));
        conditions.emplace(PrimaryKey, TvynDbWhereConditions(woNotEqual, pkValue, QString(), false, false));
    } else if (value != pkValue) {
        // The key itself is changing: the new one must not belong to any row yet.
        conditions.emplace(PrimaryKey, TvynDbWhereConditions(woEqual, value, QString(), false, false));
    } else {
        // The key column keeps the row's own key: nothing else can hold it.
        return true;
    }
    return RecordCount(MakeWhere(&conditions, where), t) == 0;
}

// On failure field names the refused column, because it is set before the checks of each column.
// literals and bound grow in the same step, as the placeholders are matched to their values by
// position.
int TvynTable::render(const TvynRecord &values, QString &field, const QString &pkValue, bool checkUnique,
                      bool checkRequired, TvynDbTech *t, std::vector<std::pair<QString, QString>> &literals,
                      QVariantList *bound)
{
    static const QRegularExpression identifier = vyn::rtl::wholeTextPattern(QStringLiteral("[A-Za-z][A-Za-z0-9_$]*"));
    for (const auto &[column, value] : values) {
        field = column;
        // A column name reaches the statement as it is: only a plain identifier may.
        if (!identifier.match(column).hasMatch()) {
            qWarning().noquote() << "[TvynTable]" << getName()
                                 << "refused a column name that is no identifier:" << column;
            return -1;
        }
        // The engine's NullValue text counts as empty, so a required column cannot be set to null
        // through it.
        if (checkRequired && (value.isEmpty() || value == getDbE()->NullValue) && FieldIsRequired(column))
            return odpowiedz::kPustePoleWymagane;
        // Costs one count statement for each unique column in the map, before the value's own
        // format is checked.
        if (checkUnique) {
            const TvynDbFieldDescription *d = description(column);
            if (d && d->Unique && !ValueIsUnique(column, value, pkValue, QString(), t))
                return odpowiedz::kWartoscNieunikalna;
        }
        bool ok = true;
        if (bound)
            bound->append(getDbE()->BoundValue(value, typeOf(column), &ok));
        // BoundValue or InsertValue sets ok, depending on the mode; the entry added for a bad
        // value does no harm, since the method then returns -1 and the callers drop the lists.
        literals.emplace_back(getDbE()->ColumnName(column),
                              bound ? QStringLiteral("?") : getDbE()->InsertValue(value, typeOf(column), &ok));
        if (!ok) {
            qWarning().noquote() << "[TvynTable]" << getName() << "cannot take the value"
                                 << vyn::fb::textForLog(column + QStringLiteral(" = '") + value + u'\'');
            return -1;
        }
    }
    return 0;
}

int TvynTable::Insert(TvynRecord *values, QString &field, bool checkUnique, bool checkRequired, TvynDbTech *t)
{
    std::vector<std::pair<QString, QString>> literals;
    QVariantList bound;
    // A null pointer means literals: render then writes the values into the SQL text, and execute
    // calls ModSql instead of ModSqlBound.
    QVariantList *binds = bindsValues(t) ? &bound : nullptr;
    if (const int failed = render(*values, field, kNoKey, checkUnique, checkRequired, t, literals, binds))
        return failed;
    QString columnList;
    QString valueList;
    // Both lists are built in one loop, so each value stands at the position of its column.
    for (const auto &[column, literal] : literals) {
        TvynFunkcje::Joiner(columnList, column, kComma);
        TvynFunkcje::Joiner(valueList, literal, kComma);
    }
    // A refusal by the server leaves `field` at the last column checked.
    return execute(QStringLiteral("INSERT INTO ") + getName() + QStringLiteral(" ( ") + columnList
                       + QStringLiteral(" ) VALUES ( ") + valueList + QStringLiteral(" )"),
                   t, binds);
}

// Must be asked for the same back-end that execute will use, or the placeholders would not fit the
// way the statement is sent.
bool TvynTable::bindsValues(TvynDbTech *given) const
{
    const TvynDbTech *t = tech(given);
    return t && t->BindsValues();
}

// The text is appended directly after the table name or the assignments, so it must bring its own
// leading space and WHERE. AllRows becomes an empty clause, while an empty or blank text is
// refused.
bool TvynTable::whereGiven(const QString &where, QString &clause) const
{
    clause = where == AllRows ? QString() : where;
    if (where == AllRows || !where.trimmed().isEmpty())
        return true;
    qWarning().noquote() << "[TvynTable]" << getName() << "refused to change every row: no where clause";
    return false;
}

// where chooses the rows; pkValue serves only the unique check and does not narrow the update.
int TvynTable::Update(TvynRecord *values, QString &field, const QString &where, const QString &pkValue,
                      bool checkUnique, bool checkRequired, TvynDbTech *t)
{
    QString clause;
    if (!whereGiven(where, clause))
        return -1;
    std::vector<std::pair<QString, QString>> literals;
    QVariantList bound;
    QVariantList *binds = bindsValues(t) ? &bound : nullptr;
    if (const int failed = render(*values, field, pkValue, checkUnique, checkRequired, t, literals, binds))
        return failed;
    if (literals.empty())
        return 1;   // nothing to change: the rows stay as they are
    QString assignments;
    for (const auto &[column, literal] : literals)
        TvynFunkcje::Joiner(assignments, column + u'=' + literal, kComma);
    return execute(QStringLiteral("UPDATE ") + getName() + QStringLiteral(" SET ") + assignments + clause, t, binds);
}

// The empty key is never read, because the unique check is off.
int TvynTable::UpdateWhere(TvynRecord *values, QString &field, const QString &where, bool checkRequired, TvynDbTech *t)
{
    return Update(values, field, where, QString(), false, checkRequired, t);
}

int TvynTable::UpdatePk(TvynRecord *values, QString &field, const QString &pkValue, bool checkUnique,
                        bool checkRequired, TvynDbTech *t)
{
    if (pkValue.isEmpty())
        return odpowiedz::kBrakKlucza;
    const QString where = pkWhere(pkValue);
    // Looked up first because an update that matches no row still runs without an error, which
    // would hide the missing record.
    if (!RecExists(where, t))
        return odpowiedz::kBrakRekordu;
    return Update(values, field, where, pkValue, checkUnique, checkRequired, t);
}

int TvynTable::DeleteWhere(const QString &where, TvynDbTech *t)
{
    QString clause;
    if (!whereGiven(where, clause))
        return -1;
    return execute(QStringLiteral("DELETE FROM ") + getName() + clause, t);
}

int TvynTable::DeletePk(const QString &pkValue, TvynDbTech *t)
{
    if (pkValue.isEmpty())
        return odpowiedz::kBrakKlucza;
    const QString where = pkWhere(pkValue);
    if (!RecExists(where, t))
        return odpowiedz::kBrakRekordu;
    return DeleteWhere(where, t);
}

int TvynTable::execute(const QString &sql, TvynDbTech *given, const QVariantList *values)
{
    // Stored before anything can fail, so LastSql shows the statement even when its transaction
    // did not start.
    LastSql = sql;
    TvynDbTech *t = tech(given);
    // Read once, so that the start and the end of the transaction follow the same setting. When it
    // is off, commit and rollback stay with the caller.
    const bool own = t->AutoTransactions;
    // A back-end reports its failures as -1; whatever it throws instead ends the statement's own
    // transaction here, so no exception leaves the table and no transaction stays open.
    try {
        if (own && t->StartTrans() < 0)
            return -1;
        const int result = values ? t->ModSqlBound(LastSql, *values) : t->ModSql(LastSql);
        // The back-end's answer is returned only once the commit has succeeded; a failed commit
        // turns it into -1.
        if (own && t->CommitTrans() < 0) {
            t->RollbackTrans();
            return -1;
        }
        return result;
    } catch (...) {
        qWarning().noquote() << "[TvynTable]" << getName()
                             << "the back-end failed with an exception:" << vyn::fb::textForLog(LastSql);
    }
    // Also reached when StartTrans or CommitTrans threw. The second try is needed because an
    // exception from the rollback would otherwise leave this method.
    if (own) {
        try {
            t->RollbackTrans();
        } catch (...) {
            qWarning().noquote() << "[TvynTable]" << getName() << "the rollback failed with an exception";
        }
    }
    return -1;
}
