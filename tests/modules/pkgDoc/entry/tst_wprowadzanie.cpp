// SPDX-License-Identifier: GPL-3.0-or-later
// Entering a document (LogDew::Dodaj: kind, contractor, header, lines, then draft or approval) and
// editing one (LogDew::Edytuj: the refusals and questions, the edit bracket), end to end on the
// database with the procedures' calls recorded in order.

#include "dialogs/UnansweredDialogs.h"
#include "WprowadzanieTestSupport.h"
#include "db/RowHeldElsewhere.h"

#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uDewWprowadzanie.h"
#include "ufrDewEdc.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <optional>
#include <string_view>

using namespace wpr_test;

namespace {

// The key in the caller's params through which the outcome comes back. The tests below find "1"
// there when the document stays a draft, no key once Dodaj has approved or deleted it, and "0"
// after an edit that ended in approval.
const QString kBrudnopis = QStringLiteral("__BRUDNOPIS");

// Builds the complete parameter map the line window should receive for a new document. The tests
// compare whole maps, so a parameter that Dodaj adds, drops or renames shows up as a failure here
// and must be changed here too.
TAppMapa parametryNowego(int id, const TAppMapa &dodatkowe = {})
{
    // The two captions belong to the window's answers: 1 is the approving button, 2 the draft
    // button, and 0 means closed with neither.
    TAppMapa p{{"_@LISTA_ZATWIERDZ", "1"},
               {"_@BUTTON_CAPTION", "Zapisz i zatwierdź dokument"},
               {"_@BUTTON_IMG", "3"},
               {"_@SECOND_BUTTON", "Zapisz do brudnopisu"},
               {"_@SECOND_BUTTON_IMG", "2"},
               {"_@FK_FIELD", "FK_DEW"},
               {"_@FK_VALUE", QString::number(id)},
               {"_@AUTOINSERT", "1"},
               {"_@DODAJ", "1"},
               {"_@POSITION", "LT"}};
    // Assigned by key, so an entry of dodatkowe replaces a default of the same name and otherwise
    // extends the map.
    for (const auto &[k, v] : dodatkowe)
        p[k] = v;
    return p;
}

// ---- Dodaj ----------------------------------------------------------------------------------------

TEST_F(Wprowadzanie, ANewReceiptIsChosenEnteredAndSavedAsADraft)
{
    const QString rodzaj = nowyRodzaj({"KIERUNEK = 1", "GRUPA = 0"});
    // A second kind of the same direction and group, so at least two rows match the filter and the
    // choice is a real one.
    nowyRodzaj({"KIERUNEK = 1", "GRUPA = 0"});
    okna[IDX("MI_DKM")].odpowiedz = [&](TAppMapa &) { return rodzaj.toInt(); };
    // The handler enters the lines itself and then answers 2, the draft button. The line window
    // thus stands in for the user, and ilePozycji below must find its two lines.
    okna[IDX("MI_PBF")].odpowiedz = dwiePozycje(2);
    TAppMapa params;
    TAppMapa wartosci = naglowek(rodzaj);
    const int id = dodaj(params, wartosci);
    ASSERT_GT(id, 0);

    // The list's filter comes from the kind given in the header: its direction and group, and no
    // corrections. The same kind is passed as _@LOCATE, the row to start on.
    const TAppMapa rodzaje{{"_@SIZE", "M"},
                           {"_@DISABLE_LOGIC", "1"},
                           {"_@TITLE", " · WYBIERZ TYP DOKUMENTU · "},
                           {"_@LOCATE", rodzaj},
                           {"GRUPA", "0"},
                           {"KIERUNEK", "1"},
                           {"KOREKTA", "0"},
                           {"WYBOR", "1"}};
    // Comparing with a vector of one map checks two things at once: that the list opened a single
    // time and that its parameters match exactly.
    EXPECT_EQ(okna[IDX("MI_DKM")].pokazane, std::vector<TAppMapa>{rodzaje});
    ASSERT_EQ(formularze.size(), 1u);
    EXPECT_FALSE(formularze[0].edycja);
    // A new document has no key yet when its form opens, which is passed on as "0".
    EXPECT_EQ(formularze[0].id, "0");
    // The expected map carries the key that dodaj returned, so this also shows that the header was
    // saved before the line window opened.
    EXPECT_EQ(okna[IDX("MI_PBF")].pokazane, std::vector<TAppMapa>{parametryNowego(id, {{"ID_KNT_ODBIORCA", "1"}})});
    EXPECT_TRUE(okna[IDX("MI_RBF")].pokazane.empty());

    EXPECT_EQ(pole(id, "STATUS"), "1");
    EXPECT_EQ(pole(id, "EDYCJA"), "0");
    EXPECT_EQ(ilePozycji(id), 2);
    EXPECT_GT(pole(id, "NUMER").toInt(), 0);
    EXPECT_EQ(params[kBrudnopis], "1");
    EXPECT_EQ(wywolania(), QStringList{"SPI_P_DEW_0TO1"});
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
}

// The approving button approves the new document through the approval (dialog confirmed), and only
// then the after-approval action runs; a cancelled approval leaves a draft the caller sees as one.
TEST_F(Wprowadzanie, TheApprovingButtonApprovesOrLeavesADraft)
{
    // The order of these three declarations matters: rejestr points to zastepca and zastepca
    // refers to po15. Locals are destroyed in reverse order, so whatever is referred to outlives
    // its user.
    std::vector<int> po15;
    Po15 zastepca(dew(), po15);
    Zastepca<decltype(AppIF->Logs), TLog *> rejestr(AppIF->Logs, IDX("MI_DEW"), &zastepca);
    const QString rodzaj = nowyRodzaj({"KIERUNEK = 1", "GRUPA = 0"});
    okna[IDX("MI_PBF")].odpowiedz = dwiePozycje(1);
    // The confirmed pass must come first. The second pass takes the dialog's answer away and
    // nothing in the loop puts it back.
    for (const bool potwierdzony : {true, false}) {
        SCOPED_TRACE(potwierdzony);
        Procedury::wyczysc();
        po15.clear();
        dialogi.clear();
        if (!potwierdzony)
            odpowiedziDialogow[IDX("DI_DEW_ZATWIERDZ")].reset();
        // The draft key starts as "0", so the confirmed pass proves that Dodaj removes it and not
        // merely that it never set it. In the cancelled pass the same key must turn into "1".
        TAppMapa params{{kBrudnopis, "0"}, {"WYBOR_DOKUMENTU", "0"}};
        TAppMapa wartosci = naglowek(rodzaj);
        const int id = dodaj(params, wartosci);
        ASSERT_GT(id, 0);
        EXPECT_EQ(ilePozycji(id), 2);
        EXPECT_EQ(pole(id, "EDYCJA"), "0");
        if (potwierdzony) {
            EXPECT_EQ(pole(id, "STATUS"), "2");
            EXPECT_EQ(po15, std::vector<int>{id});
            EXPECT_FALSE(params.count(kBrudnopis));
            // Approval goes through the draft: 0 to 1 first, then 1 to 2. That is why cancelling
            // the dialog between the two steps leaves a usable draft and a single recorded call.
            EXPECT_EQ(wywolania(), (QStringList{"SPI_P_DEW_0TO1", "SPI_P_DEW_1TO2"}));
        } else {
            EXPECT_EQ(pole(id, "STATUS"), "1");
            EXPECT_TRUE(po15.empty());
            EXPECT_EQ(params[kBrudnopis], "1");
            EXPECT_EQ(wywolania(), QStringList{"SPI_P_DEW_0TO1"});
        }
    }
}

// The approval refused (a negative value): its refusal once, the new document stays a draft that the
// caller sees as one, no after-approval action.
TEST_F(Wprowadzanie, ARefusedApprovalLeavesADraft)
{
    std::vector<int> po15;
    Po15 zastepca(dew(), po15);
    Zastepca<decltype(AppIF->Logs), TLog *> rejestr(AppIF->Logs, IDX("MI_DEW"), &zastepca);
    // The direction -1 makes this an issue, so the lines open in MI_RBF and the handler has to be
    // set on that window.
    const QString rodzaj = nowyRodzaj({"KIERUNEK = -1", "GRUPA = 2"});
    okna[IDX("MI_RBF")].odpowiedz = [](TAppMapa &params) {
        dwiePozycje(1)(params);
        // The value is forced to -10 from inside the window, after the lines are in and before
        // Dodaj goes on to approve. The document's key is known here only from the window's own
        // parameters, as dodaj has not returned yet.
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET RD_WARTOSC = -10 WHERE ID = ")
                + params[QStringLiteral("_@FK_VALUE")]);
        return 1;
    };
    TAppMapa params;
    TAppMapa wartosci = naglowek(rodzaj);
    const int id = dodaj(params, wartosci);
    ASSERT_GT(id, 0);
    EXPECT_EQ(pole(id, "STATUS"), "1");
    EXPECT_EQ(pole(id, "EDYCJA"), "0");
    EXPECT_EQ(ilePozycji(id), 2);
    EXPECT_EQ(params[kBrudnopis], "1");
    EXPECT_TRUE(po15.empty());
    // SPI_P_DEW_1TO2 is missing from the calls: the negative value is refused before the approving
    // procedure is reached, while the draft step has already been done.
    EXPECT_EQ(wywolania(), QStringList{"SPI_P_DEW_0TO1"});
    EXPECT_EQ(komunikaty.texts(), QStringList{"Wartość tego dokumentu nie może być ujemna."});
}

// Lines closed with neither button: the new document goes with its lines, and its number is free
// again for the next one.
TEST_F(Wprowadzanie, GivenUpLinesDeleteTheNewDocument)
{
    const QString rodzaj = nowyRodzaj({"KIERUNEK = -1", "GRUPA = 2"});
    okna[IDX("MI_RBF")].odpowiedz = dwiePozycje(0);
    TAppMapa params;
    TAppMapa wartosci = naglowek(rodzaj);
    int numer = 0;
    // Replaces the form with a direct save of the header. The number has to be read at this point,
    // because the document is deleted once its lines are given up and could not be asked for it
    // afterwards.
    naFormularz = [&](bool, const QString &, TAppMapa &w) {
        QString kolumna;
        const int id = dew()->Zapisz(false, QStringLiteral("0"), kolumna, &w, true, true);
        numer = pole(id, "NUMER").toInt();
        return id;
    };
    EXPECT_EQ(dodaj(params, wartosci), 0);
    ASSERT_EQ(okna[IDX("MI_RBF")].pokazane.size(), 1u);
    // dodaj returned 0, so the deleted document's key can be had only from the parameters the line
    // window was shown with. The size check above guards the index.
    const int porzucony = okna[IDX("MI_RBF")].pokazane[0][QStringLiteral("_@FK_VALUE")].toInt();
    EXPECT_EQ(okna[IDX("MI_RBF")].pokazane[0][QStringLiteral("_@MULTISELECT")], "1");
    EXPECT_EQ(istnieje(porzucony), 0);
    EXPECT_EQ(ilePozycji(porzucony), 0);
    EXPECT_EQ(ileNaglowkow(rodzaj), 0);
    // The draft step is not among the calls: a document given up at its lines is deleted straight
    // from its initial status.
    EXPECT_EQ(wywolania(), QStringList{"SPI_P_DEW_USUN"});
    EXPECT_FALSE(params.count(kBrudnopis));

    // The form handler is still in place and will overwrite numer during the second dodaj, so the
    // first number is kept aside for the comparison.
    const int pierwszyNumer = numer;
    okna[IDX("MI_RBF")].odpowiedz = dwiePozycje(2);
    // A fresh header map, so that nothing the first attempt may have written into its values
    // reaches the second document.
    TAppMapa wartosci2 = naglowek(rodzaj);
    const int id = dodaj(params, wartosci2);
    ASSERT_GT(id, 0);
    EXPECT_EQ(numer, pierwszyNumer);
}

// What stops a new document before anything stays: a kind without a row, the header form cancelled,
// no contractor chosen, no kind chosen; the draft step refused deletes it.
TEST_F(Wprowadzanie, NothingHalfMadeStays)
{
    const QString rodzaj = nowyRodzaj({"KIERUNEK = 1", "GRUPA = 0"});
    // A finance kind: its right is the group's whatever the direction, and no kinds list is offered.
    const QString zKontrahentem = nowyRodzaj({"FK_DPD = 1", "KONTRAHENT_NAJPIERW = 1", "KIERUNEK = 2", "GRUPA = 2"});
    // One way of stopping before the lines. formularzy is the number of header forms expected to
    // open, and an empty komunikaty means the user's own cancelling passes without a message.
    struct Przypadek
    {
        const char *opis;
        QString rodzaj;
        bool bezKontrahenta;
        int wybranyRodzaj;   // the kinds list's answer
        bool formularzAnulowany;
        int formularzy;
        QStringList komunikaty;
    };
    // Of these rows only the cancelled form gets as far as the header form. The unknown kind is
    // the one that earns a message, since there the user has not chosen to stop.
    const Przypadek przypadki[] = {
        {"rodzaj bez wiersza", QStringLiteral("987654"), false, 0, false, 0, {"Nie wskazano rodzaju dokumentu."}},
        {"rodzaj nie wybrany", rodzaj, false, 0, false, 0, {}},
        {"formularz anulowany", rodzaj, false, rodzaj.toInt(), true, 1, {}},
        {"kontrahent nie wybrany", zKontrahentem, true, 0, false, 0, {}},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        formularze.clear();
        // Clearing the windows drops their handlers as well as their records, so it has to happen
        // before the kinds list gets its answer below.
        okna.clear();
        komunikaty.clear();
        const int wybrany = p.wybranyRodzaj;
        okna[IDX("MI_DKM")].odpowiedz = [wybrany](TAppMapa &) { return wybrany; };
        // The branches of the conditional need a common type, hence the explicit empty
        // std::function, to which the lambda converts. An empty handler leaves the form to the
        // fixture's usual behaviour, as in the tests that set none.
        naFormularz = p.formularzAnulowany ? [](bool, const QString &, TAppMapa &) { return 0; }
                                           : std::function<int(bool, const QString &, TAppMapa &)>();
        TAppMapa params;
        TAppMapa wartosci = naglowek(p.rodzaj);
        if (p.bezKontrahenta)
            wartosci.erase(QStringLiteral("FK_KNT"));
        // The whole table is counted, because dodaj returns 0 and so gives no key by which a
        // leftover header could be found.
        const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA"));
        EXPECT_EQ(dodaj(params, wartosci), 0);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA")), przed);
        EXPECT_EQ(int(formularze.size()), p.formularzy);
        EXPECT_TRUE(okna[IDX("MI_PBF")].pokazane.empty());
        EXPECT_EQ(komunikaty.texts(), p.komunikaty);
    }
    // The recorded calls are not cleared inside the loop, so this one check covers the four passes
    // together.
    EXPECT_TRUE(wywolania().isEmpty());

    // The draft step refused by the status procedure (-111), another workstation having saved the new
    // document to draft meanwhile: its message once, the document deleted.
    naFormularz = nullptr;
    okna[IDX("MI_DKM")].odpowiedz = [&](TAppMapa &) { return rodzaj.toInt(); };
    // The lines are entered first and the status is raised to 1 afterwards, still inside the
    // window. When Dodaj then tries to go from 0 to 1, the document is no longer at 0 and the
    // procedure refuses. The answer is kept in wynik so the draft button is still what Dodaj sees.
    okna[IDX("MI_PBF")].odpowiedz = [](TAppMapa &params) {
        const int wynik = dwiePozycje(2)(params);
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 1 WHERE ID = ")
                + params[QStringLiteral("_@FK_VALUE")]);
        return wynik;
    };
    komunikaty.clear();
    TAppMapa params;
    TAppMapa wartosci = naglowek(rodzaj);
    EXPECT_EQ(dodaj(params, wartosci), 0);
    EXPECT_EQ(ileNaglowkow(rodzaj), 0);
    // The refused step is still recorded, because the call was made. The deletion follows it, and
    // it works although the status was changed meanwhile.
    EXPECT_EQ(wywolania(), (QStringList{"SPI_P_DEW_0TO1", "SPI_P_DEW_USUN"}));
    EXPECT_EQ(komunikaty.count(), 1);
}

// TYLKO_NAGLOWEK: no lines, a draft; TYLKO_POZYCJE: no form, the values saved through the numbered
// save with the validation (a kind that needs an outside number refuses without it).
TEST_F(Wprowadzanie, HeaderOnlyAndLinesOnly)
{
    const QString rodzaj = nowyRodzaj({"KIERUNEK = 1", "GRUPA = 2"});
    {
        TAppMapa params{{"TYLKO_NAGLOWEK", "1"}};
        TAppMapa wartosci = naglowek(rodzaj);
        const int id = dodaj(params, wartosci);
        ASSERT_GT(id, 0);
        // Dodaj does not open the line window at all here, yet the document still takes the draft
        // step and does not remain in its initial status.
        EXPECT_TRUE(okna[IDX("MI_PBF")].pokazane.empty());
        EXPECT_EQ(pole(id, "STATUS"), "1");
        EXPECT_EQ(params[kBrudnopis], "1");
        EXPECT_EQ(wywolania(), QStringList{"SPI_P_DEW_0TO1"});
    }
    {
        Procedury::wyczysc();
        okna[IDX("MI_PBF")].odpowiedz = dwiePozycje(2);
        TAppMapa params{{"TYLKO_POZYCJE", "1"}};
        TAppMapa wartosci = naglowek(rodzaj);
        const int id = dodaj(params, wartosci);
        ASSERT_GT(id, 0);
        EXPECT_EQ(formularze.size(), 1u);   // the first case's only
        EXPECT_GT(pole(id, "NUMER").toInt(), 0);
        EXPECT_EQ(ilePozycji(id), 2);
        EXPECT_EQ(pole(id, "STATUS"), "1");
    }
    {
        // Without the form (the point of sale's receipt) the header takes the application's day.
        Procedury::wyczysc();
        okna[IDX("MI_PBF")].odpowiedz = dwiePozycje(2);
        // The application's day is shared state. It is put back right after dodaj and before the
        // ASSERT, which would leave the test on failure and let the changed day reach later tests.
        const QDateTime dzien = AppData->Data;
        AppData->Data = QDateTime(QDate(2031, 7, 15), QTime());
        TAppMapa params{{"TYLKO_POZYCJE", "1"}};
        TAppMapa wartosci = naglowek(rodzaj);
        // With the date of issue removed from the values, 2031-07-15 can reach the row only from
        // the application's day.
        wartosci.erase(QStringLiteral("DATA_WYSTAWIENIA"));
        const int id = dodaj(params, wartosci);
        AppData->Data = dzien;
        ASSERT_GT(id, 0) << komunikaty.texts().join(u'\n').toStdString();
        EXPECT_EQ(pole(id, "CAST(DATA_WYSTAWIENIA AS VARCHAR(10))"), QStringLiteral("2031-07-15"));
    }
    {
        const QString obcy = nowyRodzaj({"KIERUNEK = 1", "GRUPA = 2", "DOKUMENT_OBCY_STATUS = 2"});
        komunikaty.clear();
        TAppMapa params{{"TYLKO_POZYCJE", "1"}};
        TAppMapa wartosci = naglowek(obcy);
        // The validation's own code comes back from dodaj, not 0, so a caller can tell a refused
        // header from a cancelled one. No header row is left behind.
        EXPECT_EQ(dodaj(params, wartosci), LogDew::iBRAK_DOKUMENTU_OBCEGO);
        EXPECT_EQ(ileNaglowkow(obcy), 0);
        EXPECT_EQ(komunikaty.texts(), QStringList{"Pole 'Dokument obcy' nie może być puste."});
    }
}

TEST_F(Wprowadzanie, ACashierSignsTheNewDocument)
{
    const QString rodzaj = nowyRodzaj({"KIERUNEK = 1", "GRUPA = 2"});
    // Two separate stores take part: the user's values say that this user is a cashier, the
    // application's values hold the cashier's key.
    AppData->Uzytkownik()[QStringLiteral("KASJER")] = QStringLiteral("1");
    AppData->Wartosci()[QStringLiteral("KSJ_ID")] = QStringLiteral("4");
    TAppMapa params{{"TYLKO_NAGLOWEK", "1"}};
    TAppMapa wartosci = naglowek(rodzaj);
    const int id = dodaj(params, wartosci);
    // Both entries are removed before the first ASSERT, because a failed ASSERT ends the test at
    // once and these maps outlive it.
    AppData->Uzytkownik().erase(QStringLiteral("KASJER"));
    AppData->Wartosci().erase(QStringLiteral("KSJ_ID"));
    ASSERT_GT(id, 0);
    EXPECT_EQ(pole(id, "FK_KSJ"), "4");
    // FK_KSJ is among the values recorded for the form as well as in the saved row, so the
    // signature is filled in by Dodaj and not added after the save.
    EXPECT_EQ(formularze.at(0).wartosci[QStringLiteral("FK_KSJ")], "4");
}

// The line list's parameters: the spare-parts warehouse passed on as "1" (to the kinds list too),
// the contractor of the lines by the header's parties.
TEST_F(Wprowadzanie, TheLineListGetsTheWarehouseAndTheContractor)
{
    const QString rodzaj = nowyRodzaj({"KIERUNEK = 1", "GRUPA = 0"});
    nowyRodzaj({"KIERUNEK = 1", "GRUPA = 0"});
    okna[IDX("MI_DKM")].odpowiedz = [&](TAppMapa &) { return rodzaj.toInt(); };
    okna[IDX("MI_PBF")].odpowiedz = dwiePozycje(2);
    TAppMapa params{{"MAGAZYN_CZESCI_UR", "1"}};
    TAppMapa wartosci = naglowek(rodzaj);
    const int id = dodaj(params, wartosci);
    ASSERT_GT(id, 0);
    // at(0) throws if the window never opened, which makes the test fail there instead of reading
    // outside the vector.
    EXPECT_EQ(okna[IDX("MI_DKM")].pokazane.at(0)[QStringLiteral("MAGAZYN_CZESCI_UR")], "1");
    EXPECT_EQ(okna[IDX("MI_PBF")].pokazane.at(0),
              parametryNowego(id, {{"MAGAZYN_CZESCI_UR", "1"}, {"ID_KNT_ODBIORCA", "1"}}));

    // The retail customer as the first start seeds it (the login reads it with the system constants).
    const QString detal = QStringLiteral("3");
    AppData->Systemowe()[QStringLiteral("KNT_DETAL")] = detal;
    // If both keys were equal, the last row of the table would pass even without any special
    // treatment of the retail customer, so the test insists that they differ.
    ASSERT_NE(detal.toInt(), AppLog::System(QStringLiteral("KNT_NIEOKRESLONY")));
    struct Przypadek
    {
        TAppMapa naglowek;
        int kontrahent;
    };
    // With parties 5 and 7 the first is taken by default. Reversed parties or group 3 switch to
    // the second, giving 7. An empty party counts as 0 and does not fall back to the other one:
    // group 3 with FK_KNT2_ empty yields 0, not 5.
    const Przypadek przypadki[] = {
        {{{"FK_KNT", "5"}, {"FK_KNT2_", "7"}}, 5},
        {{{"FK_KNT", "5"}, {"FK_KNT2_", "7"}, {"PODMIOTY_ODWROTNIE", "1"}}, 7},
        {{{"FK_KNT", "5"}, {"FK_KNT2_", "7"}, {"DKM_GRUPA", "3"}}, 7},
        {{{"FK_KNT", "5"}, {"FK_KNT2_", ""}, {"DKM_GRUPA", "3"}}, 0},
        {{{"FK_KNT", ""}}, 0},
        // The retail customer's lines are offered the general assortment, as the unspecified one's.
        {{{"FK_KNT", detal}}, AppLog::System(QStringLiteral("KNT_NIEOKRESLONY"))},
    };
    for (const Przypadek &p : przypadki)
        EXPECT_EQ(dew_wprowadzanie::KontrahentPozycji(p.naglowek), p.kontrahent);
    AppData->Systemowe().erase(QStringLiteral("KNT_DETAL"));
}

// ---- Edytuj ---------------------------------------------------------------------------------------

TEST_F(Wprowadzanie, WhichLineListOpens)
{
    struct Przypadek
    {
        bool nowy;
        TAppMapa naglowek;
        int lista;
    };
    // For a new document the direction alone decides and KOREKTA is ignored. For an existing one
    // any KOREKTA other than 0 (1 and 2 here) leads to a correction list, and group 1 has its own
    // pair of them. A missing direction is read differently: a new document gets MI_RBF, an
    // existing one is treated as direction 1.
    const Przypadek przypadki[] = {
        {true, {{"DKM_KIERUNEK", "1"}, {"KOREKTA", "1"}}, IDX("MI_PBF")},
        {true, {{"DKM_KIERUNEK", "-1"}, {"KOREKTA", "1"}}, IDX("MI_RBF")},
        {true, {}, IDX("MI_RBF")},
        {false, {}, IDX("MI_PBFKOR")},   // no KOREKTA: a correction; no direction: 1
        {false, {{"DKM_KIERUNEK", "1"}, {"KOREKTA", "0"}}, IDX("MI_PBF")},
        {false, {{"DKM_KIERUNEK", "-1"}, {"KOREKTA", "0"}}, IDX("MI_RBF")},
        {false, {{"DKM_KIERUNEK", "1"}, {"KOREKTA", "1"}, {"DKM_GRUPA", "1"}}, IDX("MI_PBFZAKKOR")},
        {false, {{"DKM_KIERUNEK", "-1"}, {"KOREKTA", "1"}, {"DKM_GRUPA", "1"}}, IDX("MI_RBFSPRKOR")},
        {false, {{"DKM_KIERUNEK", "1"}, {"KOREKTA", "2"}, {"DKM_GRUPA", "0"}}, IDX("MI_PBFKOR")},
        {false, {{"DKM_KIERUNEK", "-1"}, {"KOREKTA", "1"}, {"DKM_GRUPA", "3"}}, IDX("MI_RBFKOR")},
    };
    for (const Przypadek &p : przypadki)
        EXPECT_EQ(dew_wprowadzanie::ListaPozycji(p.nowy, p.naglowek), p.lista);
}

// A refusal returns its own negative code, unlike the 0 of an edit the user gave up. Forms and
// procedure calls are not cleared between the cases, so the checks at the end hold for all the
// attempts together.
TEST_F(Wprowadzanie, RefusalsBeforeTheEdit)
{
    // A document the database does not hold has no kind whose right the user could hold.
    TAppMapa brak;
    EXPECT_EQ(edytuj(999999, brak), -220);
    EXPECT_EQ(komunikaty.texts(), QStringList{"Nie masz wystarczających uprawnień do wykonania tej operacji."});
    komunikaty.clear();

    // A purchase document needs the right.
    const int zakup = dokument(1, 1, 1);
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_INNE");
    TAppMapa params;
    EXPECT_EQ(edytuj(zakup, params), -220);
    EXPECT_EQ(komunikaty.texts(), QStringList{"Nie masz wystarczających uprawnień do wykonania tej operacji."});
    // The rights are given back before the next cases, which would otherwise stop at -220 and
    // never reach the checks on export and status.
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki();

    // Approved and exported: refused also without the warnings.
    komunikaty.clear();
    // The first three arguments are group, direction and status, so this is an approved document
    // of group 1 and direction -1. The last list sets further columns of the header.
    const int wyeksportowany = dokument(1, -1, 2, {}, {"DEW_EXPORT = 1"});
    for (const char *pomin : {"0", "1"}) {
        TAppMapa p{{"POMIN_OSTRZEZENIE", pomin}};
        EXPECT_EQ(edytuj(wyeksportowany, p), -231);
    }
    // Two attempts, two messages: leaving out the warnings silences questions, not this refusal.
    EXPECT_EQ(komunikaty.count(), 2);
    EXPECT_EQ(komunikaty.lastText(), "Operacja nie jest dozwolona, ponieważ wykonano eksport wskazanego dokumentu.");

    // An approved warehouse document.
    komunikaty.clear();
    // The same kind of document is accepted further down when POMIN_OSTRZEZENIE is "1", so this
    // refusal, unlike the one for an exported document, can be switched off by the caller.
    const int magazynowy = dokument(0, 1, 2);
    EXPECT_EQ(edytuj(magazynowy, params), -228);
    EXPECT_EQ(komunikaty.texts(), QStringList{"Nieodpowiedni status dokumentu do wykonania tej operacji."});
    EXPECT_TRUE(formularze.empty());
    EXPECT_TRUE(wywolania().isEmpty());
    EXPECT_EQ(pole(magazynowy, "EDYCJA"), "0");
}

// An MM+ draft that its MM- made (link kind 10) is not edited while transfers are approved in two steps.
TEST_F(Wprowadzanie, ATransferReceiptOfAnIssue)
{
    const int mm = dokumentRodzaju(rodzaj("MM+"), 1);
    const int zrodlo = dokument(0, -1, 1);
    // The link runs from the issue (FK_DEW) to the receipt (FK_DEW_POWIAZANY). The receipt is the
    // one edited below, so the edit has to look for links that point at the document, not from it.
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) VALUES "
                           "(NEXT VALUE FOR G_DPW_ID, %1, %2, 10)")
                .arg(zrodlo)
                .arg(mm));
    // Needed by the second pass, where the edit is allowed and goes on to the lines. The first
    // pass is refused before any window.
    okna[IDX("MI_PBF")].odpowiedz = [](TAppMapa &) { return 2; };
    for (const char *status : {"1", "0"}) {
        SCOPED_TRACE(status);
        // The setting is changed in the database between two edits of the same document, and the
        // second edit must already follow the new value.
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET MGZ_STATUS_MM = ") + QLatin1String(status));
        komunikaty.clear();
        TAppMapa params;
        const int wynik = edytuj(mm, params);
        if (QLatin1String(status) == u"1") {
            EXPECT_EQ(wynik, -206);
            EXPECT_EQ(komunikaty.texts(), QStringList{"Wybrany dokument nie podlega edycji."});
        } else {
            EXPECT_EQ(wynik, mm);
            EXPECT_EQ(komunikaty.count(), 0);
        }
    }
}

// The questions: a draft sent to a collector, an approved sale or order; "Nie" stops with nothing
// changed, "Tak" edits the header only and informs about the linked documents.
TEST_F(Wprowadzanie, QuestionsBeforeTheEdit)
{
    const char *kolektor = "Wybrany dokument został wysłany na kolektor. Edycja dokumentu może spowodować "
                           "niespójność niektórych danych. Czy kontynuować?";
    const char *zatwierdzony = "Wybrany dokument został już zatwierdzony. Edycja dokumentu może spowodować "
                               "niespójność niektórych danych. Czy kontynuować?";
    const char *informacja = "Wszelkie wprowadzone zmiany nie mają wpływu na dokumenty powiązane. W razie "
                             "konieczności należy nanieść je ręcznie.";
    struct Przypadek
    {
        const char *opis;
        int dokument;
        const char *pytanie;
    };
    // The first case is a draft (status 1) that asks because of its collector status; the other
    // two ask because they are approved (status 2). The documents are created while the table is
    // built, before any answer is prepared.
    const Przypadek przypadki[] = {
        {"kolektor", dokument(0, -1, 1, {}, {"DEW_KOLEKTOR_STATUS = 1"}), kolektor},
        {"sprzedaż", dokument(1, -1, 2), zatwierdzony},
        {"zamówienie", dokument(3, 1, 2), zatwierdzony},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        formularze.clear();
        komunikaty.answer(vyn::rtl::MessageAnswer::No);
        TAppMapa params;
        EXPECT_EQ(edytuj(p.dokument, params), 0);
        EXPECT_EQ(komunikaty.texts(), QStringList{p.pytanie});
        EXPECT_TRUE(formularze.empty());
        EXPECT_TRUE(wywolania().isEmpty());
        // The mark for an approved document is written to the caller's params only after a "Tak";
        // a refused question must leave them without it.
        EXPECT_FALSE(params.count(QStringLiteral("ZATWIERDZONY")));
    }
    // Approved ones answered "Tak": the header form only, then the information.
    for (const Przypadek &p : {przypadki[1], przypadki[2]}) {
        SCOPED_TRACE(p.opis);
        Procedury::wyczysc();
        komunikaty.clear();
        formularze.clear();
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
        TAppMapa params;
        EXPECT_EQ(edytuj(p.dokument, params), p.dokument);
        EXPECT_EQ(komunikaty.texts(), (QStringList{p.pytanie, informacja}));
        ASSERT_EQ(formularze.size(), 1u);
        EXPECT_TRUE(formularze[0].edycja);
        EXPECT_EQ(formularze[0].params[QStringLiteral("ZATWIERDZONY")], "1");
        // SPI_P_DEW_EDYTUJ is absent because the lines are not opened. The edit is still closed
        // with 1, which takes the document out of its edited state.
        EXPECT_EQ(wywolania(), QStringList{"SPI_P_DEW_EDYCJA_ZAKONCZ 1"});
        EXPECT_EQ(pole(p.dokument, "EDYCJA"), "0");
    }
    // With POMIN_OSTRZEZENIE an approved warehouse document is edited: header only, no information.
    const int magazynowy = dokument(0, 1, 2);
    Procedury::wyczysc();
    komunikaty.clear();
    TAppMapa params{{"POMIN_OSTRZEZENIE", "1"}};
    EXPECT_EQ(edytuj(magazynowy, params), magazynowy);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(wywolania(), QStringList{"SPI_P_DEW_EDYCJA_ZAKONCZ 1"});
    EXPECT_TRUE(okna[IDX("MI_PBF")].pokazane.empty());
}

TEST_F(Wprowadzanie, TheStateWordOfASaleDocument)
{
    struct Przypadek
    {
        TAppMapa wiersz;
        const char *slowo;
    };
    // The first state that holds wins, in the order booked, fiscalised, printed, approved. A
    // missing or empty value counts as set: an empty FISKALIZACJA gives "zafiskalizowany", and an
    // empty row already stops at "zaksięgowany". Only an explicit "0", or status "1" at the end,
    // lets the search pass on.
    const Przypadek przypadki[] = {
        {{{"ZAKSIEGOWANY", "1"}, {"FISKALIZACJA", "1"}, {"STATUS_WYDRUKU", "1"}, {"STATUS", "2"}}, "zaksięgowany"},
        {{{"ZAKSIEGOWANY", "0"}, {"FISKALIZACJA", "1"}, {"STATUS_WYDRUKU", "1"}, {"STATUS", "2"}}, "zafiskalizowany"},
        {{{"ZAKSIEGOWANY", "0"}, {"FISKALIZACJA", "0"}, {"STATUS_WYDRUKU", "1"}, {"STATUS", "2"}}, "wydrukowany"},
        {{{"ZAKSIEGOWANY", "0"}, {"FISKALIZACJA", "0"}, {"STATUS_WYDRUKU", "0"}, {"STATUS", "2"}}, "zatwierdzony"},
        {{{"ZAKSIEGOWANY", "0"}, {"FISKALIZACJA", "0"}, {"STATUS_WYDRUKU", "0"}, {"STATUS", "1"}}, ""},
        {{{"ZAKSIEGOWANY", "0"}, {"FISKALIZACJA", ""}, {"STATUS_WYDRUKU", "1"}}, "zafiskalizowany"},
        {{{"ZAKSIEGOWANY", "0"}, {"FISKALIZACJA", "0"}, {"STATUS_WYDRUKU", "0"}}, "zatwierdzony"},
        {{}, "zaksięgowany"},
    };
    for (const Przypadek &p : przypadki)
        EXPECT_EQ(dew_wprowadzanie::SlowoSprzedazy(p.wiersz), QString::fromUtf8(p.slowo));
    // For orders just STATUS is looked at, with the same rule that a missing value reads as
    // approved.
    EXPECT_EQ(dew_wprowadzanie::SlowoZamowienia({{"STATUS", "2"}}), "zatwierdzony");
    EXPECT_EQ(dew_wprowadzanie::SlowoZamowienia({}), "zatwierdzony");
    EXPECT_EQ(dew_wprowadzanie::SlowoZamowienia({{"STATUS", "1"}}), "");
}

// A draft whose lines close with the approving button is approved after the edit ends, with the
// caller's BEZ_POTWIERDZENIA, and the after-approval action runs once.
TEST_F(Wprowadzanie, ADraftApprovedFromItsLines)
{
    std::vector<int> po15;
    Po15 zastepca(dew(), po15);
    Zastepca<decltype(AppIF->Logs), TLog *> rejestr(AppIF->Logs, IDX("MI_DEW"), &zastepca);
    const int id = dokument(0, 1, 1);
    pozycja(id);
    okna[IDX("MI_PBF")].odpowiedz = [](TAppMapa &) { return 1; };
    // Three wishes of the caller: approve without the dialog, pass _@AUTOINSERT on to the lines,
    // and offer no draft button there.
    TAppMapa params{{"BEZ_POTWIERDZENIA", "1"}, {"_@AUTOINSERT", "1"}, {"BEZ_BRUDNOPISU", "1"}};
    EXPECT_EQ(edytuj(id, params), id);
    // The edit is closed with 1 before the approval starts, so the changed lines are back in the
    // document when 1TO2 works on it.
    EXPECT_EQ(wywolania(), (QStringList{"SPI_P_DEW_EDYTUJ", "SPI_P_DEW_EDYCJA_ZAKONCZ 1", "SPI_P_DEW_1TO2"}));
    EXPECT_EQ(pole(id, "STATUS"), "2");
    EXPECT_EQ(pole(id, "EDYCJA"), "0");
    EXPECT_EQ(po15, std::vector<int>{id});
    EXPECT_TRUE(dialogi[IDX("DI_DEW_ZATWIERDZ")].empty());
    EXPECT_EQ(params[kBrudnopis], "0");
    // There are no _@SECOND_BUTTON entries, because of BEZ_BRUDNOPISU, and no ID_KNT_ODBIORCA,
    // because this is MI_PBF. PI_RODZAJ_KOREKTY is handed over even though the caller gave none,
    // as an empty text.
    const TAppMapa linie{{"_@LISTA_ZATWIERDZ", "1"},
                         {"_@BUTTON_CAPTION", "Zapisz i zatwierdź dokument"},
                         {"_@BUTTON_IMG", "3"},
                         {"_@FK_FIELD", "FK_DEW"},
                         {"_@FK_VALUE", QString::number(id)},
                         {"_@AUTOINSERT", "1"},
                         {"PI_RODZAJ_KOREKTY", ""}};
    EXPECT_EQ(okna[IDX("MI_PBF")].pokazane, std::vector<TAppMapa>{linie});
}

// Draft corrections open the correction lists; TYLKO_POZYCJE goes straight to the lines; the lines'
// contractor only for MI_RBF; a purchase correction is edited by its header only.
TEST_F(Wprowadzanie, CorrectionsAndLinesOnly)
{
    struct Przypadek
    {
        int grupa;
        int kierunek;
        int lista;
    };
    for (const Przypadek p : {Przypadek{1, -1, IDX("MI_RBFSPRKOR")}, Przypadek{2, 1, IDX("MI_PBFKOR")},
                              Przypadek{2, -1, IDX("MI_RBFKOR")}}) {
        SCOPED_TRACE(p.lista);
        const int id = dokument(p.grupa, p.kierunek, 1, {}, {"KOREKTA = 1"});
        okna[p.lista].odpowiedz = [](TAppMapa &) { return 2; };
        formularze.clear();
        // PI_RODZAJ_KOREKTY is the caller's value and must arrive in the correction list
        // unchanged.
        TAppMapa params{{"TYLKO_POZYCJE", "1"}, {"PI_RODZAJ_KOREKTY", "2"}};
        EXPECT_EQ(edytuj(id, params), id);
        EXPECT_TRUE(formularze.empty());
        ASSERT_EQ(okna[p.lista].pokazane.size(), 1u);
        EXPECT_EQ(okna[p.lista].pokazane[0][QStringLiteral("PI_RODZAJ_KOREKTY")], "2");
        EXPECT_FALSE(okna[p.lista].pokazane[0].count(QStringLiteral("ID_KNT_ODBIORCA")));
        EXPECT_EQ(params[kBrudnopis], "1");
    }
    const int wydanie = dokument(2, -1, 1);
    okna[IDX("MI_RBF")].odpowiedz = [](TAppMapa &) { return 2; };
    TAppMapa params;
    EXPECT_EQ(edytuj(wydanie, params), wydanie);
    EXPECT_EQ(okna[IDX("MI_RBF")].pokazane.at(0)[QStringLiteral("ID_KNT_ODBIORCA")], "1");

    Procedury::wyczysc();
    // A correction of group 1 and direction 1 behaves unlike the three above: edytuj itself writes
    // TYLKO_NAGLOWEK into the caller's params, and the line procedure SPI_P_DEW_EDYTUJ is not
    // called.
    const int korektaZakupu = dokument(1, 1, 1, {}, {"KOREKTA = 1"});
    TAppMapa zakup;
    EXPECT_EQ(edytuj(korektaZakupu, zakup), korektaZakupu);
    EXPECT_EQ(zakup[QStringLiteral("TYLKO_NAGLOWEK")], "1");
    EXPECT_EQ(wywolania(), QStringList{"SPI_P_DEW_EDYCJA_ZAKONCZ 1"});
}

// Every path through the edit bracket ends it once (with 1, then 0 when that fails; or with 0) and
// leaves EDYCJA 0; an exception in a window is logged and the edit abandoned.
TEST_F(Wprowadzanie, TheEditBracketClosesOnEveryPath)
{
    // One path through the edit. przygotuj alters the defaults that the loop has just set, and
    // wywolania is the exact sequence of procedure calls expected.
    struct Przypadek
    {
        const char *opis;
        std::function<void()> przygotuj;
        int wynik;   // 1: the document's key
        QStringList wywolania;
        const char *komunikat;   // the refusal shown, if any
    };
    // The return type is written out because a lambda that only throws would be deduced as
    // returning void and could not serve as a window handler.
    const auto rzuca = [](TAppMapa &) -> int { throw std::runtime_error("okno"); };
    // An optional, so the lock can be taken inside a window handler and released by the loop after
    // edytuj returns. It is declared before the table because handlers in the table refer to it.
    std::optional<vyn::test::RowHeldElsewhere> trzymane;
    const Przypadek przypadki[] = {
        {"przyjęte", [] {}, 1, {"SPI_P_DEW_EDYTUJ", "SPI_P_DEW_EDYCJA_ZAKONCZ 1"}, nullptr},
        {"formularz anulowany",
         [this] { naFormularz = [](bool, const QString &, TAppMapa &) { return 0; }; },
         0,
         {"SPI_P_DEW_EDYCJA_ZAKONCZ 0"},
         nullptr},
        {"formularz rzuca",
         [this] {
             naFormularz = [](bool, const QString &, TAppMapa &) -> int { throw std::runtime_error("formularz"); };
         },
         0,
         {"SPI_P_DEW_EDYCJA_ZAKONCZ 0"},
         nullptr},
        // Approved by another workstation while its header was open: the edit refused (-111).
        {"edycja odmówiona",
         [this] {
             naFormularz = [](bool, const QString &id, TAppMapa &) {
                 // Runs as plain SQL and not through the program's procedure wrapper, so this
                 // approval does not appear among the expected calls.
                 wykonaj(QStringLiteral("EXECUTE PROCEDURE P_DEW_1TO2(%1, NULL)").arg(id));
                 return id.toInt();
             };
         },
         0,
         {"SPI_P_DEW_EDYTUJ", "SPI_P_DEW_EDYCJA_ZAKONCZ 0"},
         "Nieodpowiedni status dokumentu do wykonania tej operacji. [111]"},
        {"pozycje anulowane",
         [this] { okna[IDX("MI_PBF")].odpowiedz = [](TAppMapa &) { return 0; }; },
         0,
         {"SPI_P_DEW_EDYTUJ", "SPI_P_DEW_EDYCJA_ZAKONCZ 0"},
         nullptr},
        // The lines held by another workstation while the line window was open: their writing back
        // refused by the lock.
        {"zakończenie odmówione",
         [this, &trzymane] {
             okna[IDX("MI_PBF")].odpowiedz = [&trzymane](TAppMapa &params) {
                 // The lock has to begin while the window is open. By then SPI_P_DEW_EDYTUJ has
                 // done its work on the lines, so it is the closing with 1 that meets the lock,
                 // and the closing with 0 must still succeed while the lock is held.
                 trzymane.emplace(QStringLiteral("DOKUMENTY_POZYCJE"),
                                  QStringLiteral("FK_DEW = ") + params[QStringLiteral("_@FK_VALUE")]);
                 return 2;
             };
         },
         0,
         {"SPI_P_DEW_EDYTUJ", "SPI_P_DEW_EDYCJA_ZAKONCZ 1", "SPI_P_DEW_EDYCJA_ZAKONCZ 0"},
         "Inny użytkownik programu TARVO wykonuje operacje na wybranym rekordzie."},
        {"okno rzuca",
         [this, rzuca] { okna[IDX("MI_PBF")].odpowiedz = rzuca; },
         0,
         {"SPI_P_DEW_EDYTUJ", "SPI_P_DEW_EDYCJA_ZAKONCZ 0"},
         nullptr},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const int id = dokument(2, 1, 1);
        pozycja(id);
        Procedury::wyczysc();
        naFormularz = nullptr;
        // Handlers set by an earlier case would stay in force, so both are reset before przygotuj
        // puts in its own.
        okna[IDX("MI_PBF")].odpowiedz = [](TAppMapa &) { return 2; };
        p.przygotuj();
        TAppMapa params;
        if (p.komunikat)
            komunikaty.expect(QString::fromUtf8(p.komunikat));
        // The key is not known when the table is built, so 1 in wynik stands for the id created in
        // this pass; 0 is compared as it is.
        EXPECT_EQ(edytuj(id, params), p.wynik == 1 ? id : p.wynik);
        // The other transaction is ended before the results are read, and before the next case
        // creates its own document.
        trzymane.reset();
        komunikaty.verify();
        EXPECT_EQ(wywolania(), p.wywolania);
        EXPECT_EQ(pole(id, "EDYCJA"), "0");
        // string_view makes this a comparison of text; two const char pointers would be compared
        // by address. Only in that case is the status 2, since the other workstation's approval
        // stands although the edit was given up.
        EXPECT_EQ(pole(id, "STATUS"), p.opis == std::string_view("edycja odmówiona") ? "2" : "1");
        EXPECT_EQ(ilePozycji(id), 1);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PRZYCHODY_BUFOR WHERE FK_DEW = %1").arg(id)), 0);
    }
}

// An abandoned edit of an issue draft puts its lines and their reservations back as they stood before
// the edit, after the line window changed the quantity and the reservation in the buffer.
TEST_F(Wprowadzanie, AnAbandonedEditRestoresTheReservations)
{
    const int id = dokument(2, -1, 1);
    pozycja(id, QStringLiteral("4"));
    const int dpz = liczba(QStringLiteral("SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1").arg(id));
    // The reservation is tied to the document's line and covers its whole quantity of 4, the state
    // to which the abandoned edit has to return.
    wykonaj(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC) VALUES (NEXT VALUE FOR G_RZW_ID, %1, 4)")
                .arg(dpz));
    // Lines and reservations as one text, such as 12:4|12:0:4 for a line with key 12 if the
    // quantities print without decimals. The reservations are reached through FK_RZW_DPZ, so one
    // left hanging on a buffer row would be missing from the text.
    const auto stan = [id] {
        return wartosc(
                   QStringLiteral("SELECT (SELECT LIST(ID || ':' || ILOSC, ',') FROM DOKUMENTY_POZYCJE WHERE FK_DEW = "
                                  "%1) || '|' || (SELECT LIST(COALESCE(R.FK_RZW_DPZ, 0) || ':' || "
                                  "COALESCE(R.FK_RZW_RBF, 0) || ':' || R.RZW_ILOSC, ',') FROM REZERWACJE R JOIN "
                                  "DOKUMENTY_POZYCJE P ON P.ID = R.FK_RZW_DPZ WHERE P.FK_DEW = %1) FROM "
                                  "RDB$DATABASE")
                       .arg(id))
            .toString();
    };
    const QString przed = stan();
    // In SQL, joining text with NULL gives NULL, so a missing line or reservation would empty the
    // whole text. Two empty texts would then compare as equal, which this check rules out.
    ASSERT_FALSE(przed.isEmpty());
    // Starts at a value no count can give, so the check below also fails if the line window never
    // opened.
    int wBuforze = -1;
    okna[IDX("MI_RBF")].odpowiedz = [&](TAppMapa &) {
        wykonaj(QStringLiteral("UPDATE ROZCHODY_BUFOR SET ILOSC = 3, ILOSC_JM = 3 WHERE FK_DEW = %1").arg(id));
        wykonaj(QStringLiteral("UPDATE REZERWACJE SET RZW_ILOSC = 3 WHERE FK_RZW_RBF IN (SELECT ID FROM "
                               "ROZCHODY_BUFOR WHERE FK_DEW = %1)")
                    .arg(id));
        // Counted inside the window, because the buffer rows are gone once the edit has been
        // abandoned.
        wBuforze = liczba(QStringLiteral("SELECT COUNT(*) FROM REZERWACJE R JOIN ROZCHODY_BUFOR B ON B.ID = "
                                         "R.FK_RZW_RBF WHERE B.FK_DEW = %1")
                              .arg(id));
        return 0;
    };
    TAppMapa params;
    EXPECT_EQ(edytuj(id, params), 0);
    EXPECT_EQ(wBuforze, 1);   // the edit had moved the reservation to the line's buffer row
    EXPECT_EQ(wywolania(), (QStringList{"SPI_P_DEW_EDYTUJ", "SPI_P_DEW_EDYCJA_ZAKONCZ 0"}));
    EXPECT_EQ(stan(), przed);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ROZCHODY_BUFOR WHERE FK_DEW = %1").arg(id)), 0);
    EXPECT_EQ(pole(id, "EDYCJA"), "0");
}

// The registered header form, confirmed as the user would: the new header of the kind Dodaj chose,
// with its number, then the lines.
TEST_F(Wprowadzanie, TheRealHeaderFormSavesTheNewHeader)
{
    // The real form needs system constants that the replaced form did without. Each is copied from
    // the column of the same name into the application's map.
    for (const char *stala : {"WLT_PODSTAWOWA", "TKR_SYSTEMOWY", "MGZ_GLOWNY", "TRS_ND", "WLT_EURO"})
        AppData->Systemowe()[QLatin1String(stala)] =
            wartosc(QStringLiteral("SELECT %1 FROM STALE_SYSTEMOWE WHERE ID = 1").arg(QLatin1String(stala))).toString();
    prawdziwyFormularz();
    const QString rodzaj = nowyRodzaj({"KIERUNEK = 1", "GRUPA = 2"});
    okna[IDX("MI_PBF")].odpowiedz = dwiePozycje(2);
    QString rodzajFormy;
    const vyn::test::DialogsRunTheirOwnLoop petla;   // the timer answers the window
    // dodaj blocks in the form's own event loop until the window is answered, so the answer must
    // come from a timer started beforehand. It looks every 10 ms and does nothing until the active
    // modal window is the header form.
    QTimer zatwierdz;
    QObject::connect(&zatwierdz, &QTimer::timeout, [&] {
        if (auto *f = qobject_cast<TfrDewEdc *>(QApplication::activeModalWidget())) {
            // Stopped before the click, because saving may process events, and another tick would
            // then press the button a second time.
            zatwierdz.stop();
            // Read while the form is still open; it shows that the kind was already set in the
            // form and did not just end up in the saved row.
            rodzajFormy = AppLog::vynValue(&f->Rodzaj, QStringLiteral("ID"));
            f->btZatwierdz->click();
        }
    });
    zatwierdz.start(10);
    TAppMapa params;
    TAppMapa wartosci = naglowek(rodzaj);
    const int id = dodaj(params, wartosci);
    ASSERT_GT(id, 0) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(rodzajFormy, rodzaj);
    EXPECT_EQ(pole(id, "FK_DKM"), rodzaj);
    EXPECT_GT(pole(id, "NUMER").toInt(), 0);
    EXPECT_EQ(pole(id, "STATUS"), "1");
    EXPECT_EQ(pole(id, "EDYCJA"), "0");
    EXPECT_EQ(ilePozycji(id), 2);
    EXPECT_EQ(wywolania(), QStringList{"SPI_P_DEW_0TO1"});
}

}   // namespace
