// SPDX-License-Identifier: GPL-3.0-or-later
// Generator values, settings, record writes with the application's rules, stored-procedure calls
// and multi-key writes, on the test database.
#include "FbQuery.h"
#include "LogTestSupport.h"
#include "MessageRecorder.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"

#include <QDir>

using namespace logtest;

namespace {

// The full text shown for a reserved code. The add and the update are both compared with it, so
// they must word the refusal alike.
const QString Refused = QStringLiteral("Wartość pola 'KOD' nie może rozpoczynać się od sekwencji '!!!!!_____'.");

class Records : public LogTest
{};

TEST_F(Records, GenIdReadsTheGeneratorOfTheEntity)
{
    MessageRecorder messages{MessageRecorder::Expecting};
    // Held in a variable so that a later line can check that GenId leaves its argument as it was.
    const QString name = QStringLiteral("P_KMP_ID");
    const QString first = AppLog::GenId(name);
    const QString second = AppLog::GenId(name);
    EXPECT_EQ(name, QStringLiteral("P_KMP_ID"));
    EXPECT_GT(first.toInt(), 0);
    EXPECT_EQ(second.toInt(), first.toInt() + 1);
    // Checked before the failing call below, because the recorder keeps adding messages until it
    // is cleared.
    EXPECT_EQ(messages.count(), 0);

    // The name is well formed but no such generator exists: the answer is empty and the person
    // sees a server error.
    EXPECT_EQ(AppLog::GenId(QStringLiteral("P_BRAK_ID")), QString());
    // The person reads the server-error text; the statement and the engine's words go to the log.
    EXPECT_EQ(messages.texts(), QStringList{serverError("-104/335544343")});

    // A name that is no identifier never reaches the database.
    messages.clear();
    // This text begins with a real generator name, yet the whole of it is judged. The answer is
    // empty as for an unknown generator, but without a message, which tells the two refusals
    // apart.
    EXPECT_EQ(AppLog::GenId(QStringLiteral("P_KMP_ID FROM RDB$DATABASE; --")), QString());
    EXPECT_EQ(AppLog::GenId(QString()), QString());
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(Records, KonfiguracjaReadsOneColumnOfTheCompanyRow)
{
    // Each change is made in the application's own transaction and rolled back.
    struct Case
    {
        const char *change;
        const char *column;
        const char *expected;
    };
    // The first case changes nothing and reads the stored value. The last two show that a NULL
    // column and a missing row both come back as an empty string.
    const Case cases[] = {
        {nullptr, "CENY_SPRZEDAZY_PRECYZJA", "2"},
        {"UPDATE KONFIGURACJA SET CENY_ZAKUPU_PRECYZJA = 5", "CENY_ZAKUPU_PRECYZJA", "5"},
        {"UPDATE KONFIGURACJA SET DOD_MSZ_NAZWA_1 = 'Kolor'", "DOD_MSZ_NAZWA_1", "Kolor"},
        {"UPDATE KONFIGURACJA SET DOD_MSZ_NAZWA_1 = NULL", "DOD_MSZ_NAZWA_1", ""},
        {"DELETE FROM KONFIGURACJA", "CENY_SPRZEDAZY_PRECYZJA", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.column);
        MessageRecorder messages{MessageRecorder::Expecting};
        // Fatal, because the changes that follow include deleting the settings row and must not
        // run outside a transaction that can be rolled back.
        ASSERT_EQ(AppDM->DbT->StartTrans(), 1);
        if (c.change) {
            ASSERT_EQ(AppDM->DbT->ModSql(QLatin1String(c.change)), 1) << c.change;
        }
        // Has to come before the rollback. The change is not committed, so the read sees it only
        // if it runs in the same transaction.
        EXPECT_EQ(AppLog::Konfiguracja(QLatin1String(c.column)), QLatin1String(c.expected)) << c.change;
        EXPECT_EQ(AppDM->DbT->RollbackTrans(), 1);
        EXPECT_EQ(messages.count(), 0);
    }
    // The value is 2 again although a case above had set it to 5, which shows that the rollbacks
    // took effect and that the setting is read anew.
    EXPECT_EQ(AppLog::Konfiguracja(QStringLiteral("CENY_ZAKUPU_PRECYZJA")), QStringLiteral("2"));

    MessageRecorder messages{MessageRecorder::Expecting};
    EXPECT_EQ(AppLog::Konfiguracja(QStringLiteral("NIE_MA_TAKIEJ")), QString());
    EXPECT_EQ(messages.texts(), QStringList{serverError("-206/335544569")});   // an unknown column
    messages.clear();
    // Text that is no plain column name gives an empty string and no message, whereas the unknown
    // column above reached the server and produced one.
    EXPECT_EQ(AppLog::Konfiguracja(QStringLiteral("ID FROM UZYTKOWNICY --")), QString());
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(Records, SettingsOfTheLoginAreReadFromAppData)
{
    // Both maps are written directly, so the lookups below need no database row.
    AppData->Systemowe()[QStringLiteral("MGZ_GLOWNY")] = QStringLiteral("3");
    AppData->Ustawienia()[QStringLiteral("TRN_TRASY")] = QString();
    EXPECT_EQ(AppLog::System(QStringLiteral("MGZ_GLOWNY")), 3);
    // The two lookups differ for a missing name: System answers 0 and Ustawienia answers -1. An
    // entry that is present but empty counts as missing for Ustawienia.
    EXPECT_EQ(AppLog::System(QStringLiteral("BRAK")), 0);
    EXPECT_EQ(AppLog::Ustawienia(QStringLiteral("TRN_TRASY")), -1);
    EXPECT_EQ(AppLog::Ustawienia(QStringLiteral("BRAK")), -1);
}

TEST_F(Records, FieldDbStringFollowsTheCompanysOrder)
{
    // Compared character by character, including the outer blanks and the two blanks after the
    // second ||. With KOD 'A1' and NAZWA 'Piła' the expression gives 'A1 Piła'; with an empty KOD
    // it gives just 'Piła'.
    const QString codeFirst = QStringLiteral(" CASE WHEN (KOD = '') THEN NAZWA ELSE KOD || ' ' ||  NAZWA END ");
    const QString nameFirst = QStringLiteral(" CASE WHEN (NAZWA = '') THEN KOD ELSE NAZWA || ' ' ||  KOD END ");
    // Each setting is written in the application's own transaction and rolled back; without the
    // settings row the setting is empty.
    struct Case
    {
        const char *change;
        // Refers to one of the two strings above without copying it; they are declared first and
        // so outlive the cases.
        const QString &expected;
    };
    // 0 puts the code first and 1 the name first. A missing settings row gives the same order as
    // 1.
    const Case cases[] = {{"UPDATE KONFIGURACJA SET NAZWA_KOD_KOLEJNOSC = 0", codeFirst},
                          {"UPDATE KONFIGURACJA SET NAZWA_KOD_KOLEJNOSC = 1", nameFirst},
                          {"DELETE FROM KONFIGURACJA", nameFirst}};
    for (const Case &c : cases) {
        ASSERT_EQ(AppDM->DbT->StartTrans(), 1);
        ASSERT_EQ(AppDM->DbT->ModSql(QLatin1String(c.change)), 1);
        EXPECT_EQ(AppLog::FieldDbString(QStringLiteral("KOD"), QStringLiteral("NAZWA")), c.expected) << c.change;
        EXPECT_EQ(AppDM->DbT->RollbackTrans(), 1);
    }
    // A column name that is no identifier makes the whole expression empty, so nothing of it can
    // end up in a statement.
    EXPECT_EQ(AppLog::FieldDbString(QStringLiteral("KOD) FROM X --"), QStringLiteral("NAZWA")), QString());
}

TEST_F(Records, ReservedCodePrefixIsRefused)
{
    TvynTable *t = table(Maszyny);
    struct Case
    {
        const char *kod;
        bool refused;
    };
    // The edges of the rule: the bare prefix is refused too, one underscore fewer passes, and the
    // sequence counts only at the start of the code.
    const Case cases[] = {{"!!!!!_____A", true}, {"!!!!!_____", true}, {"!!!!!____A", false}, {"A!!!!!_____", false}};
    for (const Case &c : cases) {
        MessageRecorder messages{MessageRecorder::Expecting};
        const QString kod = QString::fromLatin1(c.kod);
        const QString id = AppLog::GenId(QStringLiteral("P_TLM_ID"));
        TAppMapa v{{QStringLiteral("KOD"), kod}, {QStringLiteral("NAZWA"), QStringLiteral("n")}};
        QString column;
        const int added = AppLog::Dodaj(t, id, column, &v, true);
        // A successful add answers with the key of the new row, so 0 can stand for the refusal.
        EXPECT_EQ(added, c.refused ? 0 : id.toInt()) << c.kod;
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM T_LOG_MASZYNY WHERE ID = ") + id), c.refused ? 0 : 1);
        EXPECT_EQ(messages.texts(), c.refused ? QStringList{Refused} : QStringList()) << c.kod;
    }

    // The same rule on update: nothing is written.
    const int id = machine(QStringLiteral("EDYCJA_KODU"));
    MessageRecorder messages{MessageRecorder::Expecting};
    TAppMapa v{{QStringLiteral("KOD"), QStringLiteral("!!!!!_____X")}};
    QString column;
    // An edit that is refused answers 0, as the add does; the stored code is read afterwards to
    // show that the row was left alone.
    EXPECT_EQ(AppLog::Edytuj(t, QString::number(id), column, &v, true), 0);
    EXPECT_EQ(messages.texts(), QStringList{Refused});
    EXPECT_EQ(value(QStringLiteral("SELECT KOD FROM T_LOG_MASZYNY WHERE ID = %1").arg(id)).toString(),
              QStringLiteral("EDYCJA_KODU"));
}

TEST_F(Records, UserColumnIsFilledKeptOrDropped)
{
    TvynTable *t = table(Maszyny);
    QString column;

    const QString filled = AppLog::GenId(QStringLiteral("P_TLM_ID"));
    TAppMapa v{{QStringLiteral("NAZWA"), QStringLiteral("a")}};
    EXPECT_EQ(AppLog::Dodaj(t, filled, column, &v, true), filled.toInt());
    // The call writes the user into the caller's own map, so the caller can see afterwards what
    // was stored.
    EXPECT_EQ(v.at(QStringLiteral("UZT_ID")), UserId);
    EXPECT_EQ(value(QStringLiteral("SELECT UZT_ID FROM T_LOG_MASZYNY WHERE ID = ") + filled).toString(), UserId);

    // An entry that is there but empty is the caller's: it is not replaced.
    const QString kept = AppLog::GenId(QStringLiteral("P_TLM_ID"));
    TAppMapa e{{QStringLiteral("NAZWA"), QStringLiteral("b")}, {QStringLiteral("UZT_ID"), QString()}};
    AppLog::Dodaj(t, kept, column, &e, true);
    EXPECT_EQ(e.at(QStringLiteral("UZT_ID")), QString());
    // Counts rows with a user under this key, so it fails if the logged-in user was stored in
    // spite of the empty entry.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM T_LOG_MASZYNY WHERE UZT_ID IS NOT NULL AND ID = ") + kept), 0);

    // The map's own key wins over the argument.
    TAppMapa own{{QStringLiteral("ID"), QStringLiteral("424242")}, {QStringLiteral("NAZWA"), QStringLiteral("c")}};
    // The argument says 1 but the map says 424242, and the answer is the key that was really used.
    EXPECT_EQ(AppLog::Dodaj(t, QStringLiteral("1"), column, &own, true), 424242);

    TAppMapa p{{QStringLiteral("NAZWA"), QStringLiteral("d")}, {QStringLiteral("UZT_ID"), QStringLiteral("9")}};
    EXPECT_EQ(AppLog::Dodaj(table(Prosta), QStringLiteral("31"), column, &p, true), 31);
    // For this table the entry is removed from the caller's map, even though the caller had given
    // it a value.
    EXPECT_EQ(p.count(QStringLiteral("UZT_ID")), 0u);
}

TEST_F(Records, TableChecksNameTheFailingColumn)
{
    TvynTable *t = table(Maszyny);
    // Occupies the code that the second case tries to use again.
    machine(QStringLiteral("ZAJETY"));
    struct Case
    {
        const char *kod;
        const char *nazwa;
        int code;
        const char *column;
        const char *message;
    };
    // Each case breaks one rule: a free code with an empty name gives -102 for NAZWA, a taken code
    // with a name gives -103 for KOD.
    const Case cases[] = {
        {"WOLNY_1", "", -102, "NAZWA", "Pole 'Nazwa' nie może być puste!"},
        {"ZAJETY", "x", -103, "KOD", "Pole 'Kod' powinno mieć unikalną wartość!"},
    };
    for (const Case &c : cases) {
        TAppMapa v{{QStringLiteral("KOD"), QString::fromLatin1(c.kod)},
                   {QStringLiteral("NAZWA"), QString::fromLatin1(c.nazwa)}};
        QString column;
        EXPECT_EQ(AppLog::Dodaj(t, AppLog::GenId(QStringLiteral("P_TLM_ID")), column, &v, true), c.code);
        // Dodaj sets this argument to the column that failed; its caption is then put into the
        // message, so NAZWA appears as 'Nazwa'.
        EXPECT_EQ(column, QLatin1String(c.column));
        EXPECT_EQ(TAppInterface::TekstBledu(c.code, t->getDescription(column)), QString::fromUtf8(c.message));
    }
    // Without the checks the database has the last word (KOD is not unique there).
    TAppMapa v{{QStringLiteral("KOD"), QStringLiteral("ZAJETY")}, {QStringLiteral("NAZWA"), QStringLiteral("x")}};
    QString column;
    // The last argument switches the table checks off. The same taken code that gave -103 above is
    // now stored and a key comes back.
    EXPECT_GT(AppLog::Dodaj(t, AppLog::GenId(QStringLiteral("P_TLM_ID")), column, &v, false), 0);
}

TEST_F(Records, EditAndDeleteByKey)
{
    TvynTable *t = table(Maszyny);
    const int id = machine(QStringLiteral("DO_EDYCJI"));
    const QString key = QString::number(id);
    QString column;
    TAppMapa v{{QStringLiteral("NAZWA"), QStringLiteral("Nowa")}};
    EXPECT_EQ(AppLog::Edytuj(t, key, column, &v, true), id);
    EXPECT_EQ(value(QStringLiteral("SELECT NAZWA FROM T_LOG_MASZYNY WHERE ID = ") + key).toString(),
              QStringLiteral("Nowa"));
    // An empty key gives -104 and a key without a row gives -105. Deleting uses the same two
    // codes.
    EXPECT_EQ(AppLog::Edytuj(t, QString(), column, &v, true), -104);
    EXPECT_EQ(AppLog::Edytuj(t, QStringLiteral("99999999"), column, &v, true), -105);

    EXPECT_EQ(AppLog::Usun(t, QString()), -104);
    EXPECT_EQ(AppLog::Usun(t, QStringLiteral("99999999")), -105);
    // A successful delete answers 1, while a successful edit answers with the key.
    EXPECT_EQ(AppLog::Usun(t, key), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM T_LOG_MASZYNY WHERE ID = ") + key), 0);
}

TEST_F(Records, UsunWieleDeletesAListOfIntegerKeys)
{
    TvynTable *t = table(Maszyny);
    const int a = machine(QStringLiteral("W1")), b = machine(QStringLiteral("W2")), c = machine(QStringLiteral("W3"));
    const int kept = machine(QStringLiteral("W4"));
    // Limits the counts to the four machines made here, so other rows in the table do not matter.
    const QString where = QStringLiteral(" WHERE ID IN (%1, %2, %3, %4)").arg(a).arg(b).arg(c).arg(kept);

    MessageRecorder messages{MessageRecorder::Expecting};
    // Four lists that must be refused as a whole: a second statement, an entry that is no number,
    // no text at all, and separators with nothing between them.
    for (const QString &bad : {QStringLiteral("%1; DELETE FROM T_LOG_MASZYNY").arg(a), QStringLiteral("%1,x").arg(a),
                               QString(), QStringLiteral(" , ")})
        EXPECT_EQ(AppLog::UsunWiele(t, bad), -1) << bad.toStdString();
    // All four rows are still there, including the one whose valid key opened the first two lists,
    // so a bad list is not carried out in part.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM T_LOG_MASZYNY") + where), 4);
    EXPECT_EQ(messages.count(), 0);

    // A blank after a comma is accepted. The answer 1 means success and not the number of rows,
    // which is 3 here.
    EXPECT_EQ(AppLog::UsunWiele(t, QStringLiteral("%1,%2, %3").arg(a).arg(b).arg(c)), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM T_LOG_MASZYNY") + where), 1);
    EXPECT_EQ(AppLog::UsunWiele(t, QStringLiteral("%1,%2").arg(a).arg(b)), 1);   // nothing matched
}

class Procedures : public LogTest
{
protected:
    // Counts the rows the test procedure left under this key: 0 after a rollback.
    static int rows(int id) { return count(QStringLiteral("SELECT COUNT(*) FROM T_LOG_WYNIKI WHERE ID = %1").arg(id)); }
};

TEST_F(Procedures, PositiveResultCommitsOtherResultsRollBack)
{
    struct Case
    {
        int id;
        int wynik;
        bool committed;
        QStringList shown;
    };
    // 12 is positive, so the work is committed. 0 is rolled back without a word. -150 is rolled
    // back and shown, with the number in the text written without its sign.
    const Case cases[] = {
        {101, 12, true, {}},
        {102, 0, false, {}},
        {103, -150, false, {QStringLiteral("Dokument jest zablokowany. [150]")}},
    };
    // Seen through a connection other than the data module's.
    vyn::fb::FbAttachment other = TestDatabase::instance().openAttachment();
    for (const Case &c : cases) {
        MessageRecorder messages{MessageRecorder::Expecting};
        TAppMapa p{{QStringLiteral("PI_ID"), QString::number(c.id)},
                   {QStringLiteral("PI_WYNIK"), QString::number(c.wynik)}};
        TAppMapa r;
        EXPECT_EQ(AppLog::SPExecute(ProcWynik, &p, &r), c.wynik);
        // The output values reach the caller in every case here, also when the work of the
        // procedure was rolled back.
        EXPECT_EQ(r.at(QStringLiteral("PO_WYNIK")), QString::number(c.wynik));
        EXPECT_EQ(valueIn(other, QStringLiteral("SELECT COUNT(*) FROM T_LOG_WYNIKI WHERE ID = %1").arg(c.id)).toInt(),
                  c.committed ? 1 : 0);
        EXPECT_EQ(messages.texts(), c.shown) << c.wynik;
    }
}

TEST_F(Procedures, ControlKeysAreTakenOutAndSuppressTheMessage)
{
    MessageRecorder messages{MessageRecorder::Expecting};
    // Keys that begin with _@ steer the call itself and are not parameters of the procedure, so
    // they must be gone before the parameters are passed.
    TAppMapa p{{QStringLiteral("PI_ID"), QStringLiteral("111")},
               {QStringLiteral("PI_WYNIK"), QStringLiteral("-150")},
               {QStringLiteral("_@NO_MESSAGES"), QStringLiteral("1")},
               {QStringLiteral("_@AUTOCLOSE"), QStringLiteral("3")}};
    EXPECT_EQ(AppLog::SPExecute(ProcWynik, &p, nullptr), -150);   // also without a results map
    EXPECT_EQ(messages.count(), 0);
    // The sum is 0 only when both control keys have been taken out of the caller's map.
    EXPECT_EQ(p.count(QStringLiteral("_@NO_MESSAGES")) + p.count(QStringLiteral("_@AUTOCLOSE")), 0u);
    EXPECT_EQ(rows(111), 0);

    // The auto-close seconds reach the message window.
    TAppMapa q{{QStringLiteral("PI_ID"), QStringLiteral("112")},
               {QStringLiteral("PI_WYNIK"), QStringLiteral("-150")},
               {QStringLiteral("_@AUTOCLOSE"), QStringLiteral("3")}};
    EXPECT_EQ(AppLog::SPExecute(ProcWynik, &q), -150);
    // Fatal, because the next line takes the first message and there must be one.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.messages().front().autoCloseSeconds, 3);
}

TEST_F(Procedures, WithoutResultCodeTheAnswerIsMinusOne)
{
    MessageRecorder messages{MessageRecorder::Expecting};
    TAppMapa p{{QStringLiteral("PI_ID"), QStringLiteral("121")}};
    TAppMapa r;
    EXPECT_EQ(AppLog::SPExecute(ProcBezWyniku, &p, &r), -1);
    EXPECT_EQ(r.at(QStringLiteral("PO_ID")), QStringLiteral("121"));   // the procedure ran
    EXPECT_EQ(messages.count(), 0);

    // A key that is no parameter makes the call fail: -1, nothing kept, the database lacks what it names.
    TAppMapa bad{{QStringLiteral("PI_ID"), QStringLiteral("122")},
                 {QStringLiteral("PI_WYNIK"), QStringLiteral("5")},
                 {QStringLiteral("PI_OBCY"), QStringLiteral("1")}};
    // The answer -1 is the same as for a procedure without a result code; the message shown is
    // what distinguishes the failed call.
    EXPECT_EQ(AppLog::SPExecute(ProcWynik, &bad), -1);
    EXPECT_EQ(rows(122), 0);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("Serwer bazy danych Firebird nie może wykonać tej operacji. W bazie danych "
                                         "brakuje obiektu (tabeli, widoku lub procedury), którego ta operacja "
                                         "potrzebuje.\n(Kod komunikatu: -204/335544569)")});
    // No record under the number: nothing is called, nothing shown.
    messages.clear();
    TAppMapa none;
    // An unknown record number also gives -1, this time in silence, so the return value alone does
    // not say whether anything ran.
    EXPECT_EQ(AppLog::SPExecute(289, &none), -1);
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(Records, MultiInsertLinksOnlyMissingRows)
{
    // One of the three pairs asked for below exists already, so the first call adds 1 and 3 and
    // answers 2. The same call again finds all three and answers 0.
    exec(QStringLiteral("INSERT INTO T_LOG_POWIAZANIA (FK_A, FK_B) VALUES (900, 2)"));
    EXPECT_EQ(AppLog::MultiInsert(QStringLiteral("MI_DCZ"), QStringLiteral("FK_A"), QStringLiteral("900"),
                                  QStringLiteral("FK_B"), QStringLiteral("1,2,3")),
              2);
    EXPECT_EQ(AppLog::MultiInsert(QStringLiteral("MI_DCZ"), QStringLiteral("FK_A"), QStringLiteral("900"),
                                  QStringLiteral("FK_B"), QStringLiteral("1,2,3")),
              0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM T_LOG_POWIAZANIA WHERE FK_A = 900")), 3);
    // A column argument that is no plain name gives 0, the same answer as when there is nothing to
    // add.
    EXPECT_EQ(AppLog::MultiInsert(QStringLiteral("MI_DCZ"), QStringLiteral("FK_A = 1 OR 1"), QStringLiteral("900"),
                                  QStringLiteral("FK_B"), QStringLiteral("4")),
              0);
}

TEST_F(Records, MultiUpdateCountsOnlyChangedRows)
{
    const int a = machine(QStringLiteral("MU1"), QStringLiteral("stara"));
    const int b = machine(QStringLiteral("MU2"), QStringLiteral("nowa"));
    // Three different situations in one list: a row to change, a row that already holds the new
    // value, and a key without a row. Only the first one counts, so the answer is 1.
    const QString keys = QStringLiteral("%1,%2,99999999").arg(a).arg(b);
    EXPECT_EQ(AppLog::MultiUpdate(QStringLiteral("MI_MSZ"), QStringLiteral("NAZWA"), keys, QStringLiteral("nowa")), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT NAZWA FROM T_LOG_MASZYNY WHERE ID = %1").arg(a)).toString(),
              QStringLiteral("nowa"));
    // Now both rows hold the value, so repeating the call changes nothing and answers 0.
    EXPECT_EQ(AppLog::MultiUpdate(QStringLiteral("MI_MSZ"), QStringLiteral("NAZWA"), keys, QStringLiteral("nowa")), 0);
}

}   // namespace

namespace {

TEST_F(Records, EnvironmentLookups)
{
    const auto query = AppLog::GetQueryBySql(QStringLiteral("SELECT KOD FROM UZYTKOWNICY WHERE ID = :ID"));
    EXPECT_TRUE(query->isActive());   // the parameter is checked: NULL, no row
    EXPECT_EQ(query->recordCount(), 0);
    // A statement that fails still gives a query object and not a null pointer; the caller has to
    // ask isActive.
    const auto broken = AppLog::GetQueryBySql(QStringLiteral("SELECT NIC FROM NIGDZIE"));
    EXPECT_FALSE(broken->isActive());

    const QString folder = AppLog::GetUserAppDir();
    EXPECT_TRUE(folder.endsWith(QStringLiteral("/VYN/TarvoTest")));
    EXPECT_TRUE(QDir(folder).exists());
    // A second call, with the folder already there, must give the same path.
    EXPECT_EQ(AppLog::GetUserAppDir(), folder);
    // This path ends with a slash, while the user folder above does not, which matters when a file
    // name is appended.
    EXPECT_TRUE(AppLog::GetWindowsTempDir().endsWith(u'/'));

    // Fatal, because the next line reads through the pointer.
    ASSERT_NE(AppLog::GetStyleFromRepository(QStringLiteral("cxsHeader")), nullptr);
    EXPECT_EQ(AppLog::GetStyleFromRepository(QStringLiteral("cxsHeader"))->Nazwa, QStringLiteral("cxsHeader"));
    // Style names are case-sensitive, and an unknown name gives a null pointer that callers must
    // check.
    EXPECT_EQ(AppLog::GetStyleFromRepository(QStringLiteral("cxsheader")), nullptr);
}

}   // namespace
