// SPDX-License-Identifier: GPL-3.0-or-later
#include "SchemaCheck.h"

#include "FbStatement.h"
#include "FbTransaction.h"
#include "MarkdownTable.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace sysdict {

namespace {

using vyn::dict::BackEnd;
using vyn::dict::Record;
using vyn::dict::RecordKind;
using vyn::fb::FbAttachment;
using vyn::fb::FbColumn;
using vyn::fb::FbObjectKind;
using vyn::fb::FbParamDirection;
using vyn::fb::FbStatement;
using vyn::fb::FbTransaction;
using vyn::rtl::FieldType;

// ---- db/PENDING.md -------------------------------------------------------------------------------

using markdown::tableBelow;

// ---- metadata ------------------------------------------------------------------------------------

QString kindName(RecordKind kind)
{
    // These words also have to match the kind written for a pending object in the notes, since
    // checkRecord compares the two as text.
    switch (kind) {
    case RecordKind::Table: return QStringLiteral("table");
    case RecordKind::View: return QStringLiteral("view");
    case RecordKind::Procedure: return QStringLiteral("procedure");
    }
    return {};
}

// Tells whether a database type may stand under a record's type code. Several database types share
// one code: SmallInt, Integer and LargeInt all fit tInt, while Decimal fits tNum and not tInt.
// Memo is the one type that fits two codes, text and blob. A type not listed fits none, so its
// column is reported unless the notes carry a type deviation for it.
bool typeFits(FieldType type, int code)
{
    switch (type) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::LargeInt: return code == vyn::dict::tInt;
    case FieldType::Float:
    case FieldType::Decimal: return code == vyn::dict::tNum;
    case FieldType::String: return code == vyn::dict::tText;
    case FieldType::Memo: return code == vyn::dict::tText || code == vyn::dict::tBlob;
    case FieldType::Blob: return code == vyn::dict::tBlob;
    case FieldType::Date: return code == vyn::dict::tDate;
    case FieldType::Time: return code == vyn::dict::tTime;
    case FieldType::DateTime: return code == vyn::dict::tStamp;
    default: return false;
    }
}

QString names(const QStringList &list)
{
    return list.join(QStringLiteral(", "));
}

// One database with the read-only transaction the check reads its metadata in.
struct Database
{
    FbAttachment attachment;
    FbTransaction transaction;
    QString label;

    // The transaction opens with the object and lasts until its destructor, so all metadata of one
    // database is read within a single transaction.
    Database(const FbAttachment &a, const QString &name)
        : attachment(a),
          transaction(a, vyn::fb::FbTransactionMode::ReadOnly),
          label(name)
    {}
    ~Database() { transaction.rollback(); }

    // The first column of every row of a query with one text parameter, trimmed.
    QStringList list(const char *sql, const QString &param)
    {
        // A query that cannot be prepared, bound or run gives an empty list, the same as one
        // without rows. Trimming is needed because Firebird keeps the names in its system tables
        // padded with blanks, which would never equal a record's name.
        QStringList result;
        FbStatement st(attachment);
        if (st.prepare(transaction, QLatin1String(sql)) && st.bind(0, param) && st.execute(transaction))
            while (st.fetch())
                result << st.text(0).trimmed();
        return result;
    }

    // Gives no kind when the name is none of the three. A function, collation or domain of that
    // name counts as absent here; holdsAnything is the wider question.
    std::optional<RecordKind> kindOf(const QString &name)
    {
        if (attachment.exists(transaction, FbObjectKind::Table, name))
            return RecordKind::Table;
        if (attachment.exists(transaction, FbObjectKind::View, name))
            return RecordKind::View;
        if (attachment.exists(transaction, FbObjectKind::Procedure, name))
            return RecordKind::Procedure;
        return std::nullopt;
    }

    // Serves the notes on extra objects, which may also be functions, collations or domains. The
    // name is bound five times, once for each part of the union, and one row from any of them is
    // enough. Domains marked as system ones are left out.
    bool holdsAnything(const QString &name)
    {
        return attachment
            .selectValue(transaction,
                         QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ? "
                                        "UNION ALL SELECT 1 FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = ? "
                                        "UNION ALL SELECT 1 FROM RDB$FUNCTIONS WHERE RDB$FUNCTION_NAME = ? "
                                        "UNION ALL SELECT 1 FROM RDB$COLLATIONS WHERE RDB$COLLATION_NAME = ? "
                                        "UNION ALL SELECT 1 FROM RDB$FIELDS WHERE RDB$FIELD_NAME = ? "
                                        "AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0"),
                         {name, name, name, name, name})
            .isValid();
    }

    // The columns come in key order; a composite key gives several names, and a table without a
    // primary key gives an empty list.
    QStringList primaryKey(const QString &table)
    {
        return list("SELECT s.RDB$FIELD_NAME FROM RDB$RELATION_CONSTRAINTS c "
                    "JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = c.RDB$INDEX_NAME "
                    "WHERE c.RDB$RELATION_NAME = ? AND c.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
                    "ORDER BY s.RDB$FIELD_POSITION",
                    table);
    }

    // Columns that alone make up an active unique index (primary key, unique constraint or index), and
    // those unique over their non-empty values (an expression index of NULLIF(<column>, '')).
    QSet<QString> uniqueColumns(const QString &table)
    {
        // An index over two or more columns is left out, because each of its columns alone may
        // still repeat. An inactive index is left out because the database does not enforce it.
        QStringList columns =
            list("SELECT s.RDB$FIELD_NAME FROM RDB$INDICES i "
                 "JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
                 "WHERE i.RDB$RELATION_NAME = ? AND i.RDB$UNIQUE_FLAG = 1 AND i.RDB$SEGMENT_COUNT = 1 "
                 "AND COALESCE(i.RDB$INDEX_INACTIVE, 0) = 0",
                 table);
        // Takes NULLIF over one plain column, with or without outer parentheses. An expression
        // with more around it, such as UPPER(NULLIF(...)), does not match and adds no column. Case
        // is ignored here, so the captured name is put in upper case before it joins the others.
        static const QRegularExpression nonEmpty(
            QStringLiteral(R"(^\(?\s*NULLIF\s*\(\s*([A-Z0-9_$]+)\s*,\s*''\s*\)\s*\)?$)"),
            QRegularExpression::CaseInsensitiveOption);
        for (const QString &expression :
             list("SELECT i.RDB$EXPRESSION_SOURCE FROM RDB$INDICES i WHERE i.RDB$RELATION_NAME = ? "
                  "AND i.RDB$UNIQUE_FLAG = 1 AND i.RDB$EXPRESSION_SOURCE IS NOT NULL "
                  "AND COALESCE(i.RDB$INDEX_INACTIVE, 0) = 0",
                  table))
            if (const QRegularExpressionMatch m = nonEmpty.match(expression); m.hasMatch())
                columns << m.captured(1).toUpper();
        return QSet<QString>(columns.begin(), columns.end());
    }

    // The package condition keeps a packaged procedure of the same name from answering for the
    // standalone one. A default counts whether its source text or its stored value is present.
    bool parameterHasDefault(const QString &procedure, const QString &parameter)
    {
        return attachment
            .selectValue(transaction,
                         QStringLiteral("SELECT 1 FROM RDB$PROCEDURE_PARAMETERS WHERE RDB$PROCEDURE_NAME = ? "
                                        "AND RDB$PARAMETER_NAME = ? AND RDB$PACKAGE_NAME IS NULL "
                                        "AND (RDB$DEFAULT_SOURCE IS NOT NULL OR RDB$DEFAULT_VALUE IS NOT NULL)"),
                         {procedure, parameter})
            .isValid();
    }
};

// ---- the check -----------------------------------------------------------------------------------

class Checker
{
public:
    // The notes are kept by reference and must outlive the checker. Each Database starts its own
    // read-only transaction here.
    Checker(const SchemaNotes &notes, const FbAttachment &main, const FbAttachment &binaries)
        : m_notes(notes),
          m_main(main, QStringLiteral("main")),
          m_binaries(binaries, QStringLiteral("binaries"))
    {}

    void checkRecord(const Record &r);
    void checkNotes(const RecordFiles &records);

    // One text for each mismatch, as "object: what", in the order the checks meet them. Checking
    // goes on after a finding, so one run gathers them all.
    QStringList findings;

private:
    void report(const QString &object, const QString &what) { findings << object + QStringLiteral(": ") + what; }
    Database &database(const Record &r) { return r.backEnd == BackEnd::Binaries ? m_binaries : m_main; }
    const PendingObject *pending(const QString &name) const;
    QList<Deviation> deviations(const QString &object, const QString &kind) const;
    const Deviation *deviation(const QString &object, const QString &column, const QString &kind) const;

    void checkColumns(const Record &r, Database &db);
    void checkColumn(const Record &r, const vyn::dict::Column &c, const FbColumn &actual, bool table,
                     const QSet<QString> &unique);
    void checkKey(const Record &r, Database &db);
    void checkParams(const Record &r, Database &db);
    void checkTypeNote(const QString &object, const QString &column, const FbColumn &actual);

    const SchemaNotes &m_notes;
    Database m_main;
    Database m_binaries;
};

const PendingObject *Checker::pending(const QString &name) const
{
    for (const PendingObject &p : m_notes.pending)
        if (p.name == name)
            return &p;
    return nullptr;
}

// Gives every note of one kind for an object, so the caller can look for notes whose column or
// parameter is gone. The lookup below goes the other way: it starts from a column and asks whether
// a note excuses it.
QList<Deviation> Checker::deviations(const QString &object, const QString &kind) const
{
    QList<Deviation> result;
    for (const Deviation &d : m_notes.deviations)
        if (d.object == object && d.kind == kind)
            result << d;
    return result;
}

// Object, column and kind must all match exactly. Callers mostly use the result as a yes or no;
// checkTypeNote also reads the detail.
const Deviation *Checker::deviation(const QString &object, const QString &column, const QString &kind) const
{
    for (const Deviation &d : m_notes.deviations)
        if (d.object == object && d.column == column && d.kind == kind)
            return &d;
    return nullptr;
}

// Goes from the coarse to the fine and stops at the first stage that settles the record: pending,
// missing, wrong kind, then the contents. A missing table thus gives one finding and not one more
// for each of its columns.
void Checker::checkRecord(const Record &r)
{
    const QString name = QString::fromLatin1(r.name);
    Database &db = database(r);
    const std::optional<RecordKind> actual = db.kindOf(name);
    // The pending list is asked first, since an object on it is expected to be absent. Once the
    // object exists, even in the right form, the entry itself becomes the finding, and the
    // contents are compared only after it is removed from the list.
    if (const PendingObject *p = pending(name)) {
        if (actual)
            report(name, QStringLiteral("exists now: remove it from the pending list"));
        else if (p->kind != kindName(r.kind))
            report(name, QStringLiteral("pending as a %1, the record is a %2").arg(p->kind, kindName(r.kind)));
        return;
    }
    if (!actual) {
        report(name, QStringLiteral("missing from the %1 database").arg(db.label));
        return;
    }
    if (*actual != r.kind) {
        report(name,
               QStringLiteral("is a %1 in the database, a %2 in the record").arg(kindName(*actual), kindName(r.kind)));
        return;
    }
    if (r.kind == RecordKind::Procedure) {
        checkParams(r, db);
        return;
    }
    checkColumns(r, db);
    if (r.kind == RecordKind::Table)
        checkKey(r, db);
}

// Walks the record's columns against the database, then the database's columns against the record,
// then the notes. The first walk finds missing columns, the second finds extra ones, and the order
// is compared over the columns both sides have.
void Checker::checkColumns(const Record &r, Database &db)
{
    const QString name = QString::fromLatin1(r.name);
    const bool table = r.kind == RecordKind::Table;
    const QList<FbColumn> actual = db.attachment.relationColumns(db.transaction, name);
    const QSet<QString> unique = table ? db.uniqueColumns(name) : QSet<QString>();
    // Maps a column name to its place in actual, used both to fetch the column and to judge where
    // it stands.
    QHash<QString, int> position;
    for (int i = 0; i < actual.size(); ++i)
        position.insert(actual[i].name, i);

    QStringList recordOrder;
    QStringList databaseOrder;
    // The furthest database position of a column the record has; a noted extra column must stand
    // after it. With record A, B and database A, X, B, last becomes 2 and X at 1 is reported. With
    // A, B, X, last is 1 and X at 2 passes.
    int last = -1;
    for (const vyn::dict::Column &c : r.columns) {
        const QString column = QString::fromLatin1(c.name);
        const int at = position.value(column, -1);
        if (at < 0) {
            report(name, QStringLiteral("column %1 is missing from the database").arg(column));
            continue;
        }
        recordOrder << column;
        last = std::max(last, at);
        checkColumn(r, c, actual[at], table, unique);
    }
    // Only shared columns enter databaseOrder, so a missing or extra column does not cause a false
    // finding about order. With record A, B, C and database A, C, X, B, the lists compared are A,
    // B, C and A, C, B.
    for (const FbColumn &a : actual) {
        if (recordOrder.contains(a.name))
            databaseOrder << a.name;
        else if (!deviation(name, a.name, QStringLiteral("extra-column")))
            report(name, QStringLiteral("column %1 is not in the record").arg(a.name));
        else if (position.value(a.name) < last)
            report(name, QStringLiteral("extra column %1 stands before the record's columns").arg(a.name));
    }
    if (recordOrder != databaseOrder)
        report(name,
               QStringLiteral("columns in another order: database (%1), record (%2)")
                   .arg(names(databaseOrder), names(recordOrder)));
    // A note whose column is gone would otherwise stay unnoticed, as the loops above meet only
    // columns that exist.
    for (const Deviation &d : deviations(name, QStringLiteral("extra-column")))
        if (!position.contains(d.column))
            report(name, QStringLiteral("extra column %1 of the notes does not exist").arg(d.column));
}

// Compares type, NOT NULL and uniqueness of a column found on both sides. Required and nullable
// are opposites, so equal flags are the mismatch: a required column that is nullable needs a
// "nullable" note, while a column not required but NOT NULL is reported whatever the notes say.
void Checker::checkColumn(const Record &r, const vyn::dict::Column &c, const FbColumn &actual, bool table,
                          const QSet<QString> &unique)
{
    const QString name = QString::fromLatin1(r.name);
    const QString column = actual.name;
    if (!typeFits(actual.type, c.type) && !deviation(name, column, QStringLiteral("type")))
        report(name,
               QStringLiteral("column %1 is %2 in the database, type code %3 in the record")
                   .arg(column, actual.typeName)
                   .arg(int(c.type)));
    // Runs even when the type fits, so a note left behind after the column's type changed is found
    // too.
    checkTypeNote(name, column, actual);
    if (!table)
        return;   // view columns carry no NOT NULL and no unique index
    // A noted nullable column is required by the record layer only (rows written past it may leave it empty).
    if (c.required == actual.nullable && !(actual.nullable && deviation(name, column, QStringLiteral("nullable"))))
        report(name,
               QStringLiteral("column %1 is %2 in the database, %3 in the record")
                   .arg(column, actual.nullable ? QStringLiteral("nullable") : QStringLiteral("NOT NULL"),
                        c.required ? QStringLiteral("required") : QStringLiteral("not required")));
    // A noted unique column is unique in the database only (a guard the record layer does not check).
    const bool noted = deviation(name, column, QStringLiteral("unique"));
    // With a "unique" note just one combination passes: unique in the database and not in the
    // record. If the record becomes unique as well, or the index goes, the note no longer holds
    // and is reported.
    if (noted && (c.unique || !unique.contains(column)))
        report(
            name,
            QStringLiteral("column %1: the notes give a unique deviation, it is %2 in the database, %3 in the record")
                .arg(column, unique.contains(column) ? QStringLiteral("unique") : QStringLiteral("not unique"),
                     c.unique ? QStringLiteral("unique") : QStringLiteral("not unique")));
    // A noted record-unique column is unique to the record layer only (the logic checks it, rows may repeat it).
    else if (!noted && c.unique != unique.contains(column)
             && !(c.unique && deviation(name, column, QStringLiteral("record-unique"))))
        report(name,
               QStringLiteral("column %1 is %2 in the database, %3 in the record")
                   .arg(column, unique.contains(column) ? QStringLiteral("unique") : QStringLiteral("not unique"),
                        c.unique ? QStringLiteral("unique") : QStringLiteral("not unique")));
}

// A type deviation of the notes must describe the type the database really has.
void Checker::checkTypeNote(const QString &object, const QString &column, const FbColumn &actual)
{
    // Only the beginning is compared, so the detail may go on with an explanation. For a column of
    // type DATE, "DATE, kept as text" passes and "TIMESTAMP" is reported. A column without a type
    // note passes silently.
    if (const Deviation *d = deviation(object, column, QStringLiteral("type")))
        if (!d->detail.startsWith(actual.typeName))
            report(object,
                   QStringLiteral("column %1 is %2, the notes say \"%3\"").arg(column, actual.typeName, d->detail));
}

// Without a note the primary key must be exactly the record's key column. With one it must be
// composite and contain that column. For the key ID, (ID) passes without a note, (ID, NR) needs
// one, and (ID) under a note is reported because the note no longer holds.
void Checker::checkKey(const Record &r, Database &db)
{
    const QString name = QString::fromLatin1(r.name);
    const QString key = QString::fromLatin1(r.key);
    const QStringList pk = db.primaryKey(name);
    const bool noted = deviation(name, key, QStringLiteral("key"));
    if (!noted && pk != QStringList{key})
        report(name, QStringLiteral("primary key (%1) in the database, %2 in the record").arg(names(pk), key));
    if (noted && (pk.size() < 2 || !pk.contains(key)))
        report(name, QStringLiteral("the notes give a key deviation, the primary key is (%1)").arg(names(pk)));
}

void Checker::checkParams(const Record &r, Database &db)
{
    const QString name = QString::fromLatin1(r.name);
    const QList<vyn::fb::FbProcedureParameter> actual = db.attachment.procedureParameters(db.transaction, name);
    // The pointers lead into actual, which is const and lives to the end of the method, so they
    // stay valid.
    QHash<QString, const vyn::fb::FbProcedureParameter *> byName;
    for (const vyn::fb::FbProcedureParameter &p : actual)
        byName.insert(p.column.name, &p);

    // Index 0 holds inputs and index 1 outputs, the same numbers the record's direction uses.
    QStringList recordOrder[2];
    // Holds every parameter the record names, also one already reported for its direction. The
    // second loop uses it to avoid reporting that parameter again as not in the record.
    QSet<QString> described;
    for (const vyn::dict::Param &p : r.params) {
        const QString param = QString::fromLatin1(p.name);
        described.insert(param);
        const vyn::fb::FbProcedureParameter *a = byName.value(param);
        if (!a) {
            report(name, QStringLiteral("parameter %1 is missing from the database").arg(param));
            continue;
        }
        const int direction = a->direction == FbParamDirection::Input ? 0 : 1;
        // A parameter on the wrong side is left out of recordOrder, since it would only upset the
        // comparison of order on both sides.
        if (direction != p.direction) {
            report(name,
                   QStringLiteral("parameter %1 is an %2 in the database, an %3 in the record")
                       .arg(param, direction ? QStringLiteral("output") : QStringLiteral("input"),
                            p.direction ? QStringLiteral("output") : QStringLiteral("input")));
            continue;
        }
        recordOrder[direction] << param;
        // A noted type (a date where the record says a time) is checked against its note alone.
        if (!typeFits(a->column.type, p.type) && !deviation(name, param, QStringLiteral("type")))
            report(name,
                   QStringLiteral("parameter %1 is %2 in the database, type code %3 in the record")
                       .arg(param, a->column.typeName)
                       .arg(int(p.type)));
        checkTypeNote(name, param, a->column);
    }
    QStringList databaseOrder[2];
    // Sorts the database's parameters into four cases: matched ones go into the order lists, those
    // already reported above are skipped, unknown ones are reported, and noted extras must be
    // inputs with a default. For an extra parameter the note alone is therefore not enough.
    for (const vyn::fb::FbProcedureParameter &a : actual) {
        const int direction = a.direction == FbParamDirection::Input ? 0 : 1;
        if (recordOrder[direction].contains(a.column.name))
            databaseOrder[direction] << a.column.name;
        else if (described.contains(a.column.name))
            continue;
        else if (!deviation(name, a.column.name, QStringLiteral("extra-parameter")))
            report(name, QStringLiteral("parameter %1 is not in the record").arg(a.column.name));
        else if (direction != 0 || !db.parameterHasDefault(name, a.column.name))
            report(name, QStringLiteral("extra parameter %1 is not an input with a default").arg(a.column.name));
    }
    // An extra input callers bind: an input with a default, so callers that leave it out still run.
    for (const Deviation &d : deviations(name, QStringLiteral("extra-parameter")))
        if (!byName.contains(d.column))
            report(name, QStringLiteral("extra parameter %1 of the notes does not exist").arg(d.column));
    // Inputs and outputs are compared apart, so how the two are interleaved in the record does not
    // matter.
    for (int direction : {0, 1})
        if (recordOrder[direction] != databaseOrder[direction])
            report(name,
                   QStringLiteral("%1 parameters in another order: database (%2), record (%3)")
                       .arg(direction ? QStringLiteral("output") : QStringLiteral("input"),
                            names(databaseOrder[direction]), names(recordOrder[direction])));
    // A "default" note is a demand and not an excuse: the parameter must have a default in the
    // database.
    for (const Deviation &d : deviations(name, QStringLiteral("default")))
        if (!db.parameterHasDefault(name, d.column))
            report(name, QStringLiteral("parameter %1 has no default, the notes give one").arg(d.column));
}

// Entries of the notes that name nothing, or no longer hold.
void Checker::checkNotes(const RecordFiles &records)
{
    // Holds pointers into the caller's records, which outlive this call. If two records share a
    // name, the later one stands for both.
    QHash<QString, const Record *> byName;
    for (std::span<const Record> file : records)
        for (const Record &r : file)
            byName.insert(QString::fromLatin1(r.name), &r);

    for (const PendingObject &p : m_notes.pending)
        if (!byName.contains(p.name))
            report(p.name, QStringLiteral("pending, but no dictionary record has that name"));

    for (const Deviation &d : m_notes.deviations) {
        // Null when no record has that name, which is what an extra object needs and what is a
        // finding for the other kinds.
        const Record *r = byName.value(d.object);
        // An extra object is the reverse case: it must have no record, yet one of the two
        // databases must hold it. Both are asked because the note does not say which one.
        if (d.kind == QLatin1String("extra-object")) {
            if (r)
                report(d.object, QStringLiteral("noted as an extra object, but it has a dictionary record"));
            else if (!m_main.holdsAnything(d.object) && !m_binaries.holdsAnything(d.object))
                report(d.object, QStringLiteral("noted as an extra object, but neither database holds it"));
        } else if (!r) {
            report(d.object,
                   QStringLiteral("noted as a %1 deviation, but no dictionary record has that name").arg(d.kind));
        } else if (d.kind == QLatin1String("database") && r->backEnd != BackEnd::Binaries) {
            report(d.object, QStringLiteral("noted in the binaries database, but its record uses the main one"));
        }
    }
    // The opposite direction to the loop above: a record kept in the binaries database must have
    // its note. That note concerns the whole object, so it is looked up without a column. The hash
    // has no fixed order, so these findings may come in a different order from run to run.
    for (const Record *r : byName)
        if (r->backEnd == BackEnd::Binaries
            && !deviation(QString::fromLatin1(r->name), QString(), QStringLiteral("database")))
            report(QString::fromLatin1(r->name),
                   QStringLiteral("lives in the binaries database, which the notes do not say"));
}

}   // namespace

// Reads both tables before touching *notes, so when either cannot be read the caller's notes stay
// as they were. On success the earlier contents are replaced, not added to. Of a pending row only
// the first two cells, name and kind, are kept.
bool SchemaNotes::parse(const QString &markdown, SchemaNotes *notes, QString *error)
{
    const QStringList lines = markdown.split(QLatin1Char('\n'));
    QList<QStringList> pendingRows;
    QList<QStringList> deviationRows;
    if (!tableBelow(lines, QStringLiteral("Pending objects"), 3, &pendingRows, error)
        || !tableBelow(lines, QStringLiteral("Deviations from the dictionary records"), 4, &deviationRows, error))
        return false;
    notes->pending.clear();
    notes->deviations.clear();
    for (const QStringList &row : pendingRows)
        notes->pending << PendingObject{row[0], row[1]};
    for (const QStringList &row : deviationRows)
        notes->deviations << Deviation{row[0], row[1], row[2], row[3]};
    return true;
}

// Checks every record first and the notes after them, through one checker, so all findings land in
// one list. An empty list means that the databases, the records and the notes agree on everything
// compared here.
QStringList checkSchema(const RecordFiles &records, const FbAttachment &main, const FbAttachment &binaries,
                        const SchemaNotes &notes)
{
    Checker checker(notes, main, binaries);
    for (std::span<const Record> file : records)
        for (const Record &r : file)
            checker.checkRecord(r);
    checker.checkNotes(records);
    return checker.findings;
}

}   // namespace sysdict
