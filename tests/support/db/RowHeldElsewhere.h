// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A real refusal of the program's change to rows: another workstation (an attachment of its own)
// holds them in a transaction it has not committed, as while its user edits them. The program's
// transactions wait for no lock meanwhile, so its change meets the conflict at once instead of
// after the lock timeout. The destructor lets the rows go and restores the wait.

#include "FbAttachment.h"
#include "FbTransaction.h"
#include "TestDatabase.h"

#include <QString>
#include <gtest/gtest.h>

#include <utility>

namespace vyn::test {

class RowHeldElsewhere
{
public:
    // Rows of `table` matching `where` (the test's own literal condition), locked for update.
    RowHeldElsewhere(const QString &table, const QString &where)
        : RowHeldElsewhere(TestDatabase::instance().openAttachment(), table, where)
    {}
    // The same in another database of the program (the binaries database): `db` an attachment of
    // its own to it, not the one the program writes through.
    RowHeldElsewhere(fb::FbAttachment db, const QString &table, const QString &where)
        : db_(std::move(db)),
          tr_(db_),
          wait_(fb::defaultLockTimeout())
    {
        // Each matching row locked as it is fetched, as an edit holds it, without firing triggers.
        const QVariant held =
            db_.selectValue(tr_,
                            QStringLiteral("EXECUTE BLOCK RETURNS (N INTEGER) AS DECLARE X INTEGER; BEGIN N = 0; "
                                           "FOR SELECT 1 FROM %1 WHERE %2 WITH LOCK INTO :X DO N = N + 1; SUSPEND; END")
                                .arg(fb::quoteIdentifier(table), where));
        EXPECT_GT(held.toInt(), 0) << "no row of " << table.toStdString()
                                   << " held: " << db_.lastError().toString().toStdString();
        fb::setDefaultLockTimeout(0);
    }
    ~RowHeldElsewhere()
    {
        fb::setDefaultLockTimeout(wait_);
        tr_.rollback();
    }
    RowHeldElsewhere(const RowHeldElsewhere &) = delete;
    RowHeldElsewhere &operator=(const RowHeldElsewhere &) = delete;

private:
    fb::FbAttachment db_;
    fb::FbTransaction tr_;
    int wait_;
};

}   // namespace vyn::test
