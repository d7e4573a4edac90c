// SPDX-License-Identifier: GPL-3.0-or-later
// The problem report through its opener: the refusal without a description, the message handed to
// a recording mail logic object, success and failure, and the password kept out of the logs.

#include "AnalizyTestSupport.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "uAppConst.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uvynSystemLog.h"
#include "ufrZglosBladDlg.h"

namespace {

using namespace analizy_test;

// A mail logic object that sends nothing: its send operation keeps a copy of each message and
// answers with a result the test chooses.
class Poczta : public TLog
{
public:
    Poczta() : TLog(id("MI_EML"))
    {
        UstawOperacje(TfrZglosBladDlg::opWyslij, [this](TAppMapa *p, QWidget *, int rekord, TAppMapa *w) {
            wiadomosci.push_back(p ? *p : TAppMapa());
            // The record number and the result map are visible only inside the call, so they are
            // checked here: the dialog sends with record 0 and asks for no results.
            EXPECT_EQ(rekord, 0);
            EXPECT_EQ(w, nullptr);
            return wynik;
        });
    }
    std::vector<TAppMapa> wiadomosci;
    // Read when the operation runs, not when it is registered, so a test can set it after
    // construction: 1 reports success, -1 a failed send.
    int wynik = 1;
};

// SetUp prepares what the report is built from: the user and workstation codes, the user's SMTP
// settings and the recipient. It then registers poczta as the MI_EML logic object, so a confirmed
// dialog delivers its message there.
class ZglosBlad : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        prepare();
        IF->MdlReg(QStringLiteral("vyncipher1.so"), QStringLiteral("SZYFROWANIE_DCPCRYPT"));
    }

    void SetUp() override
    {
        komunikaty.clear();   // the mail logic object has no table record and says so
        zaloguj(QString());
        AppData->Uzytkownik()[QStringLiteral("KOD")] = QStringLiteral("JAN");
        AppData->Stanowisko()[QStringLiteral("KOD")] = QStringLiteral("KOMP-1");
        // The password is stored enciphered under the SMTP_PASS_KEY constant, so the plain text
        // expected in the message shows that the dialog deciphered it.
        const QString haslo =
            AppLog::EncodePass(QStringLiteral("Tajne#Haslo9"), AppConst->Const(QStringLiteral("SMTP_PASS_KEY")));
        sql(QStringLiteral(
                "UPDATE UZYTKOWNICY SET SERWER_LOKALNY = 1, UZYTKOWNIK_LOKALNY = 1, SMTP_SERVER = 'smtp.firma.pl', "
                "SMTP_LOGIN = 'jan', SMTP_PORT_NUMBER = 587, SMTP_SECURE_CONNECTION = 2, SMTP_PASSWORD = '")
            + haslo + QStringLiteral("' WHERE ID = 7"));
        sql(QStringLiteral("UPDATE KONFIGURACJA SET BUGREPORT_NAME = 'Dział IT', BUGREPORT_EMAIL = 'it@firma.pl'"));
        AppIF->Logs.InsOvr(id("MI_EML"), &poczta);
    }

    // The registry holds a plain pointer to a member of this fixture, so it is cleared before that
    // member is destroyed.
    void TearDown() override { AppIF->Logs.InsOvr(id("MI_EML"), nullptr); }

    // Fills the subject and the description, then confirms.
    static void wypelnij(ModalDriver &driver, const QString &temat, const QString &tresc)
    {
        // The texts are captured by value because the step runs later, inside the modal call,
        // after this function has returned.
        driver.then([temat, tresc](QWidget *okno) {
            auto *f = qobject_cast<TfrZglosBladDlg *>(okno);
            ASSERT_NE(f, nullptr);
            f->edTemat->setText(temat);
            f->meTresc->setText(tresc);
        });
        driver.press(QStringLiteral("btZatwierdz"));
    }

    static int otworz()
    {
        TAppMapa wartosci;
        return OtworzDialog<TfrZglosBladDlg>(&wartosci, nullptr, nullptr);
    }

    // Declared before poczta, so the recorder is already in place when that object's construction
    // raises its message; SetUp then clears it.
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    Poczta poczta;
};

}   // namespace

TEST_F(ZglosBlad, WyslaneZamykaOkno)
{
    ModalDriver driver;
    wypelnij(driver, QStringLiteral("Błąd wydruku"), QStringLiteral("linia 1\nlinia 2"));
    // The log already has lines from earlier work. Remembering its length lets the check at the
    // end look only at those added by this report.
    const qsizetype linieLogu = IF->Log->GetWlasnaLista().Linie().size();
    EXPECT_EQ(otworz(), 1);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList({"Problem został zgłoszony."}));
    ASSERT_EQ(poczta.wiadomosci.size(), 1u);
    const TAppMapa &w = poczta.wiadomosci[0];
    // The body puts the subject first, then the description, then the system details. Line ends
    // are normalised: the \n typed between the two lines arrives as \r\n.
    const QString tresc = QStringLiteral("TEMAT: Błąd wydruku\r\n\r\nlinia 1\r\nlinia 2\r\n\r\n--- SYSTEM INFO ---\r\n"
                                         "WERSJA       : ")
        + AppConst->Const(QStringLiteral("PRN_WERSJA_PROGRAMU")) + QStringLiteral("\r\nDATA         : ")
        + vyn::rtl::DateToStr(chwila().date()) + QStringLiteral("\r\nUSER         : JAN\r\nSTANOWISKO   : KOMP-1\r\n");
    // The whole map is compared, so a missing or additional key fails as well. The numbers from
    // the user's row arrive as text, and the sender joins both codes as JAN [KOMP-1].
    EXPECT_EQ(w,
              TAppMapa({{"_SUBJECT", "[tarvo bugreport]"},
                        {"_BODY", tresc},
                        {"_SMTP_SERVER", "smtp.firma.pl"},
                        {"_SMTP_LOGIN", "jan"},
                        {"_SMTP_PASSWORD", "Tajne#Haslo9"},
                        {"_SMTP_PORT_NUMBER", "587"},
                        {"_SMTP_SECURE_CONNECTION", "2"},
                        {"_SENDER_NAME", "JAN [KOMP-1]"},
                        {"_RECIPIENTS", "\"Dział IT\",it@firma.pl"}}));
    // The deciphered password is in no log line.
    for (const QString &linia : IF->Log->GetWlasnaLista().Linie().mid(linieLogu))
        EXPECT_FALSE(linia.contains(QStringLiteral("Tajne#Haslo9"))) << qPrintable(linia);
}

TEST_F(ZglosBlad, BezOpisuINieudanaWysylka)
{
    // Only a subject: refused, the dialog stays; a failed send: the message, it stays again.
    poczta.wynik = -1;
    ModalDriver driver;
    // The first attempt has a subject but no description, so it is refused before the mail object
    // is reached.
    wypelnij(driver, QStringLiteral("Temat"), QString());
    bool otwarte = false;
    // Looks at the dialog between the two attempts. That it also survives the failed send is shown
    // by the later cancel step having run.
    driver.then([&otwarte](QWidget *okno) { otwarte = okno->isVisible(); });
    wypelnij(driver, QStringLiteral("Temat"), QStringLiteral("Opis"));
    driver.press(QStringLiteral("btAnuluj"));
    // The 0 comes from the cancel: neither the refusal nor the failed send closes the dialog.
    EXPECT_EQ(otworz(), 0);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_TRUE(otwarte);
    EXPECT_EQ(komunikaty.texts(),
              QStringList({"Proszę opisać problem.",
                           "Nie udało się zgłosić problemu. Sprawdź konfigurację serwera poczty wychodzącej."}));
    // Two confirmations but one message: only the second attempt got as far as sending, where it
    // met the -1 set above.
    EXPECT_EQ(poczta.wiadomosci.size(), 1u);
}
