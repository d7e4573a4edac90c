// SPDX-License-Identifier: GPL-3.0-or-later
// The login: first start, attempts, authentication and what a successful login leaves behind.
#include "LoginTestSupport.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "ufrBazaNowa.h"
#include "ufrLgw.h"
#include "ufrWait.h"
#include "CzekanieProba.h"
#include "Screenshots.h"
#include "FbAttachment.h"
#include "FbScript.h"
#include "FbTransaction.h"
#include "Paths.h"
#include "uvynDbConnectionManager.h"
#include "uvynIbcDbConnection.h"
#include "uvynInterface.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QProgressBar>
#include <QSet>
#include <algorithm>

using namespace logintest;

namespace {

// An unknown login and a wrong password get one message: neither tells the other.
const QString kZleHaslo = AppLog::NiepoprawneLogowanie;
const QString kZlyLogin = AppLog::NiepoprawneLogowanie;
const QString kMd5Admina = QStringLiteral("77F869401DE682F60E0E749493AB793D");   // "tajne"
const QString kKoniecProb = QStringLiteral("Wykorzystano 3 próby logowania. Program zostanie zamknięty.");

// One login window: types the login and the password and confirms.
Okna<TfrLgw>::Krok wpisz(const QString &login, const QString &haslo)
{
    return [login, haslo](TfrLgw &o) {
        o.edLogin->setText(login);
        o.edHaslo->setText(haslo);
        o.btZatwierdzClick();
    };
}

// The cipher libraries as if never loaded: their actions are out of the registry while it lives.
class BezBibliotekSzyfrujacych
{
public:
    BezBibliotekSzyfrujacych()
    {
        for (const auto &[nazwa, akcja] : *IF->Kontenery.Val(QStringLiteral("TvynAction")))
            if (nazwa.startsWith(QLatin1String("SZYFROWANIE_")))
                m_akcje << akcja;
        for (TvynObject *akcja : std::as_const(m_akcje))
            IF->ObjUnr(akcja);
    }
    ~BezBibliotekSzyfrujacych()
    {
        for (TvynObject *akcja : std::as_const(m_akcje))
            IF->ObjReg(akcja);
    }
    BezBibliotekSzyfrujacych(const BezBibliotekSzyfrujacych &) = delete;
    BezBibliotekSzyfrujacych &operator=(const BezBibliotekSzyfrujacych &) = delete;

private:
    QList<TvynObject *> m_akcje;
};

// The program's database user of a new database `plik`, from its definition `sekcja`: named and with
// a password stored enciphered; with the program's role it reads, writes and runs procedures in both
// databases and changes no schema; without the role it reads nothing.
void sprawdzUzytkownikaProgramu(vyn::rtl::IniFile &bazy, const QString &sekcja, const QString &plik)
{
    const QString nazwa = bazy.ReadString(sekcja, QStringLiteral("dbuzytkownik_programu"), QString());
    const QString szyfr = bazy.ReadString(sekcja, QStringLiteral("dbhaslo_programu"), QString());
    EXPECT_TRUE(nazwa.startsWith(QLatin1String("TARVO_"))) << nazwa.toStdString();
    const QString haslo = AppLog::DecodePass(szyfr, iniKey());
    EXPECT_GE(haslo.size(), 20);
    EXPECT_FALSE(szyfr.contains(haslo));   // never in the clear
    EXPECT_EQ(bazy.ReadString(sekcja, QStringLiteral("dbuzytkownik"), QString()), QStringLiteral("SYSDBA"));

    vyn::fb::FbConnectParams params;
    params.database = plik;
    params.user = nazwa;
    params.password = haslo;
    {
        params.role = RolaProgramu();
        vyn::fb::FbAttachment db;
        ASSERT_TRUE(db.attach(params)) << db.lastError().text.toStdString();
        vyn::fb::FbTransaction tr(db);
        EXPECT_EQ(db.selectValue(tr, QStringLiteral("SELECT CURRENT_USER || '/' || CURRENT_ROLE FROM RDB$DATABASE"))
                      .toString(),
                  nazwa + QStringLiteral("/TARVO_PROGRAM"));
        EXPECT_EQ(db.selectValue(tr, QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY")).toInt(), 1)
            << db.lastError().text.toStdString();
        const qint64 kmp = db.generatorValue(tr, QStringLiteral("G_KMP_ID"));
        EXPECT_GT(kmp, 0) << db.lastError().text.toStdString();
        EXPECT_TRUE(db.execute(tr, QStringLiteral("INSERT INTO KOMPUTERY (ID, KOD) VALUES (?, 'STANOWISKO')"), {kmp}))
            << db.lastError().text.toStdString();
        const QVariant uzt = db.selectValue(tr, QStringLiteral("SELECT MIN(ID) FROM UZYTKOWNICY"));
        EXPECT_GT(db.selectValue(tr, QStringLiteral("EXECUTE PROCEDURE P_LGW_LOGUJ(?, ?)"), {uzt, kmp}).toInt(), 0)
            << db.lastError().text.toStdString();
        EXPECT_TRUE(db.execute(tr, QStringLiteral("DELETE FROM KOMPUTERY WHERE ID = ?"), {kmp}))
            << db.lastError().text.toStdString();
        EXPECT_TRUE(tr.commit());
        // Refused for want of a right (not because an object is in use).
        for (const char *ddl : {"CREATE TABLE OBCA (A INTEGER)", "ALTER TABLE KOMPUTERY ADD OBCA INTEGER",
                                "DROP TABLE LOGOWANIA", "CREATE OR ALTER PROCEDURE P_LGW_AKTYWNY AS BEGIN END",
                                "GRANT SELECT ON UZYTKOWNICY TO PUBLIC", "ALTER SEQUENCE G_KMP_ID RESTART WITH 0"}) {
            vyn::fb::FbTransaction ddlTr(db);
            const bool przyjete = db.execute(ddlTr, QLatin1String(ddl)) && ddlTr.commit();
            const QString tekst = db.lastError().text + ddlTr.lastError().text;
            EXPECT_FALSE(przyjete) << ddl;
            EXPECT_TRUE(tekst.contains(QLatin1String("permission")) || tekst.contains(QLatin1String("privilege")))
                << ddl << ": " << tekst.toStdString();
            ddlTr.rollback();
        }
        db.detach();
    }
    {
        params.role = RolaProgramu();
        params.database = vyn::fb::companionDatabasePath(plik);
        vyn::fb::FbAttachment bin;
        ASSERT_TRUE(bin.attach(params)) << bin.lastError().text.toStdString();
        vyn::fb::FbTransaction tr(bin);
        EXPECT_EQ(bin.selectValue(tr, QStringLiteral("SELECT COUNT(*) FROM BINARIA")).toInt(), 0)
            << bin.lastError().text.toStdString();
        EXPECT_FALSE(bin.execute(tr, QStringLiteral("DROP TABLE BINARIA")) && tr.commit());
        tr.rollback();
        bin.detach();
    }
    {
        params.role.clear();
        params.database = plik;
        vyn::fb::FbAttachment bez;
        ASSERT_TRUE(bez.attach(params)) << bez.lastError().text.toStdString();
        vyn::fb::FbTransaction tr(bez);
        EXPECT_FALSE(bez.selectValue(tr, QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY")).isValid());
        tr.rollback();
        bez.detach();
    }
}

QString jedno(TvynDbTech *dbt, const QString &sql)
{
    QString wynik;
    EXPECT_EQ(dbt->SelField(sql, wynik, false), 1) << sql.toStdString();
    return wynik;
}

// The login of a new database went through the program's user of its definition `sekcja`: both
// back-ends, a window's back-end and the presentation engine's connection are that user with the role;
// a list reads and a document is saved and numbered through the procedures.
void sprawdzPracePrzezUzytkownikaProgramu(vyn::rtl::IniFile &bazy, const QString &sekcja)
{
    const QString nazwa = bazy.ReadString(sekcja, QStringLiteral("dbuzytkownik_programu"), QString());
    ASSERT_TRUE(nazwa.startsWith(QStringLiteral("TARVO_"))) << nazwa.toStdString();
    const QString kto = QStringLiteral("SELECT TRIM(CURRENT_USER) || '/' || TRIM(CURRENT_ROLE) FROM RDB$DATABASE");
    EXPECT_EQ(jedno(AppDM->DbT, kto), nazwa + u'/' + RolaProgramu());
    EXPECT_EQ(jedno(AppDM->DbTBin, kto), nazwa + u'/' + RolaProgramu());
    auto *okno = AppDM->NewDbT<TvynDbTechIBC>(false);
    EXPECT_EQ(jedno(okno, kto), nazwa + u'/' + RolaProgramu());
    ASSERT_NE(TvynDbConnectionManager::GetConnection(QStringLiteral("MAIN")), nullptr);
    ASSERT_EQ(TvynDbConnectionManager::Connect(QStringLiteral("MAIN")), 1);
    {
        vyn::fb::FbAttachment main = TvynDbConnectionManager::GetConnection(QStringLiteral("MAIN"))->GetCon();
        vyn::fb::FbTransaction tr(main, vyn::fb::FbTransactionMode::ReadOnly);
        EXPECT_EQ(main.selectValue(tr, kto).toString(), nazwa + u'/' + RolaProgramu());
    }
    // A list: the warehouses the new database starts with, the main one first.
    EXPECT_TRUE(jedno(okno, QStringLiteral("SELECT LIST(KOD) FROM (SELECT KOD FROM MAGAZYNY ORDER BY ID)"))
                    .startsWith(QStringLiteral("GŁÓWNY,")));
    // A document saved: a numbered draft of an internal receipt, committed.
    TvynRecord we{{QStringLiteral("PI_KOD"), QStringLiteral("PW")},
                  {QStringLiteral("PI_MGZ_ID"), QStringLiteral("1")},
                  {QStringLiteral("PI_KNT_ID"), QStringLiteral("_@NULL")},
                  {QStringLiteral("PI_DATA"), QDate::currentDate().toString(Qt::ISODate)},
                  {QStringLiteral("PI_UZT_ID"), AppData->Val(1, QStringLiteral("ID"))},
                  {QStringLiteral("PI_SERIA"), QStringLiteral("_@NULL")}};
    TvynRecord wy{{QStringLiteral("PO_DEW_ID"), QString()}};
    ASSERT_EQ(okno->ExecProc(QStringLiteral("P_DEW_UTWORZ_DLA"), &we, &wy), 1);
    ASSERT_EQ(okno->CommitTrans(), 1);
    AppDM->DeleteDbT(okno);
    const QString dew = wy[QStringLiteral("PO_DEW_ID")];
    EXPECT_FALSE(jedno(AppDM->DbT, QStringLiteral("SELECT NUMER FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + dew).isEmpty())
        << dew.toStdString();
}

// The constant table of a process not yet logged in, for as long as it lives: the first login of a
// process enters the configuration folder's folders for good, and another suite's may have come first.
class StaleNowegoProcesu
{
public:
    StaleNowegoProcesu() : m_poprzednie(AppIF->AppConst)
    {
        AppIF->AppConst = &m_stale;
        ::AppConst = &m_stale;
    }
    ~StaleNowegoProcesu()
    {
        AppIF->AppConst = m_poprzednie;
        ::AppConst = m_poprzednie;
    }
    StaleNowegoProcesu(const StaleNowegoProcesu &) = delete;
    StaleNowegoProcesu &operator=(const StaleNowegoProcesu &) = delete;

private:
    TAppConst m_stale;
    TAppConst *m_poprzednie;
};

class Logowanie : public LoginTest
{
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        definicja(Definicja, TestDatabase::instance().path(), konfiguracja());
        exec(QStringLiteral("DELETE FROM LOGOWANIA_NIEUDANE"));
    }
    void TearDown() override { AppLog::RozlaczBaze(); }

    int zaloguj()
    {
        baza = QStringLiteral("poprzednia");
        return AppLog::Zaloguj(AppDM->BazyIni.get(), baza, nullptr);
    }

    // The configuration folder of the definition: the settings folders are fixed once per process.
    static QString konfiguracja()
    {
        static QTemporaryDir folder;
        return folder.path();
    }

    QString baza;
};

// The wrong attempts of the login as the database counts them.
int nieudane(const QString &login)
{
    return value(QStringLiteral("SELECT COALESCE(MAX(LICZBA), 0) FROM LOGOWANIA_NIEUDANE WHERE KOD = ?"),
                 {login.toCaseFolded()})
        .toInt();
}

// The database's clock moved on for the login's last wrong attempt: its time set back.
void minelo(const QString &login, int ms)
{
    exec(QStringLiteral("UPDATE LOGOWANIA_NIEUDANE SET OSTATNIA = DATEADD(? MILLISECOND TO OSTATNIA) WHERE KOD = ?"),
         {-ms, login.toCaseFolded()});
}

// The log's WARNING lines on login attempts from now on.
auto ostrzezeniaOdTeraz()
{
    return [start = IF->Log->GetWlasnaLista().Linie().size()] {
        QStringList w;
        for (const QString &linia : IF->Log->GetWlasnaLista().Linie().mid(start))
            if (linia.contains(QLatin1String("WARN"))
                && (linia.contains(QStringLiteral("prób logowania"))
                    || linia.contains(QStringLiteral("próby logowania"))))
                w << linia;
        return w;
    };
}

int autentykacja(const QString &login, const QString &haslo)
{
    TAppMapa params{{QStringLiteral("LOGIN"), login}, {QStringLiteral("HASLO"), haslo}};
    return AppLog::AutentykacjaUzytkownika(&params);
}

TEST_F(Logowanie, OnlyAnActiveOrdinaryAccountWithItsPasswordLogsIn)
{
    AppLog::PolaczZBaza(AppDM->BazyIni.get(), Definicja, QString());
    const struct
    {
        const char *login;
        const char *haslo;
        int id;
        QString komunikat;
    } przypadki[] = {
        {"ADMIN", "tajne", 101, QString()},
        {"JAN", "haslo1", 102, QString()},   // the stored digest is lower case; the login's case does not matter
        {"ADMIN", "TAJNE", 0, kZleHaslo},
        {"ADMIN", "", 0, kZleHaslo},
        {"BYLY", "haslo1", 0, kZlyLogin},     // inactive
        {"SERWIS", "haslo1", 0, kZlyLogin},   // service account
        {"NIKT", "haslo1", 0, kZlyLogin},
        {"' OR '1'='1", "haslo1", 0, kZlyLogin},
        {"ADMIN' --", "x", 0, kZlyLogin},
    };
    for (const auto &p : przypadki) {
        komunikaty.clear();
        TAppMapa params{{QStringLiteral("LOGIN"), QString::fromUtf8(p.login)},
                        {QStringLiteral("HASLO"), QString::fromUtf8(p.haslo)}};
        EXPECT_EQ(AppLog::AutentykacjaUzytkownika(&params), p.id) << p.login;
        EXPECT_EQ(komunikaty.lastText(), p.komunikat) << p.login;
    }
}

// A further workstation's definition copied without its own settings folder, or naming one not
// made yet: its first login makes the folder (owner-only) and the user's settings go there.
TEST_F(Logowanie, AFurtherWorkstationsSettingsFolderIsMadeAtItsFirstLogin)
{
    const StaleNowegoProcesu stale;
    QTemporaryDir dom;
    ASSERT_TRUE(dom.isValid());
    const QString folder = QDir(dom.path()).filePath(QStringLiteral("stanowisko2/data"));
    definicja(Definicja, TestDatabase::instance().path(), folder);
    AppDM->AppIni->WriteString(QStringLiteral("config"), QStringLiteral("baza"), Definicja);
    TvynDbConnectionManager::Free();
    Okna<TfrLgw> okna({[&](TfrLgw &o) { wpisz(QStringLiteral("jan"), QStringLiteral("haslo1"))(o); }});

    EXPECT_EQ(zaloguj(), 102);
    EXPECT_EQ(komunikaty.texts(), QStringList());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QFileInfo(folder).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions());
    EXPECT_EQ(AppDM->iniUstawienia->fileName(), QDir(folder).filePath(QStringLiteral("dgr/dgrcol_102.vyn")));
    EXPECT_TRUE(QFileInfo(QDir(folder).filePath(QStringLiteral("settings/user_102"))).isDir());
}

TEST_F(Logowanie, ASuccessfulLoginLeavesTheUserTheSettingsAndTheMainConnection)
{
    const StaleNowegoProcesu stale;
    AppDM->AppIni->WriteString(QStringLiteral("config"), QStringLiteral("baza"), Definicja);
    TvynDbConnectionManager::Free();
    QString proponowany;
    Okna<TfrLgw> okna({[&](TfrLgw &o) {
        proponowany = o.edLogin->text();
        EXPECT_EQ(o.cbBazy->currentText(), Definicja);
        wpisz(QStringLiteral("jan"), QStringLiteral("haslo1"))(o);
    }});

    EXPECT_EQ(zaloguj(), 102);
    EXPECT_EQ(proponowany, QStringLiteral("ADMIN"));   // no login remembered: the first administrator
    EXPECT_EQ(baza, Definicja);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();

    EXPECT_EQ(AppData->Val(1, QStringLiteral("ID")), QStringLiteral("102"));
    EXPECT_EQ(AppData->Val(1, QStringLiteral("NAZWA")), QStringLiteral("Jan Kowalski"));
    EXPECT_EQ(AppData->Val(1, QStringLiteral("UPRAWNIENIA")), QStringLiteral("UPR_QVR"));
    EXPECT_EQ(AppData->Val(6, QStringLiteral("BAZA")), Definicja);
    EXPECT_EQ(AppData->Val(8, QStringLiteral("POLACZENIE_GLOWNE")), QStringLiteral("1"));
    EXPECT_EQ(AppData->Val(8, QStringLiteral("PO_POLACZENIU_TESTOWYM")), QStringLiteral("1"));
    EXPECT_TRUE(AppDM->AppDb->isAttached());
    EXPECT_TRUE(AppDM->AppDbBin->isAttached());

    // Remembered as stored, not as typed; the settings files point into the configuration folder.
    EXPECT_EQ(AppDM->AppIni->ReadString(QStringLiteral("config"), QStringLiteral("baza"), QString()), Definicja);
    EXPECT_EQ(AppDM->iniUserBazy->ReadString(Definicja, QStringLiteral("login"), QString()), QStringLiteral("Jan"));
    EXPECT_TRUE(AppDM->iniUserBazy->fileName().startsWith(AppDM->FolderUzytkownika()));
    EXPECT_EQ(AppDM->iniUstawienia->fileName(), QDir(konfiguracja()).filePath(QStringLiteral("dgr/dgrcol_102.vyn")));
    EXPECT_EQ(AppDM->iniFilters->fileName(), QDir(konfiguracja()).filePath(QStringLiteral("flt/flt_102.vyn")));
    EXPECT_TRUE(QFileInfo(QDir(konfiguracja()).filePath(QStringLiteral("settings/user_102"))).isDir());

    // The presentation engine's connection "MAIN" on the same database.
    ASSERT_NE(TvynDbConnectionManager::GetConnection(QStringLiteral("MAIN")), nullptr);
    EXPECT_EQ(TvynDbConnectionManager::Connect(QStringLiteral("MAIN")), 1);
    EXPECT_EQ(okna.ile(), 1);
}

TEST_F(Logowanie, ThreeWrongPasswordsEndTheLogin)
{
    Okna<TfrLgw> okna({wpisz(QStringLiteral("ADMIN"), QStringLiteral("zle1")),
                       wpisz(QStringLiteral("ADMIN"), QStringLiteral("zle2")),
                       wpisz(QStringLiteral("ADMIN"), QStringLiteral("zle3"))});
    const auto ostrzezenia = ostrzezeniaOdTeraz();
    EXPECT_EQ(zaloguj(), 0);
    EXPECT_EQ(okna.ile(), 3);
    // The program says why it ends, and the log names the login.
    EXPECT_EQ(komunikaty.texts(), QStringList(3, kZleHaslo) << kKoniecProb);
    ASSERT_EQ(ostrzezenia().size(), 1);
    EXPECT_TRUE(ostrzezenia().front().contains(QStringLiteral("„ADMIN”"))) << ostrzezenia().front().toStdString();
    EXPECT_EQ(nieudane(QStringLiteral("ADMIN")), 3);
    EXPECT_FALSE(AppDM->AppDb->isAttached());
    EXPECT_EQ(AppData->Val(6, QStringLiteral("BAZA")), Definicja);
    EXPECT_FALSE(AppDM->AppIni->ValueExists(QStringLiteral("config"), QStringLiteral("baza")));
    EXPECT_FALSE(AppDM->iniUserBazy->SectionExists(Definicja));
}

TEST_F(Logowanie, ARepeatedWindowKeepsTheLoginClearsThePasswordAndCancellingEndsTheLogin)
{
    QString login, haslo;
    Okna<TfrLgw> okna({wpisz(QStringLiteral("BYLY"), QStringLiteral("haslo1")), [&](TfrLgw &o) {
                           login = o.edLogin->text();
                           haslo = o.edHaslo->text();
                           o.reject();
                       }});
    EXPECT_EQ(zaloguj(), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{kZlyLogin});
    EXPECT_EQ(login, QStringLiteral("BYLY"));
    EXPECT_TRUE(haslo.isEmpty()) << haslo.toStdString();
    EXPECT_EQ(baza, Definicja);
    EXPECT_FALSE(AppDM->AppDb->isAttached());
}

TEST_F(Logowanie, AConnectionFailureIsReportedAndUsesAnAttempt)
{
    definicja(QStringLiteral("ZLA"), QDir(konfiguracja()).filePath(QStringLiteral("nie_ma.fdb")));
    AppDM->AppIni->WriteString(QStringLiteral("config"), QStringLiteral("baza"), QStringLiteral("ZLA"));
    // The program's own user was offered for this definition before (a test of its own below).
    AppDM->BazyIni->WriteString(Definicja, QStringLiteral("uzytkownik_programu_zaproponowany"), QStringLiteral("1"));
    QStringList wybrane;
    Okna<TfrLgw> okna({[&](TfrLgw &o) {
                           wybrane << o.cbBazy->currentText();
                           wpisz(QStringLiteral("ADMIN"), QStringLiteral("tajne"))(o);
                       },
                       [&](TfrLgw &o) {
                           wybrane << o.cbBazy->currentText();
                           o.cbBazy->setCurrentText(Definicja);
                           wpisz(QStringLiteral("ADMIN"), QStringLiteral("tajne"))(o);
                       }});
    EXPECT_EQ(zaloguj(), 101);
    EXPECT_EQ(wybrane, (QStringList{QStringLiteral("ZLA"), QStringLiteral("ZLA")}));
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Niepoprawne parametry połączenia z bazą danych.")});
    EXPECT_EQ(AppData->Val(6, QStringLiteral("BAZA")), Definicja);
}

TEST_F(Logowanie, TheFirstStartThroughTheDatabaseDialogStoresTheDefinitionEnciphered)
{
    wyczysc(*AppDM->BazyIni);
    const QString test = TestDatabase::instance().path();
    const int dialog = IDX("DI_BAZA");
    TAppMapa proponowana;
    AppIF->Dialogs.InsOvr(dialog, [&](TAppMapa *d, TAppMapa *, QWidget *) {
        proponowana = *d;
        (*d)[QStringLiteral("KOD")] = QStringLiteral("FIRMA");
        (*d)[QStringLiteral("LOKALIZACJA")] = test;
        (*d)[QStringLiteral("DBHASLO")] = QStringLiteral("masterkey");
        return 1;
    });
    komunikaty.answer(MessageAnswer::Yes);
    QString login;
    Okna<TfrLgw> okna({[&](TfrLgw &o) {
        login = o.edLogin->text();
        EXPECT_FALSE(o.cbBazy->isEnabled());
        EXPECT_EQ(o.cbBazy->currentText(), QStringLiteral("FIRMA"));
        o.reject();
    }});
    EXPECT_EQ(zaloguj(), 0);
    AppIF->Dialogs.Del(dialog);

    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Na tym stanowisku nie skonfigurowano jeszcze połączenia do bazy "
                             "danych. Czy chcesz teraz skonfigurować połączenie?"));
    EXPECT_EQ(proponowana[QStringLiteral("KOD")], QStringLiteral("TarvoTest"));
    EXPECT_EQ(proponowana[QStringLiteral("DBUZYTKOWNIK")], QStringLiteral("SYSDBA"));
    EXPECT_EQ(login, QStringLiteral("ADMIN"));

    vyn::rtl::IniFile &bazy = *AppDM->BazyIni;
    EXPECT_EQ(bazy.ReadSections(), QStringList{QStringLiteral("FIRMA")});
    EXPECT_EQ(bazy.ReadSection(QStringLiteral("FIRMA")),
              (QStringList{QStringLiteral("lokalizacja"), QStringLiteral("serwer"), QStringLiteral("konfiguracja"),
                           QStringLiteral("dbuzytkownik"), QStringLiteral("dbhaslo")}));
    EXPECT_EQ(bazy.ReadString(QStringLiteral("FIRMA"), QStringLiteral("lokalizacja"), QString()), test);
    const QString haslo = bazy.ReadString(QStringLiteral("FIRMA"), QStringLiteral("dbhaslo"), QString());
    EXPECT_EQ(haslo, AppLog::EncodePass(QStringLiteral("masterkey"), iniKey()));
    EXPECT_NE(haslo, QStringLiteral("masterkey"));
    EXPECT_EQ(QFile::permissions(bazy.fileName())
                  & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_EQ(AppDM->AppIni->ReadString(QStringLiteral("config"), QStringLiteral("baza"), QString()),
              QStringLiteral("FIRMA"));
}

TEST_F(Logowanie, DecliningTheFirstStartConnectsNothing)
{
    wyczysc(*AppDM->BazyIni);
    komunikaty.answer(MessageAnswer::No);
    Okna<TfrLgw> okna({});
    EXPECT_EQ(zaloguj(), 0);
    EXPECT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(okna.ile(), 0);
    EXPECT_EQ(baza, QString());
    EXPECT_TRUE(AppDM->BazyIni->ReadSections().isEmpty());
}

// The first start without a configuration plug-in: a new database with its administrator.
TEST_F(Logowanie, TheFirstStartCreatesADatabaseWithTheAdministratorsOwnPassword)
{
    wyczysc(*AppDM->BazyIni);
    TvynDbConnectionManager::Free();
    QTemporaryDir folder;
    const QString plik = folder.filePath(QStringLiteral("nowa/firma.fdb"));
    const QString pytanie =
        QStringLiteral("Na tym stanowisku nie skonfigurowano jeszcze połączenia do bazy danych. Czy "
                       "chcesz teraz skonfigurować połączenie?");
    komunikaty.expect(pytanie, MessageAnswer::Yes);
    QStringList bledy;
    Okna<TfrBazaNowa> nowa({[&](TfrBazaNowa &o) {
        o.edPlik->setText(plik);
        o.edLogin->setText(QStringLiteral("SZEF"));
        o.edHaslo->setText(QStringLiteral("Sekret-1"));
        o.edHaslo2->setText(QStringLiteral("Sekret-2"));
        o.btUtworzClick();   // refused: the passwords differ; the dialog stays
        bledy = komunikaty.texts();
        o.edHaslo2->setText(QStringLiteral("Sekret-1"));
        o.btUtworzClick();
    }});
    QString proponowany;
    Okna<TfrLgw> okna({[&](TfrLgw &o) {
                           proponowany = o.edLogin->text();
                           wpisz(proponowany, QStringLiteral("Sekret-2"))(o);
                       },
                       [&](TfrLgw &o) { wpisz(proponowany, QStringLiteral("Sekret-1"))(o); }});
    // What the wait window says while the database is made.
    QStringList czekanie;
    QList<int> pasek;   // the wait window's bar, each value it takes
    const QMetaObject::Connection postep =
        QObject::connect(AppIF->frWait->acpWait, &QProgressBar::valueChanged, [&pasek](int v) { pasek << v; });
    int uzytkownik = 0;
    {
        const CzekanieProba proba;
        uzytkownik = zaloguj();
        czekanie = proba.teksty();
    }
    QObject::disconnect(postep);
    EXPECT_GT(uzytkownik, 0);
    EXPECT_EQ(nowa.ile(), 1);
    EXPECT_EQ(komunikaty.texts(), (QStringList{pytanie, QStringLiteral("Hasła nie są zgodne."), kZleHaslo}));
    // The database is a copy of the build's template beside the scripts: no script runs.
    EXPECT_TRUE(czekanie.contains(QStringLiteral("Tworzenie bazy danych"))) << czekanie.join(u'|').toStdString();
    EXPECT_TRUE(czekanie.filter(QStringLiteral("Tworzenie bazy danych (")).isEmpty())
        << czekanie.join(u'|').toStdString();
    EXPECT_FALSE(AppIF->frWait->isVisible());
    EXPECT_TRUE(bledy.contains(QStringLiteral("Hasła nie są zgodne.")));
    EXPECT_EQ(proponowany, QStringLiteral("SZEF"));
    EXPECT_TRUE(QFileInfo::exists(plik));
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("nowa/bin_firma.fdb"))));
    // The folder and the files of the new database are the program user's only.
    const auto obcy =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    for (const char *f : {"nowa", "nowa/firma.fdb", "nowa/bin_firma.fdb"})
        EXPECT_FALSE(QFile::permissions(folder.filePath(QLatin1String(f))) & obcy) << f;
    EXPECT_EQ(AppDM->DbT->Path, plik);
    EXPECT_EQ(AppData->Val(1, QStringLiteral("KOD")), QStringLiteral("SZEF"));
    EXPECT_EQ(AppData->Val(1, QStringLiteral("ADMINISTRATOR")), QStringLiteral("1"));
    EXPECT_TRUE(AppData->Val(1, QStringLiteral("UPRAWNIENIA")).contains(QStringLiteral("UPR_ADM_UZT")));
    EXPECT_EQ(AppDM->BazyIni->ReadString(QStringLiteral("TarvoTest"), QStringLiteral("lokalizacja"), QString()), plik);
    EXPECT_EQ(AppDM->AppIni->ReadString(QStringLiteral("config"), QStringLiteral("baza"), QString()),
              QStringLiteral("TarvoTest"));
    QString haslo;
    EXPECT_EQ(AppDM->DbT->SelField(QStringLiteral("SELECT HASLO FROM UZYTKOWNICY WHERE KOD = 'SZEF'"), haslo, false),
              1);
    EXPECT_TRUE(haslo.startsWith(QStringLiteral("PBKDF2-SHA256$"))) << haslo.toStdString();   // the salted form at once
    sprawdzPracePrzezUzytkownikaProgramu(*AppDM->BazyIni, QStringLiteral("TarvoTest"));
    AppLog::RozlaczBaze();
    sprawdzUzytkownikaProgramu(*AppDM->BazyIni, QStringLiteral("TarvoTest"), plik);
}

// Scripts without the build's template make the database; the wait window follows them.
TEST_F(Logowanie, WithoutATemplateTheScriptsMakeTheDatabaseAndTheBarMovesWithThem)
{
    QTemporaryDir folder;
    const QString zrodlo = vyn::rtl::programFolder() + QStringLiteral("/db");
    const QString kopia = folder.filePath(QStringLiteral("db"));
    for (const char *podfolder : {"main", "bin", "templates"}) {
        const QDir z(QDir(zrodlo).filePath(QLatin1String(podfolder)));
        QDirIterator it(z.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString plik = it.next();
            const QString cel = QDir(kopia).filePath(QLatin1String(podfolder) + u'/' + z.relativeFilePath(plik));
            ASSERT_TRUE(QDir().mkpath(QFileInfo(cel).path()) && QFile::copy(plik, cel)) << cel.toStdString();
        }
    }
    ASSERT_TRUE(QFileInfo::exists(zrodlo + QStringLiteral("/template/STAMP")));
    ASSERT_FALSE(QFileInfo::exists(kopia + QStringLiteral("/template")));
    QStringList czekanie;
    QList<int> pasek;   // the wait window's bar, each value it takes
    const QMetaObject::Connection postep =
        QObject::connect(AppIF->frWait->acpWait, &QProgressBar::valueChanged, [&pasek](int v) { pasek << v; });
    QString blad;
    bool utworzona = false;
    {
        const CzekanieProba proba;
        AppIF->Czekaj(true, QStringLiteral("Tworzenie bazy danych"));
        utworzona = UtworzBazeProgramu(folder.filePath(QStringLiteral("firma.fdb")), QStringLiteral("SZEF"),
                                       QStringLiteral("Sekret-1"), &blad, kopia, nullptr);
        AppIF->Czekaj(false);
        czekanie = proba.teksty();
    }
    QObject::disconnect(postep);
    ASSERT_TRUE(utworzona) << blad.toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("bin_firma.fdb"))));
    const auto skrypty = vyn::fb::scriptOrder(kopia + QStringLiteral("/main"));
    ASSERT_GT(skrypty.size(), 2);
    for (const qsizetype krok : {qsizetype(1), skrypty.size() / 2, skrypty.size()})
        EXPECT_TRUE(czekanie.contains(QStringLiteral("Tworzenie bazy danych (%1 z %2)").arg(krok).arg(skrypty.size())))
            << krok << ": " << czekanie.join(u'|').toStdString();
    // The bar moves with the scripts: up to nearly full, a step per script or so, never its busy loop.
    ASSERT_FALSE(pasek.isEmpty());
    EXPECT_GE(*std::max_element(pasek.begin(), pasek.end()), 90) << pasek.size();
    EXPECT_GE(QSet<int>(pasek.begin(), pasek.end()).size(), 50) << pasek.size();
    EXPECT_FALSE(AppIF->frWait->isVisible());
}

// The database dialog confirms a local file that does not exist: the creation dialog is offered on
// that file; cancelling it writes no definition. A file that exists, or a server, is not created.
TEST_F(Logowanie, TheFirstStartOffersToCreateAConfirmedLocalFileThatDoesNotExist)
{
    QTemporaryDir folder;
    const QString brak = folder.filePath(QStringLiteral("nowa/firma.fdb"));
    struct Przypadek
    {
        const char *co;
        QString lokalizacja, ip;
        int tworzenie;   // creation dialogs seen
    };
    const Przypadek przypadki[] = {
        {"a local file that does not exist", brak, QString(), 1},
        {"a file on a server", brak, QStringLiteral("serwer1"), 0},
        {"a local file that exists", TestDatabase::instance().path(), QString(), 0},
    };
    const int dialog = IDX("DI_BAZA");
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.co);
        wyczysc(*AppDM->BazyIni);
        TAppMapa proponowana;
        AppIF->Dialogs.InsOvr(dialog, [&](TAppMapa *d, TAppMapa *, QWidget *) {
            proponowana = *d;
            (*d)[QStringLiteral("KOD")] = QStringLiteral("FIRMA");
            (*d)[QStringLiteral("LOKALIZACJA")] = p.lokalizacja;
            (*d)[QStringLiteral("IP")] = p.ip;
            (*d)[QStringLiteral("DBHASLO")] = QStringLiteral("masterkey");
            return 1;
        });
        komunikaty.clear();
        komunikaty.answer(MessageAnswer::Yes);
        QString plik;
        Okna<TfrBazaNowa> nowa({[&](TfrBazaNowa &o) {
            plik = o.edPlik->text();
            o.reject();
        }});
        Okna<TfrLgw> okna({[](TfrLgw &o) { o.reject(); }});
        EXPECT_EQ(zaloguj(), 0);
        AppIF->Dialogs.Del(dialog);
        // The data folder is made for the dialog, which proposes a new file in it.
        const QString dane = proponowana[QStringLiteral("SCIEZKA")];
        EXPECT_TRUE(QFileInfo(dane).isDir()) << dane.toStdString();
        EXPECT_EQ(proponowana[QStringLiteral("LOKALIZACJA")], QDir(dane).filePath(QStringLiteral("tarvotest.fdb")));
        EXPECT_EQ(nowa.ile(), p.tworzenie);
        if (p.tworzenie > 0) {
            EXPECT_EQ(plik, brak);
            EXPECT_TRUE(AppDM->BazyIni->ReadSections().isEmpty());
            EXPECT_EQ(okna.ile(), 0);
        } else {
            EXPECT_EQ(AppDM->BazyIni->ReadSections(), QStringList{QStringLiteral("FIRMA")});
        }
        EXPECT_FALSE(QFileInfo::exists(brak));
        komunikaty.clear();
    }
}

// Without the cipher libraries a database password cannot be stored, so the stored one stays and the
// user is told; no digest can be made either, so no password logs in.
TEST_F(Logowanie, WithoutTheCipherLibrariesNoPasswordIsLostAndNoLoginGetsThrough)
{
    exec(QStringLiteral("UPDATE UZYTKOWNICY SET HASLO = ? WHERE ID = 101"), {kMd5Admina});   // the former form
    const QString zla = QStringLiteral("ZLA");
    definicja(zla, QDir(konfiguracja()).filePath(QStringLiteral("nie_ma.fdb")));
    const QString zapisane = AppLog::EncodePass(QStringLiteral("stare"), iniKey());
    ASSERT_FALSE(zapisane.isEmpty());
    AppDM->BazyIni->WriteString(zla, QStringLiteral("dbhaslo"), zapisane);
    AppDM->AppIni->WriteString(QStringLiteral("config"), QStringLiteral("baza"), zla);
    const int dialog = IDX("DI_BAZA");
    AppIF->Dialogs.InsOvr(dialog, [](TAppMapa *d, TAppMapa *, QWidget *) {
        (*d)[QStringLiteral("DBHASLO")] = QStringLiteral("masterkey");
        return 1;
    });
    Okna<TfrLgw> okna({wpisz(QStringLiteral("ADMIN"), QStringLiteral("tajne")), [](TfrLgw &o) {
                           o.cbBazy->setCurrentText(Definicja);
                           wpisz(QStringLiteral("ADMIN"), QStringLiteral("tajne"))(o);
                       }});
    int wynik = -1;
    {
        const BezBibliotekSzyfrujacych bez;
        wynik = zaloguj();
    }
    AppIF->Dialogs.Del(dialog);

    EXPECT_EQ(wynik, 0);
    EXPECT_EQ(okna.ile(), 3);
    EXPECT_EQ(komunikaty.texts(),
              (QStringList{
                  QStringLiteral("Niepoprawne parametry połączenia z bazą danych."),
                  QStringLiteral("Nie udało się zaszyfrować hasła bazy danych. Definicja bazy nie została zapisana."),
                  kZleHaslo}));
    EXPECT_EQ(AppDM->BazyIni->ReadString(zla, QStringLiteral("dbhaslo"), QString()), zapisane);
    EXPECT_EQ(AppLog::DecodePass(zapisane, iniKey()), QStringLiteral("stare"));
    EXPECT_EQ(AppData->Val(1, QStringLiteral("ID")), QString());
}

TEST_F(Logowanie, OneMessageForAnUnknownLoginAndAWrongPassword)
{
    AppLog::PolaczZBaza(AppDM->BazyIni.get(), Definicja, QString());
    EXPECT_EQ(AppLog::NiepoprawneLogowanie, QStringLiteral("Niepoprawny login lub hasło!"));
    QStringList teksty;
    for (const char *login : {"NIKT", "ADMIN"}) {
        komunikaty.clear();
        TAppMapa params{{QStringLiteral("LOGIN"), QString::fromLatin1(login)},
                        {QStringLiteral("HASLO"), QStringLiteral("zle")}};
        EXPECT_EQ(AppLog::AutentykacjaUzytkownika(&params), 0) << login;
        teksty << komunikaty.texts();
    }
    EXPECT_EQ(teksty, QStringList(2, AppLog::NiepoprawneLogowanie));
}

// A password stored as an MD5 digest logs in once and is stored in the salted form from then on.
TEST_F(Logowanie, AnMd5PasswordLogsInOnceAndIsRewrittenSalted)
{
    AppLog::PolaczZBaza(AppDM->BazyIni.get(), Definicja, QString());
    exec(QStringLiteral("UPDATE UZYTKOWNICY SET HASLO = ? WHERE ID = 101"), {kMd5Admina});
    const auto zaloguj = [](const char *haslo) {
        TAppMapa params{{QStringLiteral("LOGIN"), QStringLiteral("ADMIN")},
                        {QStringLiteral("HASLO"), QString::fromLatin1(haslo)}};
        return AppLog::AutentykacjaUzytkownika(&params);
    };
    EXPECT_EQ(zaloguj("zle"), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT HASLO FROM UZYTKOWNICY WHERE ID = 101")).toString(), kMd5Admina);
    EXPECT_EQ(zaloguj("tajne"), 101);
    const QString nowy = value(QStringLiteral("SELECT HASLO FROM UZYTKOWNICY WHERE ID = 101")).toString();
    EXPECT_TRUE(nowy.startsWith(QStringLiteral("PBKDF2-SHA256$100000$"))) << nowy.toStdString();
    EXPECT_EQ(nowy.size(), 13 + 1 + 6 + 1 + 32 + 1 + 64);
    EXPECT_EQ(zaloguj("tajne"), 101);
    EXPECT_EQ(zaloguj("TAJNE"), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList(2, kZleHaslo));
    EXPECT_EQ(value(QStringLiteral("SELECT HASLO FROM UZYTKOWNICY WHERE ID = 101")).toString(), nowy);

    // Each digest has a salt of its own; a stored value of neither form matches nothing.
    EXPECT_NE(AppLog::SkrotHasla(QStringLiteral("tajne")), AppLog::SkrotHasla(QStringLiteral("tajne")));
    bool dawna = true;
    EXPECT_TRUE(AppLog::HasloZgodne(QStringLiteral("tajne"), nowy, &dawna));
    EXPECT_FALSE(dawna);
    const QStringList obce{QString(), QStringLiteral("tajne"), nowy.left(nowy.size() - 1), nowy + u'\n',
                           QStringLiteral("PBKDF2-SHA256$1$") + nowy.mid(22)};
    for (const QString &zapisany : obce)
        EXPECT_FALSE(AppLog::HasloZgodne(QStringLiteral("tajne"), zapisany)) << zapisany.toStdString();
}

// Every answer costs one key derivation, whatever the stored value, so no answer is quicker.
TEST_F(Logowanie, EveryAnswerTakesTheSameWork)
{
    AppLog::PolaczZBaza(AppDM->BazyIni.get(), Definicja, QString());
    exec(QStringLiteral("UPDATE UZYTKOWNICY SET HASLO = ? WHERE ID = 101"), {kMd5Admina});
    exec(QStringLiteral("UPDATE UZYTKOWNICY SET HASLO = ? WHERE ID = 102"),
         {AppLog::SkrotHasla(QStringLiteral("haslo1"))});
    const struct
    {
        const char *opis;
        const char *login;
        const char *haslo;
        int id;
    } przypadki[] = {
        {"nieznany login", "NIKT", "zle", 0},
        {"złe hasło", "JAN", "zle", 0},
        {"złe hasło konta MD5", "ADMIN", "zle", 0},
        {"dobre hasło", "JAN", "haslo1", 102},
    };
    for (const auto &p : przypadki) {
        const int przed = AppLog::WyprowadzeniaKlucza();
        EXPECT_EQ(autentykacja(QString::fromLatin1(p.login), QString::fromLatin1(p.haslo)), p.id) << p.opis;
        EXPECT_EQ(AppLog::WyprowadzeniaKlucza() - przed, 1) << p.opis;
        EXPECT_EQ(komunikaty.texts(), p.id ? QStringList() : QStringList{kZlyLogin}) << p.opis;
        komunikaty.clear();
    }
    for (const QString &zapisany : {QString(), QStringLiteral("tajne")}) {
        const int przed = AppLog::WyprowadzeniaKlucza();
        EXPECT_FALSE(AppLog::HasloZgodne(QStringLiteral("tajne"), zapisany));
        EXPECT_EQ(AppLog::WyprowadzeniaKlucza() - przed, 1) << zapisany.toStdString();
    }
    EXPECT_EQ(autentykacja(QStringLiteral("ADMIN"), QStringLiteral("tajne")), 101);   // rewritten salted
}

// An older definition, without the program's own database user, logged into by an administrator:
// the program offers once to make that user; declined, it connects as before and asks no more;
// accepted, the definition gets the user (and keeps no administrator's password) and the next login
// connects as it, with the program's role. An ordinary user is not asked.
TEST_F(Logowanie, AnOlderDefinitionOffersTheProgramsOwnUserOnceToAnAdministrator)
{
    const QString pytanie = QStringLiteral("Program łączy się z tą bazą danych jako jej administrator. Czy utworzyć "
                                           "własnego użytkownika bazy danych programu, który nie może zmieniać "
                                           "struktury bazy, i zapisać go w definicji bazy?");
    vyn::rtl::IniFile &bazy = *AppDM->BazyIni;
    const QString zaproponowany = QStringLiteral("uzytkownik_programu_zaproponowany");
    const auto zalogujJako = [&](const char *login, const char *haslo) {
        Okna<TfrLgw> okna({wpisz(QLatin1String(login), QLatin1String(haslo))});
        const int id = zaloguj();
        AppLog::RozlaczBaze();
        return id;
    };
    // An ordinary user: no question.
    komunikaty.clear();
    EXPECT_EQ(zalogujJako("JAN", "haslo1"), 102);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_FALSE(bazy.ValueExists(Definicja, zaproponowany));
    // Declined: nothing made, and not asked again.
    komunikaty.answer(MessageAnswer::No);
    EXPECT_EQ(zalogujJako("ADMIN", "tajne"), 101);
    EXPECT_EQ(komunikaty.texts(), QStringList{pytanie});
    EXPECT_FALSE(bazy.ValueExists(Definicja, QStringLiteral("dbuzytkownik_programu")));
    komunikaty.clear();
    EXPECT_EQ(zalogujJako("ADMIN", "tajne"), 101);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(AppDM->DbT->User, QStringLiteral("SYSDBA"));
    // Accepted (the offer made anew): the user is made and written, and the next login is it.
    bazy.DeleteKey(Definicja, zaproponowany);
    bazy.WriteString(Definicja, QStringLiteral("dbhaslo"), AppLog::EncodePass(QStringLiteral("x"), iniKey()));
    komunikaty.answer(MessageAnswer::Yes);
    EXPECT_EQ(zalogujJako("ADMIN", "tajne"), 101);
    EXPECT_EQ(komunikaty.texts(), QStringList{pytanie});
    const QString program = bazy.ReadString(Definicja, QStringLiteral("dbuzytkownik_programu"), QString());
    EXPECT_TRUE(program.startsWith(QLatin1String("TARVO_"))) << program.toStdString();
    EXPECT_FALSE(bazy.ValueExists(Definicja, QStringLiteral("dbhaslo")));
    komunikaty.clear();
    Okna<TfrLgw> okna({wpisz(QStringLiteral("ADMIN"), QStringLiteral("tajne"))});
    EXPECT_EQ(zaloguj(), 101);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(AppDM->DbT->User, program);
    EXPECT_EQ(AppDM->DbT->Role, RolaProgramu());
}

TEST_F(Logowanie, AfterFiveWrongAttemptsEachNextWaitsLongerByTheDatabasesClock)
{
    AppLog::PolaczZBaza(AppDM->BazyIni.get(), Definicja, QString());
    const auto ostrzezenia = ostrzezeniaOdTeraz();
    const auto proba = [](const QString &login, const QString &haslo) {
        TAppMapa params{{QStringLiteral("LOGIN"), login}, {QStringLiteral("HASLO"), haslo}};
        const int id = AppLog::AutentykacjaUzytkownika(&params);
        return std::tuple{id, AppLog::vynIntValue(&params, QStringLiteral("_@CZEKAJ_MS"), 0),
                          AppLog::vynValue(&params, QStringLiteral("_@WSTRZYMANA"))};
    };
    // The first four wrong attempts ask no wait; the login's case does not matter.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(proba(i % 2 ? QStringLiteral("jan") : QStringLiteral("JAN"), QStringLiteral("zle")),
                  std::tuple(0, 0, QString()));
    EXPECT_EQ(komunikaty.texts(), QStringList(4, kZleHaslo));
    komunikaty.clear();
    EXPECT_TRUE(ostrzezenia().isEmpty());
    // From the fifth on each next waits twice as long, up to 30 s, by the database's clock since the last.
    const int czekania[] = {1000, 2000, 4000, 8000, 16000, 30000, 30000};
    for (int i = 0; i < int(std::size(czekania)); ++i) {
        SCOPED_TRACE(i + 5);
        EXPECT_EQ(proba(QStringLiteral("JAN"), QStringLiteral("zle")), std::tuple(0, czekania[i], QString()));
        EXPECT_EQ(nieudane(QStringLiteral("JAN")), i + 5);
        EXPECT_EQ(komunikaty.texts(), QStringList{kZleHaslo});
        // Too early even with the right password: not checked, no message, the wait left told.
        komunikaty.clear();
        const int wyprowadzenia = AppLog::WyprowadzeniaKlucza();
        const auto [id, zostalo, wstrzymana] = proba(QStringLiteral("Jan"), QStringLiteral("haslo1"));
        EXPECT_EQ(id, 0);
        EXPECT_GT(zostalo, 0);
        EXPECT_LE(zostalo, czekania[i]);
        EXPECT_EQ(wstrzymana, QStringLiteral("1"));
        EXPECT_EQ(komunikaty.count(), 0);
        EXPECT_EQ(AppLog::WyprowadzeniaKlucza(), wyprowadzenia);
        EXPECT_EQ(nieudane(QStringLiteral("JAN")), i + 5);
        minelo(QStringLiteral("JAN"), czekania[i]);
    }
    // Two WARNING lines per attempt from the fifth: its refusal, then the attempt held back.
    const QStringList w = ostrzezenia();
    ASSERT_EQ(w.size(), 2 * int(std::size(czekania)));
    for (const QString &linia : w) {
        EXPECT_TRUE(linia.contains(QStringLiteral("„JAN”")) || linia.contains(QStringLiteral("„Jan”")))
            << linia.toStdString();
        EXPECT_FALSE(linia.contains(QLatin1String("zle")) || linia.contains(QLatin1String("haslo1")))
            << linia.toStdString();
    }

    // Another login is not held back, and its right password after no wait is answered at once.
    EXPECT_EQ(proba(QStringLiteral("ADMIN"), QStringLiteral("zle")), std::tuple(0, 0, QString()));
    EXPECT_EQ(proba(QStringLiteral("ADMIN"), QStringLiteral("tajne")), std::tuple(101, 0, QString()));
    EXPECT_EQ(nieudane(QStringLiteral("ADMIN")), 0);
    // The wait over, the right password logs in and the count is forgotten.
    EXPECT_EQ(proba(QStringLiteral("JAN"), QStringLiteral("haslo1")), std::tuple(102, 0, QString()));
    EXPECT_EQ(nieudane(QStringLiteral("JAN")), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(proba(QStringLiteral("JAN"), QStringLiteral("zle")), std::tuple(0, 0, QString()));
    EXPECT_EQ(proba(QStringLiteral("JAN"), QStringLiteral("haslo1")), std::tuple(102, 0, QString()));
    EXPECT_EQ(komunikaty.texts(), QStringList(5, kZleHaslo)) << "ADMIN's wrong one and JAN's four";
}

// Six wrong passwords over two runs of the program, then a restart: the seventh attempt waits, the
// login window counting down while it stays usable, with a WARNING line naming the login.
TEST_F(Logowanie, SixWrongPasswordsARestartAndTheSeventhWaits)
{
    const auto ostrzezenia = ostrzezeniaOdTeraz();
    const auto zle = [](int n) { return wpisz(QStringLiteral("JAN"), QStringLiteral("zle%1").arg(n)); };
    {
        Okna<TfrLgw> okna({zle(1), zle(2), zle(3)});
        EXPECT_EQ(zaloguj(), 0);
    }
    EXPECT_EQ(komunikaty.texts(), QStringList(3, kZleHaslo) << kKoniecProb);
    komunikaty.clear();
    nowyStart();
    definicja(Definicja, TestDatabase::instance().path(), konfiguracja());
    int sekundy = -1;
    bool zablokowany = false;
    {
        // After the fifth the next window counts one second down before it takes an attempt of JAN.
        Okna<TfrLgw> okna({zle(4), zle(5), [&](TfrLgw &o) {
                               sekundy = o.PozostaloSekund();
                               zablokowany = !o.btZatwierdz->isEnabled();
                               o.btZatwierdzClick();   // refused by the window while it counts
                               minelo(QStringLiteral("JAN"), 1000);
                               o.Odlicz();
                               zle(6)(o);
                           }});
        EXPECT_EQ(zaloguj(), 0);
        EXPECT_EQ(okna.ile(), 3);
    }
    EXPECT_EQ(komunikaty.texts(), QStringList(3, kZleHaslo) << kKoniecProb);
    EXPECT_EQ(sekundy, 1);
    EXPECT_TRUE(zablokowany);
    EXPECT_EQ(nieudane(QStringLiteral("JAN")), 6);

    // The restart: the seventh attempt, right away and with the right password, is held back.
    nowyStart();
    definicja(Definicja, TestDatabase::instance().path(), konfiguracja());
    komunikaty.clear();
    const int przed = int(ostrzezenia().size());
    QString tekst;
    QStringList stany;
    Okna<TfrLgw> okna(
        {wpisz(QStringLiteral("JAN"), QStringLiteral("haslo1")), [&](TfrLgw &o) {
             tekst = o.laCzekaj->isVisible() ? o.laCzekaj->text() : QString();
             vyn::test::saveScreenshot(&o, QStringLiteral("login_odliczanie"));
             const auto stan = [&] {
                 stany << QStringLiteral("%1:%2").arg(o.PozostaloSekund()).arg(o.btZatwierdz->isEnabled());
             };
             stan();
             o.edLogin->setText(QStringLiteral("ADMIN"));   // another login need not wait
             stan();
             o.edLogin->setText(QStringLiteral("JAN"));
             o.Odlicz();
             stan();
             o.Odlicz();
             stan();
             minelo(QStringLiteral("JAN"), 2000);
             o.btZatwierdzClick();
         }});
    EXPECT_EQ(zaloguj(), 102);
    EXPECT_EQ(okna.ile(), 2);
    EXPECT_EQ(tekst, QStringLiteral("Zbyt wiele nieudanych prób. Kolejna próba za 2 s."));
    EXPECT_EQ(
        stany,
        (QStringList{QStringLiteral("2:0"), QStringLiteral("2:1"), QStringLiteral("1:0"), QStringLiteral("0:1")}));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
    const QStringList w = ostrzezenia().mid(przed);
    ASSERT_EQ(w.size(), 1);
    EXPECT_TRUE(w.front().contains(QStringLiteral("6 nieudanych prób logowania jako „JAN”")))
        << w.front().toStdString();
    EXPECT_EQ(nieudane(QStringLiteral("JAN")), 0);
}

}   // namespace
