// SPDX-License-Identifier: GPL-3.0-or-later
// Two programs saving headers of one kind at once over the server, each header numbered by the
// database in its save's transaction under the kind's lock, as the document logic saves them.
#include "ServerSupport.h"

#include "uLogDew.h"
#include "uvynDbTechIBC.h"

#include <QCoreApplication>
#include <QProcess>

using namespace fbserver;

namespace {

const QString kNaglowkiWorker = QStringLiteral("TARVO_HEADER_NUMBERING_WORKER");

// One of the two programs of the test below. Run only as a process started by that test.
TEST(HeaderNumberingWorker, DISABLED_SavesHeadersNumberedByTheDatabase)
{
    // Five fields in the order the parent joins them: database, user, password, kind ID and number
    // of headers. A field must not contain '|', or the split yields more than five.
    const QStringList a = qEnvironmentVariable(kNaglowkiWorker.toLatin1().constData()).split(u'|');
    ASSERT_EQ(a.size(), 5) << "started by TwoProgramsSavingHeadersOfOneKindTakeEachNumberOnce only";
    application();
    vyn::fb::FbConnectParams params;
    params.database = a[0];
    params.user = a[1];
    params.password = a[2];
    vyn::fb::FbAttachment polaczenie;
    ASSERT_TRUE(polaczenie.attach(params)) << polaczenie.lastError().toString().toStdString();
    TvynDbTechIBC dbt;
    dbt.DbEngine = AppDM->DbE;
    dbt.SetMainConnection(&polaczenie);
    dbt.ShowsFailures = false;
    const QString &rodzaj = a[3];
    const QString wstaw = QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                                         "DATA_WYSTAWIENIA, KOD) VALUES (?, ?, 1, 1, 1, '2026-05-04', ?)");
    // Each header gets its own transaction, so the other program can take its turn between two
    // saves.
    for (int i = 0; i < a[4].toInt(); ++i) {
        ASSERT_EQ(dbt.StartTrans(), 1);
        QString klucz;
        // A Firebird generator works outside transaction control, so the two programs never draw
        // the same ID, even before either commits.
        ASSERT_EQ(dbt.SelField(QStringLiteral("SELECT GEN_ID(G_DEW_ID, 1) FROM RDB$DATABASE"), klucz, false), 1);
        TAppMapa wartosci{{QStringLiteral("FK_DKM"), rodzaj}};
        // The map starts with FK_DKM only, and the lambda reads KOD from it by reference, so
        // NumerujNowy has to fill KOD before calling the lambda. The lambda returns the new ID on
        // success and -1 when no row was inserted.
        const int wynik = LogDew::NumerujNowy(&dbt, klucz, wartosci, [&] {
            return dbt.ModSql(wstaw, {klucz.toInt(), rodzaj.toInt(), wartosci.at(QStringLiteral("KOD"))}) > 0
                ? klucz.toInt()
                : -1;
        });
        ASSERT_GT(wynik, 0) << "zapis " << i;
        ASSERT_EQ(dbt.CommitTrans(), 1);
    }
    polaczenie.detach();
}

class NumeracjaNaglowkow : public testing::Test
{
protected:
    static void SetUpTestSuite() { application(); }
    void SetUp() override { REQUIRE_SERVER(); }
};

TEST_F(NumeracjaNaglowkow, TwoProgramsSavingHeadersOfOneKindTakeEachNumberOnce)
{
    // Two programs with 100 headers each give the 200 in the expected text at the end; change them
    // together.
    constexpr int kNaProgram = 100;
    const vyn::fb::FbConnectParams p = sharedParams();
    // The kind must exist before the programs start, as each header they insert refers to it
    // through FK_DKM. Its ID 951 is repeated in the worker's variable and in the final query.
    ASSERT_TRUE(exec(p,
                     QStringLiteral("INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, FORMAT, SEPARATOR, NUMERACJA, "
                                    "FK_DKM_DGR) VALUES (951, 'NG_SERWER', 'NGS', '%S/%N', '/', 0, 1)")));
    // Both are started before either is waited for, so that their saves can overlap.
    std::vector<std::unique_ptr<QProcess>> programy;
    for (int k = 1; k <= 2; ++k) {
        auto program = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(
            kNaglowkiWorker,
            QStringList{p.database, p.user, p.password, QStringLiteral("951"), QString::number(kNaProgram)}.join(u'|'));
        program->setProcessEnvironment(env);
        program->setProcessChannelMode(QProcess::MergedChannels);
        // Runs this same executable again. The filter picks the worker alone, and the extra flag
        // is needed because GoogleTest skips names that begin with DISABLED_.
        program->start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--gtest_also_run_disabled_tests"),
                        QStringLiteral("--gtest_filter=HeaderNumberingWorker.*")});
        programy.push_back(std::move(program));
    }
    for (const auto &program : programy) {
        // The limit is two minutes for each wait. If it runs out, the test ends and destroying the
        // QProcess objects kills what still runs.
        ASSERT_TRUE(program->waitForFinished(120000));
        EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program->exitCode(), 0) << program->readAll().toStdString();
    }
    // 200 rows with 200 distinct numbers from 1 to 200 leave no gap and no repeat. One number
    // taken twice would lower the second field to 199.
    EXPECT_EQ(value(p,
                    QStringLiteral("SELECT COUNT(*) || '|' || COUNT(DISTINCT NUMER) || '|' || MIN(NUMER) || '|' || "
                                   "MAX(NUMER) || '|' || COUNT(DISTINCT KOD) FROM DOKUMENTY_EWIDENCJA "
                                   "WHERE FK_DKM = 951"))
                  .toString(),
              QStringLiteral("200|200|1|200|200"));
}

}   // namespace
