// SPDX-License-Identifier: GPL-3.0-or-later
// The database-version check of the connection and the test-database mark.
#include "Sysdict2Support.h"
#include "uAppWersja.h"

using namespace sysdict2;

namespace {

// One row of the version table beside a program version, with the code expected for the pair. The
// texts are plain literals, converted when the case runs.
struct VersionCase
{
    const char *program;
    const char *aktualizacja;   // nullptr: the column is absent
    const char *pelna;
    const char *kompatybilna;
    int code;
};

TEST(VersionCheck, CodesInTheirOrder)
{
    const VersionCase cases[] = {
        {"2.1.5", "0", "2.1.5", "", AppWersja::wrsZgodna},
        {"2.1.5", "0", "2.1.6", "2.1.5", AppWersja::wrsZgodna},
        {"2.1.5", "0", "2.1.6", "2.1.4", AppWersja::wrsBazaNowsza},
        {"2.1.5", "0", "2.1.6", "", AppWersja::wrsBazaNowsza},
        {"2.1.5", "0", "2.1.4", "2.1.5", AppWersja::wrsKonwersja},
        {"2.1.5", "0", "2.1.10", "", AppWersja::wrsBazaNowsza},   // parts compare as numbers
        {"2.5.12", "0", "2.5.12", "", AppWersja::wrsZgodna},      // two dots pass
        {"2.5.12", "0", "2.5.12.1", "2.5.12", AppWersja::wrsKonwersja},
        {"9.9.9", "0", "1.8.12.268", "", AppWersja::wrsKonwersja},
        {"2.1.5", "0", "", "", AppWersja::wrsBrakWersjiBazy},
        {"2.1.5", "0", "0.0", "", AppWersja::wrsBrakWersjiBazy},
        {"2.1.5", "1", "2.1.5", "", AppWersja::wrsAktualizacja},
        {"2.1.5", "", "2.1.5", "", AppWersja::wrsAktualizacja},
        {"2.1.5", nullptr, "2.1.5", "", AppWersja::wrsAktualizacja},
        {"2.1.5", "1", "1.2.3.4.5", "", AppWersja::wrsAktualizacja},   // before the dot test
        {"", "1", "", "", AppWersja::wrsBrakWersjiProgramu},           // before everything
        {"0", "0", "2.1.5", "", AppWersja::wrsBrakWersjiProgramu},
    };
    for (const VersionCase &c : cases) {
        std::map<QString, QString> row{{QStringLiteral("WERSJA_PELNA"), QString::fromLatin1(c.pelna)},
                                       {QStringLiteral("WERSJA_KOMPATYBILNA"), QString::fromLatin1(c.kompatybilna)}};
        // The key is left out for nullptr, so an absent column is tested apart from an empty one.
        // Both ask for an update, just as "1" does.
        if (c.aktualizacja)
            row[QStringLiteral("AKTUALIZACJA")] = QString::fromLatin1(c.aktualizacja);
        EXPECT_EQ(AppWersja::SprawdzWersje(QString::fromLatin1(c.program), row), c.code)
            << c.program << " / " << (c.aktualizacja ? c.aktualizacja : "-") << " / " << c.pelna << " / "
            << c.kompatybilna;
    }
}

class DatabaseVersion : public SysTest
{
protected:
    void TearDown() override
    {
        // Restores the row for the next test. An UPDATE cannot bring back a deleted row, so a test
        // that deletes it has to insert it again before it ends.
        exec(QStringLiteral("UPDATE WERSJA SET WERSJA_PELNA = '%1', AKTUALIZACJA = 0, WERSJA_ALFA = 0, "
                            "WERSJA_KOMPATYBILNA = NULL")
                 .arg(programVersion()));
        SysTest::TearDown();
    }
};

TEST_F(DatabaseVersion, ReadsTheRowOfTheConnectedDatabase)
{
    // Two empty texts would be equal in the next check, so the version must first be known to hold
    // something.
    ASSERT_FALSE(programVersion().isEmpty());
    EXPECT_EQ(AppWersja::WersjaProgramu(), programVersion());
    EXPECT_EQ(AppWersja::SprawdzBaze(AppDM->DbT), AppWersja::wrsZgodna);

    exec(QStringLiteral("UPDATE WERSJA SET AKTUALIZACJA = 1"));
    EXPECT_EQ(AppWersja::SprawdzBaze(AppDM->DbT), AppWersja::wrsAktualizacja);

    // The flag goes back to 0 in the same statement, because a set flag would be answered before
    // the versions are compared.
    exec(QStringLiteral("UPDATE WERSJA SET AKTUALIZACJA = 0, WERSJA_PELNA = '99.0'"));
    EXPECT_EQ(AppWersja::SprawdzBaze(AppDM->DbT), AppWersja::wrsBazaNowsza);
    // Only the compatible version changes here; the database stays at 99.0 and is now accepted.
    exec(QStringLiteral("UPDATE WERSJA SET WERSJA_KOMPATYBILNA = '%1'").arg(programVersion()));
    EXPECT_EQ(AppWersja::SprawdzBaze(AppDM->DbT), AppWersja::wrsZgodna);

    // A table without a row is reported like a set update flag, not as a missing database version.
    exec(QStringLiteral("DELETE FROM WERSJA"));
    EXPECT_EQ(AppWersja::SprawdzBaze(AppDM->DbT), AppWersja::wrsAktualizacja);
    exec(QStringLiteral("INSERT INTO WERSJA (ID, WERSJA_PELNA) VALUES (1, '%1')").arg(programVersion()));
}

// The mark is compared with exactly 1: the value 2 does not count although it is not zero, and
// neither does a missing row.
TEST_F(DatabaseVersion, OnlyAlphaOneMarksATestDatabase)
{
    EXPECT_FALSE(AppWersja::BazaTestowa());
    exec(QStringLiteral("UPDATE WERSJA SET WERSJA_ALFA = 1"));
    EXPECT_TRUE(AppWersja::BazaTestowa());
    exec(QStringLiteral("UPDATE WERSJA SET WERSJA_ALFA = 2"));
    EXPECT_FALSE(AppWersja::BazaTestowa());
    exec(QStringLiteral("DELETE FROM WERSJA"));
    EXPECT_FALSE(AppWersja::BazaTestowa());
    // The row must exist again before TearDown, whose UPDATE would otherwise find nothing to
    // reset.
    exec(QStringLiteral("INSERT INTO WERSJA (ID, WERSJA_PELNA) VALUES (1, '%1')").arg(programVersion()));
}

}   // namespace
