// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two further attachments to the test program's database, each with a transaction that never waits
// for a lock: two workstations writing the same rows at once, in one thread.
#include "FbAttachment.h"
#include "TestDatabase.h"

struct TwoWorkstations
{
    TwoWorkstations()
    {
        first.setLockTimeout(0);
        second.setLockTimeout(0);
        first.start();
        second.start();
    }

    vyn::fb::FbAttachment one = TestDatabase::instance().openAttachment();
    vyn::fb::FbAttachment two = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction first{one};
    vyn::fb::FbTransaction second{two};
};
