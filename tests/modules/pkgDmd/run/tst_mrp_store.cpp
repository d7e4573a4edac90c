// SPDX-License-Identifier: GPL-3.0-or-later
// The results of a run: the rows as handed to the insert, one transaction with the deletion of the
// login's earlier rows, the debug files after the commit, and the result pivot opened or brought to
// the front.
#include "db/RowHeldElsewhere.h"
#include "db/SequenceBehindRows.h"
#include "MessageRecorder.h"
#include "MrpRunSupport.h"
#include "Paths.h"
#include "uvynAction.h"
#include "uvynFrameController.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

#include <QDir>
#include <QFile>
#include <optional>

namespace {

using namespace mrp_test;

class MrpStore : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { application(); }
    void SetUp() override
    {
        static int logins = 8000;
        loginId = ++logins;
        login(loginId);
        QDir(TvynMRP::DebugFolder()).removeRecursively();
        QFile::remove(TvynMRP::DebugFolder());
    }
    int run(const TAppMapa &answers)
    {
        dialog().values = answers;
        dialog().result = 1;
        TestRun r;
        return r.Process();
    }
    int loginId = 0;
};

TEST(MrpResultRows, HandTheReleaseUnchangedAndNoFigureBelowATenMillionth)
{
    // Columns PB, PD, SZ, PN, PP, PU; the rows start LT (2) days before the horizon.
    const std::vector<TMRPProductTableColumn> columns{
        {0, 0, -5, 0, 0, 0},
        {0.00000005, 0, 0, 0, 0, 0.00000005},
        {0.0000001, 2.5, 1e-12, -3, 0.00000009, -2},
        {1.0 / 3, 0, 7, 1, 12, 1.0 / 3},
    };
    const struct
    {
        double ILOSC, PB, PD, SZ, PP, PN;
    } expected[] = {
        {0, 0, 0, 0, 0, 0},
        {0.00000005, 0, 0, 0, 0, 0},
        {-2, 0.0000001, 2.5, 0, 0, 0},
        {0.333333333333333, 0.333333333333333, 0, 7, 12, 1},
    };
    const std::vector<TMrpResultRow> rows = MrpResultRows(42, 2, columns, QDate(2027, 3, 1));
    ASSERT_EQ(rows.size(), columns.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(rows[i].ProductId, 42);
        EXPECT_EQ(rows[i].Day, QDate(2027, 2, 27).addDays(static_cast<qint64>(i)));
        EXPECT_EQ(rows[i].ILOSC, expected[i].ILOSC);
        EXPECT_EQ(rows[i].PB, expected[i].PB);
        EXPECT_EQ(rows[i].PD, expected[i].PD);
        EXPECT_EQ(rows[i].SZ, expected[i].SZ);
        EXPECT_EQ(rows[i].PP, expected[i].PP);
        EXPECT_EQ(rows[i].PN, expected[i].PN);
    }

    TMRPProductTable table(43, 0, true, 2, 0, 0, 0, 0, 1);
    ASSERT_TRUE(table.SetPB({0, 5}));
    table.Process();
    const std::vector<TMrpResultRow> fromTable = MrpResultRows(table, QDate(2027, 3, 1));
    ASSERT_EQ(fromTable.size(), 3u);
    EXPECT_EQ(fromTable[0].Day, QDate(2027, 2, 28));
    EXPECT_EQ(fromTable[1].ILOSC, 5);
    EXPECT_EQ(fromTable[2].PP, 5);
}

TEST_F(MrpStore, ARefusedInsertOrDeletionStoresNothingAndKeepsTheEarlierRows)
{
    const struct
    {
        const char *name;
        bool insert;   // else the deletion of the earlier rows
    } refusals[] = {
        // The table's sequence behind its rows: the first new row meets another login's key.
        {"an insert", true},
        // Another workstation holds R2's earlier rows: their deletion fails.
        {"the deletion", false},
    };
    for (const auto &refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        World w;
        ASSERT_EQ(run(w.answers()), 1);
        ASSERT_EQ(storedRows(loginId, w.id("R2")).size(), 7u);
        std::optional<vyn::test::SequenceBehindRows> behind;
        std::optional<vyn::test::RowHeldElsewhere> held;
        if (refusal.insert) {
            // A row of no login's (no login has a key below 0), removed after the case.
            exec(QStringLiteral("INSERT INTO MRP_WYNIKI (FK_MWN_PRD, FK_MWN_LGW) VALUES (%1, -1)").arg(w.id("R2")));
            behind.emplace(QStringLiteral("G_MWN_ID"), QStringLiteral("MRP_WYNIKI"));
        } else {
            held.emplace(QStringLiteral("MRP_WYNIKI"),
                         QStringLiteral("FK_MWN_PRD = %1 AND FK_MWN_LGW = %2").arg(w.id("R2")).arg(loginId));
        }
        const int deletionsBefore = LogMrpStandIn::deletions;
        TAppMapa answers = w.answers();
        answers[QStringLiteral("MGZ_ID_LIST_STN")] = w.w2;
        answers[QStringLiteral("DEBUG")] = QStringLiteral("1");
        MessageRecorder messages{MessageRecorder::Expecting};
        const int result = run(answers);
        behind.reset();
        held.reset();
        exec(QStringLiteral("DELETE FROM MRP_WYNIKI WHERE FK_MWN_LGW = -1"));
        EXPECT_EQ(result, -600);
        EXPECT_EQ(LogMrpStandIn::deletions, deletionsBefore + 1);
        // The table layer may tell its own refusal first; the run's sentence comes last.
        EXPECT_EQ(messages.lastText(),
                  QStringLiteral("Nie można zapisać wyników MRP. Poprzednie wyniki pozostały bez zmian."));
        for (const char *product : {"R1", "R2", "S"}) {
            const std::vector<StoredRow> rows = storedRows(loginId, w.id(product));
            EXPECT_EQ(rows.size(), 7u) << product;
        }
        // R1's stock of W1 is still counted: the rows are the first run's.
        EXPECT_EQ(storedRows(loginId, w.id("R1"))[0].SZ, 4);
        // No debug file of a run whose results were not stored.
        EXPECT_EQ(QDir(TvynMRP::DebugFolder()).exists(), false);
    }
}

TEST_F(MrpStore, DebugFilesOnePerProductAfterTheCommit)
{
    World w;
    TAppMapa answers = w.answers();
    ASSERT_EQ(run(answers), 1);
    EXPECT_FALSE(QDir(TvynMRP::DebugFolder()).exists());

    answers[QStringLiteral("DEBUG")] = QStringLiteral("1");
    ASSERT_EQ(run(answers), 1);
    const auto text = [](const QString &product) {
        QFile f(TvynMRP::DebugFolder() + u'/' + product + QStringLiteral(".txt"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    EXPECT_TRUE(text(w.id("R1")).startsWith(QStringLiteral("PRD: -- ") + w.id("R1") + QStringLiteral(" -- BOM: -- 0")));
    EXPECT_TRUE(text(w.id("R1")).contains(QStringLiteral("\nPU:\t|\t0\t0\t0\t0\t6\t0\t0\t\n")));
    EXPECT_TRUE(text(w.id("P")).isEmpty());
    EXPECT_FALSE(text(w.id("R2")).isEmpty());

    w.setProduct("R1", QStringLiteral("CZAS_REALIZACJI_DOSTAWY = 1"));
    ASSERT_EQ(run(answers), 1);
    EXPECT_TRUE(text(w.id("R1")).contains(QStringLiteral("\nPU:\t0\t|\t0\t0\t0\t6\t0\t0\t0\t\n")));

    // A folder that cannot be made: reported once, the results kept.
    QDir(TvynMRP::DebugFolder()).removeRecursively();
    {
        QFile blocker(TvynMRP::DebugFolder());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    w.setProduct("R1", QStringLiteral("CZAS_REALIZACJI_DOSTAWY = 0"));
    MessageRecorder messages{MessageRecorder::Expecting};
    EXPECT_EQ(run(answers), 1);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("Nie można zapisać pliku ")));
    EXPECT_TRUE(messages.lastText().endsWith(QStringLiteral(". Wyniki MRP zostały zapisane.")));
    EXPECT_EQ(storedRows(loginId, w.id("R1")).size(), 7u);
    QFile::remove(TvynMRP::DebugFolder());
}

// The frames the run asks the controller "MAIN" for, held by key without showing anything.
class RecordingController : public TvynFrameController
{
public:
    bool NewFrame(TvynParametry *p) override
    {
        parameters.clear();
        for (p->Pos = p->begin(); p->Pos != p->end(); ++p->Pos)
            parameters[p->Key()] = vyn::rtl::VarToStr(p->Val());
        Ins(vyn::rtl::VarToStr(p->Val(QStringLiteral("FCN:MAIN_INDEX"))), nullptr);
        ++frames;
        return true;
    }
    bool Activate(const QString &key) override
    {
        activated << key;
        return true;
    }
    std::map<QString, QString> parameters;
    int frames = 0;
    QStringList activated;
};

TEST_F(MrpStore, ShowsThePivotOnceAndThenBringsItToTheFront)
{
    static const bool action = IF->ActReg(QStringLiteral("FRAME_REGISTER"), vynNew<TvynFCn_FrameRegister>());
    (void)action;
    RecordingController controller;
    IF->FrameControllers.InsOvr(QStringLiteral("MAIN"), &controller);
    World w;
    const QString key = QStringLiteral("PV_%1").arg(IDX("PV_MRP"));

    EXPECT_EQ(run(w.answers()), 1);
    const std::map<QString, QString> expected{
        {QStringLiteral("FRG:FRAME_CONTROLLER_NAME"), QStringLiteral("MAIN")},
        {QStringLiteral("FCN:FRAME_CREATOR_NAME"), key + QStringLiteral("_FRAME_CREATE")},
        {QStringLiteral("FCN:MAIN_INDEX"), key},
        {QStringLiteral("_@SQL_INDEX"), QString::number(IDX("MI_MWN"))},
        {QStringLiteral("_@LOGIC_INDEX"), QStringLiteral("-3")},
        {QStringLiteral("_@MAIN_INDEX"), QString::number(IDX("PV_MRP"))},
        {QStringLiteral("DATE_FROM"), QStringLiteral("2027-03-01")},
        {QStringLiteral("DATE_TO"), QStringLiteral("2027-03-07")},
    };
    EXPECT_EQ(controller.parameters, expected);

    // Open already: refreshed in front, a success.
    EXPECT_EQ(run(w.answers()), 1);
    EXPECT_EQ(controller.frames, 1);
    EXPECT_EQ(controller.activated, QStringList{key});

    // While a frame is being created nothing is opened; the results are stored all the same.
    controller.Del(key);
    FrameCreationInProgress = true;
    EXPECT_EQ(TestRun().ShowResults(), -1);
    w.setProduct("R1", QStringLiteral("CZAS_REALIZACJI_DOSTAWY = 1"));
    EXPECT_EQ(run(w.answers()), -700);
    FrameCreationInProgress = false;
    EXPECT_EQ(controller.frames, 1);
    EXPECT_EQ(storedRows(loginId, w.id("R1")).size(), 8u);
    IF->FrameControllers.Del(QStringLiteral("MAIN"));
}

}   // namespace
