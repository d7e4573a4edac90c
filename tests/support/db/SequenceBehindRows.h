// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real refusal of the program's next insert into a table: its key sequence set back so that the
// next value is a key a row already holds, as a restore that left a sequence behind its table
// does. The table's own primary key refuses the row; no trigger or procedure of the test's stands
// in. The destructor moves the sequence back to where it was, past every row.

#include "FbAttachment.h"
#include "FbTransaction.h"
#include "TestDatabase.h"

#include <QString>
#include <QVariant>
#include <gtest/gtest.h>

#include <functional>

namespace vyn::test {

class SequenceBehindRows
{
public:
    // The first value of a query, committed, on the database the program works on.
    using Query = std::function<QVariant(const QString &sql)>;

    // The table needs a row with a key above 0; `key` names its key column. On the test database,
    // or through `query` on another (a day's database).
    SequenceBehindRows(const QString &sequence, const QString &table, const QString &key = QStringLiteral("ID"),
                       Query query = testDatabase())
        : sequence_(fb::quoteIdentifier(sequence)),
          query_(std::move(query))
    {
        const qint64 held =
            query_(QStringLiteral("SELECT MAX(%1) FROM %2").arg(fb::quoteIdentifier(key), fb::quoteIdentifier(table)))
                .toLongLong();
        saved_ = step(0);
        EXPECT_GT(held, 0) << table.toStdString() << " holds no row to collide with";
        step(held - saved_ - 1);
    }
    ~SequenceBehindRows() { step(saved_ - step(0)); }
    SequenceBehindRows(const SequenceBehindRows &) = delete;
    SequenceBehindRows &operator=(const SequenceBehindRows &) = delete;

private:
    static Query testDatabase()
    {
        return [](const QString &sql) {
            fb::FbAttachment db = TestDatabase::instance().attachment();
            fb::FbTransaction tr(db);
            const QVariant value = db.selectValue(tr, sql);
            EXPECT_TRUE(tr.commit());
            return value;
        };
    }
    // The sequence moved by `by`; its value after.
    qint64 step(qint64 by) const
    {
        return query_(QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(sequence_).arg(by)).toLongLong();
    }

    QString sequence_;
    Query query_;
    qint64 saved_ = 0;
};

}   // namespace vyn::test
