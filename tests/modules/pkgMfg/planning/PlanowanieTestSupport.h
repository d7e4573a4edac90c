// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The planning windows' tests: the user holding the production orders' and the sale prices' rights,
// warehouse 1 the user's, a host widget of the lists, the product logic standing in, and no message a
// case does not record itself.

#include "AppIFZastepca.h"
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
    MessageRecorder nieoczekiwane{MessageRecorder::Expecting};   // any message a case does not record itself
    QWidget host;
    // The product logic (another plug-in's) stands in: the demand list's edit button edits products.
    LogikaZapis produkty{IDX("MI_PRD"), std::initializer_list<int>{}};
    Zastepca<decltype(AppIF->Logs), TLog *> prd{AppIF->Logs, IDX("MI_PRD"), &produkty};
};

}   // namespace mfg_test
