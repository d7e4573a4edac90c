// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One workstation of the finance tests: its own attachment and a writing transaction that never
// waits for a lock (a wait shows as a refusal), so tests interleaving several of them on one thread
// depend on no timing.

#include "FbAttachment.h"
#include "FbError.h"
#include "FbTransaction.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

struct FinanceDesk
{
    vyn::fb::FbAttachment db = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction tr{db};

    FinanceDesk()
    {
        tr.setLockTimeout(0);
        tr.start();
    }
    bool run(const QString &sql) { return db.execute(tr, sql); }
    QString value(const QString &sql) { return db.selectValue(tr, sql).toString(); }
    void commit()
    {
        EXPECT_TRUE(tr.commit());
        tr.start();
    }
    void rollback()
    {
        EXPECT_TRUE(tr.rollback());
        tr.start();
    }
    // The last refused statement met a row another transaction holds.
    bool lockRefused() const
    {
        const vyn::fb::FbErrorKind k = db.lastError().kind;
        return k == vyn::fb::FbErrorKind::LockConflict || k == vyn::fb::FbErrorKind::UpdateConflict;
    }
};
