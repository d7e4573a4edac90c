// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the tests that write through the dictionary records: the record of a name, its
// field map's keys, the kinds of record under an identifier, generator keys, inserts with the
// table layer's checks and procedure runs, all in one DictionarySession.

#include "DictionaryBuild.h"
#include "DictionarySession.h"
#include "uvynDbEngine.h"
#include "uvynTable.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sysdict {

inline const vyn::dict::Record &record(const char *name)
{
    const vyn::dict::Record *r = findRecord(QLatin1String(name));
    if (!r)
        qFatal("no dictionary record %s", name);
    return *r;
}

// The column of that name in the record; null when it has none.
inline const vyn::dict::Column *columnOf(const char *recordName, const char *name)
{
    for (const vyn::dict::Column &c : record(recordName).columns)
        if (QLatin1String(c.name) == QLatin1String(name))
            return &c;
    return nullptr;
}

inline QStringList keysOf(const char *name)
{
    QStringList keys;
    for (const auto &[column, description] : vyn::dict::fieldMap(record(name).columns))
        keys << column;
    return keys;
}

// The kinds of record that stand under an identifier, sorted: "P" procedure, "T" table, "V" view.
inline QString kindsUnder(const char *identifier)
{
    using vyn::dict::RecordKind;
    QString kinds;
    for (std::span<const vyn::dict::Record> file : vyn::dict::allRecords())
        for (const vyn::dict::Record &r : file)
            if (QLatin1String(r.identifier.text) == QLatin1String(identifier))
                kinds += r.kind == RecordKind::Table ? QLatin1Char('T')
                    : r.kind == RecordKind::View     ? QLatin1Char('V')
                                                     : QLatin1Char('P');
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

inline QString key(DictionarySession &s, const char *generator)
{
    return s.value(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)));
}

// An insert through the table record with both checks on; the refused column lands in *field.
inline int insert(DictionarySession &s, const char *table, TvynRecord values, QString *field = nullptr)
{
    QString refused;
    const int result = s.table(QLatin1String(table)).Insert(&values, refused, true, true);
    if (field)
        *field = refused;
    return result;
}

// A column given empty: an empty text, or the engine's null marker for numbers and moments (as the
// edit forms give an empty number or date).
inline QString emptyValue(DictionarySession &s, const char *table, const char *column)
{
    for (const vyn::dict::Column &c : record(table).columns)
        if (QLatin1String(c.name) == QLatin1String(column) && c.type != vyn::dict::tText)
            return s.table(QLatin1String(table)).getDbE()->NullValue;
    return QString();
}

// An insert with both checks that must give result (a refusal naming refusedField) and add a row
// only on success, showing no message.
inline void expectInsert(DictionarySession &s, const char *table, TvynRecord values, int result,
                         const char *refusedField)
{
    const QString count = QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table));
    const int before = s.value(count).toInt();
    QString field;
    EXPECT_EQ(insert(s, table, std::move(values), &field), result);
    if (result < 0) {
        EXPECT_EQ(field, QLatin1String(refusedField));
    }
    EXPECT_EQ(s.value(count).toInt(), before + (result > 0 ? 1 : 0));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

// One insert of a table of cases: the values get a key from the generator; a refusal names the
// column and, when given, the caption its message shows.
struct InsertCase
{
    const char *name;
    const char *table;
    const char *generator;
    TvynRecord values;
    int expected;                    // 1: accepted
    const char *field;               // the refused column
    const char *caption = nullptr;   // its caption, when the case checks it
};

inline void expectInserts(DictionarySession &s, std::initializer_list<InsertCase> cases)
{
    for (const InsertCase &c : cases) {
        SCOPED_TRACE(c.name);
        TvynRecord values = c.values;
        values[QStringLiteral("ID")] = key(s, c.generator);
        expectInsert(s, c.table, values, c.expected, c.field);
        if (c.expected < 0 && c.caption) {
            EXPECT_EQ(s.table(QLatin1String(c.table)).getDescription(QLatin1String(c.field)),
                      QString::fromUtf8(c.caption));
        }
    }
}

// Each record keyed by ID with that many columns.
inline void expectColumnCounts(std::initializer_list<std::pair<const char *, int>> counts)
{
    for (const auto &[name, count] : counts) {
        SCOPED_TRACE(name);
        EXPECT_STREQ(record(name).key, "ID");
        EXPECT_EQ(int(record(name).columns.size()), count);
    }
}

// Each procedure record's parameters in its order (names joined by spaces), under its SPI_ identifier.
inline void expectParameters(std::initializer_list<std::pair<const char *, const char *>> procedures)
{
    for (const auto &[name, expected] : procedures) {
        QStringList names;
        for (const auto &p : record(name).params)
            names << QLatin1String(p.name);
        EXPECT_EQ(names.join(u' '), QLatin1String(expected)) << name;
        EXPECT_EQ(QLatin1String(record(name).identifier.text), QStringLiteral("SPI_") + QLatin1String(name));
    }
}

// A product written directly, with the built-in defaults; its key.
inline QString product(DictionarySession &s, const QString &code, const QString &extra = QString(),
                       const QString &extraValues = QString())
{
    const QString id = key(s, "G_PRD_ID");
    EXPECT_TRUE(
        s.run(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD%1) VALUES (%2, '%3'%4)").arg(extra, id, code, extraValues)))
        << code.toStdString();
    return id;
}

// Runs the procedure through its record; its PO_WYNIK.
inline QString run(DictionarySession &s, const char *procedure, TvynRecord in, TvynRecord *out = nullptr)
{
    TvynRecord local;
    TvynRecord &o = out ? *out : local;
    s.execute(QLatin1String(procedure), std::move(in), &o);
    return o[QStringLiteral("PO_WYNIK")];
}

}   // namespace sysdict
