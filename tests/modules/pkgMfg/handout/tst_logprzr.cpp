// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-out logic on the database: a record's checks (worker, material, quantity, the stock row
// and the stock a new hand-out may take), adding that asks for a worker first, and the hand-out of
// chosen production orders' materials through its dialog.

#include "AppIFZastepca.h"
#include "MessageRecorder.h"
#include "OknoListyZastepca.h"
#include "SkladnikiTestSupport.h"
#include "uLogPrzr.h"
#include "uMfgSloty.h"
#include "uvynInterface.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace mfg_test;

// Being constexpr, the key is worked out at compile time. The same number finds the logic object
// in AppIF->Logs and selects the edit form that a test replaces in AppIF->Edits, so both ends meet
// on one entry.
constexpr int kPrzr = IDX("MI_PRZR");

// The lookup is repeated on each call, so no test holds the pointer. EXPECT_NE is used because
// GoogleTest's ASSERT macros return without a value, which a function returning a reference cannot
// do.
LogPrzr &logPrzr()
{
    auto *log = dynamic_cast<LogPrzr *>(AppIF->Logs.Val(kPrzr));
    EXPECT_NE(log, nullptr);
    return *log;
}

// The application is prepared once for the suite, while the rights are set before each test.
// GoogleTest builds a new fixture object per test, so the recorder starts each one without the
// previous test's messages.
class Wydania : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override { prawa(vyn::test::PrawaLogiki()); }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

using OknoListy = OknoListyZastepca;

TEST_F(Wydania, SprawdzeniaRekordu)
{
    const int prd = surowiec(QStringLiteral("PRZR-S1"));
    // Five pieces are in stock and four of them reserved. The table accepts a quantity of 5 and
    // refuses 6, so the limit is ILOSC alone; if ILOSC_REZ were subtracted, only 1 would pass.
    wykonaj(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC, ILOSC_REZ) VALUES (NEXT VALUE FOR G_STN_ID, "
                           "%1, 1, 5, 4)")
                .arg(prd));
    const QString s = QString::number(prd);
    // The recorded text is compared as a whole, so the space after the 5 is part of the
    // expectation.
    const QString ponad =
        QStringLiteral("Ilość nie może być większa od stanu magazynowego surowca. Aktualny stan to 5 ");
    // The refusals have an order that the cases rely on: "worker 0" and "quantity 0" give no
    // warehouse either, yet expect -301 and -303, so those checks must come before the stock row
    // is looked up.
    const struct
    {
        const char *co;
        TAppMapa w;
        // An edit lifts only the quantity limit: 6 of 5 passes with edycja set, but a missing
        // stock row still gives -1. Deleting passes even with an empty record.
        bool edycja, usuwanie;
        // 1 means accepted. The codes -301 to -304 each come with a message, while -1 for a
        // missing stock row is silent.
        int wynik;
        QString tekst;
    } przypadki[] = {
        {"no worker",
         {{"FK_PRZR_PRD", s}, {"ILOSC", "1"}, {"FK_PRZR_MGZ", "1"}},
         false,
         false,
         -301,
         QStringLiteral("Nie wybrano pracownika.")},
        {"worker 0",
         {{"FK_PRZR_PRC", "0"}, {"FK_PRZR_PRD", s}, {"ILOSC", "1"}},
         false,
         false,
         -301,
         QStringLiteral("Nie wybrano pracownika.")},
        {"no material",
         {{"FK_PRZR_PRC", "1"}, {"ILOSC", "1"}, {"FK_PRZR_MGZ", "1"}},
         false,
         false,
         -302,
         QStringLiteral("Nie wybrano surowca.")},
        {"quantity 0",
         {{"FK_PRZR_PRC", "1"}, {"FK_PRZR_PRD", s}, {"ILOSC", "0"}},
         false,
         false,
         -303,
         QStringLiteral("Nie określono ilości surowca.")},
        {"quantity abc",
         {{"FK_PRZR_PRC", "1"}, {"FK_PRZR_PRD", s}, {"ILOSC", "abc"}},
         false,
         false,
         -303,
         QStringLiteral("Nie określono ilości surowca.")},
        {"exactly the stock",
         {{"FK_PRZR_PRC", "1"}, {"FK_PRZR_PRD", s}, {"FK_PRZR_MGZ", "1"}, {"ILOSC", "5"}, {"TYP", "0"}},
         false,
         false,
         1,
         QString()},
        {"one more",
         {{"FK_PRZR_PRC", "1"}, {"FK_PRZR_PRD", s}, {"FK_PRZR_MGZ", "1"}, {"ILOSC", "6"}, {"TYP", "0"}},
         false,
         false,
         -304,
         ponad},
        {"a consumption",
         {{"FK_PRZR_PRC", "1"}, {"FK_PRZR_PRD", s}, {"FK_PRZR_MGZ", "1"}, {"ILOSC", "6"}, {"TYP", "1"}},
         false,
         false,
         1,
         QString()},
        {"a return",
         {{"FK_PRZR_PRC", "1"}, {"FK_PRZR_PRD", s}, {"FK_PRZR_MGZ", "1"}, {"ILOSC", "6"}, {"TYP", "2"}},
         false,
         false,
         1,
         QString()},
        {"an edit",
         {{"FK_PRZR_PRC", "1"}, {"FK_PRZR_PRD", s}, {"FK_PRZR_MGZ", "1"}, {"ILOSC", "6"}, {"TYP", "0"}},
         true,
         false,
         1,
         QString()},
        {"no stock row",
         {{"FK_PRZR_PRC", "1"}, {"FK_PRZR_PRD", s}, {"FK_PRZR_MGZ", "2"}, {"ILOSC", "1"}, {"TYP", "0"}},
         false,
         false,
         -1,
         QString()},
        {"no stock row, a return",
         {{"FK_PRZR_PRC", "1"}, {"FK_PRZR_PRD", s}, {"FK_PRZR_MGZ", "2"}, {"ILOSC", "1"}, {"TYP", "2"}},
         true,
         false,
         -1,
         QString()},
        {"deleting", {}, false, true, 1, QString()},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.co);
        // The recorder outlives the case, and the whole list of texts is compared below, so an
        // earlier message would fail the next case.
        komunikaty.clear();
        // The table is const and the check takes a pointer to a changeable map, so each case works
        // on its own copy.
        TAppMapa w = p.w;
        QString pole;
        EXPECT_EQ(logPrzr().SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, p.edycja, p.usuwanie), p.wynik);
        // An empty tekst expects no message at all, not one blank message.
        EXPECT_EQ(komunikaty.texts(), p.tekst.isEmpty() ? QStringList() : QStringList{p.tekst});
    }
}

// Adding without a worker asks for one; a cancelled choice leaves 0, which the save refuses.
TEST_F(Wydania, DodajPytaONajpierwOPracownika)
{
    // With klucz left unset the substituted worker list acts as a cancelled choice; pokazane keeps
    // the parameters of each time it was asked for.
    OknoListy pracownicy(IDX("MI_PRC"));
    std::vector<TAppMapa> formy;
    // The real form is never opened here. The replacement copies the values it is given, because
    // they are examined after Dodaj has returned.
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> edycja(
        AppIF->Edits, kPrzr, [&](int, bool, const QString &id, TAppMapa *, TAppMapa *w, QWidget *) {
            EXPECT_EQ(id, QStringLiteral("0"));
            formy.push_back(*w);
            return 0;
        });
    TAppMapa params;
    TAppMapa bez{{"TEMP_ID", "7"}};
    logPrzr().Dodaj(&params, &bez, nullptr);
    ASSERT_EQ(pracownicy.pokazane.size(), 1u);
    EXPECT_EQ(pracownicy.pokazane[0], (TAppMapa{{"_@NO_DETAILS", "1"}, {"_@TITLE", " WYBIERZ PRACOWNIKA "}}));
    ASSERT_EQ(formy.size(), 1u);
    // TEMP_ID has to survive the question about the worker: the map passed to Dodaj is extended,
    // not replaced.
    EXPECT_EQ(formy[0], (TAppMapa{{"TEMP_ID", "7"}, {"FK_PRZR_PRC", "0"}}));
    QString pole;
    // The captured map also lacks a material and a quantity, yet the answer is -301, so the worker
    // is checked before both.
    EXPECT_EQ(logPrzr().SprawdzPoprawnosc(QStringLiteral("0"), &formy[0], pole, false, false), -301);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie wybrano pracownika.")});

    pracownicy.klucz = 12;
    TAppMapa drugi;
    logPrzr().Dodaj(&params, &drugi, nullptr);
    EXPECT_EQ(formy.back().at(QStringLiteral("FK_PRZR_PRC")), QStringLiteral("12"));
    // A worker given: no list.
    TAppMapa z{{"FK_PRZR_PRC", "3"}};
    logPrzr().Dodaj(&params, &z, nullptr);
    // The count is still the two from the earlier calls, so the third call asked nothing.
    EXPECT_EQ(pracownicy.pokazane.size(), 2u);
}

TEST_F(Wydania, PrzydzielSurowceZlecen)
{
    OknoListy zlecenia(IDX("MI_ZPR"));
    std::vector<TAppMapa> dialogi;
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> dialog(AppIF->Dialogs, IDX("DI_PRZR"),
                                                             [&](TAppMapa *w, TAppMapa *p, QWidget *) {
                                                                 EXPECT_TRUE(w->empty());
                                                                 dialogi.push_back(*p);
                                                                 // The value 5 differs from the operation's own
                                                                 // results of 0 and -1, so a case that expects 5
                                                                 // proves that the dialog's result is passed through.
                                                                 return 5;
                                                             });
    const int pelne = zlecenie(QStringLiteral("ZP-PRZR-1"), 2);
    // This order gets no items: choosing it must end with 0 and no dialog.
    const int puste = zlecenie(QStringLiteral("ZP-PRZR-2"), 2);
    const int a = pozycja(numerSeryjny(QStringLiteral("NSR-PRZR-A")), QString::number(pelne), QStringLiteral("1"), 2);
    const int b = pozycja(numerSeryjny(QStringLiteral("NSR-PRZR-B")), QString::number(pelne), QStringLiteral("1"), 2);
    const TAppMapa wybor{
        {"_@NO_DETAILS", "1"}, {"_@TITLE", " · WYBIERZ ZLECENIA · "}, {"_@MULTISELECT", "1"}, {"WYBOR_WYDANIE", "1"}};
    // klucz and pkList are what the order list answers with; lista and okno tell whether that list
    // and the dialog must appear. Text that is not a list of keys gives -1 from either source:
    // from the parameters before the list is shown, from the list before the dialog opens.
    const struct
    {
        const char *co;
        TAppMapa p;
        int klucz;
        QString pkList;
        int wynik;
        bool lista, okno;
    } przypadki[] = {
        {"none chosen", {{"MGZ_ID", "3"}}, 0, QString(), -1, true, false},
        {"chosen without items", {{"MGZ_ID", "3"}}, puste, QString::number(puste), 0, true, false},
        {"chosen", {{"MGZ_ID", "3"}}, pelne, QString::number(pelne), 5, true, true},
        {"given", {{"ID_ZPR_LST", QString::number(pelne)}, {"MGZ_ID", "3"}}, 0, QString(), 5, false, true},
        {"not a key list", {{"ID_ZPR_LST", "1) OR (1=1"}}, 0, QString(), -1, false, false},
        {"a chosen list that is none", {}, 1, QStringLiteral("1) OR (1=1"), -1, true, false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.co);
        // The list object serves all the cases, so its record is emptied before the sizes 0 or 1
        // are checked.
        zlecenia.pokazane.clear();
        zlecenia.klucz = p.klucz;
        zlecenia.pkList = p.pkList;
        dialogi.clear();
        TAppMapa params = p.p;
        TAppMapa wynik;
        EXPECT_EQ(logPrzr().Operacja(sloty::przr::kPrzydzielSurowce, &params, nullptr, 0, &wynik), p.wynik);
        // This must be an ASSERT, since the next step reads element 0.
        ASSERT_EQ(zlecenia.pokazane.size(), p.lista ? 1u : 0u);
        if (p.lista) {
            EXPECT_EQ(zlecenia.pokazane[0], wybor);
        }
        ASSERT_EQ(dialogi.size(), p.okno ? 1u : 0u);
        if (p.okno) {
            // The dialog receives item keys in place of the order key. For the full order that is
            // a and b in the order they were added, with MGZ_ID carried over unchanged.
            EXPECT_EQ(dialogi[0],
                      (TAppMapa{{"ID_ZPRPZ_LST", QStringLiteral("%1,%2").arg(a).arg(b)},
                                {"MGZ_ID", "3"},
                                {"_@TITLE", " · POBRANIE SUROWCÓW · "},
                                {"_@ALLOW_MAXIMIZE", "1"}}));
        }
    }
}

}   // namespace
