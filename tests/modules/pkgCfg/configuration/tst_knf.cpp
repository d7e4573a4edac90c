// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration logic through its forms on the test program's database: the rules of a save
// from the editor (first failure only, the failing variable focused, nothing written), the recipe
// variables' form that writes its twenty columns alone, the named functions, and the update of
// the rates and norms of finished stages with its history row.

#include "CfgTestSupport.h"

#include "EditorTypes.h"
#include "uKnfReguly.h"
#include "uLogKnf.h"
#include "ufrKnfEdc.h"
#include "ufrKnfZmEdc.h"
#include "uvynDbControls2.h"
#include "uvynParametry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace cfg_test;

using KnfEdc = Formularz<TfrKnfEdc>;
using KnfZmEdc = Formularz<TfrKnfZmEdc>;

// Exercises the configuration's save rules by typing into its forms, confirming and comparing the
// stored row of KONFIGURACJA with what was typed or with what it held before. Table-driven cases
// pair an input with the expected result code; a refusal must also give its message and leave the
// columns as they were. Two forms share the rules: the global editor and the one for recipe
// variables. The rates update is followed through the editor's button down to the HISTORIA row,
// and the text of that row is also checked directly through LogKnf.
const QString kPoczatek = QStringLiteral("10000000000000000");
// The two constants are the smallest and the largest number of 17 digits, the length the pool
// rules demand.
const QString kKoniec = QStringLiteral("99999999999999999");

// A formula of a recipe component of the built-in recipe; its ID.
QString wzor(const char *tekst, int uzyj)
{
    // The ID is drawn from the generator before the insert, so the caller can later delete exactly
    // this row.
    const QString id = wartosc(QStringLiteral("SELECT NEXT VALUE FOR G_SRC_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, FK_PRD_SKLADNIK, ILOSC, WZOR, UZYJ_WZOR) "
                           "VALUES (%1, 1, 1, 1, '%2', %3)")
                .arg(id, QLatin1String(tekst))
                .arg(uzyj));
    return id;
}

// A pass resets the row, notes the old values, opens the form, types the case's values and
// confirms. An accepted case must store what was typed; a refused one must keep the old values and
// leave the form open.
TEST_F(KnfEdc, ZapisPrzechodziRegulyDoPierwszegoBledu)
{
    struct Przypadek
    {
        const char *co;
        // Column and text pairs, typed in this order. Columns not listed keep what the reset row
        // holds.
        std::vector<std::pair<const char *, QString>> wartosci;
        int kod;            // 1: saved
        const char *pole;   // the variable focused on a name's refusal
    };
    // Pool bounds are inclusive: first, last and next may be the same number, while a next number
    // ending in 06 after a last one ending in 05 gives -211, as does an empty one. Names are
    // compared with case, so AB, ab and Ab may stand together, but KG twice gives -219 with the
    // focus on the earlier field, ZM2. Q is refused like a digit, and blanks around a name pass
    // and are stored with it.
    const std::vector<Przypadek> przypadki = {
        {"whole pools with the next number inside",
         {{"WYS_NUMER_OD", kPoczatek},
          {"WYS_NUMER_DO", kKoniec},
          {"WYS_NUMER", QStringLiteral("50000000000000000")},
          {"WYS_NUMERPOB_OD", kPoczatek},
          {"WYS_NUMERPOB_DO", kKoniec},
          {"WYS_NUMERPOB", kKoniec}},
         1,
         ""},
        {"16 digits first in the parcel pool", {{"WYS_NUMER_OD", QStringLiteral("9999999999999999")}}, -207, ""},
        {"16 digits first in the cash-on-delivery pool",
         {{"WYS_NUMERPOB_OD", QStringLiteral("9999999999999999")}},
         -208,
         ""},
        {"first = last = next", {{"WYS_NUMER_OD", kKoniec}, {"WYS_NUMER_DO", kKoniec}, {"WYS_NUMER", kKoniec}}, 1, ""},
        {"next one past the last",
         {{"WYS_NUMER_OD", kPoczatek},
          {"WYS_NUMER_DO", QStringLiteral("10000000000000005")},
          {"WYS_NUMER", QStringLiteral("10000000000000006")}},
         -211,
         ""},
        {"an emptied pool field", {{"WYS_NUMER", QString()}}, -211, ""},
        {"sale precision 7, purchase 1",
         {{"CENY_SPRZEDAZY_PRECYZJA", QStringLiteral("7")}, {"CENY_ZAKUPU_PRECYZJA", QStringLiteral("1")}},
         -215,
         ""},
        {"names that differ by case",
         {{"ZM1", QStringLiteral("AB")}, {"ZM2", QStringLiteral("ab")}, {"ZM3", QStringLiteral("Ab")}},
         1,
         ""},
        {"a digit", {{"ZM3", QStringLiteral("A1")}}, -221, "ZM3"},
        {"an inner blank", {{"ZM4", QStringLiteral("A B")}}, -221, "ZM4"},
        {"punctuation", {{"ZM2", QStringLiteral("A--B")}}, -221, "ZM2"},
        {"Q", {{"ZM5", QStringLiteral("AQ")}}, -221, "ZM5"},
        {"a letter with a diacritic", {{"ZM6", QStringLiteral("ŁA")}}, -221, "ZM6"},
        {"blanks around a name", {{"ZM7", QStringLiteral(" AB ")}}, 1, ""},
        {"one name twice", {{"ZM2", QStringLiteral("KG")}, {"ZM9", QStringLiteral("KG")}}, -219, "ZM2"},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.co);
        // Without the reset, values saved by an accepted case would leak into the next one.
        wykonaj(przywroc());
        // Taken before the form opens, to be compared by index with the columns after a refusal.
        std::vector<QString> przed;
        for (const auto &[kolumna, tekst] : p.wartosci)
            przed.push_back(konfiguracja(kolumna));
        TfrKnfEdc &f = otworz();
        // Focus is reported for the active window only, and the focus check below relies on it.
        f.activateWindow();
        QApplication::setActiveWindow(&f);
        for (const auto &[kolumna, tekst] : p.wartosci)
            ustaw(QLatin1String(kolumna), tekst);
        // Cleared after the typing, so what is counted afterwards comes from the save alone.
        komunikaty.clear();
        const int wynik = zatwierdz();
        // Code 1 in the table stands for any positive result.
        if (p.kod == 1) {
            EXPECT_GT(wynik, 0) << komunikaty.texts().join(u'\n').toStdString();
            EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
            for (const auto &[kolumna, tekst] : p.wartosci)
                EXPECT_EQ(konfiguracja(kolumna), tekst) << kolumna;
        } else {
            EXPECT_EQ(wynik, p.kod);
            // Comparing the whole list, not just the last text, proves that checking stopped at
            // the first failure.
            EXPECT_EQ(komunikaty.texts(), QStringList{KnfReguly::Komunikat(p.kod)});
            EXPECT_FALSE(f.isHidden());                           // the form stays open
            for (std::size_t i = 0; i < p.wartosci.size(); ++i)   // nothing written
                EXPECT_EQ(konfiguracja(p.wartosci[i].first), przed[i]) << p.wartosci[i].first;
        }
        // An empty name means the refusal points at no variable. Otherwise the form must have
        // switched to panel 17, where the variables are.
        if (*p.pole) {
            EXPECT_EQ(f.WidocznyPanel(), 17);
            // The focus sits on the input inside the editor, and isAncestorOf is false for the
            // widget itself, so a descendant is looked for. Null is ruled out first.
            QWidget *fokus = QApplication::focusWidget();
            EXPECT_TRUE(fokus && f.Edytor(QLatin1String(p.pole))->isAncestorOf(fokus)) << p.pole;
        }
        forma.reset();
    }
    // The loop compares messages with KnfReguly's own, which would not notice a changed wording;
    // this one is pinned as text.
    EXPECT_EQ(QStringLiteral("Numer początkowy puli numerów dla paczek musi być 17 cyfrowy."),
              KnfReguly::Komunikat(-207));
}

TEST_F(KnfEdc, NazwaPieciuLiterNieDaSieWpisac)
{
    TfrKnfEdc &f = otworz();
    // The panel with the variables is brought up before keys are sent to its field.
    f.PokazPanel(17);
    auto *pole = qobject_cast<vyn::widgets::TextEdit *>(f.Edytor(QStringLiteral("ZM1")));
    ASSERT_NE(pole, nullptr);
    // Five letters are typed and four stay, so a name too long is stopped at entry and does not
    // reach the save rules.
    QTest::keyClicks(pole->inputWidget(), QStringLiteral("ABCDE"));
    EXPECT_EQ(pole->text(), QStringLiteral("ABCD"));
}

// A name may change unless a switched-on formula uses it. The passes build on one another, since
// the row is not reset between them: the first stores SZER in ZM2, the later two are refused and
// so ZM1 stays DL.
TEST_F(KnfEdc, ZmianaNazwyUzywanejPrzezWlaczonyWzor)
{
    // The second argument is the UZYJ_WZOR flag: the formula with DL is in use, the one with SZ is
    // not.
    const QString wlaczony = wzor("DL*2", 1);
    const QString wylaczony = wzor("SZ+1", 0);
    // Must precede the opening of the form, which takes the current names from the row.
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZM1 = 'DL', ZM2 = 'SZ' WHERE ID = 1"));
    const struct
    {
        const char *co;
        const char *zm1, *zm2;
        int kod;
    } przypadki[] = {
        {"the switched-off formula's name renamed", "DL", "SZER", 1},
        {"the switched-on formula's name renamed", "DLG", "SZ", -220},
        {"every name cleared", "", "", -220},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.co);
        otworz();
        ustaw(QStringLiteral("ZM1"), QLatin1String(p.zm1));
        ustaw(QStringLiteral("ZM2"), QLatin1String(p.zm2));
        komunikaty.clear();
        const int wynik = zatwierdz();
        if (p.kod == 1) {
            EXPECT_GT(wynik, 0) << komunikaty.lastText().toStdString();
            // SZER is stored although a formula mentions SZ, because that formula is switched off.
            EXPECT_EQ(konfiguracja("ZM2"), QLatin1String(p.zm2));
        } else {
            EXPECT_EQ(wynik, p.kod);
            EXPECT_EQ(komunikaty.lastText(),
                      QStringLiteral("Nazwa zmiennej nie może zostać zmieniona! Jest ona wykorzystywana przez wzór."));
            EXPECT_EQ(konfiguracja("ZM1"), QStringLiteral("DL"));
        }
        forma.reset();
    }
    // The IDs returned by wzor pick out the two added rows and leave the recipe's other components
    // alone.
    wykonaj(QStringLiteral("DELETE FROM SKLADNIKI_RECEPTURY WHERE ID IN (%1, %2)").arg(wlaczony, wylaczony));
}

TEST_F(KnfZmEdc, ZapisujeTylkoDwadziesciaKolumnZmiennych)
{
    // Pools the global editor would refuse are neither read nor written by this form.
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET WYS_NUMER_OD = 5 WHERE ID = 1"));
    TfrKnfZmEdc &f = otworz();
    EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · EDYCJA ZMIENNYCH · "));
    ustaw(QStringLiteral("ZM1"), QStringLiteral("DL"));
    ustaw(QStringLiteral("ZM1_OPIS"), QStringLiteral("Długość"));
    TAppMapa w;
    f.WczytajWartosci(&w);
    // Ten names and ten descriptions make 20 entries; the 21st is the marker
    // KnfReguly::TylkoZmienne, checked next.
    EXPECT_EQ(w.size(), 21u);
    EXPECT_EQ(w[KnfReguly::TylkoZmienne], QStringLiteral("1"));
    EXPECT_GT(zatwierdz(), 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(konfiguracja("ZM1"), QStringLiteral("DL"));
    EXPECT_EQ(konfiguracja("ZM1_OPIS"), QStringLiteral("Długość"));
    // The one-digit pool start survives the save, so the column was neither checked nor rewritten.
    EXPECT_EQ(konfiguracja("WYS_NUMER_OD"), QStringLiteral("5"));
    // Variables are numbered from 1 to 10; a number on either side of that range gives an empty
    // text and no error.
    EXPECT_EQ(f.ZwrocNazweZmiennej(1), QStringLiteral("DL"));
    EXPECT_EQ(f.ZwrocNazweZmiennej(0), QString());
    EXPECT_EQ(f.ZwrocNazweZmiennej(11), QString());

    // A refused name: its message, the name field focused, nothing written.
    f.activateWindow();
    // The save above went through on this same form, which is used on for the refusal; it has to
    // be active for the focus check.
    QApplication::setActiveWindow(&f);
    ustaw(QStringLiteral("ZM4"), QStringLiteral("X1"));
    komunikaty.clear();
    EXPECT_EQ(zatwierdz(), -221);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nazwa zmiennej musi zawierać wyłącznie litery od A-Z.")});
    // The array counts from 0, so index 3 is ZM4.
    EXPECT_TRUE(f.edZmienna[3]->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(konfiguracja("ZM4"), QString());
}

TEST_F(KnfZmEdc, MacierzOtwieraDefinicjeZmiennej)
{
    TfrKnfZmEdc &f = otworz();
    // Index 2 belongs to ZM3. Its button is hidden in the freshly opened form, before a name is
    // typed.
    EXPECT_TRUE(f.btMacierz[2]->isHidden());
    ustaw(QStringLiteral("ZM3"), QStringLiteral("SZ"));
    listyMacierzy().clear();
    f.btMacierz[2]->click();
    ASSERT_EQ(listyMacierzy().size(), 1u);
    // The list receives the name as typed; nothing has been saved at this point.
    EXPECT_EQ(listyMacierzy()[0][QStringLiteral("ZMIENNA")], QStringLiteral("SZ"));
    EXPECT_EQ(listyMacierzy()[0][QStringLiteral("_@CANCEL_BUTTON_CAPTION")], QStringLiteral("Zamknij"));
}

TEST_F(KnfEdc, FunkcjeNazwaneKonfiguracji)
{
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZM1 = 'DL', ZM3 = 'SZ' WHERE ID = 1"));
    // The ID is the number in the column's name: SZ stands in ZM3 and gives 3. An unknown or empty
    // name gives 0, and a text with quotes is treated as just another unknown name.
    const struct
    {
        QString nazwa;
        int id;
    } przypadki[] = {
        {QStringLiteral("SZ"), 3},           {QStringLiteral("DL"), 1}, {QStringLiteral("XX"), 0}, {QString(), 0},
        {QStringLiteral("X' OR '1'='1"), 0},
    };
    for (const auto &p : przypadki) {
        TvynParametry par(QStringLiteral("ZMIENNA"), p.nazwa);
        EXPECT_EQ(IF->F(QStringLiteral("Knf_Id_Zmiennej"), &par).toInt(), p.id) << p.nazwa.toStdString();
    }

    // The company map: the firm's own contractor row, nothing without one.
    TvynParametry pusta;
    // Emptied first, so an ID found afterwards can come only from the call that follows.
    AppData->Firma().clear();
    IF->F(QStringLiteral("Knf_Wczytaj_Dane_Firmy"), &pusta);
    const QString firma = wartosc(QStringLiteral("SELECT ID FROM KONTRAHENCI WHERE FIRMA = 1"));
    // The updates below put this ID into their condition, so going on without it makes no sense.
    ASSERT_FALSE(firma.isEmpty());
    EXPECT_EQ(AppData->Firma()[QStringLiteral("ID")], firma);
    // With the flag gone no row qualifies, and the function must empty the map instead of leaving
    // the firm loaded a moment ago.
    wykonaj(QStringLiteral("UPDATE KONTRAHENCI SET FIRMA = 0 WHERE ID = %1").arg(firma));
    IF->F(QStringLiteral("Knf_Wczytaj_Dane_Firmy"), &pusta);
    EXPECT_TRUE(AppData->Firma().empty());
    // The check above is a non-fatal one, so the flag is put back even when it fails.
    wykonaj(QStringLiteral("UPDATE KONTRAHENCI SET FIRMA = 1 WHERE ID = %1").arg(firma));
}

// The rates update from the editor's panel: refusals, the warning, and the history row.
TEST_F(KnfEdc, AktualizacjaStawekZPaneluPracownikow)
{
    // One form serves all the steps, so the controls carry over: the norms box ticked in the
    // second step stays ticked to the end.
    TfrKnfEdc &f = otworz();
    // Counts the history rows of status 11. The steps compare with the count at the start, so rows
    // already there do not matter.
    const auto historia = [] {
        return wartosc(QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE STATUS_ZMIANY = 11"));
    };
    const QString przed = historia();

    // No box ticked: said so, the count 0 shown.
    f.btAktualizuj->click();
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie wybrano żadnego parametru do aktualizacji.")});
    EXPECT_FALSE(f.lbStatus->isHidden());
    EXPECT_EQ(f.lbStatus->text(), QStringLiteral(" Zaktualizowano 0 rekordów."));

    // "Nie" to the warning: nothing.
    f.ckNormy->setChecked(true);
    f.rgKryterium->button(1)->setChecked(true);
    komunikaty.clear();
    // The answer is set before the click, because the question is asked and answered inside it.
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    f.btAktualizuj->click();
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Czy na pewno zaktualizować wybrane parametry bieżącymi wartościami?")});
    EXPECT_EQ(historia(), przed);

    // No criterion chosen: the procedure refuses, no history row.
    f.rgKryterium->setExclusive(false);
    f.rgKryterium->button(1)->setChecked(false);
    f.rgKryterium->setExclusive(true);
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    f.btAktualizuj->click();
    // Two messages: the question answered with Yes, then the refusal. Getting the second shows
    // that the procedure was really called.
    EXPECT_EQ(komunikaty.count(), 2) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_TRUE(komunikaty.lastText().contains(QStringLiteral("[1326]"))) << komunikaty.lastText().toStdString();
    EXPECT_EQ(historia(), przed);
    EXPECT_EQ(f.lbStatus->text(), QStringLiteral(" Zaktualizowano 0 rekordów."));

    // Only the norms, stages finished in the period: one history row whose text names them.
    f.dtDataOd->setDate(QDate(2026, 3, 1));
    f.dtDataDo->setDate(QDate(2026, 3, 31));
    f.rgKryterium->button(1)->setChecked(true);
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    f.btAktualizuj->click();
    // The question alone this time; a successful update is reported by the label, not by a
    // message.
    EXPECT_EQ(komunikaty.count(), 1) << komunikaty.texts().join(u'\n').toStdString();
    // A history row is added even though no stage falls in the period and the count is 0.
    EXPECT_EQ(historia().toInt(), przed.toInt() + 1);
    // The highest ID is the newest row, that is the one just added.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT FIRST 1 OPIS FROM HISTORIA WHERE STATUS_ZMIANY = 11 ORDER BY ID DESC")),
              QStringLiteral("Zaktualizowano następujące parametry: normy czasowe produktów za okres od dn. "
                             "2026-03-01 do dn. 2026-03-31 przyjmując za kryterium tylko etapy zakończone w "
                             "wybranym okresie, bez względu na status produkcji. Razem zaktualizowano 0 rekordów "
                             "(zakończonych etapów produkcji)."));
    EXPECT_EQ(f.lbStatus->text(), QStringLiteral(" Zaktualizowano 0 rekordów."));
}

TEST(KnfHistoria, TekstHistoriiStawekWymieniaWybraneWKolejnosci)
{
    // Three flags at 1 select the three parameters. The text lists hourly rates, piece rates and
    // then norms, though the map is given in another order.
    const TAppMapa wszystkie{{QStringLiteral("PI_STAWKA"), QStringLiteral("1")},
                             {QStringLiteral("PI_NORMA_CZASOWA"), QStringLiteral("1")},
                             {QStringLiteral("PI_STAWKA_ZA_AKORD"), QStringLiteral("1")},
                             {QStringLiteral("PI_DATA_OD"), QStringLiteral("2026-01-01")},
                             {QStringLiteral("PI_DATA_DO"), QStringLiteral("2026-01-31")},
                             {QStringLiteral("PI_ROZLICZENIE_PRACOWNIKA"), QStringLiteral("0")}};
    // The second argument is the record count as text and ends up in the closing sentence.
    // PI_ROZLICZENIE_PRACOWNIKA 0 selects the wording for production finished in all its stages.
    EXPECT_EQ(LogKnf::TekstHistoriiStawek(wszystkie, QStringLiteral("4")),
              QStringLiteral("Zaktualizowano następujące parametry: stawki godzinowe pracowników, stawki akordowe "
                             "produktów, normy czasowe produktów za okres od dn. 2026-01-01 do dn. 2026-01-31 "
                             "przyjmując za kryterium produkcję zakończoną (wszystkie etapy) w wybranym okresie. "
                             "Razem zaktualizowano 4 rekordów (zakończonych etapów produkcji)."));
}

}   // namespace
