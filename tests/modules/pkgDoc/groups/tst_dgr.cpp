// SPDX-License-Identifier: GPL-3.0-or-later
// The logic of document groups and parties on their built-in rows: keys from their generators,
// saving without checks of their own.

#include "DocTestSupport.h"
#include "uLogDgr.h"
#include "uLogDpd.h"

using namespace doc_test;

namespace {

TEST_F(Dokumenty, GrupyIPodmiotyKluczeZGeneratorow)
{
    TLog *dgr = AppIF->Logs.Val(IDX("MI_DGR"));
    TLog *dpd = AppIF->Logs.Val(IDX("MI_DPD"));
    ASSERT_NE(dynamic_cast<LogDgr *>(dgr), nullptr);
    ASSERT_NE(dynamic_cast<LogDpd *>(dpd), nullptr);
    EXPECT_EQ(dgr->Tabela(), AppIF->Tables.Val(IDX("MI_DGR")));
    EXPECT_EQ(dpd->Tabela(), AppIF->Tables.Val(IDX("MI_DPD")));
    const struct
    {
        TLog *log;
        const char *generator;
    } przypadki[] = {{dgr, "G_DGR_ID"}, {dpd, "G_DPD_ID"}};
    for (const auto &p : przypadki) {
        const int przed =
            wartosc(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(QLatin1String(p.generator))).toInt();
        EXPECT_EQ(p.log->NewPKValue().toInt(), przed + 1) << p.generator;
    }
}

TEST_F(Dokumenty, GrupaZapisujeEtykietyBezWlasnychSprawdzen)
{
    TLog *dgr = AppIF->Logs.Val(IDX("MI_DGR"));
    ASSERT_NE(dgr, nullptr);
    TAppMapa w{{"PODMIOT_NAZWA2", "Płatnik"}, {"UWAGI", "dwie strony"}};
    QString pole;
    EXPECT_EQ(dgr->Zapisz(true, QStringLiteral("4"), pole, &w, true, true), 4) << komunikaty.lastText().toStdString();
    EXPECT_EQ(wartosc(QStringLiteral("SELECT PODMIOT_NAZWA2 FROM DOKUMENTY_GRUPY WHERE ID = 4")).toString(),
              QStringLiteral("Płatnik"));
    EXPECT_EQ(komunikaty.count(), 0);
}

} // namespace
