// SPDX-License-Identifier: GPL-3.0-or-later
// Server errors of the main connection and the short messages of Firebird error codes.

#include "AppDmTestSupport.h"
#include "FbTransaction.h"
#include "IniFile.h"
#include "MessageRecorder.h"
#include "uvynFireBirdErrorCodes.h"
#include "uvynInterface.h"
#include "uvynLogLista.h"
#include "uvynSystemLog.h"

#include <QFile>
#include <cerrno>
#include <gtest/gtest.h>

using vyn::rtl::MessageKind;

namespace {

const QString kGeneric = QStringLiteral(
    "Serwer bazy danych Firebird nie może wykonać tej operacji. Przyczyną może być wadliwa praca sieci "
    "komputerowej lub serwera bazy danych.");

class ServerErrors : public ::testing::Test
{
protected:
    ServerErrors() : dm(appDM()) {}
    ~ServerErrors() override
    {
        dm.DbT->RollbackTrans();
        dm.DbT2->RollbackTrans();
        QFile::remove(dm.iniKodyBledow->fileName());
    }

    // DbT holds a row that DbT2 then tries to change: a lock conflict on a no-wait transaction,
    // which Firebird 3 reports as -913/335544336 (update conflict).
    QStringList lockConflict()
    {
        recorder.clear();
        EXPECT_EQ(dm.DbT->ModSql(QStringLiteral("UPDATE T_AB_BLOKADA SET NAZWA = 'DbT' WHERE ID = 1")), 1);
        EXPECT_EQ(dm.DbT2->ModSql(QStringLiteral("UPDATE T_AB_BLOKADA SET NAZWA = 'DbT2' WHERE ID = 1")), -1);
        dm.DbT->RollbackTrans();
        dm.DbT2->RollbackTrans();
        return recorder.texts();
    }

    TAppDM &dm;
    MessageRecorder recorder;
};

TEST_F(ServerErrors, LockConflictShowsTheServerMessageWithItsCodes)
{
    const QStringList texts = lockConflict();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], kGeneric + QStringLiteral("\n(Kod komunikatu: -913/335544336)"));
    EXPECT_EQ(recorder.messages()[0].kind, MessageKind::Information);
    EXPECT_EQ(recorder.messages()[0].autoCloseSeconds, 0);
    // The back-end's own message of the failing statement follows.
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral("Błąd zapytania: UPDATE T_AB_BLOKADA"))) << texts[1].toStdString();
}

TEST_F(ServerErrors, ATranslatedEntryOfTheErrorCodeFileIsUsed)
{
    QFile file(dm.iniKodyBledow->fileName());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[ANG]\n-913/335544336=Rekord jest edytowany przez innego użytkownika\n");
    file.close();

    const QStringList texts = lockConflict();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts[0], QStringLiteral("Serwer bazy danych Firebird nie może wykonać tej operacji. Komunikat serwera: "
                                       "'Rekord jest edytowany przez innego użytkownika'.\n(Kod komunikatu: -913/335544336)"));
}

TEST_F(ServerErrors, ErrorsThatAreNotTheServersShowNothingHere)
{
    vyn::fb::FbError own;
    own.text = QStringLiteral("no connection");
    recorder.clear();
    dm.AppDbError(own);
    EXPECT_EQ(recorder.count(), 0);

    // Without a file, section or key: the generic text.
    vyn::rtl::IniFile other(dm.iniKodyBledow->fileName());
    other.WriteString(QStringLiteral("POL"), QStringLiteral("-530/335544466"), QStringLiteral("x"));
    EXPECT_EQ(TAppDM::TekstBleduSerwera(&other, -530, 335544466),
              kGeneric + QStringLiteral("\n(Kod komunikatu: -530/335544466)"));
    EXPECT_EQ(TAppDM::TekstBleduSerwera(nullptr, -913, 335544336),
              kGeneric + QStringLiteral("\n(Kod komunikatu: -913/335544336)"));
    // An unknown table or view: a missing object of the database, not the network.
    const QString brak = TAppDM::TekstBleduSerwera(nullptr, -204, 335544569);
    EXPECT_TRUE(brak.contains(QStringLiteral("W bazie danych brakuje obiektu"))) << brak.toStdString();
    EXPECT_FALSE(brak.contains(QStringLiteral("sieci"))) << brak.toStdString();
}

// The short messages of errors the embedded server really reports, told by their kind.
TEST(FireBirdErrorCodes, RealErrorsGiveTheirShortMessages)
{
    appDM();
    const QString locked = QStringLiteral(
        "Nie można dokończyć operacji. Inny użytkownik tarvoa wykonuje operacje na wybranym rekordzie.");
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbAttachment other = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction holder(other);
    ASSERT_TRUE(other.execute(holder, QStringLiteral("UPDATE T_AB_BLOKADA SET NAZWA = NAZWA WHERE ID = 2")));

    const struct
    {
        const char *sql;
        QString text;
    } cases[] = {
        {"UPDATE T_AB_BLOKADA SET NAZWA = 'x' WHERE ID = 2", locked},
        {"INSERT INTO T_AB_POWIAZANY (ID, ID_BLOKADA, KOD) VALUES (2, 1, 'A')",
         QStringLiteral("Nie udało się wykonać operacji. [-803/335544665]")},
        {"INSERT INTO T_AB_POWIAZANY (ID, ID_BLOKADA) VALUES (3, 99)",
         QStringLiteral("Wymagane powiązania nie pozwalają na wykonanie operacji.")},
        {"DELETE FROM T_AB_BLOKADA WHERE ID = 1",
         QStringLiteral("Nie można usunąć rekordu, ponieważ istnieją powiązania w innych ewidencjach.")},
    };
    vyn::fb::FbTransaction tr(db);
    for (const auto &c : cases) {
        EXPECT_FALSE(db.execute(tr, QLatin1String(c.sql))) << c.sql;
        const vyn::fb::FbError &e = db.lastError();
        EXPECT_EQ(TvynFireBirdErrorCodes::komunikatBledu(e), c.text) << c.sql;
    }
    tr.rollback();
    holder.rollback();
}

TEST(FireBirdErrorCodes, ShortMessagesForThreeErrorsAndTheDefault)
{
    struct Case {
        int sql;
        qint64 server;
        const char *text;
    } cases[] = {
        {-901, 335544345, "Nie można dokończyć operacji. Inny użytkownik tarvoa wykonuje operacje na wybranym rekordzie."},
        {-913, 335544336, "Nie można dokończyć operacji. Inny użytkownik tarvoa wykonuje operacje na wybranym rekordzie."},
        {-530, 335544466, "Nie można usunąć rekordu, ponieważ istnieją powiązania w innych ewidencjach."},
        {-530, 335544838, "Wymagane powiązania nie pozwalają na wykonanie operacji."},
        {-530, 335544839, "Wymagane powiązania nie pozwalają na wykonanie operacji."},
        {-530, 335544665, "Nie udało się wykonać operacji. [-530/335544665]"},
        {-901, 335544336, "Nie udało się wykonać operacji. [-901/335544336]"},
        {-913, 335544451, "Nie udało się wykonać operacji. [-913/335544451]"},
        {-913, 335544345, "Nie udało się wykonać operacji. [-913/335544345]"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TvynFireBirdErrorCodes::komunikatBledu(c.sql, c.server), QString::fromUtf8(c.text)) << c.sql << "/" << c.server;
}

} // namespace

namespace {

TEST_F(ServerErrors, AFullDiskShowsNothingHereAndLogsTheStatement)
{
    // As the server reports a write to a full disk; the back-end names the statement.
    vyn::fb::FbError full;
    full.sqlCode = -902;
    full.gdsCode = vyn::fb::gds::IoError;
    full.gdsCodes = {full.gdsCode};
    full.osError = ENOSPC;
    full.text = QStringLiteral("I/O error during \"write\" operation for file \"/dane/FIRMA.FDB\"");
    full.statement = QStringLiteral("INSERT INTO T_AB_BLOKADA (ID, NAZWA) VALUES (7, 'tajne')");
    TvynLogLista log;
    TvynLogOdbiorca *previous = IF->Log->Przekieruj(&log);
    recorder.clear();
    dm.AppDbError(full);
    IF->Log->Przekieruj(previous);
    EXPECT_EQ(recorder.count(), 0);
    ASSERT_EQ(log.Linie().size(), 1);
    EXPECT_TRUE(log.Linie().constFirst().contains(full.statement)) << log.Linie().constFirst().toStdString();
    EXPECT_TRUE(log.Linie().constFirst().contains(full.text));
}

} // namespace
