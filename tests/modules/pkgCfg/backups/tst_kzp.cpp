// SPDX-License-Identifier: GPL-3.0-or-later
// Database backups from the backups' logic: when a backup is due (the connection, the day's backup
// of any workstation, the workstation's setting and its question), the folders (the default one
// stored, a given one made with its missing levels, one that cannot be made), the database and its
// attachments database backed up together and restored, a failing attachments backup that leaves
// neither file nor row, and the read-only list of the backups made.

#include "CfgTestSupport.h"
#include "FbAttachment.h"
#include "FbScript.h"
#include "FbService.h"
#include "FbTransaction.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "OknoGlowneTestSupport.h"
#include "SmallDisk.h"
#include "TestDatabase.h"
#include "uAppConst.h"
#include "uAppDM.h"
#include "uAppKopieZapasowe.h"
#include "uCfgSloty.h"
#include "uLogKzp.h"
#include "ufmKzpLst.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace cfg_test;

constexpr int kKzp = IDX("MI_KZP");
// The same number stands as a literal in the fixture's SQL (SetUp, ustaw, TearDown), so a change
// here has to be made there too.
const QString kStanowisko = QStringLiteral("9111");
// Compared letter for letter with the recorded message, so a reworded question in the program
// fails the "ask" cases.
const QString kPytanie =
    QStringLiteral("Czy chcesz uruchomić wykonywanie kopii zapasowej pliku bazy danych na tym stanowisku?");

// A value read from an attachment of the test's own.
QVariant wartoscW(vyn::fb::FbAttachment &baza, const QString &sql)
{
    // The transaction begins and ends inside this call, so none started here is still open when
    // the caller drops the database.
    vyn::fb::FbTransaction t(baza);
    t.start();
    const QVariant v = baza.selectValue(t, sql);
    t.commit();
    return v;
}

// GoogleTest builds a new fixture object for each test, so the temporary folder and the message
// recorder start fresh, while the database and AppData are shared and have to be put back by hand.
// SetUp names the subfolder "kopie" in the workstation's row without creating it: the first backup
// of a test has to make it.
class Kzp : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Returns at once if another suite of the program has already set the application up.
        aplikacja();
        // The attachments database beside the test database, holding one row to find in its backup.
        vyn::fb::FbAttachment zalaczniki = TestDatabase::instance().companion();
        vyn::fb::FbTransaction t(zalaczniki);
        t.start();
        // MATCHING (ID) lets this run more than once: SetUpTestSuite is called for Kzp and again
        // for its alias SpacerKzp, and the second run updates row 9501 instead of inserting it
        // anew.
        zalaczniki.execute(t,
                           QStringLiteral("UPDATE OR INSERT INTO BINARIA (ID, MI) VALUES (9501, 234) MATCHING (ID)"));
        // The backup reads the attachments database through a connection of its own and sees
        // committed rows only.
        t.commit();
    }
    void SetUp() override
    {
        ASSERT_TRUE(katalog.isValid());
        // The right a backup on request needs; KopiaNaZadanieMimoUstawieniaDlaUprawnionego swaps
        // it for another one to get the refusal.
        prawa(QStringLiteral("UPR_ADM_KNF"));
        // A row of today, from whichever workstation, makes the automatic backup not due, so
        // leftovers would turn expected backups into silent no-ops.
        wykonaj(QStringLiteral("DELETE FROM KOPIE_ZAPASOWE"));
        // An interrupted run may have left the row, and the INSERT below uses the same ID.
        wykonaj(QStringLiteral("DELETE FROM KOMPUTERY WHERE ID = 9111"));
        wykonaj(QStringLiteral("INSERT INTO KOMPUTERY (ID, KOD, NAZWA_KOMPUTERA, KOPIE_AUTOMATYCZNE, "
                               "SCIEZKA_KOPII_ZAPASOWYCH) VALUES (9111, 'KZP1', 'serwerownia', 0, '%1')")
                    .arg(katalog.filePath(QStringLiteral("kopie"))));
        // The container belongs to the whole test program; TearDown puts this copy back.
        kontener_ = AppData->Stanowisko();
        // Only the ID goes into the container. The setting and the folder are taken from the
        // KOMPUTERY row, which is why a change made with ustaw() works on the next call without
        // refreshing anything here.
        AppData->Stanowisko() = {{QStringLiteral("ID"), kStanowisko}};
        // With "0" here, or with the key absent, an automatic backup does nothing and still
        // returns 0.
        AppData->Wartosci()[QStringLiteral("POLACZENIE_GLOWNE")] = QStringLiteral("1");
    }
    // Runs after a failed assertion in the test body as well, so the shared container and tables
    // are restored either way.
    void TearDown() override
    {
        AppData->Stanowisko() = kontener_;
        AppData->Wartosci().erase(QStringLiteral("POLACZENIE_GLOWNE"));
        wykonaj(QStringLiteral("DELETE FROM KOPIE_ZAPASOWE"));
        wykonaj(QStringLiteral("DELETE FROM KOMPUTERY WHERE ID = 9111"));
    }

    // Gives the logic object registered in the application, the same one on every call, so
    // whatever it keeps carries over between tests. The check is an EXPECT because the ASSERT
    // macros work only in functions returning void.
    static LogKzp &logika()
    {
        auto *l = dynamic_cast<LogKzp *>(AppIF->Logs.Val(kKzp));
        EXPECT_NE(l, nullptr);
        return *l;
    }
    // The backup operation through the logic object's slot, as a caller runs it.
    static int kopia(TAppMapa parametry = {})
    {
        // The map is this call's own copy, so the slot may write into it without touching the
        // caller's. The result is 0 for a backup made, one not due and one declined alike; the
        // tests therefore also count rows, files and messages.
        return logika().Operacja(sloty::kzp::kWykonajKopieZapasowa, &parametry, nullptr, 0, nullptr);
    }
    // Writes one column of the workstation's row. A null QString becomes SQL NULL, while an empty
    // but non-null one becomes ''. For example, ("KOPIE_AUTOMATYCZNE", "2") gives SET
    // KOPIE_AUTOMATYCZNE = '2', and ("SCIEZKA_KOPII_ZAPASOWYCH", QString()) gives SET
    // SCIEZKA_KOPII_ZAPASOWYCH = NULL. Both arguments go into one arg() call, so a %1 inside the
    // value is left alone.
    static void ustaw(const char *kolumna, const QString &wartosc)
    {
        wykonaj(QStringLiteral("UPDATE KOMPUTERY SET %1 = %2 WHERE ID = 9111")
                    .arg(QLatin1String(kolumna), wartosc.isNull() ? QStringLiteral("NULL") : u'\'' + wartosc + u'\''));
    }
    // Counts committed rows of all workstations, including one a test has planted itself.
    static int wiersze() { return wartosc(QStringLiteral("SELECT COUNT(*) FROM KOPIE_ZAPASOWE")).toInt(); }
    // The files in a folder, sorted.
    static QStringList pliki(const QString &folder)
    {
        // QDir::Hidden brings in dot files too, so a leftover with such a name is noticed. A
        // folder that does not exist gives an empty list.
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir katalog;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TAppMapa kontener_;
};

// Walks a table of cases through one call each. As the result is 0 in all of them, the questions
// shown and the growth of the table tell a backup made from one skipped.
TEST_F(Kzp, KopiaTylkoGdyNalezna)
{
    struct Przypadek
    {
        const char *co;
        const char *polaczenie;       // POLACZENIE_GLOWNE, null: absent
        bool kopiaInnegoStanowiska;   // a backup of today by another workstation
        const char *bezDaty;          // NO_DATE_CHECKING, null: absent
        const char *kopieAutomatyczne;
        // Queued in the recorder before the call, one for each question the case expects.
        std::vector<vyn::rtl::MessageAnswer> odpowiedzi;
        QStringList pytania;
        int nowe;   // rows made
    };
    using A = vyn::rtl::MessageAnswer;
    // The cases fix the meaning of KOPIE_AUTOMATYCZNE: 1 asks, 2 never makes a backup, and 0 makes
    // one without asking, as does an unknown value such as 7. NO_DATE_CHECKING lifts the
    // once-a-day rule only when it is "1"; "0" acts like a missing key.
    const std::vector<Przypadek> przypadki = {
        {"not connected", "0", false, nullptr, "0", {}, {}, 0},
        {"no connection flag", nullptr, false, nullptr, "0", {}, {}, 0},
        {"another workstation's backup of today", "1", true, nullptr, "0", {}, {}, 0},
        {"the same with the date check off", "1", true, "1", "0", {}, {}, 1},
        {"the same with the date check given as 0", "1", true, "0", "0", {}, {}, 0},
        {"never", "1", false, nullptr, "2", {}, {}, 0},
        {"ask, answered no", "1", false, nullptr, "1", {A::No}, {kPytanie}, 0},
        {"ask, answered yes", "1", false, nullptr, "1", {A::Yes}, {kPytanie}, 1},
        {"always", "1", false, nullptr, "0", {}, {}, 1},
        {"any other value", "1", false, nullptr, "7", {}, {}, 1},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.co);
        // Without this, the row made by "always" would count as the day's backup and the following
        // case, "any other value", would make none.
        wykonaj(QStringLiteral("DELETE FROM KOPIE_ZAPASOWE"));
        // Two backups of one second have one name: the earlier case's files go.
        QDir(katalog.filePath(QStringLiteral("kopie"))).removeRecursively();
        // The row belongs to workstation 9112, not to 9111, and gives no DATA, yet it has to count
        // as today's backup: the daily limit is shared by all workstations.
        if (p.kopiaInnegoStanowiska)
            wykonaj(QStringLiteral("INSERT INTO KOPIE_ZAPASOWE (ID, FK_KMP, PLIK) VALUES (9601, 9112, 'inna.bak')"));
        // Counted after the planted row, so that it does not pass for a new one. With the date
        // check off the count goes from 1 to 2, and the case expects a growth of 1.
        const int przed = wiersze();
        if (p.polaczenie)
            AppData->Wartosci()[QStringLiteral("POLACZENIE_GLOWNE")] = QLatin1String(p.polaczenie);
        else
            AppData->Wartosci().erase(QStringLiteral("POLACZENIE_GLOWNE"));
        ustaw("KOPIE_AUTOMATYCZNE", QLatin1String(p.kopieAutomatyczne));
        komunikaty.clear();
        for (const A a : p.odpowiedzi)
            komunikaty.answer(a);
        TAppMapa parametry;
        // A null leaves the key out altogether, which is a different case from passing "0".
        if (p.bezDaty)
            parametry[QStringLiteral("NO_DATE_CHECKING")] = QLatin1String(p.bezDaty);
        EXPECT_EQ(kopia(parametry), 0);
        EXPECT_EQ(komunikaty.texts(), p.pytania);
        EXPECT_EQ(wiersze() - przed, p.nowe);
    }
    // Declined: no row, so the next call asks again.
    wykonaj(QStringLiteral("DELETE FROM KOPIE_ZAPASOWE"));
    AppData->Wartosci()[QStringLiteral("POLACZENIE_GLOWNE")] = QStringLiteral("1");
    ustaw("KOPIE_AUTOMATYCZNE", QStringLiteral("1"));
    komunikaty.clear();
    // The question is asked and answered inside kopia(), so the answer has to be waiting before
    // the call.
    komunikaty.answer(A::No);
    EXPECT_EQ(kopia(), 0);
    komunikaty.answer(A::No);
    EXPECT_EQ(kopia(), 0);
    // Two calls, two questions: a refusal is not remembered.
    EXPECT_EQ(komunikaty.texts(), QStringList({kPytanie, kPytanie}));
    EXPECT_EQ(wiersze(), 0);
    komunikaty.clear();
    // No workstation in the container: nothing.
    AppData->Stanowisko() = {};
    // The connection flag is still "1" and the table is empty, so it is the missing workstation ID
    // that stops the backup.
    EXPECT_EQ(kopia(), 0);
    EXPECT_EQ(wiersze(), 0);
}

// Runs a backup for each kind of folder setting and checks the result, the message, the stored
// path and the files. The default folder then gets a second backup, to see it written back to the
// workstation's row.
TEST_F(Kzp, KatalogiKopii)
{
    const QString domyslny = AppIF->AppConst->Const(QStringLiteral("DEFAULT_BACKUP_PATH"));
    // An empty path would make the first case read as "none made", because an empty gdzie means
    // exactly that.
    ASSERT_FALSE(domyslny.isEmpty());
    // A file where a folder should be: such a folder cannot be made.
    QFile zawada(katalog.filePath(QStringLiteral("plik")));
    // The path "plik/kopie" needs "plik" to be a directory. A plain file in its place blocks the
    // creation whatever rights the user running the tests has.
    ASSERT_TRUE(zawada.open(QIODevice::WriteOnly));
    zawada.close();
    struct Przypadek
    {
        const char *co;
        QString folder;   // SCIEZKA_KOPII_ZAPASOWYCH, null: none
        int wynik;
        QStringList komunikaty;
        QString gdzie;   // where the files are (empty: none made)
    };
    const QString gleboki = katalog.filePath(QStringLiteral("a/b/c"));
    const std::vector<Przypadek> przypadki = {
        {"none given: the default one", QString(), 0, {}, domyslny},
        {"three levels that do not exist: made", gleboki, 0, {}, gleboki},
        {"one that cannot be made",
         katalog.filePath(QStringLiteral("plik/kopie")),
         -302,
         {QStringLiteral("Katalog kopii zapasowych nie istnieje i nie może zostać utworzony. Katalog: '%1'.")
              .arg(katalog.filePath(QStringLiteral("plik/kopie")))},
         QString()},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.co);
        // Each case needs its backup to be due, and the one before may have left a row of today.
        wykonaj(QStringLiteral("DELETE FROM KOPIE_ZAPASOWE"));
        // The null folder of the first case is stored as NULL, which stands for "none given".
        ustaw("SCIEZKA_KOPII_ZAPASOWYCH", p.folder);
        komunikaty.clear();
        EXPECT_EQ(kopia(), p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.komunikaty);
        EXPECT_EQ(wiersze(), p.gdzie.isEmpty() ? 0 : 1);
        if (!p.gdzie.isEmpty()) {
            // One file for the main database and one for the attachments; a third would be a lock
            // or a partial file left behind.
            EXPECT_EQ(pliki(p.gdzie).size(), 2) << pliki(p.gdzie).join(u' ').toStdString();
            EXPECT_EQ(wartosc(QStringLiteral("SELECT SCIEZKA FROM KOPIE_ZAPASOWE")), p.gdzie);
        }
    }
    // The default one is stored in the workstation's row. The folder is emptied first: a backup's
    // name carries its second, so a second backup there within the same second would find its name taken.
    ustaw("SCIEZKA_KOPII_ZAPASOWYCH", QString());
    wykonaj(QStringLiteral("DELETE FROM KOPIE_ZAPASOWE"));
    QDir(domyslny).removeRecursively();
    // The loop's first case used the default folder as well, but the next case's ustaw() overwrote
    // the column, so the stored path needs a call of its own.
    EXPECT_EQ(kopia(), 0);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT SCIEZKA_KOPII_ZAPASOWYCH FROM KOMPUTERY WHERE ID = 9111")), domyslny);
    // The fixture's temporary folder cleans up only after itself, so the default folder is removed
    // here.
    QDir(domyslny).removeRecursively();
}

// Takes the backup full circle: makes it, restores both files into new databases and looks in each
// for a row the fixture wrote beforehand.
TEST_F(Kzp, KopiaBazyIZalacznikowOdtwarzaSie)
{
    const QString folder = katalog.filePath(QStringLiteral("kopie"));
    EXPECT_EQ(kopia(), 0);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
    ASSERT_EQ(wiersze(), 1);
    // PLIK holds the bare file name of the main database's backup. The attachments' file has no
    // row of its own; its name is the same with "bin_" in front.
    const QString plik = wartosc(QStringLiteral("SELECT PLIK FROM KOPIE_ZAPASOWE"));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT FK_KMP || '|' || SCIEZKA FROM KOPIE_ZAPASOWE")),
              kStanowisko + u'|' + folder);
    // Compares the whole folder, hidden files included, so nothing else may remain in it. The
    // listing is sorted by name, and the expected order relies on the main file's name sorting
    // before "bin_".
    EXPECT_EQ(pliki(folder), QStringList({plik, QStringLiteral("bin_") + plik}));

    vyn::fb::FbService usluga;
    ASSERT_TRUE(usluga.attach(TestDatabase::instance().params())) << usluga.lastError().toString().toStdString();
    struct Odtworzenie
    {
        QString kopia;
        const char *baza;
        const char *zapytanie;
        const char *oczekiwane;
    };
    // KZP1 comes from SetUp's workstation row and 234 from the row SetUpTestSuite put into
    // BINARIA, so each restored file is shown to hold its own database's data.
    for (const Odtworzenie &o : {Odtworzenie{plik, "GLOWNA.FDB", "SELECT KOD FROM KOMPUTERY WHERE ID = 9111", "KZP1"},
                                 Odtworzenie{QStringLiteral("bin_") + plik, "ZALACZNIKI.FDB",
                                             "SELECT MI FROM BINARIA WHERE ID = 9501", "234"}}) {
        SCOPED_TRACE(o.baza);
        const QString odtworzona = katalog.filePath(QLatin1String(o.baza));
        ASSERT_TRUE(usluga.restore(QDir(folder).filePath(o.kopia), odtworzona))
            << usluga.lastError().toString().toStdString();
        // The test database's connection parameters serve again; only the database path changes.
        vyn::fb::FbConnectParams parametry = TestDatabase::instance().params();
        parametry.database = odtworzona;
        vyn::fb::FbAttachment baza;
        ASSERT_TRUE(baza.attach(parametry)) << baza.lastError().toString().toStdString();
        EXPECT_EQ(wartoscW(baza, QLatin1String(o.zapytanie)).toString(), QLatin1String(o.oczekiwane));
        // Detaches and deletes the restored file through the server that holds it open, before the
        // temporary folder is removed.
        baza.dropDatabase();
    }
}

// Moves the attachments database away for the length of one call, then checks that the finished
// main backup was withdrawn too and that the next call works normally.
TEST_F(Kzp, NieudanaKopiaZalacznikowNieZostawiaPlikowAniWiersza)
{
    // The attachments database out of reach: its backup fails after the main one.
    const QString zalaczniki = vyn::fb::companionDatabasePath(TestDatabase::instance().path());
    const QString odlozone = zalaczniki + QStringLiteral(".odlozona");
    ASSERT_TRUE(QFile::rename(zalaczniki, odlozone));
    // Kept in a variable and checked only after the file is back in place: a fatal assertion here
    // would leave the later tests without an attachments database.
    const int wynik = kopia();
    ASSERT_TRUE(QFile::rename(odlozone, zalaczniki));
    EXPECT_EQ(wynik, -304);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie udało się wykonać kopii zapasowej bazy danych do katalogu '%1': serwer "
                                         "bazy danych przerwał kopię (przyczyna jest zapisana w dzienniku programu).")
                              .arg(katalog.filePath(QStringLiteral("kopie")))});
    komunikaty.clear();
    EXPECT_EQ(wiersze(), 0);
    // The filter matches ".bak" anywhere in a name, so it catches both the main file and the
    // "bin_" one, also with a further suffix after it.
    EXPECT_TRUE(pliki(katalog.filePath(QStringLiteral("kopie"))).filter(QStringLiteral(".bak")).isEmpty())
        << pliki(katalog.filePath(QStringLiteral("kopie"))).join(u' ').toStdString();
    // The next call makes the day's backup.
    EXPECT_EQ(kopia(), 0);
    // The failed attempt left no row, so it does not use up the day's backup.
    EXPECT_EQ(wiersze(), 1);
}

// Every failure of a backup asked for now says why, naming the folder; none leaves a file, a lock
// or a row behind. The full and the read-only disk are small file systems the test mounts.
TEST_F(Kzp, KazdyBladKopiiNazywaKatalogIPrzyczyne)
{
    // Room for the lock and the empty partial files, not for the backup.
    const SmallDisk pelny(1);
    // Mounted read-only, so writing is refused even to a user whom file permissions would not
    // stop.
    const SmallDisk tylkoDoOdczytu(1, SmallDisk::ReadOnly);
    ASSERT_TRUE(pelny.mounted() && tylkoDoOdczytu.mounted()) << "the test needs the right to mount";
    // Another workstation's backup into this folder, still running.
    const QString zajety = katalog.filePath(QStringLiteral("zajety"));
    ASSERT_TRUE(QDir().mkpath(zajety));
    // Takes the lock with the same database path as the program's own connection. The object has
    // to outlive the last kopia() below, which still expects the folder to be busy.
    AppKopieZapasowe::TBlokadaKatalogu innaKopia(zajety, AppDM->AppDb->params().database);
    QString kto;
    // A result of 1 means the lock was obtained. The name given here is the one the refusal
    // message later shows.
    ASSERT_EQ(innaKopia.Zajmij(QStringLiteral("HALA-2"), kto), 1);

    struct Przypadek
    {
        const char *co;
        QString folder;
        int wynik;
        QString komunikat;   // %1: the folder
    };
    const std::vector<Przypadek> przypadki = {
        {"no space left on the folder's disk", pelny.path(), -310,
         QStringLiteral("Na dysku katalogu kopii zapasowych '%1' zabrakło miejsca: kopia zapasowa bazy danych nie "
                        "została wykonana.")},
        {"a folder that cannot be written", tylkoDoOdczytu.path(), -311,
         QStringLiteral("Do katalogu kopii zapasowych '%1' nie można zapisywać: kopia zapasowa bazy danych nie została "
                        "wykonana.")},
        {"another workstation's backup running", zajety, -309,
         QStringLiteral("Kopia zapasowa jest właśnie wykonywana na stanowisku HALA-2 do katalogu '%1'. Spróbuj "
                        "ponownie po jej zakończeniu.")},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.co);
        ustaw("SCIEZKA_KOPII_ZAPASOWYCH", p.folder);
        // Listed before the call because the busy folder need not be empty: the other backup's
        // lock is in force there. The comparison afterwards asks only that nothing was added or
        // removed.
        const QStringList przed = pliki(p.folder);
        komunikaty.clear();
        // The kNaZadanie parameter marks the backup as asked for by the user, so a busy folder is
        // reported with -309 rather than passed over.
        EXPECT_EQ(kopia({{QLatin1String(sloty::kzp::kNaZadanie), QStringLiteral("1")}}), p.wynik);
        EXPECT_EQ(komunikaty.texts(), QStringList{p.komunikat.arg(p.folder)});
        // None of the cases makes a row, so the loop needs no clean-up between them.
        EXPECT_EQ(wiersze(), 0);
        EXPECT_EQ(pliki(p.folder), przed);
    }
    // At a login the running backup makes the day's one: no word, no row.
    komunikaty.clear();
    // The workstation still points at the busy folder of the last case and the lock is still held.
    // Without kNaZadanie the same situation gives 0 and no message instead of -309.
    EXPECT_EQ(kopia(), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList());
    EXPECT_EQ(wiersze(), 0);
}

// A backup asked for now runs whatever the automatic backups' setting, without a question, for a
// user with the right; without it, it is refused before anything is written.
TEST_F(Kzp, KopiaNaZadanieMimoUstawieniaDlaUprawnionego)
{
    struct Przypadek
    {
        const char *kopieAutomatyczne;
        const char *prawa;
        QStringList komunikaty;
        int nowe;
    };
    // Settings 1 and 2 would ask or do nothing in an automatic run; on request both make a backup
    // with no question. The last case differs from the third only in the right, so the refusal
    // comes from that alone.
    const std::vector<Przypadek> przypadki = {
        {"0", "UPR_ADM_KNF", {}, 1},
        {"1", "UPR_ADM_KNF", {}, 1},
        {"2", "UPR_ADM_KNF", {}, 1},
        {"2", "UPR_ADM_UZT", {TLog::BrakUprawnien}, 0},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(std::string(p.kopieAutomatyczne) + " " + p.prawa);
        wykonaj(QStringLiteral("DELETE FROM KOPIE_ZAPASOWE"));
        // A backup's name carries its second, so two quick cases could otherwise meet over the
        // same file names.
        QDir(katalog.filePath(QStringLiteral("kopie"))).removeRecursively();
        ustaw("KOPIE_AUTOMATYCZNE", QLatin1String(p.kopieAutomatyczne));
        prawa(QLatin1String(p.prawa));
        komunikaty.clear();
        kopia({{QLatin1String(sloty::kzp::kNaZadanie), QStringLiteral("1")}});
        EXPECT_EQ(komunikaty.texts(), p.komunikaty);
        EXPECT_EQ(wiersze(), p.nowe);
        // Two files for a backup made and none for a refusal; a folder that was not created also
        // counts as 0.
        EXPECT_EQ(pliki(katalog.filePath(QStringLiteral("kopie"))).size(), 2 * p.nowe);
    }
}

// Checks the texts the logic gives for result codes, with and without a sentence supplied by the
// failed backup, and the numbering of new rows.
TEST_F(Kzp, KomunikatyLogiki)
{
    LogKzp &l = logika();
    const struct
    {
        int kod;
        const char *tekst;
    } kody[] = {
        {-301, "Domyślny katalog kopii zapasowych nie istnieje i nie może zostać utworzony."},
        {-302, "Katalog kopii zapasowych nie istnieje i nie może zostać utworzony."},
        {-303, "Nie udało się zlokalizować programu gbak.exe."},
        {-304, "Nie udało się wykonać kopii zapasowej bazy danych."},
        {-101, ""},
        {0, ""},
    };
    for (const auto &k : kody) {
        EXPECT_EQ(l.ListaBledow(k.kod, QString()), QString::fromUtf8(k.tekst)) << k.kod;
    }
    // A backup's failure shows its own sentence; other codes keep theirs.
    EXPECT_EQ(l.ListaBledow(-304, QStringLiteral("Zdanie kopii.")), QStringLiteral("Zdanie kopii."));
    EXPECT_EQ(l.ListaBledow(-101, QStringLiteral("Zdanie kopii.")), QString());
    // Each call takes a new number even though no row is inserted, so the second is exactly one
    // higher as long as nothing else draws numbers in between.
    const int pierwszy = l.NewPKValue().toInt();
    EXPECT_GT(pierwszy, 0);
    EXPECT_EQ(l.NewPKValue().toInt(), pierwszy + 1);
}

// Opens the list over two planted rows instead of real backups, so the dates, names and order are
// known in advance.
class KzpLista : public ListaCfg<TfmKzpLst>
{
protected:
    KzpLista() : ListaCfg(kKzp, {1000, 400}) {}
    void SetUp() override
    {
        prawa(QStringLiteral("UPR_ADM_KNF"));
        wykonaj(QStringLiteral("DELETE FROM KOPIE_ZAPASOWE"));
        wykonaj(QStringLiteral("DELETE FROM KOMPUTERY WHERE ID = 9111"));
        wykonaj(
            QStringLiteral("INSERT INTO KOMPUTERY (ID, KOD, NAZWA_KOMPUTERA) VALUES (9111, 'KZP1', 'serwerownia')"));
        // The later backup goes in first, so a list that merely followed the order of insertion
        // would show druga.bak on top and fail the test.
        wykonaj(QStringLiteral("INSERT INTO KOPIE_ZAPASOWE (ID, FK_KMP, SCIEZKA, PLIK, DATA) VALUES "
                               "(9602, 9111, '/kopie', 'druga.bak', TIMESTAMP '2026-02-01 10:00:00')"));
        wykonaj(QStringLiteral("INSERT INTO KOPIE_ZAPASOWE (ID, FK_KMP, SCIEZKA, PLIK, DATA) VALUES "
                               "(9601, 9111, '/kopie', 'pierwsza.bak', TIMESTAMP '2026-01-01 10:00:00')"));
    }
    void TearDown() override
    {
        // The base class checks the recorded messages and destroys the list, which has to happen
        // before the rows it shows are deleted.
        ListaCfg::TearDown();
        wykonaj(QStringLiteral("DELETE FROM KOPIE_ZAPASOWE"));
        wykonaj(QStringLiteral("DELETE FROM KOMPUTERY WHERE ID = 9111"));
    }
};

TEST_F(KzpLista, TylkoDoOdczytuOdNajstarszej)
{
    // The parameter does not ask for editing to be disabled, so the hidden buttons below are the
    // list's own doing.
    TfmKzpLst &l = otworz({{"_@DISABLE_EDITING", "0"}});
    for (QToolButton *b : {l.sbDodaj, l.sbEdytuj, l.sbKlonuj, l.sbUsun}) {
        // isHidden() looks at the button's own state, so the result does not depend on whether its
        // parents are shown.
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    }
    ASSERT_EQ(l.tvMain->rowCount(), 2);
    QStringList wiersze;
    for (int r = 0; r < 2; ++r)
        wiersze << l.tvMain->value(r, QStringLiteral("PLIK")).toString() + u'/'
                + l.tvMain->value(r, QStringLiteral("KOD")).toString();
    // KOD is not a column the planted backup rows fill in: it comes from the workstation that
    // FK_KMP points to.
    EXPECT_EQ(wiersze, QStringList({"pierwsza.bak/KZP1", "druga.bak/KZP1"}));
    struct Kolumna
    {
        const char *pole;
        const char *podpis;
        bool widoczna;
    };
    // The workstation's name is present with its caption but hidden at first; the other four
    // columns are visible.
    for (const Kolumna &k : {Kolumna{"DATA", "Data wykonania", true}, Kolumna{"KOD", "Kod stanowiska komp.", true},
                             Kolumna{"NAZWA_KOMPUTERA", "Nazwa stanowiska komp.", false},
                             Kolumna{"SCIEZKA", "Ścieżka", true}, Kolumna{"PLIK", "Nazwa pliku", true}}) {
        SCOPED_TRACE(k.pole);
        const int c = l.ZnajdzKolumne(QLatin1String(k.pole));
        // Stops before column(c) is used with the index of a column that was not found.
        ASSERT_GE(c, 0);
        EXPECT_EQ(l.tvMain->column(c).caption, QString::fromUtf8(k.podpis));
        EXPECT_EQ(l.tvMain->isColumnVisible(c), k.widoczna);
    }
    const int id = l.ZnajdzKolumne(QStringLiteral("ID"));
    EXPECT_FALSE(l.tvMain->isColumnVisible(id));
    EXPECT_FALSE(l.tvMain->column(id).customizable);
    EXPECT_EQ(l.getTitle(), QStringLiteral(" · KOPIE ZAPASOWE · "));
    zrzut(&host, "kzp_lista.png");
}

using SpacerKzp = Kzp;

// Follows the user's path: a real backup is made through the logic's slot, then the main window's
// menu item opens the list, which has to show that one backup with its workstation, file and
// folder.
TEST_F(SpacerKzp, KopiaWykonanaPokazujeSieWKopiachZapasowychMenuAdministrator)
{
    EXPECT_EQ(kopia(), 0);
    ASSERT_EQ(wiersze(), 1);
    const QString plik = wartosc(QStringLiteral("SELECT PLIK FROM KOPIE_ZAPASOWE"));
    // Declared before the window, so it is destroyed after it and stays in place for the window's
    // whole life.
    const okno_test::PolaczenieZaOknem polaczenie;
    TfrMain okno;
    okno.resize(1200, 700);
    okno_test::kontrolerZakladek(okno);
    auto *pozycja = okno.findChild<QAction *>(QStringLiteral("miKopie"));
    ASSERT_NE(pozycja, nullptr);
    EXPECT_EQ(pozycja->text(), QStringLiteral("Kopie zapasowe"));
    pozycja->trigger();
    // The tab has to be there as soon as trigger() returns, since no events are processed in
    // between. It is a fatal check because the next line uses the current tab's widget.
    ASSERT_EQ(okno.cxPageControl1->count(), 1);
    auto *lista = okno.cxPageControl1->currentWidget()->findChild<TfmKzpLst *>(QStringLiteral("fmKzpLst"));
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->tvMain->rowCount(), 1);
    EXPECT_EQ(lista->tvMain->value(0, QStringLiteral("KOD")).toString(), QStringLiteral("KZP1"));
    EXPECT_EQ(lista->tvMain->value(0, QStringLiteral("PLIK")).toString(), plik);
    EXPECT_EQ(lista->tvMain->value(0, QStringLiteral("SCIEZKA")).toString(), katalog.filePath(QStringLiteral("kopie")));
    zrzut(&okno, "kzp_spacer_lista.png");
}

}   // namespace
