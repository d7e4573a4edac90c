// SPDX-License-Identifier: GPL-3.0-or-later
// README's "Several workstations share one database", step by step, as two computers follow it:
// the server, the first workstation making the database on it through "Nowa baza danych", a
// further workstation with a data folder and home of its own that gets the first one's definition
// (its four keys and the key file, as README says), its first login by the administrator that
// registers it, its user's settings saved and read back at the next start, its folders owner-only.
// Each workstation is a program of its own: this test program started with its own environment.
#include "ServerSupport.h"

#include "LoginTestSupport.h"
#include "MessageRecorder.h"
#include "ufrBazaNowa.h"
#include "ufrLgw.h"

#include <QCoreApplication>
#include <QDirIterator>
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
    MessageRecorder komunikaty;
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
    MessageRecorder komunikaty;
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
}
