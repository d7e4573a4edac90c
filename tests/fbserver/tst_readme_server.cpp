// SPDX-License-Identifier: GPL-3.0-or-later
// README's "Several workstations share one database", step by step, as two computers follow it:
// the server, the first workstation making the database on it through "Nowa baza danych", a
// further workstation with a data folder and home of its own that gets the first one's definition
// (its four keys and the key file, as README says), its first login by the administrator that
// registers it, its user's settings saved and read back at the next start, its folders owner-only;
// its backup into the server's folder README names, restored with gbak and opened by the program.
// Each workstation is a program of its own: this test program started with its own environment.
#include "ServerSupport.h"

#include "DialogAnswers.h"
#include "FbService.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "LoginTestSupport.h"
#include "MessageRecorder.h"
#include "uAppConst.h"
#include "uAppKopieZapasowe.h"
#include "uCfgSloty.h"
#include "uCfgRejestracja.h"
#include "uLog.h"
#include "uvynRejestracjaModulu.h"
#include "ufrBazaNowa.h"
#include "ufrKmpEdc.h"
#include "ufrLgw.h"
#include "uvynDbTech.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDirIterator>
#include <QLabel>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QSysInfo>
#include <QUuid>

using logintest::Okna;

namespace {

const QString kKrokREADME = QStringLiteral("TARVO_README_WORKSTATION");
const QString kSzef = QStringLiteral("SZEF");
const QString kHasloSzefa = QStringLiteral("Sekret-1");
const QString kUstawienie = QStringLiteral("KOD;NAZWA;CENA");

// The arguments the walk hands a workstation's program, split.
QStringList argumentyStanowiska()
{
    return qEnvironmentVariable(kKrokREADME.toLatin1().constData()).split(u'|');
}

// The program of a workstation as its start leaves it, in the data folder its environment names.
void programStanowiska()
{
    fbserver::application();
    IF->SetKnf(QStringLiteral("_@BUILD_INFO"), QStringLiteral("WERSJA_BAZY"), logintest::WersjaBazy);
}

// The login window answered by the administrator, then the main window's registration of the
// workstation; the workstation's number.
int zalogujAdministratora(QString &baza)
{
    Okna<TfrLgw> logowanie({[](TfrLgw &o) {
        o.edLogin->setText(kSzef);
        o.edHaslo->setText(kHasloSzefa);
        o.btZatwierdzClick();
    }});
    if (AppLog::Zaloguj(AppDM->BazyIni.get(), baza, nullptr) <= 0)
        return 0;
    AppDM->SetDBAliasName(baza);
    return AppLog::WczytajNumerStanowiska(nullptr);
}

// A workstation's program, run by the walk below: the first start of the first workstation
// (arguments: the server's location of the new database, the server's administrator and password).
TEST(ReadmeWorkstation, DISABLED_FirstWorkstationMakesTheDatabaseOnTheServer)
{
    const QStringList a = argumentyStanowiska();
    ASSERT_EQ(a.size(), 3) << "started by the README walk only";
    programStanowiska();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);   // configure the connection now
    Okna<TfrBazaNowa> nowa({[&](TfrBazaNowa &o) {
        o.edPlik->setText(a[0]);
        o.edLogin->setText(kSzef);
        o.edHaslo->setText(kHasloSzefa);
        o.edHaslo2->setText(kHasloSzefa);
        o.edUzytkownikSerwera->setText(a[1]);
        o.edHasloSerwera->setText(a[2]);
        o.btUtworzClick();
        if (o.result() != QDialog::Accepted) {
            ADD_FAILURE() << komunikaty.texts().join(u'|').toStdString();
            o.reject();
        }
    }});
    QString baza;
    EXPECT_GT(zalogujAdministratora(baza), 0) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(nowa.ile(), 1);
    EXPECT_EQ(AppDM->DbT->Path, a[0]);
    AppLog::RozlaczBaze();
}

// A workstation's program, run by the walk below: a start of the further workstation (arguments:
// "pierwszy" for its first start, which saves a setting of its user, "kolejny" for the next one,
// which reads it back).
TEST(ReadmeWorkstation, DISABLED_FurtherWorkstationLogsIn)
{
    const QStringList a = argumentyStanowiska();
    ASSERT_EQ(a.size(), 1) << "started by the README walk only";
    programStanowiska();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    QString baza;
    const int stanowisko = zalogujAdministratora(baza);
    ASSERT_GT(stanowisko, 0) << komunikaty.texts().join(u'|').toStdString();
    // No message: neither a missing settings folder nor a question of its registration.
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(AppDM->BazyIni->ReadInteger(baza, QStringLiteral("stanowisko"), 0), stanowisko);
    vyn::rtl::IniFile &ustawienia = *AppDM->iniUstawienia;
    if (a[0] == QLatin1String("pierwszy")) {
        ustawienia.WriteString(QStringLiteral("LISTA_TOWAROW"), QStringLiteral("kolumny"), kUstawienie);
        ustawienia.UpdateFile();
    } else {
        EXPECT_EQ(ustawienia.ReadString(QStringLiteral("LISTA_TOWAROW"), QStringLiteral("kolumny"), QString()),
                  kUstawienie);
    }
    AppLog::RozlaczBaze();
}

// A workstation's program, run by the walk below: the further workstation, registered with its
// automatic backups on, whose form proposes the server's folder, backs up from "Wykonaj kopię teraz"
// (arguments: the server's administrator and password). Its own folder and a wrong password are
// refused by name; with no folder of its own the backup lands in the proposed one.
TEST(ReadmeWorkstation, DISABLED_FurtherWorkstationBacksUp)
{
    const QStringList a = argumentyStanowiska();
    ASSERT_EQ(a.size(), 2) << "started by the README walk only";
    programStanowiska();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    QString baza;
    const int stanowisko = zalogujAdministratora(baza);
    ASSERT_GT(stanowisko, 0) << komunikaty.texts().join(u'|').toStdString();
    // As the main window keeps it once the login has found the workstation, with the configuration's
    // plug-in (its forms and logic) loaded.
    AppData->Stanowisko()[QStringLiteral("ID")] = QString::number(stanowisko);
    RejestrujModul(IF, AppIF, CfgTabelaRejestracji());
    const QString lokalizacja = AppDM->AppDb->params().database;
    vyn::fb::FbConnectParams administrator = AppDM->AppDb->params();
    administrator.role.clear();
    administrator.user = a[0];
    administrator.password = a[1];
    const auto zBazy = [&](const QString &sql) { return fbserver::value(administrator, sql, {stanowisko}).toString(); };
    EXPECT_EQ(zBazy(QStringLiteral("SELECT KOPIE_AUTOMATYCZNE FROM KOMPUTERY WHERE ID = ?")), QStringLiteral("0"));

    // The workstation's form: the folder is one of the server's disk, `backup` beside the database.
    const QString proponowany = AppKopieZapasowe::DomyslnyKatalog(lokalizacja);
    EXPECT_EQ(proponowany, QFileInfo(vyn::fb::FbService::pathOf(lokalizacja)).path() + QStringLiteral("/backup"));
    {
        TAppMapa wartosci, parametry;
        TfrKmpEdc forma(IDX("MI_KMP"), false, QStringLiteral("0"), &wartosci, &parametry, nullptr);
        forma.Inicjalizuj();
        forma.AfterCreate();
        forma.BeforeShow();
        EXPECT_TRUE(vyn::widgets::LayoutGroup::isItemVisible(&forma, QStringLiteral("lciKatalogSerwera")));
        EXPECT_TRUE(forma.laKatalogSerwera->text().contains(QStringLiteral("użytkownika firebird")));
        EXPECT_EQ(forma.edSciezka_Kopii_Zapasowych->text(), proponowany);
    }

    const QString wlasny = AppIF->AppConst->Const(QStringLiteral("DEFAULT_BACKUP_PATH"));
    struct Proba
    {
        const char *co;
        QString folder;      // the workstation's, null: none of its own
        QStringList hasla;   // the administrator's password, as often as the backup asks it
        QStringList komunikaty;
        int wiersze;
    };
    const QString serwer = vyn::fb::FbService::serverOf(lokalizacja);
    const std::vector<Proba> proby = {
        {"its own folder, which the server does not have",
         wlasny,
         {a[1]},
         {QStringLiteral("Serwer bazy danych nie może zapisać kopii zapasowej w katalogu '%1' na dysku serwera bazy "
                         "danych %2. Katalog kopii zapasowych musi istnieć na dysku serwera i być zapisywalny dla "
                         "jego użytkownika firebird.")
              .arg(wlasny, serwer)},
         0},
        {"a wrong password, asked again and wrong again",
         wlasny,
         {QStringLiteral("zle-haslo"), QStringLiteral("zle-haslo")},
         {QStringLiteral("Serwer bazy danych nie przyjął loginu lub hasła administratora bazy danych: kopia zapasowa "
                         "do katalogu '%1' na dysku serwera bazy danych %2 nie została wykonana.")
              .arg(wlasny, serwer)},
         0},
        {"no folder of its own: the proposed one", QString(), {a[1]}, {}, 1},
    };
    for (const Proba &p : proby) {
        SCOPED_TRACE(p.co);
        ASSERT_TRUE(fbserver::exec(administrator,
                                   QStringLiteral("UPDATE KOMPUTERY SET SCIEZKA_KOPII_ZAPASOWYCH = ? WHERE ID = ?"),
                                   {p.folder.isNull() ? QVariant() : QVariant(p.folder), stanowisko}));
        DialogAnswers odpowiedzi;
        for (const QString &haslo : p.hasla)
            odpowiedzi.then([&a, haslo](QWidget *okno) {
                okno->findChild<QLineEdit *>(QStringLiteral("edLogin"))->setText(a[0]);
                okno->findChild<QLineEdit *>(QStringLiteral("edHaslo"))->setText(haslo);
                static_cast<QDialog *>(okno)->accept();
            });
        komunikaty.clear();
        TAppMapa parametry{{QLatin1String(sloty::kzp::kNaZadanie), QStringLiteral("1")}};
        TLog::OperacjaObiektu(IDX("MI_KZP"), sloty::kzp::kWykonajKopieZapasowa, &parametry, nullptr, 0, nullptr);
        EXPECT_EQ(odpowiedzi.pending(), 0);
        EXPECT_EQ(odpowiedzi.unanswered(), 0);
        EXPECT_EQ(komunikaty.texts(), p.komunikaty);
        EXPECT_EQ(zBazy(QStringLiteral("SELECT COUNT(*) FROM KOPIE_ZAPASOWE WHERE FK_KMP = ?")).toInt(), p.wiersze);
    }
    EXPECT_EQ(zBazy(QStringLiteral("SELECT SCIEZKA_KOPII_ZAPASOWYCH FROM KOMPUTERY WHERE ID = ?")), proponowany);
    AppLog::RozlaczBaze();
}

// One computer's program: this test program started with a data folder and a home of its own.
class Komputer
{
public:
    Komputer() { QDir(m_katalog.path()).mkpath(QStringLiteral("home")); }

    QString daneProgramu() const { return m_katalog.filePath(QStringLiteral("tarvo")); }
    QString plik(const QString &nazwa) const { return daneProgramu() + u'/' + nazwa; }

    // Runs one of the programs above; its output when it failed, empty when it passed.
    QString uruchom(const char *program, const QStringList &argumenty) const
    {
        QProcess proces;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TARVO_HOME"), daneProgramu());
        env.insert(QStringLiteral("HOME"), m_katalog.filePath(QStringLiteral("home")));
        env.insert(kKrokREADME, argumenty.join(u'|'));
        proces.setProcessEnvironment(env);
        proces.setProcessChannelMode(QProcess::MergedChannels);
        proces.start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_also_run_disabled_tests"),
                      QStringLiteral("--gtest_filter=ReadmeWorkstation.DISABLED_") + QLatin1String(program)});
        if (!proces.waitForFinished(180000)) {
            proces.kill();
            proces.waitForFinished();
            return QStringLiteral("the workstation's program did not end");
        }
        const QString wyjscie = QString::fromLocal8Bit(proces.readAll());
        const bool dobrze = proces.exitStatus() == QProcess::NormalExit && proces.exitCode() == 0
            && wyjscie.contains(QLatin1String("[  PASSED  ] 1 test"));
        return dobrze ? QString() : wyjscie;
    }

private:
    QTemporaryDir m_katalog;
};

bool tylkoWlasciciel(const QString &sciezka)
{
    const QFileDevice::Permissions inni = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return QFileInfo::exists(sciezka) && (QFileInfo(sciezka).permissions() & inni) == 0;
}

}   // namespace

TEST(ReadmeServer, TheServerStepsGiveASecondWorkstationWithItsOwnSettings)
{
    REQUIRE_SERVER();
    // 1-2. The server runs; the database is to live on its disk, its companion beside it.
    FbTestServer &serwer = fbserver::server();
    const QString plik =
        serwer.dataPath(QStringLiteral("FIRMA_%1.FDB").arg(QUuid::createUuid().toString(QUuid::Id128).left(8)));

    // 3. The first workstation's first start makes both databases through "Nowa baza danych".
    const Komputer pierwszy;
    const QString blad = pierwszy.uruchom("FirstWorkstationMakesTheDatabaseOnTheServer",
                                          {serwer.location(plik), serwer.user(), serwer.password()});
    ASSERT_TRUE(blad.isEmpty()) << blad.toStdString();
    ASSERT_TRUE(QFileInfo::exists(plik));
    ASSERT_TRUE(QFileInfo::exists(vyn::fb::companionDatabasePath(plik)));

    // A further workstation gets the first one's definition: its section's four keys into its own
    // bazy.ini, and tarvo-ini.key beside it.
    const vyn::rtl::IniFile bazyPierwszego(pierwszy.plik(QStringLiteral("bazy.ini")));
    const QStringList sekcje = bazyPierwszego.ReadSections();
    ASSERT_EQ(sekcje.size(), 1) << sekcje.join(u',').toStdString();
    const QString baza = sekcje.first();
    const Komputer drugi;
    ASSERT_TRUE(
        QDir().mkdir(drugi.daneProgramu(),
                     QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));   // mkdir -m 700
    {
        vyn::rtl::IniFile bazy(drugi.plik(QStringLiteral("bazy.ini")));
        for (const char *klucz : {"lokalizacja", "serwer", "dbuzytkownik_programu", "dbhaslo_programu"}) {
            ASSERT_TRUE(bazyPierwszego.ValueExists(baza, QLatin1String(klucz))) << klucz;
            bazy.WriteString(baza, QLatin1String(klucz),
                             bazyPierwszego.ReadString(baza, QLatin1String(klucz), QString()));
        }
        bazy.UpdateFile();
    }
    ASSERT_TRUE(
        QFile::copy(pierwszy.plik(QStringLiteral("tarvo-ini.key")), drugi.plik(QStringLiteral("tarvo-ini.key"))));

    // Its first login is the administrator's: it registers the computer as a workstation of its own,
    // makes its settings folder and keeps its user's settings; the next start reads them back.
    const QString pierwszyStart = drugi.uruchom("FurtherWorkstationLogsIn", {QStringLiteral("pierwszy")});
    ASSERT_TRUE(pierwszyStart.isEmpty()) << pierwszyStart.toStdString();
    const QString kolejnyStart = drugi.uruchom("FurtherWorkstationLogsIn", {QStringLiteral("kolejny")});
    EXPECT_TRUE(kolejnyStart.isEmpty()) << kolejnyStart.toStdString();

    // Two workstations, each with its own row and code; the host name is the first one's, the second
    // gets the suffix.
    const int nrPierwszego = bazyPierwszego.ReadInteger(baza, QStringLiteral("stanowisko"), 0);
    const int nrDrugiego =
        vyn::rtl::IniFile(drugi.plik(QStringLiteral("bazy.ini"))).ReadInteger(baza, QStringLiteral("stanowisko"), 0);
    EXPECT_GT(nrPierwszego, 0);
    EXPECT_GT(nrDrugiego, 0);
    EXPECT_NE(nrPierwszego, nrDrugiego);
    const vyn::fb::FbConnectParams sysdba = serwer.params(plik);
    EXPECT_EQ(
        fbserver::value(sysdba, QStringLiteral("SELECT LIST(KOD, '|') FROM (SELECT KOD FROM KOMPUTERY ORDER BY ID)"))
            .toString(),
        QSysInfo::machineHostName().left(35) + u'|' + QSysInfo::machineHostName().left(33) + QStringLiteral("-2"));

    // The settings live in the workstation's own folder "data", readable by its user only, as are
    // the definitions and their key.
    QStringList ustawienia;
    for (QDirIterator it(drugi.plik(QStringLiteral("data")), {QStringLiteral("dgrcol_*")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        ustawienia << it.next();
    ASSERT_EQ(ustawienia.size(), 1) << ustawienia.join(u',').toStdString();
    for (const QString &sciezka : {drugi.daneProgramu(), drugi.plik(QStringLiteral("data")), ustawienia.first(),
                                   drugi.plik(QStringLiteral("bazy.ini")), drugi.plik(QStringLiteral("tarvo-ini.key"))})
        EXPECT_TRUE(tylkoWlasciciel(sciezka)) << sciezka.toStdString();

    // The backup folder on the server's disk, `backup` beside the database, as README makes it; the
    // further workstation backs up into it.
    const QString katalogKopii = QFileInfo(plik).path() + QStringLiteral("/backup");
    ASSERT_TRUE(QDir().mkpath(katalogKopii));
    const QString kopia = drugi.uruchom("FurtherWorkstationBacksUp", {serwer.user(), serwer.password()});
    ASSERT_TRUE(kopia.isEmpty()) << kopia.toStdString();
    const QString plikKopii =
        fbserver::value(sysdba, QStringLiteral("SELECT SCIEZKA || '/' || PLIK FROM KOPIE_ZAPASOWE WHERE FK_KMP = ?"),
                        {nrDrugiego})
            .toString();
    ASSERT_TRUE(plikKopii.startsWith(katalogKopii + u'/')) << plikKopii.toStdString();
    ASSERT_TRUE(QFileInfo::exists(plikKopii));

    // Restored with gbak -c side by side on the server, the definition pointed at the new file: the
    // workstation's next start logs in there and reads its settings back.
    const QString odtworzona = serwer.dataPath(QFileInfo(plik).completeBaseName() + QStringLiteral("_ODTW.FDB"));
    const QString kopiaZalacznikow =
        QFileInfo(plikKopii).path() + QStringLiteral("/bin_") + QFileInfo(plikKopii).fileName();
    for (const auto &[z, na] :
         {std::pair{plikKopii, odtworzona}, std::pair{kopiaZalacznikow, vyn::fb::companionDatabasePath(odtworzona)}}) {
        QProcess gbak;
        gbak.start(QStringLiteral("gbak"),
                   {QStringLiteral("-c"), z, serwer.location(na), QStringLiteral("-user"), serwer.user(),
                    QStringLiteral("-password"), serwer.password()});
        ASSERT_TRUE(gbak.waitForFinished(120000));
        ASSERT_EQ(gbak.exitCode(), 0) << gbak.readAllStandardError().constData();
    }
    {
        vyn::rtl::IniFile bazy(drugi.plik(QStringLiteral("bazy.ini")));
        bazy.WriteString(baza, QStringLiteral("lokalizacja"), odtworzona);
        bazy.UpdateFile();
    }
    const QString zKopii = drugi.uruchom("FurtherWorkstationLogsIn", {QStringLiteral("kolejny")});
    EXPECT_TRUE(zKopii.isEmpty()) << zKopii.toStdString();
    EXPECT_EQ(fbserver::value(serwer.params(odtworzona), QStringLiteral("SELECT COUNT(*) FROM KOMPUTERY")).toInt(), 2);
}
