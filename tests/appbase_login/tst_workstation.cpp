// SPDX-License-Identifier: GPL-3.0-or-later
// This workstation's row: silent registration, re-registration, the administrator's form, no
// registration by a user without the configuration right, a code of its own.
#include "LoginTestSupport.h"
#include "Identifiers.h"
#include "uAppInterface.h"

#include <QSysInfo>

using namespace logintest;

namespace {

// Tests how a computer gets its row in KOMPUTERY and how that row's number reaches the ini file.
// The fixture connects to the test database as a user holding UPR_ADM_KNF, and the tests then call
// AppLog::WczytajNumerStanowiska, which returns the workstation's number, or zero or less when
// nothing was registered. Results are checked against the ini keys in the Definicja section and
// against the table itself. Some tests set the "stanowisko" key to 0 first, to bring about a first
// start.
const QString kPierwsze = QStringLiteral("Jest to pierwsze uruchomienie systemu na tym stanowisku. Wciśnij OK, aby "
                                         "dokonać rejestracji komputera.");
const QString kNiezarejestrowany = QStringLiteral("Dopóki komputer nie zostanie zarejestrowany, korzystanie z programu "
                                                  "na tym stanowisku nie będzie możliwe.");

// AppDM, AppData and AppIF outlive the fixture object, so SetUp sets the connection and the user
// anew and TearDown takes back the form and the connections.
class Stanowisko : public LoginTest
{
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        definicja(Definicja, TestDatabase::instance().path());
        ASSERT_EQ(AppLog::PolaczZBaza(AppDM->BazyIni.get(), Definicja, QString()), 0);
        AppDM->SetDBAliasName(Definicja);
        // The default user is no administrator but holds the configuration right. A test that
        // wants another user calls this again before registering.
        uzytkownik(QStringLiteral("0"), QStringLiteral("UPR_ADM_KNF"));
        // Rows of this host's name other tests registered: each test proposes the name afresh.
        exec(QStringLiteral("DELETE FROM KOMPUTERY WHERE KOD STARTING WITH ?"), {QSysInfo::machineHostName().left(33)});
    }
    void TearDown() override
    {
        // A test may put its own form under MI_KMP. Left there, it would be found by later tests
        // that count on silent registration.
        AppIF->Edits.Del(IDX("MI_KMP"));
        AppLog::RozlaczBaze();
    }

    static void uzytkownik(const QString &administrator, const QString &prawa = QString())
    {
        AppData->Uzytkownik() = {{QStringLiteral("ID"), QStringLiteral("102")},
                                 {QStringLiteral("KOD"), QStringLiteral("JAN")},
                                 {QStringLiteral("ADMINISTRATOR"), administrator},
                                 {QStringLiteral("UPRAWNIENIA"), prawa}};
    }
    // A missing key reads as 0, so an expected 0 means no number is stored, whether the key is
    // absent or was set to 0.
    static int zapisany(const char *klucz) { return AppDM->BazyIni->ReadInteger(Definicja, QLatin1String(klucz), 0); }
    static QVariant kolumna(int id, const char *nazwa)
    {
        // A column name cannot be bound as a parameter, so it is joined into the text; the ID is
        // bound.
        return value(QStringLiteral("SELECT ") + QLatin1String(nazwa) + QStringLiteral(" FROM KOMPUTERY WHERE ID = ?"),
                     {id});
    }
};

// Without the configuration module's form, a holder of the configuration right registers silently.
TEST_F(Stanowisko, AConfiguringUsersComputerIsRegisteredSilentlyOnceAndAgainWhenItsRowIsGone)
{
    const int n = AppLog::WczytajNumerStanowiska(nullptr);
    ASSERT_GT(n, 0);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(zapisany("stanowisko"), n);
    EXPECT_EQ(zapisany("stanowisko_produkcyjne"), 0);
    // KOD takes at most 35 characters: a 40-character host name loses its last five here, while
    // NAZWA_KOMPUTERA must begin with the whole name.
    EXPECT_EQ(kolumna(n, "KOD").toString(), QSysInfo::machineHostName().left(35));
    EXPECT_TRUE(kolumna(n, "NAZWA_KOMPUTERA").toString().startsWith(QSysInfo::machineHostName()));
    EXPECT_EQ(kolumna(n, "AUTOODSWIEZANIE").toInt(), 0);
    EXPECT_EQ(kolumna(n, "PORT_NAME").toString(), QStringLiteral("COM1"));
    EXPECT_EQ(kolumna(n, "BAUD_RATE").toString(), QStringLiteral("R_9600"));
    EXPECT_EQ(kolumna(n, "UZT_ID").toInt(), 0);
    EXPECT_EQ(kolumna(n, "TYP_STANOWISKA").toInt(), 0);
    EXPECT_TRUE(kolumna(n, "DATA_DODANIA").isValid());

    const int wierszy = value(QStringLiteral("SELECT COUNT(*) FROM KOMPUTERY")).toInt();
    EXPECT_EQ(AppLog::WczytajNumerStanowiska(nullptr), n);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM KOMPUTERY")).toInt(), wierszy);

    // The ini file still names n, but its row is gone. The call has to notice this, insert a row
    // with a higher ID and replace the stored number, again without a message.
    exec(QStringLiteral("DELETE FROM KOMPUTERY WHERE ID = ?"), {n});
    const int nowy = AppLog::WczytajNumerStanowiska(nullptr);
    EXPECT_GT(nowy, n);
    EXPECT_EQ(zapisany("stanowisko"), nowy);
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(Stanowisko, AnAdministratorRegistersThroughTheFormAndMayCancel)
{
    uzytkownik(QStringLiteral("1"));
    AppDM->BazyIni->WriteInteger(Definicja, QStringLiteral("stanowisko"), 0);
    const int wierszy = value(QStringLiteral("SELECT COUNT(*) FROM KOMPUTERY")).toInt();

    // No workstation form at all (the configuration module is not loaded): registered silently.
    const int bezFormularza = AppLog::WczytajNumerStanowiska(nullptr);
    EXPECT_GT(bezFormularza, 0);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM KOMPUTERY")).toInt(), wierszy + 1);
    // Undoes the silent registration in both places, row and key, so that the form below meets a
    // first start and the row count is back at wierszy.
    exec(QStringLiteral("DELETE FROM KOMPUTERY WHERE ID = ?"), {bezFormularza});
    AppDM->BazyIni->WriteInteger(Definicja, QStringLiteral("stanowisko"), 0);

    // A form closed without saving.
    TAppMapa propozycja;
    // A new record reaches the form as edycja false with ID 0, and the proposed values come
    // through wartosci. They are copied out because the checks follow after the call. Returning 0
    // reports that nothing was saved.
    AppIF->Edits.InsOvr(IDX("MI_KMP"),
                        [&](int, bool edycja, const QString &id, TAppMapa *, TAppMapa *wartosci, QWidget *) {
                            EXPECT_FALSE(edycja);
                            EXPECT_EQ(id, QStringLiteral("0"));
                            propozycja = *wartosci;
                            return 0;
                        });
    komunikaty.clear();
    EXPECT_LE(AppLog::WczytajNumerStanowiska(nullptr), 0);
    EXPECT_EQ(komunikaty.texts(), (QStringList{kPierwsze, kNiezarejestrowany}));
    EXPECT_EQ(propozycja[QStringLiteral("KOD")], QSysInfo::machineHostName().left(35));
    EXPECT_TRUE(propozycja.count(QStringLiteral("NAZWA_KOMPUTERA")));
    EXPECT_FALSE(propozycja.count(QStringLiteral("ID")));
    EXPECT_EQ(zapisany("stanowisko"), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM KOMPUTERY")).toInt(), wierszy);

    // The form saves a production workstation: it is found under both keys on the next start.
    AppIF->Edits.InsOvr(IDX("MI_KMP"), [](int, bool, const QString &, TAppMapa *, TAppMapa *wartosci, QWidget *) {
        // This form saves: it draws an ID from the generator, inserts the proposed KOD with type 2
        // and returns the ID as its result.
        const int id = value(QStringLiteral("SELECT NEXT VALUE FOR G_KMP_ID FROM RDB$DATABASE")).toInt();
        exec(QStringLiteral("INSERT INTO KOMPUTERY (ID, KOD, TYP_STANOWISKA) VALUES (?, ?, 2)"),
             {id, (*wartosci)[QStringLiteral("KOD")]});
        return id;
    });
    komunikaty.clear();
    const int n = AppLog::WczytajNumerStanowiska(nullptr);
    ASSERT_GT(n, 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{kPierwsze});
    EXPECT_EQ(zapisany("stanowisko"), n);
    // Type 2 fills the second key too; the type 0 row of the first test leaves it at 0.
    EXPECT_EQ(zapisany("stanowisko_produkcyjne"), n);
    EXPECT_EQ(AppLog::WczytajNumerStanowiska(nullptr), n);
}

TEST_F(Stanowisko, AUserWithoutTheConfigurationRightRegistersNoComputer)
{
    AppDM->BazyIni->WriteInteger(Definicja, QStringLiteral("stanowisko"), 0);
    const int wierszy = value(QStringLiteral("SELECT COUNT(*) FROM KOMPUTERY")).toInt();
    // No rights, other rights, and UPR_ADM, which is only the beginning of UPR_ADM_KNF and must
    // not pass for it.
    for (const QString &prawa : {QString(), QStringLiteral("UPR_SPR,UPR_MGZ"), QStringLiteral("UPR_ADM")}) {
        uzytkownik(QStringLiteral("0"), prawa);
        komunikaty.clear();
        EXPECT_LE(AppLog::WczytajNumerStanowiska(nullptr), 0) << qPrintable(prawa);
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{QStringLiteral("Ten komputer nie jest jeszcze zarejestrowany jako stanowisko. Pierwsze "
                                             "uruchomienie programu na tym stanowisku musi wykonać administrator lub "
                                             "użytkownik z prawem do konfiguracji.")})
            << qPrintable(prawa);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM KOMPUTERY")).toInt(), wierszy) << qPrintable(prawa);
        EXPECT_EQ(zapisany("stanowisko"), 0);
    }
}

// Another computer of the same host name registered first: this one gets the first free suffix.
TEST_F(Stanowisko, AComputerWhoseNameAnotherHoldsGetsACodeOfItsOwn)
{
    const QString host = QSysInfo::machineHostName().left(35);
    // Cutting to 33 characters leaves room for the two of the suffix, so the code stays within 35.
    // A host named pc gives pc-2 here and pc-3 below.
    const QString dwa = host.left(33) + QStringLiteral("-2");
    for (const QString &kod : {host, dwa})
        exec(QStringLiteral("INSERT INTO KOMPUTERY (ID, KOD) VALUES (NEXT VALUE FOR G_KMP_ID, ?)"), {kod});
    AppDM->BazyIni->WriteInteger(Definicja, QStringLiteral("stanowisko"), 0);
    const int n = AppLog::WczytajNumerStanowiska(nullptr);
    ASSERT_GT(n, 0);
    EXPECT_EQ(kolumna(n, "KOD").toString(), host.left(33) + QStringLiteral("-3"));
    exec(QStringLiteral("DELETE FROM KOMPUTERY WHERE KOD IN (?, ?) AND ID <> ?"), {host, dwa, n});
}

TEST_F(Stanowisko, ARegisteredProductionWorkstationGetsItsMissingProductionKey)
{
    const int n = AppLog::WczytajNumerStanowiska(nullptr);
    ASSERT_GT(n, 0);
    // The type changes only in the database, after registration. The next call finds the number
    // still valid, sees type 2 and adds the production key, leaving the first key as it was.
    exec(QStringLiteral("UPDATE KOMPUTERY SET TYP_STANOWISKA = 2 WHERE ID = ?"), {n});
    EXPECT_EQ(AppLog::WczytajNumerStanowiska(nullptr), n);
    EXPECT_EQ(zapisany("stanowisko_produkcyjne"), n);
    EXPECT_EQ(zapisany("stanowisko"), n);
}

}   // namespace
