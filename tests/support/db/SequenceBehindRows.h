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
#include <gtest/gtest.h>

namespace vyn::test {

class SequenceBehindRows
{
public:
    // The table needs a row with a key above 0; `key` names its key column.
    SequenceBehindRows(const QString &sequence, const QString &table, const QString &key = QStringLiteral("ID"))
        : sequence_(sequence)
    {
        fb::FbAttachment db = TestDatabase::instance().attachment();
        fb::FbTransaction tr(db);
        const qint64 held =
            db.selectValue(
                  tr,
                  QStringLiteral("SELECT MAX(%1) FROM %2").arg(fb::quoteIdentifier(key), fb::quoteIdentifier(table)))
                .toLongLong();
        saved_ = db.generatorValue(tr, sequence_, 0);
        EXPECT_GT(held, 0) << table.toStdString() << " holds no row to collide with";
        db.generatorValue(tr, sequence_, held - saved_ - 1);
        EXPECT_TRUE(tr.commit());
    }
    ~SequenceBehindRows()
    {
        fb::FbAttachment db = TestDatabase::instance().attachment();
        fb::FbTransaction tr(db);
        db.generatorValue(tr, sequence_, saved_ - db.generatorValue(tr, sequence_, 0));
        tr.commit();
    }
    SequenceBehindRows(const SequenceBehindRows &) = delete;
    SequenceBehindRows &operator=(const SequenceBehindRows &) = delete;

private:
    QString sequence_;
    qint64 saved_ = 0;
};

}   // namespace vyn::test
