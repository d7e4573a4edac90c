// SPDX-License-Identifier: GPL-3.0-or-later
// The export of warehouses to the data collector, into a real SQLite collector database that the
// test makes: the script, the queued statements run as the collector runs them, the messages.

#include "MgzLogikaTestSupport.h"

#include "IniFile.h"
#include "MessageRecorder.h"
#include "uAppDM.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSqLite.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace whs_test;

const QString kKolejka = QStringLiteral("INSERT INTO DANE ( ZAPYTANIE, FK_DEW ) VALUES( ");

// Gives each test a new collector database in a temporary folder and points the program's settings
// at it. The SQLite helpers take their path from baza instead of the settings, so they still reach
// the file after a test clears the setting.
class EksportKolektor : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        logikaMagazynow();
        IF->ActReg(QStringLiteral("SQLITE_INSERT"), new TvynSqLiteInsert);
        IF->ActReg(QStringLiteral("SQLITE_SELECT_RECORDSET"), new TvynSqLiteSelectRecordSet);
    }
    void SetUp() override
    {
        ASSERT_TRUE(katalog.isValid());
        baza = katalog.filePath(QStringLiteral("kolektor.db"));
        // An empty file is an empty SQLite database; the store never creates one itself.
        QFile plik(baza);
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
        plik.close();
        // One call runs both statements. FK_DEW and the queued text go to DANE, while MAGAZYNY
        // stays empty until a test runs the queue.
        ASSERT_EQ(sqlite(QStringLiteral("CREATE TABLE DANE (ZAPYTANIE TEXT, FK_DEW INTEGER);"
                                        "CREATE TABLE MAGAZYNY (ID INTEGER, KOD TEXT, SYGNATURA TEXT);")),
                  0);
        ustawBaze(baza);
    }
    // The setting lives outside the fixture and the temporary folder goes with it, so the path is
    // cleared before another test could read it.
    void TearDown() override { ustawBaze(QString()); }

    static void ustawBaze(const QString &plik)
    {
        // The entry sits in the section named after the alias of the program's current database,
        // so the alias must not change between SetUp and TearDown.
        AppDM->BazyIni->WriteString(AppDM->GetDBAliasName(), QStringLiteral("kolektor_db"), plik);
    }
    int sqlite(const QString &zapytanie) const
    {
        TvynParametry p(QStringLiteral("SQLITE:ZAPYTANIE"), zapytanie);
        p.Ins(QStringLiteral("SQLITE:DB_NAME"), baza);
        return IF->Exe(QStringLiteral("SQLITE_INSERT"), &p).toInt();
    }
    // The record set is a local lent to the action by pointer and read after the call. Nastepny
    // returns an empty row at the end, which stops the loop; a failed query is reported and gives
    // no rows.
    std::vector<std::vector<QString>> wiersze(const QString &zapytanie) const
    {
        TvynSqLiteRecordSet rs;
        TvynParametry p(QStringLiteral("SQLITE:ZAPYTANIE"), zapytanie);
        p.Ins(QStringLiteral("SQLITE:DB_NAME"), baza);
        p.Obiekty.Ins(QStringLiteral("SQLITE:RECORDSET"), &rs);
        EXPECT_EQ(IF->Exe(QStringLiteral("SQLITE_SELECT_RECORDSET"), &p).toInt(), 0) << zapytanie.toStdString();
        std::vector<std::vector<QString>> w;
        for (auto r = rs.Nastepny(); !r.empty(); r = rs.Nastepny())
            w.push_back(r);
        return w;
    }
    // Operation 4 is the collector export; its result is 0 on success.
    int eksport() { return logikaMagazynow().Operacja(4, nullptr, nullptr, 0, nullptr); }

    QTemporaryDir katalog;
    QString baza;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST(SkryptKolektora, BezMagazynowCytatyIPustyKod)
{
    EXPECT_EQ(
        LogMgz::SkryptKolektora({}),
        QStringLiteral("BEGIN;INSERT INTO DANE ( ZAPYTANIE, FK_DEW ) VALUES( 'DELETE FROM MAGAZYNY', 0 );COMMIT"));
    const std::vector<TAppMapa> magazyny = {
        {{QStringLiteral("ID"), QStringLiteral("7")},
         {QStringLiteral("KOD"), QStringLiteral("O'Brien")},
         {QStringLiteral("SYGNATURA"), QString()}},
    };
    // Text is quoted twice, once for the collector's INSERT and once more for the queue. O'Brien
    // becomes 'O''Brien' in the inner statement and ''O''''Brien'' in the outer one; an empty
    // signature goes from '' to ''''.
    EXPECT_EQ(LogMgz::SkryptKolektora(magazyny),
              QStringLiteral("BEGIN;INSERT INTO DANE ( ZAPYTANIE, FK_DEW ) VALUES( 'DELETE FROM MAGAZYNY', 0 );"
                             "INSERT INTO DANE ( ZAPYTANIE, FK_DEW ) VALUES( 'INSERT INTO MAGAZYNY( ID, KOD, SYGNATURA "
                             ")VALUES( 7, ''O''''Brien'', '''' );', 0 );COMMIT"));
}

TEST_F(EksportKolektor, DwaPrzebiegiKolektorKonczyZJednaKopia)
{
    // The quote is doubled for the SQL that the helper builds; the code read back at the end of
    // the test has one quote.
    const int obrien = magazyn(QStringLiteral("O''Brien"), QString());
    // Counted after the insert, because the database may already hold other warehouses and the
    // export takes them all.
    const int wszystkich = wartosc(QStringLiteral("SELECT COUNT(*) FROM MAGAZYNY")).toInt();
    EXPECT_EQ(eksport(), 0);
    EXPECT_EQ(eksport(), 0);
    ASSERT_EQ(komunikaty.texts(), QStringList(2, QStringLiteral("Wyeksportowano magazyny do kolektora.")));
    EXPECT_EQ(komunikaty.messages().back().kind, vyn::rtl::MessageKind::Information);

    // Two whole sets are queued, each opened by its emptying statement.
    const auto kolejka = wiersze(QStringLiteral("SELECT ZAPYTANIE, FK_DEW FROM DANE ORDER BY rowid"));
    // With 3 warehouses a run queues 4 rows, the DELETE and three INSERTs, so two runs give 8 and
    // the second DELETE stands at index 4.
    ASSERT_EQ(int(kolejka.size()), 2 * (wszystkich + 1));
    EXPECT_EQ(kolejka[0][0], QStringLiteral("DELETE FROM MAGAZYNY"));
    EXPECT_EQ(kolejka[size_t(wszystkich + 1)][0], QStringLiteral("DELETE FROM MAGAZYNY"));
    for (const auto &w : kolejka)
        EXPECT_EQ(w[1], QStringLiteral("0"));

    // The collector runs the queue in order and holds one copy, codes and signatures unchanged.
    for (const auto &w : kolejka)
        ASSERT_EQ(sqlite(w[0]), 0) << w[0].toStdString();
    // The second DELETE empties what the first set inserted; without it the count would be twice
    // as large.
    EXPECT_EQ(wiersze(QStringLiteral("SELECT COUNT(*) FROM MAGAZYNY"))[0][0], QString::number(wszystkich));
    const auto wiersz = wiersze(QStringLiteral("SELECT KOD, SYGNATURA FROM MAGAZYNY WHERE ID = %1").arg(obrien));
    ASSERT_EQ(wiersz.size(), 1u);
    EXPECT_EQ(wiersz[0][0], QStringLiteral("O'Brien"));
    EXPECT_EQ(wiersz[0][1], QString());
}

TEST_F(EksportKolektor, BezBazyKolektoraKomunikatNiepowodzenia)
{
    // Clears just the setting. The database file stays, which lets the last check read the queue
    // and show that nothing was added.
    ustawBaze(QString());
    EXPECT_NE(eksport(), 0);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Operacja eksportu magazynów do kolektora zakończyła się niepowodzeniem.")});
    EXPECT_TRUE(wiersze(QStringLiteral("SELECT * FROM DANE")).empty());
}

}   // namespace
