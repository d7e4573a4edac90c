// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the data-access tests share: the dialect, back-ends on the test database and the
// dictionary records of the test table and view.

#include "uvynDbEngine.h"
#include "uvynDbTechIBC.h"
#include "uvynTable.h"

#include "FbAttachment.h"
#include "MessageRecorder.h"
#include "TestDatabase.h"

#include <gtest/gtest.h>

class DataFixture : public ::testing::Test
{
protected:
    DataFixture();
    ~DataFixture() override;

    static TvynFieldMap goodsFields();
    // The first value of a statement, read on the second back-end.
    QString valueSeen(const QString &sql);

    vyn::fb::FbAttachment connection = TestDatabase::instance().attachment();
    TvynDbEngine engine;
    TvynDbTechIBC tech;    // the objects' own back-end
    TvynDbTechIBC other;   // a second one on the same connection
    TvynTable goods{"T_DT_TOWAR", goodsFields(), "ID", &engine, &tech};
    TvynView goodsView{"V_DT_TOWAR", goodsFields(), "ID", &engine, &tech};
    MessageRecorder messages{MessageRecorder::Expecting};
};
