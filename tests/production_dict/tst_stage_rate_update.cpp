// SPDX-License-Identifier: GPL-3.0-or-later
// The update of the rates and norms recorded on finished production stages of a period: which
// stages each criterion selects, what each flag rewrites, and the refused calls that change nothing.
#include "ProdDictSupport.h"

#include <gtest/gtest.h>

namespace {

class StageRateUpdate : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { proddict::application(); }
};

// One stage of the fixture: its item's status and finishing day, whether it is finished and when,
// and whether it names the recipe's technology stage (which has a norm).
struct Stage
{
    const char *code;
    int itemStatus;
    const char *itemFinished;   // the item's finishing day, or "NULL"
    int finished;
    const char *stageFinished;   // the stage's finishing moment, or "NULL"
    bool withNorm;
};

// The period is 2026-03-01 .. 2026-03-31.
const Stage kStages[] = {
    {"IN-IN", 4, "'2026-03-10'", 1, "'2026-03-10 08:00'", true},        // item and stage in the period
    {"OUT-IN", 4, "'2026-04-02'", 1, "'2026-03-31 23:59'", true},       // item finished later, stage on the last day
    {"OPEN-IN", 3, "NULL", 1, "'2026-03-01 00:00'", true},              // item not finished, stage on the first day
    {"IN-BEFORE", 4, "'2026-03-31'", 1, "'2026-02-28 23:59'", true},    // item in, stage finished before
    {"OPEN-OPEN", 3, "NULL", 0, "NULL", true},                          // nothing finished
    {"IN-NONORM", 4, "'2026-03-05'", 1, "'2026-03-05 12:00'", false},   // no norm for its stage
};

struct Fixture
{
    std::map<QString, QString> keys;
    QString worker;
};

Fixture stages(DictionarySession &s)
{
    Fixture f;
    f.keys = proddict::productionRows(s, QStringLiteral("ZP-STAWKI"));
    const QString &recipe = f.keys.at(QStringLiteral("@RCP"));
    const QString &top = f.keys.at(QStringLiteral("@TOP"));
    f.worker = proddict::add(s, "G_PRC_ID",
                             QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, STAWKA) VALUES (%1, 'PRC-STAWKI', 25)"));
    const QString unit = proddict::add(
        s, "G_CJM_ID",
        QStringLiteral("INSERT INTO CZAS_JM (ID, KOD, SKROT, PRZELICZNIK_LICZNIK) VALUES (%1, 'SEK', 's', 1)"));
    // The first time unit made the recipe's norm of its stage.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT COUNT(*) FROM NORMY_CZASOWE WHERE FK_RCP = %1 AND FK_TOP = %2 AND FK_CJM = %3")
                    .arg(recipe, top, unit)),
        QStringLiteral("1"));
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE NORMY_CZASOWE SET SEKUNDA = 42, STAWKA_ZA_AKORD = 3.5 "
                                     "WHERE FK_RCP = %1 AND FK_TOP = %2")
                          .arg(recipe, top)));
    for (const Stage &st : kStages) {
        const QString item = proddict::add(
            s, "G_ZPRPZ_ID",
            QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC, "
                           "FK_ZPRPZ_RCP, STATUS, DATA_ZAKONCZENIA) VALUES (%1, ")
                + f.keys.at(QStringLiteral("@ZPR")) + QStringLiteral(", 'P/S', 1, ") + recipe + u','
                + QString::number(st.itemStatus) + u',' + QLatin1String(st.itemFinished) + u')');
        // A finished stage holds the item's quantity of 1 (the database keeps the two in step).
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (FK_ZPRPZ, FK_OTC, KOD, FK_PRC, STAWKA, "
                                         "NORMA_CZASOWA, STAWKA_ZA_AKORD, ZAKONCZONY, DATA_ZAKONCZENIA_OPERACJI, "
                                         "FK_EPR_TOP, ROZPOCZETY, ILOSC_ZAKONCZONA) VALUES (%1, 1, '%2', %3, 10, 7, 1, "
                                         "%4, %5, %6, %4, %4)")
                              .arg(item, QLatin1String(st.code), f.worker, QString::number(st.finished),
                                   QLatin1String(st.stageFinished), st.withNorm ? top : QStringLiteral("NULL"))));
    }
    return f;
}

// "code:rate:norm:piece rate" of every fixture stage, by code.
QString recorded(DictionarySession &s)
{
    return s.value(QStringLiteral(
        "SELECT LIST(KOD || ':' || CAST(STAWKA AS INTEGER) || ':' || CAST(NORMA_CZASOWA AS INTEGER) || ':' || "
        "STAWKA_ZA_AKORD, ' ') FROM (SELECT * FROM ETAPY_PRODUKCJI WHERE KOD IN ('IN-IN', 'OUT-IN', 'OPEN-IN', "
        "'IN-BEFORE', 'OPEN-OPEN', 'IN-NONORM') ORDER BY KOD)"));
}

TvynRecord callStageRateUpdate(const char *rate, const char *norm, const char *piece, const char *from, const char *to,
                               const char *criterion)
{
    return {{QStringLiteral("PI_STAWKA"), QLatin1String(rate)},
            {QStringLiteral("PI_NORMA_CZASOWA"), QLatin1String(norm)},
            {QStringLiteral("PI_STAWKA_ZA_AKORD"), QLatin1String(piece)},
            {QStringLiteral("PI_DATA_OD"), QLatin1String(from)},
            {QStringLiteral("PI_DATA_DO"), QLatin1String(to)},
            {QStringLiteral("PI_ROZLICZENIE_PRACOWNIKA"), QLatin1String(criterion)}};
}

const QString kUntouched = QStringLiteral("IN-BEFORE:10:7:1.0000 IN-IN:10:7:1.0000 IN-NONORM:10:7:1.0000 "
                                          "OPEN-IN:10:7:1.0000 OPEN-OPEN:10:7:1.0000 OUT-IN:10:7:1.0000");

TEST_F(StageRateUpdate, EachCriterionRewritesExactlyItsStagesWithTheChosenValues)
{
    struct Case
    {
        const char *what;
        TvynRecord in;
        const char *count;
        QString after;
    };
    const Case cases[] = {
        {"finished items of the period: all their stages, every value",
         callStageRateUpdate("1", "1", "1", "2026-03-01", "2026-03-31", "0"), "3",
         QStringLiteral("IN-BEFORE:25:42:3.5000 IN-IN:25:42:3.5000 IN-NONORM:25:7:1.0000 "
                        "OPEN-IN:10:7:1.0000 OPEN-OPEN:10:7:1.0000 OUT-IN:10:7:1.0000")},
        {"stages finished in the period whatever their item, both days whole",
         callStageRateUpdate("1", "1", "1", "2026-03-01", "2026-03-31", "1"), "4",
         QStringLiteral("IN-BEFORE:10:7:1.0000 IN-IN:25:42:3.5000 IN-NONORM:25:7:1.0000 "
                        "OPEN-IN:25:42:3.5000 OPEN-OPEN:10:7:1.0000 OUT-IN:25:42:3.5000")},
        {"only the norms", callStageRateUpdate("0", "1", "0", "2026-03-01", "2026-03-31", "1"), "4",
         QStringLiteral("IN-BEFORE:10:7:1.0000 IN-IN:10:42:1.0000 IN-NONORM:10:7:1.0000 "
                        "OPEN-IN:10:42:1.0000 OPEN-OPEN:10:7:1.0000 OUT-IN:10:42:1.0000")},
        {"only the hourly rates, one day", callStageRateUpdate("1", "0", "0", "2026-03-10", "2026-03-10", "1"), "1",
         QStringLiteral("IN-BEFORE:10:7:1.0000 IN-IN:25:7:1.0000 IN-NONORM:10:7:1.0000 "
                        "OPEN-IN:10:7:1.0000 OPEN-OPEN:10:7:1.0000 OUT-IN:10:7:1.0000")},
        {"no stage in the period", callStageRateUpdate("1", "1", "1", "2025-01-01", "2025-01-31", "0"), "0",
         kUntouched},
    };
    for (const Case &c : cases) {
        DictionarySession s;
        stages(s);
        ASSERT_EQ(recorded(s), kUntouched) << c.what;
        TvynRecord out;
        EXPECT_EQ(s.execute(QStringLiteral("P_EPR_AKTUALIZUJ_STAWKI"), c.in, &out), 1) << c.what;
        EXPECT_EQ(out[QStringLiteral("PO_WYNIK")], QStringLiteral("1")) << c.what;
        EXPECT_EQ(out[QStringLiteral("PO_LICZBA_REKORDOW")], QLatin1String(c.count)) << c.what;
        EXPECT_EQ(recorded(s), c.after) << c.what;
    }
}

TEST_F(StageRateUpdate, ACallWithoutCriterionFlagOrOrderedPeriodChangesNothing)
{
    const std::pair<const char *, TvynRecord> cases[] = {
        {"no criterion chosen", callStageRateUpdate("1", "1", "1", "2026-03-01", "2026-03-31", "-1")},
        {"a criterion unknown", callStageRateUpdate("1", "1", "1", "2026-03-01", "2026-03-31", "2")},
        {"no flag", callStageRateUpdate("0", "0", "0", "2026-03-01", "2026-03-31", "0")},
        {"start after the end", callStageRateUpdate("1", "1", "1", "2026-04-01", "2026-03-31", "1")},
    };
    for (const auto &[what, in] : cases) {
        DictionarySession s;
        stages(s);
        TvynRecord out;
        s.execute(QStringLiteral("P_EPR_AKTUALIZUJ_STAWKI"), in, &out);
        EXPECT_EQ(out[QStringLiteral("PO_WYNIK")], QStringLiteral("-1326")) << what;
        EXPECT_EQ(recorded(s), kUntouched) << what;
    }
}

}   // namespace
