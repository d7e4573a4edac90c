// SPDX-License-Identifier: GPL-3.0-or-later
// The first start of a workstation through the new-database dialog with a server location: both
// databases are made on the server, the definition names the server, the login goes there, the
// program's database user is a user of the server, and the dictionary matches the databases the
// server made as it matches embedded ones.
#include "ServerSupport.h"

#include "DictionaryRecords.h"
#include "LoginTestSupport.h"
#include "MessageRecorder.h"
#include "SchemaCheck.h"
#include "SilentServer.h"
#include "ufrBazaNowa.h"
#include "ufrLgw.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

using logintest::Okna;

TEST(FirstStart, TheNewDatabaseDialogCreatesItOnTheServerAndTheLoginGoesThere)
{
    REQUIRE_SERVER();
    fbserver::application();
    IF->SetKnf(QStringLiteral("_@BUILD_INFO"), QStringLiteral("WERSJA_BAZY"), QStringLiteral("2.2.3125"));
    logintest::nowyStart();
    FbTestServer &server = FbTestServer::instance();
    const QString plik = server.dataPath(QStringLiteral("NOWA.FDB"));

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    Okna<TfrBazaNowa> nowa({[&](TfrBazaNowa &o) {
        o.edPlik->setText(server.location(plik));
        o.edLogin->setText(QStringLiteral("SZEF"));
        o.edHaslo->setText(QStringLiteral("Sekret-1"));
        o.edHaslo2->setText(QStringLiteral("Sekret-1"));
        o.edUzytkownikSerwera->setText(server.user());
        o.edHasloSerwera->setText(server.password());
        o.btUtworzClick();
        if (o.result() != QDialog::Accepted) {   // a refused creation leaves the dialog open: end it
            ADD_FAILURE() << komunikaty.texts().join(u'|').toStdString();
            o.reject();
        }
    }});
    Okna<TfrLgw> okna({[](TfrLgw &o) {
        o.edLogin->setText(QStringLiteral("SZEF"));
        o.edHaslo->setText(QStringLiteral("Sekret-1"));
        o.btZatwierdzClick();
    }});
    QString baza;
    EXPECT_GT(AppLog::Zaloguj(AppDM->BazyIni.get(), baza, nullptr), 0) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(nowa.ile(), 1);
    EXPECT_TRUE(QFileInfo::exists(plik));
    EXPECT_TRUE(QFileInfo::exists(server.dataPath(QStringLiteral("bin_NOWA.FDB"))));
    EXPECT_EQ(AppDM->DbT->Path, server.location(plik));
    vyn::rtl::IniFile &bazy = *AppDM->BazyIni;
    EXPECT_EQ(bazy.ReadString(baza, QStringLiteral("serwer"), QString()), server.host());
    EXPECT_EQ(bazy.ReadString(baza, QStringLiteral("lokalizacja"), QString()), plik);
    // The server's administrator made the databases and is not kept on the workstation.
    EXPECT_FALSE(bazy.ValueExists(baza, QStringLiteral("dbuzytkownik")));
    EXPECT_FALSE(bazy.ValueExists(baza, QStringLiteral("dbhaslo")));
    EXPECT_TRUE(AppLog::AdministratorBazy().password.isEmpty());

    // The program's database user is a user of the server: its generated password and the program's
    // role let it read both databases; a wrong password or no role does not.
    vyn::fb::FbConnectParams program = server.params(plik);
    program.user = bazy.ReadString(baza, QStringLiteral("dbuzytkownik_programu"), QString());
    program.password =
        AppLog::DecodePass(bazy.ReadString(baza, QStringLiteral("dbhaslo_programu"), QString()), fbserver::iniKey());
    program.role = RolaProgramu();
    EXPECT_TRUE(program.user.startsWith(QLatin1String("TARVO_"))) << program.user.toStdString();
    EXPECT_EQ(fbserver::value(program, QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY WHERE KOD = 'SZEF'")).toInt(),
              1);
    vyn::fb::FbConnectParams bin = program;
    bin.database = server.params(vyn::fb::companionDatabasePath(plik)).database;
    EXPECT_EQ(fbserver::value(bin, QStringLiteral("SELECT COUNT(*) FROM BINARIA")).toString(), QStringLiteral("0"));
    vyn::fb::FbConnectParams zle = program;
    zle.password = QStringLiteral("nie-to-haslo");
    EXPECT_FALSE(vyn::fb::FbAttachment().attach(zle));
    vyn::fb::FbConnectParams bezRoli = program;
    bezRoli.role.clear();
    EXPECT_FALSE(fbserver::value(bezRoli, QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY")).isValid());

    QFile notatki(fbserver::scriptRoot() + QStringLiteral("/PENDING.md"));
    ASSERT_TRUE(notatki.open(QIODevice::ReadOnly));
    sysdict::SchemaNotes notes;
    QString problem;
    ASSERT_TRUE(sysdict::SchemaNotes::parse(QString::fromUtf8(notatki.readAll()), &notes, &problem))
        << problem.toStdString();
    const QStringList roznice = sysdict::checkSchema(vyn::dict::allRecords(), *AppDM->AppDb, *AppDM->AppDbBin, notes);
    EXPECT_TRUE(roznice.isEmpty()) << roznice.join(u'\n').toStdString();
    AppLog::RozlaczBaze();

    // The server refuses to make it again; what exists stays.
    QString blad;
    EXPECT_FALSE(UtworzBazeNaSerwerze(server.host(), plik, server.user(), server.password(), QStringLiteral("ADMIN"),
                                      QStringLiteral("inne"), &blad, fbserver::scriptRoot()));
    EXPECT_FALSE(blad.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(plik));
}

TEST(FirstStart, TheLoginWindowSaysWhyTheServerRefused)
{
    REQUIRE_SERVER();
    fbserver::application();
    logintest::nowyStart();
    FbTestServer &server = FbTestServer::instance();
    fbserver::definicja(QStringLiteral("ZLA"), fbserver::sharedPath(), QString(), QStringLiteral("nie-to-haslo"));

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    Okna<TfrLgw> okna({[](TfrLgw &o) {
        o.cbBazy->setCurrentText(QStringLiteral("ZLA"));
        o.edLogin->setText(QStringLiteral("ADMIN"));
        o.edHaslo->setText(QStringLiteral("x"));
        o.btZatwierdzClick();
    }});
    QString baza;
    EXPECT_EQ(AppLog::Zaloguj(AppDM->BazyIni.get(), baza, nullptr), 0);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Niepoprawne parametry połączenia z bazą danych.\nSerwer bazy danych %1 nie "
                                         "przyjął użytkownika lub hasła z definicji bazy danych.")
                              .arg(server.host())});
}

// "Nowa baza danych" says in Polish why the server made no database, naming the cause as the login
// window does; the engine's English text goes only to the log.
TEST(FirstStart, TheNewDatabaseDialogSaysWhyTheServerMadeNoDatabase)
{
    REQUIRE_SERVER();
    fbserver::application();
    logintest::nowyStart();
    FbTestServer &server = FbTestServer::instance();
    quint16 zamkniety = 0;
    {
        const SilentServer chwilowy;
        zamkniety = chwilowy.port();
    }   // nothing listens there any more
    ASSERT_GT(zamkniety, 0);
    const QString bezSerwera = QStringLiteral("127.0.0.1/") + QString::number(zamkniety);
    struct Przypadek
    {
        const char *opis;
        QString serwer;
        QString plik;
        QString haslo;
        QString przyczyna;
    };
    const Przypadek przypadki[] = {
        {"a wrong server password", server.host(), server.dataPath(QStringLiteral("ZLEHASLO.FDB")),
         QStringLiteral("nie-to-haslo"),
         QStringLiteral("Serwer bazy danych %1 nie przyjął użytkownika lub hasła.").arg(server.host())},
        {"a folder missing on the server", server.host(), server.dataPath(QStringLiteral("brak/X.FDB")),
         server.password(),
         QStringLiteral("Serwer bazy danych %1 nie może utworzyć pliku '%2': plik już istnieje, katalogu nie ma na "
                        "dysku serwera albo serwer Firebird nie może w nim zapisywać.")
             .arg(server.host(), server.dataPath(QStringLiteral("brak/X.FDB")))},
        {"a folder the server keeps databases out of", server.host(), QStringLiteral("/nie/ma/takiego/katalogu/X.FDB"),
         server.password(),
         QStringLiteral("Serwer bazy danych %1 nie pozwala umieszczać baz danych w '/nie/ma/takiego/katalogu/X.FDB' "
                        "(ustawienie DatabaseAccess w pliku firebird.conf serwera).")
             .arg(server.host())},
        {"a port nothing listens on", bezSerwera, server.dataPath(QStringLiteral("CISZA.FDB")), server.password(),
         QStringLiteral("Serwer bazy danych %1 nie odpowiada. Sprawdź, czy serwer Firebird jest uruchomiony i czy "
                        "sieć działa.")
             .arg(bezSerwera)},
    };
    for (const Przypadek &p : przypadki) {
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        TfrBazaNowa okno(p.serwer + u':' + p.plik);
        okno.edHaslo->setText(QStringLiteral("Sekret-1"));
        okno.edHaslo2->setText(QStringLiteral("Sekret-1"));
        okno.edUzytkownikSerwera->setText(server.user());
        okno.edHasloSerwera->setText(p.haslo);
        okno.btUtworzClick();
        EXPECT_NE(okno.result(), QDialog::Accepted) << p.opis;
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{QStringLiteral("Nie udało się utworzyć bazy danych.\n") + p.przyczyna})
            << p.opis;
        EXPECT_FALSE(QFileInfo::exists(p.plik)) << p.opis;
    }
}

// A database made before the program's own user existed, on the server: the program makes the
// program's role in either database that lacks it, then the server user with its role, which reads
// both databases; the administrator's definition is never needed again by the program.
TEST(FirstStart, AnOlderDatabaseOnTheServerGetsTheProgramsOwnUserWithItsRole)
{
    REQUIRE_SERVER();
    fbserver::application();
    FbTestServer &server = FbTestServer::instance();
    vyn::fb::FbConnectParams admin = server.params(server.dataPath(QStringLiteral("STARA.FDB")));
    vyn::fb::FbConnectParams bin = admin;
    bin.database = vyn::fb::companionDatabasePath(admin.database);
    // Each with a table, as the companion has its BINARIA.
    const std::pair<vyn::fb::FbConnectParams, QString> bazy[] = {{admin, QStringLiteral("STARA")},
                                                                 {bin, QStringLiteral("BINARIA")}};
    for (const auto &[p, tabela] : bazy) {
        vyn::fb::FbAttachment baza;
        ASSERT_TRUE(baza.create(p, TestDatabase::createOptions())) << baza.lastError().toString().toStdString();
        vyn::fb::FbTransaction tr(baza);
        ASSERT_TRUE(baza.execute(tr, QStringLiteral("CREATE TABLE %1 (ID INTEGER)").arg(tabela)) && tr.commit());
    }
    TUzytkownikProgramu program;
    QString blad;
    ASSERT_TRUE(DodajUzytkownikaProgramu(admin, &program, &blad)) << blad.toStdString();
    for (auto [p, tabela] : bazy) {
        p.user = program.nazwa;
        p.password = program.haslo;
        p.role = RolaProgramu();
        EXPECT_EQ(fbserver::value(p, QStringLiteral("SELECT TRIM(CURRENT_ROLE) || ':' || COUNT(*) FROM %1").arg(tabela))
                      .toString(),
                  RolaProgramu() + QStringLiteral(":0"));
    }
    EXPECT_TRUE(fbserver::exec(admin, QStringLiteral("DROP USER %1").arg(program.nazwa)));
    for (const vyn::fb::FbConnectParams &p : {admin, bin}) {
        vyn::fb::FbAttachment baza;
        EXPECT_TRUE(baza.attach(p) && baza.dropDatabase()) << baza.lastError().toString().toStdString();
    }
}
