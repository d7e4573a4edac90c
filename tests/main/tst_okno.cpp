// SPDX-License-Identifier: GPL-3.0-or-later
// The main window over the test database with the program's registration (plug-ins included): the
// chain's steps, the login record's logic, the first show with the items each user sees, and the
// opening requests of the dispatcher and the openers as a recording frame controller receives them.
#include "Figures.h"
#include "ModalDriver.h"
#include "OknoGlowneTestSupport.h"
#include "OknoTestSupport.h"
#include "IniFile.h"
#include "Shell.h"
#include "uRejestracja.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// ---- The chain's steps ----

TEST_F(Okno, InformacjeBudowyNieNadpisujaIZunoZmieniaTylkoCopyright)
{
    // Removing the whole section drops what was published before this test. WRS_BUILD alone is
    // then seeded with 999, a value that differs from a published one and has to come through both
    // publications below.
    IF->Konfiguracja.Del(QStringLiteral("_@BUILD_INFO"));
    IF->SetKnf(QStringLiteral("_@BUILD_INFO"), QStringLiteral("WRS_BUILD"), QStringLiteral("999"));
    TfrMain okno;
    okno.PublikujInformacjeBudowy();
    // Reads the configuration at the moment of the call, so the same lambda shows the state after
    // the first publication and after the second.
    auto budowa = [](const char *k) {
        return IF->Knf(QStringLiteral("_@BUILD_INFO"), QString::fromLatin1(k)).toString();
    };
    EXPECT_EQ(budowa("PRG_ID"), "63");
    EXPECT_EQ(budowa("PRG_KOD"), "Tarvo");
    EXPECT_EQ(budowa("WRS_ID"), "1617");
    EXPECT_EQ(budowa("WRS_CZAS_REWIZJI"), "2013-06-17 06:23:27");
    EXPECT_EQ(budowa("WERSJA_BAZY"), "2.2.3125");
    EXPECT_EQ(budowa("WRS_EDYCJA_LICZNIK"), "");
    // The seeded 999 is still there: a key that already holds a value is not overwritten, while
    // the missing ones around it were filled in.
    EXPECT_EQ(budowa("WRS_BUILD"), "999");
    const QString copyright = budowa("PRN_COPYRIGHT");
    EXPECT_FALSE(copyright.isEmpty());

    IF->DelKnf(QStringLiteral("PROGRAM_NAME"));
    IF->SetKnf(QStringLiteral("PROGRAM_NAME"), QStringLiteral("ZUNO"));
    okno.PublikujInformacjeBudowy();
    EXPECT_NE(budowa("PRN_COPYRIGHT"), copyright);
    EXPECT_TRUE(budowa("PRN_COPYRIGHT").contains(QStringLiteral("ZUNO")));
    EXPECT_EQ(budowa("WRS_BUILD"), "999");
    // The configuration object outlives this test, so the usual name is put back. The EXPECT
    // checks above do not leave the function, so this step is reached after a failed one too.
    IF->DelKnf(QStringLiteral("PROGRAM_NAME"));
    IF->SetKnf(QStringLiteral("PROGRAM_NAME"), QStringLiteral("TARVO"));
}

TEST_F(Okno, PrecyzjaCen)
{
    // One stored precision text with the display format and the string of zeros that must come
    // from it.
    struct Przypadek
    {
        const char *tekst;
        const char *format;
        const char *zera;
    };
    // The precision's decimals always, the stored ones beyond them up to six where a price has them.
    const Przypadek przypadki[] = {{"0", ",0.######;-,0.######", ""},
                                   {"4", ",0.0000##;-,0.0000##", "0000"},
                                   {"2", ",0.00####;-,0.00####", "00"},
                                   {"", ",0.00####;-,0.00####", "00"},
                                   {"x", ",0.00####;-,0.00####", "00"}};
    // Precyzja turns the text into a number and the two other functions build on it. With "4" the
    // format gets four zeros and two optional places, 4 + 2 = 6, and the zeros are "0000". An
    // empty text and "x" give the results of "2", so an unreadable precision falls back to two
    // places, while "0" is kept as a real zero.
    for (const Przypadek &p : przypadki) {
        const int n = TfrMain::Precyzja(QString::fromLatin1(p.tekst));
        EXPECT_EQ(TfrMain::FormatCeny(n), QString::fromLatin1(p.format)) << p.tekst;
        EXPECT_EQ(TfrMain::Zera(n), QString::fromLatin1(p.zera)) << p.tekst;
    }
    // The two precisions differ on purpose: with equal values, sale and purchase formats swapped
    // by mistake would go unnoticed.
    exec(QStringLiteral("UPDATE KONFIGURACJA SET CENY_SPRZEDAZY_PRECYZJA = 0, CENY_ZAKUPU_PRECYZJA = 4"));
    TfrMain okno;
    okno.UstawCeny();
    // The editors are looked up by name in the shared repository and not in the window, because
    // that is where UstawCeny has to leave the formats.
    auto format = [](const char *n) {
        return TAppRepozytoria::cxerMain().get(QString::fromLatin1(n))->properties().displayFormat;
    };
    EXPECT_EQ(format("cxerCena"), ",0.######;-,0.######");
    EXPECT_EQ(format("cxerFrCena_Sprzedazy"), ",0.######;-,0.######");
    EXPECT_EQ(format("cxerCena_Zakupu"), ",0.0000##;-,0.0000##");
    EXPECT_EQ(format("cxerFrCena_Zakupu"), ",0.0000##;-,0.0000##");
    // Besides the formats, UstawCeny publishes the precision and its zeros in section 8 of the
    // application data: 0 gives an empty string, 4 gives "0000".
    EXPECT_EQ(AppData->Val(8, QStringLiteral("CENY_SPRZEDAZY_PRECYZJA_STRING")), "");
    EXPECT_EQ(AppData->Val(8, QStringLiteral("CENY_ZAKUPU_PRECYZJA_STRING")), "0000");
    EXPECT_EQ(AppData->Val(8, QStringLiteral("CENY_ZAKUPU_PRECYZJA")), "4");
    // Lists show prices by the same precisions.
    EXPECT_EQ(vyn::rtl::formatFigure(vyn::rtl::Figure::SalePrice, 12.5, 4), "12,5");
    // The last argument is 4 in both calls, so the difference between "12,5" and "12,5000" comes
    // from the kind of price: sale has precision 0 here, purchase 4.
    EXPECT_EQ(vyn::rtl::formatFigure(vyn::rtl::Figure::PurchasePrice, 12.5, 4), "12,5000");
    // A second call must replace the precisions read by the first: the same 12.5 that was "12,5"
    // now reads "12,50".
    exec(QStringLiteral("UPDATE KONFIGURACJA SET CENY_SPRZEDAZY_PRECYZJA = 2, CENY_ZAKUPU_PRECYZJA = 2"));
    okno.UstawCeny();
    EXPECT_EQ(vyn::rtl::formatFigure(vyn::rtl::Figure::SalePrice, 12.5, 4), "12,50");
}

TEST_F(Okno, MagazynDomyslny)
{
    // The main warehouse is read from the database, so the expected fallback follows the test data
    // instead of a number written here.
    const QString glowny = wartosc(QStringLiteral("SELECT MGZ_GLOWNY FROM STALE_SYSTEMOWE WHERE ID = 1")).toString();
    // Warehouse 911 is marked as a parts warehouse and 912 below is not; that mark decides whether
    // the right UPR_MSZ_MCZ matters. UPDATE OR INSERT with MATCHING works whether or not the rows
    // are there already.
    exec(QStringLiteral("UPDATE OR INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA, MAGAZYN_CZESCI) VALUES (911, 'CZ', 'CZ', "
                        "1) MATCHING (ID)"));
    exec(QStringLiteral("UPDATE OR INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA, MAGAZYN_CZESCI) VALUES (912, 'ZW', 'ZW', "
                        "0) MATCHING (ID)"));
    // The user's rights and default warehouse before the correction, and the default warehouse
    // expected after it.
    struct Przypadek
    {
        const char *prawa;
        const char *magazyn;
        QString oczekiwany;
    };
    // Without the right, 911 is replaced by the main warehouse; with UPR_MSZ_MCZ it stays. The
    // ordinary 912 stays either way. An empty text, "abc" and "0" name no warehouse and give the
    // main one, the last of them even for a user with the right.
    const Przypadek przypadki[] = {
        {"", "911", glowny}, {"UPR_MSZ_MCZ", "911", "911"}, {"", "912", "912"},          {"UPR_MSZ_MCZ", "912", "912"},
        {"", "", glowny},    {"", "abc", glowny},           {"UPR_MSZ_MCZ", "0", glowny}};
    AppData->Systemowe()[QStringLiteral("MGZ_GLOWNY")] = glowny;
    TfrMain okno;
    for (const Przypadek &p : przypadki) {
        // Both fields are written afresh in each pass, because KorygujMagazyn replaces the default
        // warehouse in place and its result would otherwise be the input of the next case.
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QString::fromLatin1(p.prawa);
        AppData->Uzytkownik()[QStringLiteral("MGZ_DOMYSLNY")] = QString::fromLatin1(p.magazyn);
        okno.KorygujMagazyn();
        EXPECT_EQ(AppData->Val(1, QStringLiteral("MGZ_DOMYSLNY")), p.oczekiwany) << p.prawa << " " << p.magazyn;
    }
    // The correction concerns the user's data in memory; the warehouse's own row keeps its mark.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT MAGAZYN_CZESCI FROM MAGAZYNY WHERE ID = 911")).toInt(), 1);
}

TEST_F(Okno, ZalacznikiPomijajaPustyModelWKolejnosciId)
{
    // Clears the mark on the rows of the test database, so that the three rows below are the only
    // candidates.
    exec(QStringLiteral("UPDATE EWIDENCJA SET ZALACZNIKI = 0"));
    // The rows go in as 9003, 9001, 9002. The expected list starts with 9001, so it cannot be in
    // the order of insertion, and 9002 with its empty model must be missing from it.
    exec(QStringLiteral("UPDATE OR INSERT INTO EWIDENCJA (ID, MI, MODEL, ZALACZNIKI) VALUES (9003, 9003, 'M_TRZY', 1) "
                        "MATCHING (ID)"));
    exec(QStringLiteral("UPDATE OR INSERT INTO EWIDENCJA (ID, MI, MODEL, ZALACZNIKI) VALUES (9001, 9001, 'M_JEDEN', 1) "
                        "MATCHING (ID)"));
    exec(QStringLiteral("UPDATE OR INSERT INTO EWIDENCJA (ID, MI, MODEL, ZALACZNIKI) VALUES (9002, 9002, '', 1) "
                        "MATCHING (ID)"));
    // The list is a global that may hold entries from an earlier load; emptied here, it shows just
    // what this load puts in.
    vZALACZNIKI.clear();
    TfrMain okno;
    okno.WczytajZalaczniki();
    EXPECT_EQ(vZALACZNIKI, QStringList({"M_JEDEN", "M_TRZY"}));
}

// ---- The login record ----

TEST_F(Okno, LogowanieOtwieraIZamykaRekord)
{
    // A fatal check, since the rest of the test is about the login's logic object and has no
    // meaning without it.
    ASSERT_NE(lgw(), nullptr);
    // Operation 0 opens the login record and returns its number, which has to be positive; a
    // refusal is negative, as in the next test.
    const int id = operacja(0);
    ASSERT_GT(id, 0);
    // The number is published twice, as LGW_ID in the session's section 6 and as ID in section 8.
    // The close steps read the second one even after the logout.
    EXPECT_EQ(AppData->Val(6, QStringLiteral("LGW_ID")), QString::number(id));
    EXPECT_EQ(AppData->Val(8, QStringLiteral("ID")), QString::number(id));
    // An open record is one with no WYLOGOWANO. Operation 1 below fills that column and leaves the
    // row in place, so the count moves from the open records to the closed ones.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM LOGOWANIA WHERE WYLOGOWANO IS NULL")).toInt(), 1);
    EXPECT_GT(operacja(1), 0);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM LOGOWANIA WHERE WYLOGOWANO IS NOT NULL")).toInt(), 1);
    EXPECT_EQ(komunikaty.count(), 0) << qPrintable(komunikaty.texts().join(u'\n'));
}

TEST_F(Okno, LogowanieOdmowioneGdyUzytkownikPracujeGdzieIndziej)
{
    // The user of the test, 901, gets an open record on computer 902, active right now. The
    // program itself runs on computer 901, so this looks like the same user at work elsewhere.
    exec(QStringLiteral("INSERT INTO LOGOWANIA (ID, UZT_ID, KMP_ID, ZALOGOWANO, AKTYWNY) "
                        "VALUES (NEXT VALUE FOR G_LGW_ID, 901, 902, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP)"));
    EXPECT_EQ(operacja(0), -833);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Użytkownik JAN jest aktualnie zalogowany! ")});
    // A refused login must leave no number in the session, or later steps would take the user for
    // logged in.
    EXPECT_TRUE(AppData->Val(6, QStringLiteral("LGW_ID")).isEmpty());
}

TEST_F(Okno, SprawdzDatyPytaOdPieciuDni)
{
    // The age of the last login in days (negative for one in the future), the answer to give, the
    // expected result, and a piece of the expected question, or null where none may be asked.
    struct Przypadek
    {
        int dniTemu;
        vyn::rtl::MessageAnswer odpowiedz;
        int wynik;
        const char *pytanie;
    };
    // Four days pass without a question, five is the first age that asks, and a login dated
    // tomorrow asks with another text. The answer decides the result: Yes gives 1, No gives 0. In
    // the first row the answer is not used.
    const Przypadek przypadki[] = {
        {4, vyn::rtl::MessageAnswer::No, 1, nullptr},
        {5, vyn::rtl::MessageAnswer::No, 0,
         "jest starsza od daty ostatniego logowania o 5 dni. Czy data jest poprawna?"},
        {5, vyn::rtl::MessageAnswer::Yes, 1, "o 5 dni."},
        {-1, vyn::rtl::MessageAnswer::No, 0,
         "jest mniejsza od daty ostatniego logowania. Czy data systemowa jest poprawna?"},
        {-1, vyn::rtl::MessageAnswer::Yes, 1, "jest mniejsza od daty ostatniego logowania."},
    };
    for (const Przypadek &p : przypadki) {
        // With the table emptied, the row inserted next is the only login and therefore the last
        // one.
        exec(QStringLiteral("DELETE FROM LOGOWANIA"));
        // The sign is turned for DATEADD: 5 days ago becomes -5, and -1 becomes +1, which is
        // tomorrow. The row belongs to user 902, not to the one logging in, so the check covers
        // other users' logins as well; it is closed, so it does not count as someone still at
        // work.
        exec(QStringLiteral(
                 "INSERT INTO LOGOWANIA (ID, UZT_ID, KMP_ID, ZALOGOWANO, WYLOGOWANO) VALUES "
                 "(NEXT VALUE FOR G_LGW_ID, 902, 902, DATEADD(%1 DAY TO CURRENT_TIMESTAMP), CURRENT_TIMESTAMP)")
                 .arg(-p.dniTemu));
        komunikaty.clear();
        // The answer has to be prepared before the call, because the question is asked and
        // answered while operacja(2) runs.
        if (p.pytanie)
            komunikaty.expect(QString::fromUtf8(p.pytanie), p.odpowiedz);
        EXPECT_EQ(operacja(2), p.wynik) << p.dniTemu;
        // The silent case ends here; the checks below read a text that it does not have.
        if (!p.pytanie) {
            EXPECT_EQ(komunikaty.count(), 0) << p.dniTemu;
            continue;
        }
        // Fatal, so that lastText is read only when exactly one message was shown.
        ASSERT_EQ(komunikaty.count(), 1) << qPrintable(komunikaty.texts().join(u'\n'));
        EXPECT_TRUE(komunikaty.lastText().contains(QString::fromUtf8(p.pytanie))) << qPrintable(komunikaty.lastText());
    }
    // With no login at all there is no date to compare with, and the check passes without a
    // question.
    exec(QStringLiteral("DELETE FROM LOGOWANIA"));
    komunikaty.clear();
    EXPECT_EQ(operacja(2), 1);
    EXPECT_EQ(komunikaty.count(), 0);
}

// ---- The first show ----

TEST_F(Okno, PierwszePokazanieOtwieraJedenRekordLogowania)
{
    auto okno = pokazane();
    EXPECT_TRUE(okno->isVisible());
    EXPECT_FALSE(okno->Zakonczony());
    // The keep-alive timer runs from the first show, every 120000 ms, which is two minutes.
    EXPECT_TRUE(okno->tmrLogin->isActive());
    EXPECT_EQ(okno->tmrLogin->interval(), 120000);
    // The status sections take the computer and the user as name and number, so both were loaded
    // before the window appeared.
    EXPECT_EQ(okno->Sekcja(1), "K1 [ID: 901]");
    EXPECT_EQ(okno->Sekcja(2), "JAN [ID: 901]");
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM LOGOWANIA")).toInt(), 1);
    // Each of these steps sends the window further show or hide events. The login belongs to the
    // first show alone, so the count of records has to stay at one.
    okno->showMinimized();
    okno->showNormal();
    okno->hide();
    okno->show();
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM LOGOWANIA")).toInt(), 1);
    // Fatal, because back() on an empty container is undefined.
    ASSERT_FALSE(rejestrator->zadania.empty());
    EXPECT_EQ(rejestrator->zadania.back()[QStringLiteral("FCN:MAIN_INDEX")],
              QStringLiteral("MI_%1").arg(idx("MI_OPROGRAMIE")));
    // Closing logs the user out: the same single record gets its WYLOGOWANO.
    okno->close();
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM LOGOWANIA WHERE WYLOGOWANO IS NOT NULL")).toInt(), 1);
    // The logic objects went with the window: the plug-ins register theirs again.
    RegisterActionsAndModules();
}

// In one-group mode (the default) the window opens with one group beside the favourites, whatever
// the bar's design or a layout saved before opens.
TEST_F(Okno, JednaGrupaRozwinietaOdPierwszegoPokazania)
{
    // With the key gone the window takes the option's default, whatever an earlier test saved.
    AppDM->AppIni->DeleteKey(QStringLiteral("config"), QStringLiteral("cbNavBar"));
    auto okno = pokazane();
    ASSERT_TRUE(okno->cbNavBar->isChecked());
    const vyn::widgets::NavBar *pasek = okno->nbMain;
    QStringList otwarte;
    // Gathers the names of the open groups, to be printed on failure. Groups hidden by the user's
    // rights are skipped, as their expanded state is not seen, and so are the favourites, which
    // stay open beside the one group.
    for (int g = 0; g < pasek->groupCount(); ++g)
        if (pasek->isGroupVisible(g) && pasek->isGroupExpanded(g) && pasek->groupName(g) != u"nbgrUlubione")
            otwarte << pasek->groupName(g);
    EXPECT_EQ(otwarte.size(), 1) << qPrintable(otwarte.join(u' '));
    EXPECT_TRUE(pasek->isGroupExpanded(pasek->groupIndex(QStringLiteral("nbgrUlubione"))));
    okno->close();
    RegisterActionsAndModules();
}

TEST_F(Okno, OdmowaLogowaniaKonczyBezOkna)
{
    // The same foreign open record as in the refusal test above, this time met by the window's own
    // login chain.
    exec(QStringLiteral("INSERT INTO LOGOWANIA (ID, UZT_ID, KMP_ID, ZALOGOWANO, AKTYWNY) "
                        "VALUES (NEXT VALUE FOR G_LGW_ID, 901, 902, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP)"));
    // Registered before the window is made, since the message appears while it is being shown.
    komunikaty.expect(QStringLiteral("Użytkownik JAN jest aktualnie zalogowany!"));
    auto okno = pokazane();
    EXPECT_TRUE(okno->Zakonczony());
    EXPECT_FALSE(okno->isVisible());
    EXPECT_FALSE(okno->tmrLogin->isActive());
    // The one row is the record inserted above: a refused login adds none of its own.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM LOGOWANIA")).toInt(), 1);

    // Shown directly, without the helper. The window has ended by the time show() returns, so no
    // event loop is needed to see it.
    TfrMain nieudane;
    nieudane.show();
    EXPECT_TRUE(nieudane.Zakonczony());
    EXPECT_FALSE(nieudane.isVisible());
}

// A window shown without the login chain, as the plug-ins' walks show theirs, ends itself before the
// application's loop runs; a modal window run by its own loop afterwards still waits for its answer.
TEST_F(Okno, KoniecPrzedPetlaNieKonczyOkienModalnych)
{
    {
        // Declared before the window and so destroyed after it. The block ends both before the
        // dialog opens, and the query at the end of the test needs the connection to be back by
        // then.
        const okno_test::PolaczenieZaOknem polaczenie;
        TfrMain okno;
        okno.show();
        ASSERT_TRUE(okno.Zakonczony());
    }
    QDialog dialog;
    bool widziany = false;
    ModalDriver kierowca;
    // The step is queued before exec(), which does not return until the dialog is finished. The
    // result 7 is neither Accepted (1) nor Rejected (0), so a loop that was cut short could not
    // produce it.
    kierowca.then([&](QWidget *w) {
        widziany = w == &dialog;
        dialog.done(7);
    });
    EXPECT_EQ(dialog.exec(), 7) << "the modal window's loop ended before its answer";
    EXPECT_TRUE(widziany);
    EXPECT_EQ(kierowca.pending(), 0);
    // RDB$DATABASE is a Firebird system table with exactly one row, so the count is 1 whenever the
    // connection answers.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM RDB$DATABASE")).toInt(), 1) << "connected again";
}

// One user at one workstation, with a selection of items that must be shown or hidden. Items in
// neither list are not checked.
struct Uklad
{
    // Serves as the test's name and as part of the picture's file name, so it has to be unique and
    // made of letters, digits and underscores.
    const char *opis;
    // Fields written over the user's record from the fixture; those not named here keep their
    // values.
    Mapa uzytkownik;
    const char *typStanowiska;
    QStringList widoczne;
    QStringList ukryte;
};

class Widocznosc : public Okno, public ::testing::WithParamInterface<Uklad>
{};

TEST_P(Widocznosc, ElementyWedlugPraw)
{
    const Uklad &u = GetParam();
    // The user and the workstation have to be complete before the window is shown, because it
    // settles the visibility of its items during the first show.
    for (const auto &[k, v] : u.uzytkownik)
        AppData->Uzytkownik()[k] = v;
    AppData->Stanowisko()[QStringLiteral("TYP_STANOWISKA")] = QString::fromLatin1(u.typStanowiska);
    auto okno = pokazane();
    const QSet<QString> widoczne = okno->WidoczneElementy();
    for (const QString &n : u.widoczne)
        EXPECT_TRUE(widoczne.contains(n)) << u.opis << ": " << qPrintable(n);
    for (const QString &n : u.ukryte)
        EXPECT_FALSE(widoczne.contains(n)) << u.opis << ": " << qPrintable(n);
    // The picture is written to the current folder for viewing; the test does not compare it with
    // anything.
    okno->grab().save(QStringLiteral("okno_%1.png").arg(QString::fromLatin1(u.opis)));
    // Hidden and not closed: close() would remove the logic objects and call for a new
    // registration of the plug-ins, as in the tests above.
    okno->hide();
}

const QStringList kGrupyBezPraw = {"nbgrUlubione", "nbgrDokumenty", "nbgrFinanse",   "nbiWlt",
                                   "nbiBanki",     "nbiOdsetki",    "nbgrAnalizy",   "nbgrSerwis",
                                   "nbgrTarvo",    "nbiPomoc",      "nbiTarvoAdmin", "nbiSerwis"};

// Rights are separated by semicolons, and some items depend on combinations. nbiZamZpt is shown
// for UPR_ZMW_EWD alone, but adding UPR_PRD shows the production group with nbiZpt and hides it.
// Within nbgrLogistyka, UPR_LGS brings nbiTsm without nbiKodyCN, and UPR_MGZ the reverse. A
// cashier at a workstation of type 1 loses the menus even as an administrator; the same
// administrator who is not a cashier keeps them.
INSTANTIATE_TEST_SUITE_P(
    Uklady, Widocznosc,
    ::testing::Values(
        Uklad{"bez_praw",
              {},
              "0",
              kGrupyBezPraw,
              {"nbgrCrm", "nbgrZamowienia", "nbgrMagazyn", "nbgrProdukcja", "nbgrLogistyka", "nbiSerwisKalendarzZlecen",
               "nbiFnn", "miFirma", "miAdministrator", "miPokazLog", "nbgrProdukcjaUR", "nbiTesty"}},
        Uklad{"produkcja_systemowy",
              {{"PRODUKCJA", "1"}, {"SYSTEMOWY", "1"}, {"VYN", "0"}},
              "0",
              {"nbgrUlubione", "nbgrDokumenty", "nbgrSerwis", "nbgrTarvo", "miKartoteki"},
              {"nbgrFinanse", "miJm", "miSvt", "miEtarvo", "miZalaczniki", "nbgrCrm"}},
        Uklad{"vyn",
              {{"VYN", "1"}},
              "0",
              {"nbgrCrm",
               "nbgrZamowienia",
               "nbgrMagazyn",
               "nbgrProdukcja",
               "nbgrSprzedaz",
               "nbgrLogistyka",
               "nbgrFinanse",
               "nbrMRP",
               "nbrTechnologie",
               "nbrMaszyny2",
               "nbgrPrewencja",
               "nbrPracownicy",
               "nbgrMagazynUR",
               "nbgrProdukcjaUR",
               "miPokazLog",
               "miImport",
               "miUst_Zaawansowane",
               "nbiPzd",
               "nbiZprPzKjk",
               "nbiTesty",
               "nbiSerwisKalendarzZlecen"},
              {"nbiZamZpt", "miAdministrator"}},
        Uklad{"zamowienia",
              {{"UPRAWNIENIA", "UPR_ZMW_EWD"}},
              "0",
              {"nbgrZamowienia", "nbiZamZpt", "miZamowienia"},
              {"nbgrProdukcja"}},
        // The return to draft alone shows the orders, to be read.
        Uklad{"zamowienia_do_odczytu",
              {{"UPRAWNIENIA", "UPR_ZMW_BRD"}},
              "0",
              {"nbgrZamowienia", "nbiDewZo", "nbiDewZd", "nbiZsz", "nbiNsrSz"},
              {"nbgrProdukcja", "nbgrSprzedaz"}},
        Uklad{"zamowienia_produkcja",
              {{"UPRAWNIENIA", "UPR_ZMW_EWD;UPR_PRD"}},
              "0",
              {"nbgrZamowienia", "nbgrProdukcja", "nbiZpt"},
              {"nbiZamZpt"}},
        Uklad{
            "logistyka", {{"UPRAWNIENIA", "UPR_LGS"}}, "0", {"nbgrLogistyka", "nbiTsm", "nbiLogistyka"}, {"nbiKodyCN"}},
        Uklad{"magazyn", {{"UPRAWNIENIA", "UPR_MGZ"}}, "0", {"nbgrLogistyka", "nbiKodyCN", "nbgrMagazyn"}, {"nbiTsm"}},
        Uklad{"firma", {{"UPRAWNIENIA", "UPR_MGZ_WSZ"}}, "0", {"miFirma", "miZmienMagazyn"}, {"miCenyDoZatwierdzenia"}},
        Uklad{"kasjer",
              {{"KASJER", "1"}, {"ADMINISTRATOR", "1"}},
              "1",
              {"Tarvo1"},
              {"nbgrUlubione", "miFirma", "miKartoteki", "miAdministrator"}},
        Uklad{"niekasjer", {{"ADMINISTRATOR", "1"}}, "1", {"nbgrUlubione", "miKartoteki", "miAdministrator"}, {}}),
    [](const ::testing::TestParamInfo<Uklad> &i) { return std::string(i.param.opis); });

TEST_F(Okno, KasjerDostajeSzybkaSprzedazPrzedOProgramie)
{
    AppData->Stanowisko()[QStringLiteral("TYP_STANOWISKA")] = QStringLiteral("1");
    AppData->Uzytkownik()[QStringLiteral("KASJER")] = QStringLiteral("1");
    auto okno = pokazane();
    // Fatal, as the checks below index both requests. Their order matters: the quick sale is
    // requested first and the frame of MI_OPROGRAMIE second.
    ASSERT_EQ(rejestrator->zadania.size(), 2u);
    EXPECT_EQ(rejestrator->zadania[0][QStringLiteral("_@MAIN_INDEX")], QString::number(idx("MI_SZBSPR")));
    EXPECT_EQ(rejestrator->zadania[1][QStringLiteral("_@MAIN_INDEX")], QString::number(idx("MI_OPROGRAMIE")));
    okno->hide();
}

TEST_F(Okno, StanowiskoProdukcyjneOtwieraPanelEtapow)
{
    AppData->Stanowisko()[QStringLiteral("TYP_STANOWISKA")] = QStringLiteral("2");
    auto okno = pokazane();
    ASSERT_EQ(rejestrator->zadania.size(), 2u);
    // The panel takes its main index and its SQL index from two different entries and passes -1 as
    // the logic index. The extra parameter tells the frame that a production workstation opened
    // it.
    auto &panel = rejestrator->zadania[0];
    EXPECT_EQ(panel[QStringLiteral("_@MAIN_INDEX")], QString::number(idx("MI_EPRPRD")));
    EXPECT_EQ(panel[QStringLiteral("_@SQL_INDEX")], QString::number(idx("MI_PRCETP")));
    EXPECT_EQ(panel[QStringLiteral("_@LOGIC_INDEX")], QStringLiteral("-1"));
    EXPECT_EQ(panel[QStringLiteral("STANOWISKO_PRODUKCYJNE")], QStringLiteral("1"));
    EXPECT_EQ(rejestrator->zadania[1][QStringLiteral("_@MAIN_INDEX")], QString::number(idx("MI_OPROGRAMIE")));
    okno->hide();
}

// ---- Opening frames ----

TEST_F(Otwieranie, ParametryPolecen)
{
    // jedyne() hands over the one recorded request and leaves the recorder empty, so each check
    // sees only the command just before it. The checks for no request further down rely on that.
    okno->WykonajPolecenie(10);
    Mapa m = jedyne();
    EXPECT_EQ(m["POKAZ_NIEAKTYWNYCH"], "1");
    EXPECT_EQ(m["FCN:FRAME_CREATOR_NAME"], "MI_10_FRAME_CREATE");
    EXPECT_EQ(m["FRG:FRAME_CONTROLLER_NAME"], "MAIN");
    // The same frame opened directly lacks the parameter: it belongs to command 10, not to the
    // frame.
    okno->OtworzRamke(10, -2, nullptr, -2);
    EXPECT_EQ(jedyne().count("POKAZ_NIEAKTYWNYCH"), 0u);

    // A command whose three indexes differ: main 29, logic 16, SQL 355.
    okno->WykonajPolecenie(29);
    m = jedyne();
    EXPECT_EQ(m["_@LOGIC_INDEX"], "16");
    EXPECT_EQ(m["_@SQL_INDEX"], "355");
    EXPECT_EQ(m["_@MAIN_INDEX"], "29");
    EXPECT_EQ(m["_@DONT_REFRESH"], "1");

    // A map left over from another frame. The opener's own keys win over it: 5 becomes 12 and the
    // controller INNY becomes MAIN, so a caller may pass on the parameters it was opened with.
    const TAppMapa obce{{"_@MAIN_INDEX", "5"}, {"FRG:FRAME_CONTROLLER_NAME", "INNY"}, {"FCN:MAIN_INDEX", "MI_5"}};
    okno->OtworzRamke(12, -2, &obce, -2);
    m = jedyne();
    EXPECT_EQ(m["_@MAIN_INDEX"], "12");
    EXPECT_EQ(m["FCN:MAIN_INDEX"], "MI_12");
    EXPECT_EQ(m["FRG:FRAME_CONTROLLER_NAME"], "MAIN");
    // The creator's name is the exception: one given by the caller is kept, while the main index
    // is still derived from the number.
    const TAppMapa tworca{{"FCN:FRAME_CREATOR_NAME", "MOJ_CREATE"}};
    okno->OtworzRamke(12, -2, &tworca, -2);
    m = jedyne();
    EXPECT_EQ(m["FCN:FRAME_CREATOR_NAME"], "MOJ_CREATE");
    EXPECT_EQ(m["FCN:MAIN_INDEX"], "MI_12");

    // With -3 in place of -2 as the second argument, the names start with PV_ instead of MI_, so
    // 44 gives PV_44_FRAME_CREATE.
    okno->OtworzRamke(44, -3, nullptr, 7);
    m = jedyne();
    EXPECT_EQ(m["FCN:FRAME_CREATOR_NAME"], "PV_44_FRAME_CREATE");
    EXPECT_EQ(m["FCN:MAIN_INDEX"], "PV_44");

    // Zero, a negative number and numbers with no frame behind them must request nothing.
    for (int tag : {0, -5, 1000, 1009, 1500})
        okno->WykonajPolecenie(tag);
    EXPECT_TRUE(rejestrator->zadania.empty());
    // While a frame is being created, further commands are ignored: command 10, which worked
    // above, now requests nothing. The flag is global and is taken back at once, or the next
    // command would be ignored as well.
    FrameCreationActive = true;
    okno->WykonajPolecenie(10);
    FrameCreationActive = false;
    EXPECT_TRUE(rejestrator->zadania.empty());

    okno->WykonajPolecenie(1021);
    m = jedyne();
    EXPECT_EQ(m["TYP_URZADZENIA"], "REJESTRATOR");
    EXPECT_EQ(m["_@LOGIC_INDEX"], QString::number(idx("MI_RJS")));
}

TEST_F(Otwieranie, FinansePytajaORaportRaz)
{
    // The counting object stands in for the logic object of MI_RKB and counts the calls of each
    // slot.
    auto *rkb = new Licznik();
    AppIF->Logs.InsOvr(idx("MI_RKB"), rkb);
    // Two openings by different ways, a command and a direct call. Both frames are requested, yet
    // slot 0 of the counting object is called only once.
    okno->WykonajPolecenie(18);
    okno->OtworzRamke(idx("MI_FNN"), -2, nullptr, -2);
    EXPECT_EQ(rkb->wywolania[0], 1);
    EXPECT_EQ(rejestrator->zadania.size(), 2u);
    // Taken out of the registry before it is deleted, so the registry does not keep a pointer to a
    // dead object.
    AppIF->Logs.Del(idx("MI_RKB"));
    delete rkb;
}

TEST_F(Otwieranie, Otwieracze)
{
    // The item opens the frame of one entry with the logic of another, and its flags switch off
    // both editing and logic.
    okno->KliknijElement(QStringLiteral("nbiSpc"));
    Mapa m = jedyne();
    EXPECT_EQ(m["_@MAIN_INDEX"], QString::number(idx("MI_SPCPRC")));
    EXPECT_EQ(m["_@LOGIC_INDEX"], QString::number(idx("MI_SPC")));
    EXPECT_EQ(m["_@DISABLE_EDITING"], "1");
    EXPECT_EQ(m["_@DISABLE_LOGIC"], "1");
    EXPECT_EQ(m["_@HIDE_TITLE"], "1");

    okno->KliknijElement(QStringLiteral("nbiMsz2"));
    m = jedyne();
    EXPECT_EQ(m["_@MAIN_INDEX"], QString::number(idx("MI_MSZ")));
    EXPECT_EQ(m["UKRYJ_BUDYNKI"], "1");

    // An item can open a PV_ frame too; the creator's name then carries the index of PV_MSZ_PLAN,
    // while the SQL index is that of an MI_ entry.
    okno->KliknijElement(QStringLiteral("nbiMszPlanPv"));
    m = jedyne();
    EXPECT_EQ(m["FCN:FRAME_CREATOR_NAME"], QStringLiteral("PV_%1_FRAME_CREATE").arg(idx("PV_MSZ_PLAN")));
    EXPECT_EQ(m["_@SQL_INDEX"], QString::number(idx("MI_DPL")));
    EXPECT_EQ(m["PCZ_NUMER"], "4");

    // The navigation bar and the menu each have an item for this frame, and both must send the
    // same parameters.
    for (const char *n : {"nbiEtykietyZamowien", "miEtykietyZamowien"}) {
        okno->KliknijElement(QString::fromLatin1(n));
        m = jedyne();
        EXPECT_EQ(m["_@MAIN_INDEX"], "317") << n;
        EXPECT_EQ(m["_MI"], QString::number(idx("MI_DEWZO"))) << n;
    }

    okno->KliknijElement(QStringLiteral("miKolektory"));
    m = jedyne();
    EXPECT_EQ(m["_@LOGIC_INDEX"], "-1");
    EXPECT_EQ(m["TYP_URZADZENIA"], "KOLEKTOR");

    okno->KliknijElement(QStringLiteral("nbiKnt"));
    EXPECT_EQ(jedyne()["POKAZ_NIEAKTYWNYCH"], "1");
    // This item is clicked to show that it requests no frame.
    okno->KliknijElement(QStringLiteral("miImport"));
    EXPECT_TRUE(rejestrator->zadania.empty());
}

TEST_F(Otwieranie, ProgramAdministracyjny)
{
    std::vector<vyn::rtl::ShellRequest> wywolania;
    // The replacement records each request and reports success, so the test starts no process. It
    // refers to a local vector, which is why the previous function has to be back in place before
    // the test returns.
    const auto poprzednia = vyn::rtl::setShellFunction([&](const vyn::rtl::ShellRequest &r) {
        wywolania.push_back(r);
        return true;
    });
    const QString program = AppIF->AppConst->Const(QStringLiteral("SCIEZKA_TARVO_ADMIN"));
    // The first half needs the program to be missing, whatever an earlier run left behind.
    QFile::remove(program);
    okno->WykonajPolecenie(1016);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie udało się odnaleźć modułu administracyjnego TarvoAdmin (plik %1).")
                              .arg(QDir::toNativeSeparators(program))});
    EXPECT_TRUE(wywolania.empty());

    // An empty file is enough, as the command looks only for the file's existence before it asks
    // the shell to start it.
    QFile plik(program);
    ASSERT_TRUE(plik.open(QIODevice::WriteOnly));
    plik.close();
    okno->WykonajPolecenie(1016);
    ASSERT_EQ(wywolania.size(), 1u);
    EXPECT_EQ(wywolania[0].kind, vyn::rtl::ShellRequest::Kind::Start);
    EXPECT_EQ(wywolania[0].target, program);
    EXPECT_TRUE(wywolania[0].arguments.isEmpty());
    QFile::remove(program);
    vyn::rtl::setShellFunction(poprzednia);
}

}   // namespace
