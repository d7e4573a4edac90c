// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The planning windows' tests: the user holding the production orders' and the sale prices' rights,
// warehouse 1 the user's, a host widget of the lists, and no message a case does not record itself.

#include "MessageRecorder.h"
#include "ZlecenieTestSupport.h"
#include "uAppData.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace mfg_test {

class TestPlanowania : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        prawa(QStringLiteral("UPR_PRD_ZPR,UPR_SPR_CSP_IMD,UPR_PRD_ZPR_PLN"));
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
        host.resize(1100, 600);
    }
    void TearDown() override { EXPECT_EQ(nieoczekiwane.count(), 0) << nieoczekiwane.texts().join(u'\n').toStdString(); }
    MessageRecorder nieoczekiwane;   // any message a case does not record itself
    QWidget host;
};

}   // namespace mfg_test
