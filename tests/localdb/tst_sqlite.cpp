// SPDX-License-Identifier: GPL-3.0-or-later
// The local SQLite store actions over real database files.
#include "uvynParametry.h"
#include "uvynSqLite.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Runs insert, delete and select actions against a real SQLite file that is created anew, with one
// table, for each test. Each statement reaches its action through a parameter object, and a result
// of 0 counts as success. Contents are read back through a record set, so the tests check what the
// file holds as well as the return code.
class LokalnaBaza : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        plik = folder.filePath(QStringLiteral("kolektor.db"));
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(plik.toUtf8().constData(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE KOLEJKA (ID INTEGER PRIMARY KEY, SKRYPT TEXT NOT NULL, ILOSC REAL)",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }

    // A null `baza` selects the fixture's file, while a pointer to an empty string passes that
    // empty name on. Without `rekordy` the record set parameter is left out entirely.
    int uruchom(TvynAction &akcja, const QString &sql, TvynSqLiteRecordSet *rekordy = nullptr,
                const QString *baza = nullptr)
    {
        TvynParametry p;
        p.Ins(QStringLiteral("SQLITE:ZAPYTANIE"), sql);
        p.Ins(QStringLiteral("SQLITE:DB_NAME"), baza ? *baza : plik);
        if (rekordy)
            p.Obiekty.Ins(QStringLiteral("SQLITE:RECORDSET"), rekordy);
        return akcja.Action(&p).toInt();
    }

    std::vector<std::vector<QString>> wiersze()
    {
        TvynSqLiteRecordSet rs;
        EXPECT_EQ(uruchom(select, QStringLiteral("SELECT ID, SKRYPT, ILOSC FROM KOLEJKA ORDER BY ID"), &rs), 0);
        std::vector<std::vector<QString>> wynik;
        // An empty vector ends the loop; a row holding NULL still has its three columns.
        for (auto w = rs.Nastepny(); !w.empty(); w = rs.Nastepny())
            wynik.push_back(w);
        return wynik;
    }

    QTemporaryDir folder;
    QString plik;
    TvynSqLiteInsert insert;
    TvynSqLiteSelectRecordSet select;
    TvynSqLiteDelete usun;
};

TEST_F(LokalnaBaza, SkryptZTransakcjaIOdczytWKolejnosci)
{
    // The semicolons inside the quoted text must not split the statement. Row 2 goes in before row
    // 1, so the sorted read returns them swapped.
    EXPECT_EQ(
        uruchom(insert,
                QStringLiteral("BEGIN;\nINSERT INTO KOLEJKA VALUES (2, 'UPDATE X SET A=1; DELETE FROM Y;', 1.5);\n"
                               "INSERT INTO KOLEJKA VALUES (1, 'zażółć', NULL);\nCOMMIT;")),
        0);
    const auto w = wiersze();
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0], (std::vector<QString>{"1", "zażółć", ""}));
    EXPECT_EQ(w[1], (std::vector<QString>{"2", "UPDATE X SET A=1; DELETE FROM Y;", "1.5"}));

    EXPECT_EQ(uruchom(usun, QStringLiteral("DELETE FROM KOLEJKA WHERE ID = 1")), 0);
    EXPECT_EQ(wiersze().size(), 1u);
}

TEST_F(LokalnaBaza, NieudanySkryptNieZostawiaNiczego)
{
    // The first script fails on a missing table inside its own transaction, the second on the
    // repeated key 1 without one. Both must also undo the row inserted before the failure.
    for (const char *sql : {"BEGIN; INSERT INTO KOLEJKA VALUES (1, 'a', 0); INSERT INTO BRAK VALUES (1); COMMIT;",
                            "INSERT INTO KOLEJKA VALUES (1, 'a', 0); INSERT INTO KOLEJKA VALUES (1, 'b', 0);"})
        EXPECT_NE(uruchom(insert, QString::fromUtf8(sql)), 0) << sql;
    EXPECT_TRUE(wiersze().empty());
    // The file is usable afterwards: nothing stays locked or open.
    EXPECT_EQ(uruchom(insert, QStringLiteral("INSERT INTO KOLEJKA VALUES (3, 'c', 0);")), 0);
    EXPECT_EQ(wiersze().size(), 1u);
}

TEST_F(LokalnaBaza, BezPlikuNicNieTworzy)
{
    const QString pusty;
    const QString brak = folder.filePath(QStringLiteral("nie_ma.db"));
    TvynSqLiteRecordSet rs;
    for (const QString *baza : {&pusty, &brak}) {
        EXPECT_NE(uruchom(insert, QStringLiteral("CREATE TABLE T (A INTEGER);"), nullptr, baza), 0);
        EXPECT_NE(uruchom(select, QStringLiteral("SELECT 1"), &rs, baza), 0);
    }
    // A plain sqlite3_open creates a missing file, so an error code alone would not prove that
    // none was left behind.
    EXPECT_FALSE(QFile::exists(brak));
    EXPECT_NE(uruchom(select, QStringLiteral("SELECT * FROM BRAK"), &rs), 0);
    EXPECT_NE(uruchom(select, QStringLiteral("SELECT 1"), nullptr), 0);
    EXPECT_TRUE(rs.Nastepny().empty());
}

}   // namespace
