// SPDX-License-Identifier: GPL-3.0-or-later
// The connection of the data module to a definition: paths, version checks and the server check.
#include "LoginTestSupport.h"

#include "FbAttachment.h"
#include "FbScript.h"
#include "FbTypes.h"
#include "Paths.h"
#include "uvynInterface.h"
#include "uvynLogLista.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"
#include "ufrBazaNowa.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

using namespace logintest;

namespace {

// The fixture's SetUp, inherited from LoginTest, empties the three ini files and disconnects. What
// it leaves alone, the program's version and the WERSJA row, is put back in TearDown, because the
// tests share one database and one IF.
class Polaczenie : public LoginTest
{
protected:
    void TearDown() override
    {
        ustawWersjeProgramu(WersjaBazy);
        // There is no WHERE, so the update reaches the whole table. AKTUALIZACJA = 0 matters most:
        // left at 1 or empty, it would make the next test's polacz() end with plcAktualizacja.
        // exec() uses an attachment of TestDatabase, so this works whether or not the data module
        // is connected.
        exec(QStringLiteral("UPDATE WERSJA SET WERSJA_PELNA = ?, WERSJA_KOMPATYBILNA = NULL, AKTUALIZACJA = 0"),
             {WersjaBazy});
        AppLog::RozlaczBaze();
    }

    // A null `wersja` leaves the key deleted, which is the "no WERSJA_BAZY" case. The test is
    // isNull(), so an empty but non-null string would still be set.
    static void ustawWersjeProgramu(const QString &wersja)
    {
        IF->DelKnf(QStringLiteral("_@BUILD_INFO"), QStringLiteral("WERSJA_BAZY"));
        if (!wersja.isNull())
            IF->SetKnf(QStringLiteral("_@BUILD_INFO"), QStringLiteral("WERSJA_BAZY"), wersja);
    }

    // Returns the plc code of the attempt. The section `baza` must already be in BazyIni, normally
    // written by definicja(), since SetUp leaves that file without sections.
    static int polacz(const QString &baza = Definicja)
    {
        return AppLog::PolaczZBaza(AppDM->BazyIni.get(), baza, QString());
    }
};

TEST_F(Polaczenie, TheDatabaseVersionDecidesWhetherTheProgramMayUseIt)
{
    definicja(Definicja, TestDatabase::instance().path());
    // An invalid QVariant stands for an empty column, used for both WERSJA_KOMPATYBILNA and
    // AKTUALIZACJA.
    const QVariant brak;
    const struct
    {
        const char *opis;
        QString program;
        QString baza;
        // Not a lower bound: for program 2.1.5 and database 2.1.6 the value 2.1.5 lets the program
        // in, while 2.1.4 gives plcBazaNowsza.
        QVariant kompatybilna;
        QVariant aktualizacja;
        int kod;
    } przypadki[] = {
        {"equal", QStringLiteral("2.1.5"), QStringLiteral("2.1.5"), brak, 0, AppLog::plcPolaczono},
        {"newer, accepts this program", QStringLiteral("2.1.5"), QStringLiteral("2.1.6"), QStringLiteral("2.1.5"), 0,
         AppLog::plcPolaczono},
        {"newer, accepts an older one", QStringLiteral("2.1.5"), QStringLiteral("2.1.6"), QStringLiteral("2.1.4"), 0,
         AppLog::plcBazaNowsza},
        {"newer, accepts none", QStringLiteral("2.1.5"), QStringLiteral("2.1.6"), brak, 0, AppLog::plcBazaNowsza},
        {"older", QStringLiteral("2.1.5"), QStringLiteral("2.1.4"), brak, 0, AppLog::plcKonwersja},
        {"too old: four parts", QStringLiteral("2.1.5"), QStringLiteral("1.8.12.268"), brak, 0, AppLog::plcKonwersja},
        {"no database version", QStringLiteral("2.1.5"), QStringLiteral("0"), brak, 0, AppLog::plcBrakWersjiBazy},
        {"conversion running", QStringLiteral("2.1.5"), QStringLiteral("2.1.5"), brak, 1, AppLog::plcAktualizacja},
        {"empty AKTUALIZACJA, before any version", QStringLiteral("2.1.5"), QStringLiteral("1.8.12.268"), brak, brak,
         AppLog::plcAktualizacja},
        {"no WERSJA_BAZY", QString(), QStringLiteral("2.1.5"), brak, 0, AppLog::plcBrakWersjiProgramu},
    };
    for (const auto &p : przypadki) {
        ustawWersjeProgramu(p.program);
        // Committed by exec() before polacz() runs, so the new connection reads this row's values.
        // Each round overwrites all three columns, and nothing carries over from the round before.
        exec(QStringLiteral("UPDATE WERSJA SET WERSJA_PELNA = ?, WERSJA_KOMPATYBILNA = ?, AKTUALIZACJA = ?"),
             {p.baza, p.kompatybilna, p.aktualizacja});
        EXPECT_EQ(polacz(), p.kod) << p.opis;
    }
    // Refusals are told by the returned code alone; PolaczZBaza itself shows no message for any of
    // these cases.
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(Polaczenie, BothDatabasesMustOpenAndTheCompanionLiesBesideTheMainFile)
{
    definicja(Definicja, TestDatabase::instance().path());
    // ASSERT, because the path and the attachment checked next mean something only after a
    // successful connection.
    ASSERT_EQ(polacz(), AppLog::plcPolaczono);
    EXPECT_EQ(AppDM->DbTBin->Path, vyn::fb::companionDatabasePath(TestDatabase::instance().path()));
    EXPECT_TRUE(AppDM->AppDbBin->isAttached());

    // A main database without its companion: the main connection stays open.
    QTemporaryDir folder;
    vyn::fb::FbConnectParams pusta;
    pusta.database = folder.filePath(QStringLiteral("firma.fdb"));
    vyn::fb::FbAttachment baza;
    ASSERT_TRUE(baza.create(pusta));
    // Closed here so that from now on the data module is the one that opens the file.
    baza.detach();
    definicja(QStringLiteral("BEZ_BIN"), pusta.database);
    // The same code as for a missing main file, as the BRAK case below shows; what differs is the
    // state left behind, here an open AppDb.
    EXPECT_EQ(polacz(QStringLiteral("BEZ_BIN")), AppLog::plcBrakPolaczenia);
    // The path is worked out before the file is tried: firma.fdb gives bin_firma.fdb in the same
    // folder, although no such file exists.
    EXPECT_EQ(AppDM->DbTBin->Path, folder.filePath(QStringLiteral("bin_firma.fdb")));
    EXPECT_TRUE(AppDM->AppDb->isAttached());
    // Must also succeed from the half-open state, with the main database attached and the
    // companion not.
    EXPECT_TRUE(AppLog::RozlaczBaze());
    EXPECT_FALSE(AppDM->AppDb->isAttached());

    definicja(QStringLiteral("BRAK"), folder.filePath(QStringLiteral("nie_ma.fdb")));
    EXPECT_EQ(polacz(QStringLiteral("BRAK")), AppLog::plcBrakPolaczenia);
}

TEST_F(Polaczenie, ServerPathsCarryTheHostOnBothFiles)
{
    const struct
    {
        const char *lokalizacja;
        const char *glowna;
        const char *binaria;
    } przypadki[] = {
        {"C:\\db\\firma.fdb", "127.0.0.1:C:\\db\\firma.fdb", "127.0.0.1:C:\\db\\bin_firma.fdb"},
        {"/srv/db/firma.fdb", "127.0.0.1:/srv/db/firma.fdb", "127.0.0.1:/srv/db/bin_firma.fdb"},
        {"firma.fdb", "127.0.0.1:firma.fdb", "127.0.0.1:bin_firma.fdb"},
    };
    for (const auto &p : przypadki) {
        definicja(QStringLiteral("SERWER"), QString::fromLatin1(p.lokalizacja));
        // Has to follow definicja(), which writes an empty "serwer".
        AppDM->BazyIni->WriteString(QStringLiteral("SERWER"), QStringLiteral("serwer"), QStringLiteral("127.0.0.1"));
        EXPECT_EQ(polacz(QStringLiteral("SERWER")), AppLog::plcBrakPolaczenia);   // no server listens here
        // Both paths are set even though the attempt failed, which lets the test check them
        // without a server.
        EXPECT_EQ(AppDM->DbT->Path, QString::fromLatin1(p.glowna));
        EXPECT_EQ(AppDM->DbTBin->Path, QString::fromLatin1(p.binaria));
    }
}

TEST_F(Polaczenie, CredentialsComeFromTheDefinitionWithTheEncipheredPassword)
{
    definicja(Definicja, TestDatabase::instance().path());
    // These two keys replace the SYSDBA and the empty password that definicja() has just written,
    // so the order matters.
    AppDM->BazyIni->WriteString(Definicja, QStringLiteral("dbuzytkownik"), QStringLiteral("OPERATOR"));
    // The ini file holds the password enciphered with INI_KEY; the checks at the end expect it
    // back in plain form on both back-ends, so this also covers the round trip.
    AppDM->BazyIni->WriteString(Definicja, QStringLiteral("dbhaslo"),
                                AppLog::EncodePass(QStringLiteral("masterkey"), iniKey()));
    // OPERATOR holds no grant on the test database: the connection's first read is refused, told as
    // missing rights; the engine's own text goes to the log only.
    const QString brakPraw = QStringLiteral("Brak uprawnień do wykonania tej operacji.");
    komunikaty.expect(brakPraw);
    TvynLogLista log;
    // Przekieruj hands back the previous receiver. It has to be put back before `log` goes out of
    // scope, or IF->Log would keep pointing at a destroyed local.
    TvynLogOdbiorca *poprzedni = IF->Log->Przekieruj(&log);
    // The code is not checked here: what counts is the message shown, the log and the credentials
    // the back-ends were given.
    polacz();
    IF->Log->Przekieruj(poprzedni);
    // Compares the whole list, so a second message, or one carrying the engine's text, fails the
    // test.
    EXPECT_EQ(komunikaty.texts(), QStringList{brakPraw});
    EXPECT_FALSE(log.Linie().filter(QStringLiteral("no permission")).isEmpty())
        << log.Linie().join(u'\n').toStdString();
    EXPECT_EQ(AppDM->DbT->User, QStringLiteral("OPERATOR"));
    EXPECT_EQ(AppDM->DbT->Password, QStringLiteral("masterkey"));
    EXPECT_EQ(AppDM->DbTBin->Password, QStringLiteral("masterkey"));
}

// The program's role on the test database, made by the scripts' own role script, granted to `uzytkownik`
// (the embedded engine takes a user's name on trust). The companion from db/bin has the role already.
void rolaProgramu(const QString &uzytkownik)
{
    // Two tests call this on the same database, so the role script runs just for the first of
    // them; creating a role that exists is an error in Firebird.
    if (value(QStringLiteral("SELECT COUNT(*) FROM RDB$ROLES WHERE RDB$ROLE_NAME = ?"), {RolaProgramu()}).toInt()
        == 0) {
        vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
        vyn::fb::FbScriptRunner skrypt(db);
        ASSERT_TRUE(skrypt.runFile(vyn::rtl::programFolder() + QStringLiteral("/db/main/system/program_role.sql")))
            << db.lastError().toString().toStdString();
    }
    // The names are put into the text because GRANT takes no parameters for them. Main database
    // and companion are separate files with their own rights, so the role is granted in both.
    exec(QStringLiteral("GRANT %1 TO USER %2").arg(RolaProgramu(), uzytkownik));
    vyn::fb::FbAttachment bin = TestDatabase::instance().companion();
    vyn::fb::FbTransaction tr(bin);
    ASSERT_TRUE(bin.execute(tr, QStringLiteral("GRANT %1 TO USER %2").arg(RolaProgramu(), uzytkownik)) && tr.commit())
        << bin.lastError().toString().toStdString();
}

// Asks the server who is connected, as "USER/ROLE". Firebird reports NONE when no role is active,
// hence "SYSDBA/NONE" for the older definition while dbt->Role is empty.
QString kto(TvynDbTechIBC *dbt)
{
    QString wynik;
    dbt->SelField(QStringLiteral("SELECT TRIM(CURRENT_USER) || '/' || TRIM(CURRENT_ROLE) FROM RDB$DATABASE"), wynik,
                  false);
    return wynik;
}

// A definition made with the program's own user connects both databases as it, with the role, and keeps
// the definition's user as the administrator; an older one without it connects as before and says so.
TEST_F(Polaczenie, ADefinitionWithTheProgramsUserConnectsAsItAndAnOlderOneAsBefore)
{
    const QString program = QStringLiteral("TARVO_PRGTEST01");
    rolaProgramu(program);
    const QString ostrzezenie = QStringLiteral("nie ma własnego użytkownika programu");
    const struct
    {
        const char *opis;
        QString uzytkownik;   // dbuzytkownik_programu; null: the keys are absent
        QString kto;
        QString rola;
        bool ostrzega;
    } przypadki[] = {
        {"with the program's user", program, program + QStringLiteral("/TARVO_PROGRAM"), RolaProgramu(), false},
        {"an older definition", QString(), QStringLiteral("SYSDBA/NONE"), QString(), true},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // definicja() rewrites just its own five keys. Without the erase, the *_programu keys of
        // the first round would stay and the "older definition" would still connect as the
        // program's user.
        AppDM->BazyIni->EraseSection(Definicja);
        definicja(Definicja, TestDatabase::instance().path());
        if (!p.uzytkownik.isNull()) {
            AppDM->BazyIni->WriteString(Definicja, QStringLiteral("dbuzytkownik_programu"), p.uzytkownik);
            AppDM->BazyIni->WriteString(Definicja, QStringLiteral("dbhaslo_programu"),
                                        AppLog::EncodePass(QStringLiteral("Haslo-Programu-7"), iniKey()));
        }
        TvynLogLista log;
        TvynLogOdbiorca *poprzedni = IF->Log->Przekieruj(&log);
        const int wynik = polacz();
        IF->Log->Przekieruj(poprzedni);
        // The ASSERT comes after the receiver is put back: a failure returns from the test at once
        // and would otherwise leave IF->Log on the local `log`.
        ASSERT_EQ(wynik, AppLog::plcPolaczono) << log.Linie().join(u'\n').toStdString();

        for (TvynDbTechIBC *dbt : {AppDM->DbT, AppDM->DbTBin}) {
            EXPECT_EQ(dbt->Role, p.rola);
            EXPECT_EQ(kto(dbt), p.kto);
        }
        // What the program reads and writes, as that user.
        QString ile;
        // SelField gives 1 for the single row that COUNT(*) returns, even on an empty table.
        // UZYTKOWNICY must also have content; BINARIA may be empty, it just has to be readable
        // under the role.
        EXPECT_EQ(AppDM->DbT->SelField(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY"), ile, false), 1);
        EXPECT_GT(ile.toInt(), 0);
        EXPECT_EQ(AppDM->DbTBin->SelField(QStringLiteral("SELECT COUNT(*) FROM BINARIA"), ile, false), 1);
        // A back-end made for a window connects as the main one does.
        auto *okno = AppDM->NewDbT<TvynDbTechIBC>(true);
        EXPECT_EQ(okno->Role, p.rola);
        EXPECT_EQ(okno->User, AppDM->DbT->User);
        // Gives back the back-end made by NewDbT above, in each round and before the databases are
        // disconnected.
        AppDM->DeleteDbT(okno);

        // In both rounds this is the definition's dbuzytkownik, even when the connection itself
        // runs as the program's user.
        const vyn::fb::FbConnectParams administrator = AppLog::AdministratorBazy();
        EXPECT_EQ(administrator.user, QStringLiteral("SYSDBA"));
        EXPECT_EQ(administrator.database, TestDatabase::instance().path());
        const QStringList ostrzezenia = log.Linie().filter(ostrzezenie);
        // One warning per connection attempt, not one for each of the two databases.
        EXPECT_EQ(ostrzezenia.size(), p.ostrzega ? 1 : 0) << log.Linie().join(u'\n').toStdString();
        for (const QString &linia : ostrzezenia)
            EXPECT_TRUE(linia.contains(QLatin1String("WARN")) && linia.contains(Definicja)) << linia.toStdString();
        EXPECT_TRUE(AppLog::RozlaczBaze());
        // Disconnecting also forgets the administrator, so the next round cannot pass on data left
        // from this one.
        EXPECT_TRUE(AppLog::AdministratorBazy().user.isEmpty());
    }
}

// A further workstation's definition, copied from the first one's: it keeps no administrator's
// password (one an earlier creation wrote goes at the connection), and this computer becomes a
// workstation of its own, with its own settings folder, instead of the first one's.
TEST_F(Polaczenie, ADefinitionCopiedToAnotherComputerKeepsNoAdministratorAndRegistersItsOwnWorkstation)
{
    const QString program = QStringLiteral("TARVO_PRGTEST02");
    rolaProgramu(program);
    // Advancing the generator gives a number not handed out before, so the row added next cannot
    // collide with an existing workstation.
    const int pierwsze = value(QStringLiteral("SELECT GEN_ID(G_KMP_ID, 1) FROM RDB$DATABASE")).toInt();
    exec(QStringLiteral("INSERT INTO KOMPUTERY (ID, KOD) VALUES (?, 'WS1')"), {pierwsze});
    vyn::rtl::IniFile &bazy = *AppDM->BazyIni;
    bazy.EraseSection(Definicja);
    // A folder of the first computer that does not exist here; the key is expected to be gone at
    // the end.
    definicja(Definicja, TestDatabase::instance().path(), QStringLiteral("/nie/ma/tego/folderu"));
    const struct
    {
        const char *klucz;
        QString wartosc;
    } kopia[] = {
        {"dbuzytkownik_programu", program},
        {"dbhaslo_programu", AppLog::EncodePass(QStringLiteral("Haslo-Programu-8"), iniKey())},
        {"dbhaslo", AppLog::EncodePass(QStringLiteral("masterkey"), iniKey())},
        {"stanowisko", QString::number(pierwsze)},
        {"stanowisko_produkcyjne", QString::number(pierwsze)},
        {"komputer", QStringLiteral("komputer-pierwszego-stanowiska")},
    };
    // Runs after definicja(), so the enciphered dbhaslo replaces the empty one and there is a
    // password to be removed.
    for (const auto &k : kopia)
        bazy.WriteString(Definicja, QLatin1String(k.klucz), k.wartosc);

    // True means the definition came from another computer and was changed. It runs before the
    // number is read, so that the first workstation's "stanowisko" is no longer there to be taken
    // over.
    EXPECT_TRUE(AppLog::DefinicjaTegoKomputera(&bazy, Definicja));
    ASSERT_EQ(polacz(), AppLog::plcPolaczono);
    // WczytajNumerStanowiska receives neither the definition nor the user, so both are set up
    // beforehand. The user is no administrator but holds UPR_ADM_KNF.
    AppDM->SetDBAliasName(Definicja);
    AppData->Uzytkownik() = {{QStringLiteral("ID"), QStringLiteral("102")},
                             {QStringLiteral("ADMINISTRATOR"), QStringLiteral("0")},
                             {QStringLiteral("UPRAWNIENIA"), QStringLiteral("UPR_ADM_KNF")}};
    const int stanowisko = AppLog::WczytajNumerStanowiska(nullptr);
    // A number above `pierwsze` shows a new workstation was registered instead of the first one's
    // being reused.
    EXPECT_GT(stanowisko, pierwsze);

    EXPECT_FALSE(bazy.ValueExists(Definicja, QStringLiteral("dbhaslo")));
    EXPECT_TRUE(AppLog::AdministratorBazy().password.isEmpty());
    EXPECT_EQ(bazy.ReadInteger(Definicja, QStringLiteral("stanowisko"), 0), stanowisko);
    EXPECT_FALSE(bazy.ValueExists(Definicja, QStringLiteral("stanowisko_produkcyjne")));
    EXPECT_FALSE(bazy.ValueExists(Definicja, QStringLiteral("konfiguracja")));
    // The definition now carries this computer's identifier, and the second DefinicjaTegoKomputera
    // below therefore returns false and leaves the number as it is.
    EXPECT_EQ(bazy.ReadString(Definicja, QStringLiteral("komputer"), QString()), AppLog::IdentyfikatorKomputera());
    EXPECT_EQ(bazy.ReadString(Definicja, QStringLiteral("dbuzytkownik_programu"), QString()), program);
    // Now this computer's: nothing more is taken from it.
    EXPECT_FALSE(AppLog::DefinicjaTegoKomputera(&bazy, Definicja));
    EXPECT_EQ(bazy.ReadInteger(Definicja, QStringLiteral("stanowisko"), 0), stanowisko);
    // Removes both workstations from the shared test database: the one inserted above and the one
    // registered by the call.
    exec(QStringLiteral("DELETE FROM KOMPUTERY WHERE ID IN (?, ?)"), {pierwsze, stanowisko});
}

TEST_F(Polaczenie, TheUpgradeFolderIsMadeOnlyUnderAGivenConfigurationFolder)
{
    const QString root = QStringLiteral("/upgrade");
    // An empty configuration folder joined with "/upgrade" would name a folder in the file
    // system's root. The machine may have one already, so the test compares before and after
    // instead of expecting none.
    const bool byl = QFileInfo::exists(root);
    definicja(Definicja, TestDatabase::instance().path(), QString());
    polacz();
    EXPECT_EQ(QFileInfo::exists(root), byl);

    QTemporaryDir folder;
    // "kfg" does not exist yet either, so the missing parent has to be created along with
    // "upgrade".
    definicja(Definicja, TestDatabase::instance().path(), folder.filePath(QStringLiteral("kfg")));
    polacz();
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("kfg/upgrade"))).isDir());

    // A relative folder is resolved by vyn::rtl::basePath.
    definicja(Definicja, TestDatabase::instance().path(), QStringLiteral("wzgledny"));
    polacz();
    EXPECT_TRUE(QFileInfo(vyn::rtl::basePath(QStringLiteral("wzgledny/upgrade"))).isDir());
}

TEST_F(Polaczenie, AfterTheTestConnectionTheServerIsCheckedToo)
{
    definicja(Definicja, TestDatabase::instance().path());
    // This entry makes PolaczZBaza run the server check as part of the connection, and a failed
    // check would show in the returned code.
    AppData->Wartosci()[QStringLiteral("PO_POLACZENIU_TESTOWYM")] = QStringLiteral("1");
    EXPECT_EQ(polacz(), AppLog::plcPolaczono);   // the Firebird 3.0 line of this machine passes

    TvynParametry bezPolaczenia;
    // Without a connection object among the parameters the action answers with a code of its own
    // instead of reading the server.
    EXPECT_EQ(IF->Exe(QStringLiteral("SERVER_PROPERTIES"), &bezPolaczenia).toInt(), AppLog::plcBrakObiektuPolaczenia);
}

TEST_F(Polaczenie, TheServerCheckAcceptsTheFirebird30LineOnly)
{
    const auto v = [](int a, int b, int c) { return vyn::fb::FbVersion{a, b, c, 0, QString()}; };
    const vyn::fb::FbOds ods12{12, 0};
    // The arguments are client, server and on-disk structure. The third part of a version is free:
    // client 3.0.11 and server 3.0.7 pass together.
    EXPECT_EQ(KodWersjiSerwera(v(3, 0, 11), v(3, 0, 7), ods12), 0);
    EXPECT_EQ(KodWersjiSerwera(v(2, 5, 2), v(3, 0, 7), ods12), AppLog::plcWersjaKlienta);
    // 3.1.0 is refused like 2.5.2, so both the major and the minor number have to match.
    EXPECT_EQ(KodWersjiSerwera(v(3, 1, 0), v(3, 0, 7), ods12), AppLog::plcWersjaKlienta);
    EXPECT_EQ(KodWersjiSerwera(v(3, 0, 11), v(4, 0, 1), ods12), AppLog::plcWersjaSerwera);
    EXPECT_EQ(KodWersjiSerwera(v(3, 0, 11), v(3, 0, 7), vyn::fb::FbOds{11, 2}), AppLog::plcWersjaOds);
    // The last failing check wins.
    EXPECT_EQ(KodWersjiSerwera(v(2, 5, 2), v(2, 5, 2), vyn::fb::FbOds{11, 2}), AppLog::plcWersjaOds);
    // Client and server both fail here and the server's code is returned. With the ODS case above
    // this fixes the order: client, server, ODS, each overwriting the code before it.
    EXPECT_EQ(KodWersjiSerwera(v(2, 5, 2), v(2, 5, 2), ods12), AppLog::plcWersjaSerwera);
}

TEST_F(Polaczenie, FileVersionsAreReadFromOurBinaries)
{
    TvynParametry p(QStringLiteral("NAZWA_PLIKU"),
                    QString(vyn::rtl::programFolder() + QStringLiteral("/libpkgAppBase.so")));
    // The parameters serve both ways: the action reads NAZWA_PLIKU and adds WERSJA_PLIKU to the
    // same object.
    EXPECT_EQ(IF->Exe(QStringLiteral("WERSJA_PLIKU"), &p).toInt(), 1);
    EXPECT_EQ(p.Val(QStringLiteral("WERSJA_PLIKU")).toString(), QStringLiteral(TARVO_TEST_VERSION));

    const QString brak = vyn::rtl::programFolder() + QStringLiteral("/nie_ma.so");
    TvynParametry q(QStringLiteral("NAZWA_PLIKU"), brak);
    // A missing file gives -1, a message naming its full path and no WERSJA_PLIKU, so a caller has
    // to look at the result before reading the version.
    EXPECT_EQ(IF->Exe(QStringLiteral("WERSJA_PLIKU"), &q).toInt(), -1);
    EXPECT_FALSE(q.Exs(QStringLiteral("WERSJA_PLIKU")));
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("BŁĄD: Nie odnaleziono wymaganego pliku ") + brak + u'.');
}

}   // namespace

namespace {

const char kHeldDatabase[] = "TARVO_HELD_DATABASE";
// The two answers the second program prints on its standard output. SecondProgram::state() looks
// for a line starting with one of them; after kNotHeld comes the error text.
const QString kHeld = QStringLiteral("TRZYMA_BAZE");
const QString kNotHeld = QStringLiteral("NIE_OTWORZYL_BAZY");

// Run by the tests below as a second program: holds the database named by TARVO_HELD_DATABASE
// open until its standard input closes. Run only as that program.
TEST(DrugiProgram, DISABLED_HoldsTheDatabase)
{
    const QString path = qEnvironmentVariable(kHeldDatabase);
    ASSERT_FALSE(path.isEmpty()) << "started by the sharing tests only";
    vyn::fb::FbConnectParams params;
    params.database = path;
    params.user = QStringLiteral("SYSDBA");
    vyn::fb::FbAttachment db;
    const bool held = db.attach(params);
    // The leading newline makes the answer start a line of its own, whatever the test framework
    // has printed before it.
    std::fprintf(stdout, "\n%s\n", qPrintable(held ? kHeld : kNotHeld + u' ' + db.lastError().text));
    // Output to a pipe is buffered, and getchar() blocks next; without the flush the first program
    // would wait for its whole deadline.
    std::fflush(stdout);
    // `db` lives until the function returns, so the database stays held for as long as this call
    // blocks.
    std::getchar();   // until the first program closes its end
}

// A second program holding the database; FIREBIRD names its engine's settings when given.
class SecondProgram
{
public:
    // Only starts the program; whether the database is held by then is known after state() has
    // answered.
    SecondProgram(const QString &database, const QString &engineSettings = QString())
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kHeldDatabase), database);
        if (!engineSettings.isEmpty())
            env.insert(QStringLiteral("FIREBIRD"), engineSettings);
        m_process.setProcessEnvironment(env);
        // The program starts itself again. The filter limits the run to the DrugiProgram test, and
        // the flag is needed because the DISABLED_ prefix would keep it from running.
        m_process.start(
            QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=DrugiProgram.*")});
    }
    ~SecondProgram()
    {
        // Closing the channel ends getchar() in the second program, which then leaves its test and
        // exits by itself. It gets 30 seconds before it is killed, and the last wait makes sure it
        // is gone before the caller's temporary folder is removed.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(30000))
            m_process.kill();
        m_process.waitForFinished();
    }
    SecondProgram(const SecondProgram &) = delete;
    SecondProgram &operator=(const SecondProgram &) = delete;

    // Whether it holds the database; its error otherwise.
    QString state()
    {
        QString out;
        for (QDeadlineTimer deadline(60000); !deadline.hasExpired();) {
            m_process.waitForReadyRead(100);
            // Collected across rounds, since one read may end in the middle of a line.
            out += QString::fromUtf8(m_process.readAllStandardOutput());
            for (const QString &line : out.split(u'\n'))
                if (line.startsWith(kHeld) || line.startsWith(kNotHeld))
                    return line;
            // Checked after the lines, so that a program which answers and exits at once is still
            // heard.
            if (m_process.state() == QProcess::NotRunning)
                break;
        }
        return QStringLiteral("no answer: ") + out;
    }

private:
    QProcess m_process;
};

TEST_F(Polaczenie, SeveralProgramsOnOneMachineShareTheEmbeddedDatabase)
{
    // This program holds the test database already; a second one opens it too, then this one connects.
    SecondProgram second(TestDatabase::instance().path());
    // Also the point of synchronisation: polacz() must not run before the second program has the
    // file open.
    EXPECT_EQ(second.state(), kHeld);
    definicja(Definicja, TestDatabase::instance().path());
    EXPECT_EQ(polacz(), AppLog::plcPolaczono);
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(Polaczenie, ADatabaseHeldExclusivelyByAnotherProgramSaysSoAndLogsTheServersText)
{
    // A second program whose engine opens files exclusively (Super mode) holds a database.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ZAJETA.FDB"));
    {
        // Takes the test database's settings and changes just the path.
        vyn::fb::FbConnectParams params = TestDatabase::instance().params();
        params.database = path;
        // The inner block ends this attachment, so this program does not hold the file when the
        // second one asks for it exclusively.
        vyn::fb::FbAttachment created;
        ASSERT_TRUE(created.create(params)) << created.lastError().toString().toStdString();
    }
    QFile settings(dir.filePath(QStringLiteral("firebird.conf")));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("ServerMode = Super\n");
    // Written out before the second program starts, as its engine reads these settings from the
    // folder named by FIREBIRD. This program's engine is not given that folder.
    settings.close();
    SecondProgram second(path, dir.path());
    // ASSERT, since without the exclusive hold the connection below would have nothing to collide
    // with.
    ASSERT_EQ(second.state(), kHeld);

    TvynLogLista log;
    TvynLogOdbiorca *previous = IF->Log->Przekieruj(&log);
    definicja(QStringLiteral("ZAJETA"), path);
    // A held file has its own code, apart from plcBrakPolaczenia for a file that cannot be opened
    // for other reasons such as being absent.
    EXPECT_EQ(polacz(QStringLiteral("ZAJETA")), AppLog::plcBazaZajeta);
    IF->Log->Przekieruj(previous);
    EXPECT_TRUE(AppLog::KomunikatPolaczenia(AppLog::plcBazaZajeta).contains(QStringLiteral("serwer:ścieżka")));
    // constLast() on an empty list is undefined, so this has to stop the test first.
    ASSERT_FALSE(log.Linie().isEmpty());
    EXPECT_TRUE(log.Linie().constLast().contains(QStringLiteral("\"lock\""))) << log.Linie().constLast().toStdString();
    EXPECT_TRUE(log.Linie().constLast().contains(path)) << log.Linie().constLast().toStdString();
}

}   // namespace
