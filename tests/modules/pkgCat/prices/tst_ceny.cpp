// SPDX-License-Identifier: GPL-3.0-or-later
// Evidence prices: the logic's refusals against the last valued day (the end of the latest closed
// issue valuation) and the product's latest price, the edit form opened through its registered
// opener (methods by the product's kind, the stored method restored, the price field and the start
// date), the product logic's price service reading a saved price, and the list of a product.

#include "CatTestSupport.h"
#include "uLogCew.h"
#include "ufmCewLst.h"
#include "ufrCewEdc.h"

#include "EditorTypes.h"
#include "Editors.h"
#include "GridTableView.h"

#include <QDate>
#include <QLabel>
#include <QAbstractItemView>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cat_test;

namespace {

// The downcast is unchecked, so it holds only while the object registered under MI_CEW really is a
// LogCew. The fixture and the tests use this one accessor for every direct call to Zapisz, Edytuj,
// Usun and MaxDataWyceny.
LogCew &ceny()
{
    return *static_cast<LogCew *>(AppIF->Logs.Val(IDX("MI_CEW")));
}

// Reads one column of one price row as text. The column name goes into the SQL as it stands, so
// pass a plain column name. The tests read an empty result in two ways: as a NULL in an existing
// row (an open end date) and as a row that is gone (the ID after a delete).
QString cewKolumna(int id, const char *pole)
{
    return wartosc(QStringLiteral("SELECT %1 FROM CENY_EWIDENCYJNE WHERE ID = %2").arg(QLatin1String(pole)).arg(id));
}

// Each test starts with two products of its own and no issue valuation. Prices are counted,
// deleted and listed by product, so rows belonging to other products do not disturb the figures.
class Ceny : public Katalog
{
protected:
    void SetUp() override
    {
        Katalog::SetUp();
        // The counter lives for the whole run, so product codes do not repeat between tests: the
        // first test gets CT-1 and CW-1, the second CT-2 and CW-2.
        static int n = 0;
        const QString nr = QString::number(++n);
        towar = produkt(QStringLiteral("CT-") + nr, QStringLiteral("PRODUKT_KONCOWY"), QStringLiteral("0"));
        wyrob = produkt(QStringLiteral("CW-") + nr, QStringLiteral("PRODUKT_KONCOWY"), QStringLiteral("1"));
        // A valuation row is written without a product, so one left behind would lock dates for
        // both products here. It is cleared before each test, and again in TearDown for the suites
        // that follow on the same database.
        wykonaj(QStringLiteral("DELETE FROM WYCENA_ROZCHODU"));
    }
    void TearDown() override { wykonaj(QStringLiteral("DELETE FROM WYCENA_ROZCHODU")); }

    // A closed valuation up to 2024-03-31 and an open one up to 2024-04-30 that does not count.
    static void wycenaDoKoncaMarca()
    {
        // Only ZAMKNIETA tells the two rows apart in kind. The open one ends later on purpose: if
        // it were counted, the last valued day would be 30 April, and a price starting on
        // 2024-04-01 would be refused instead of accepted.
        wykonaj(QStringLiteral("INSERT INTO WYCENA_ROZCHODU (ID, DATA_OD, DATA_DO, ZAMKNIETA) VALUES "
                               "(NEXT VALUE FOR G_WRZ_ID, DATE '2024-03-01', DATE '2024-03-31', 1)"));
        wykonaj(QStringLiteral("INSERT INTO WYCENA_ROZCHODU (ID, DATA_OD, DATA_DO, ZAMKNIETA) VALUES "
                               "(NEXT VALUE FOR G_WRZ_ID, DATE '2024-04-01', DATE '2024-04-30', 0)"));
    }

    // A price written directly; the date as 'yyyy-mm-dd' or NULL.
    static int cena(int prd, const char *od, const char *rodzaj = "CEW", const char *kwota = "10")
    {
        // The row goes straight into the table, so none of the logic's date rules run. That is
        // what lets a test set up a price inside a valued period, or one without a start, before
        // it calls the logic. The key is drawn first so that it can be returned.
        const int id = nowyKlucz("G_CEW_ID");
        // The amount is put in unquoted and needs a decimal point, as in "24.5877". The date
        // brings its own DATE keyword and quotes, because a null pointer has to become the bare
        // word NULL.
        wykonaj(QStringLiteral("INSERT INTO CENY_EWIDENCYJNE (ID, FK_CEW_PRD, CENA_EWIDENCYJNA, "
                               "DATA_OBOWIAZYWANIA_OD, RODZAJ_CENY) VALUES (%1, %2, %3, %4, '%5')")
                    .arg(id)
                    .arg(prd)
                    .arg(QLatin1String(kwota),
                         od ? QStringLiteral("DATE '") + QLatin1String(od) + u'\'' : QStringLiteral("NULL"),
                         QLatin1String(rodzaj)));
        return id;
    }

    // An insert through the logic as the form saves it.
    int dodaj(int prd, const QString &od)
    {
        // Unlike cena, this passes through LogCew::Zapisz, so the date rules apply. An empty od
        // means that no start date is given. A positive result is the new row's ID; a refusal
        // comes back as one of the LogCew codes the tests compare with.
        TAppMapa w{{QStringLiteral("FK_CEW_PRD"), QString::number(prd)},
                   {QStringLiteral("CENA_EWIDENCYJNA"), QStringLiteral("5")},
                   {QStringLiteral("DATA_OBOWIAZYWANIA_OD"), od},
                   {QStringLiteral("RODZAJ_CENY"), QStringLiteral("CEW")}};
        QString pole;
        return ceny().Zapisz(false, QStringLiteral("0"), pole, &w, true, true);
    }

    // The product's price list, shown and read.
    std::unique_ptr<TfmCewLst> lista()
    {
        const int n = IDX("MI_CEW");
        // The map is a fixture member because the list is handed its address and lives on after
        // this method returns. Each call fills it again, so two lists open in one test would share
        // the same parameters. The filter is fixed to towar.
        parametryListy = {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_CEW_PRD")},
                          {QStringLiteral("_@FK_VALUE"), QString::number(towar)}};
        auto l = std::make_unique<TfmCewLst>(n, n, &parametryListy, nullptr);
        // The window is taken by hand through its opening steps up to OnShow, without a modal
        // loop, and Refresh then reads the rows. The tests look at tvMain only after this whole
        // sequence.
        l->Inicjalizuj();
        l->ChangeParams();
        l->AfterCreate();
        l->resize(600, 300);
        l->BeforeShow();
        l->OnShow();
        l->Refresh(0);
        return l;
    }

    int ileCen(int prd)
    {
        return ile(QStringLiteral("SELECT COUNT(*) FROM CENY_EWIDENCYJNE WHERE FK_CEW_PRD = %1").arg(prd));
    }

    // The two products differ in PRODUKT_KONCOWY: 0 for towar, 1 for wyrob. The edit form picks
    // its methods by this flag, so towar is offered CEW and CZK, and wyrob KWT and CEW.
    int towar = 0;
    int wyrob = 0;
    TAppMapa parametryListy;   // the open list's parameters
};

// The texts are compared in full, so a change of wording in the logic has to be repeated here.
// They pair with the codes in this order: iOKRES_WYCENY, iNIE_POZNIEJSZA, iBRAK_EDYCJI,
// iBRAK_USUWANIA, iOSTATNI_REKORD.
const QString k201 =
    QStringLiteral("Data obowiązywania ceny ewidencyjnej nie może przypadać na okres wyceny rozchodu.");
const QString k202 =
    QStringLiteral("Data obowiązywania ceny ewidencyjnej musi być większa od poprzednio wprowadzonej.");
const QString k203 =
    QStringLiteral("Data obowiązywania ceny ewidencyjnej przypada na okres wyceny rozchodu. Brak możliwości edycji.");
const QString k204 =
    QStringLiteral("Data obowiązywania ceny ewidencyjnej przypada na okres wyceny rozchodu. Brak możliwości usuwania.");
const QString k205 = QStringLiteral("Musi istnieć przynajmniej jeden rekord.");

}   // namespace

TEST_F(Ceny, TheLastValuedDayIsTheEndOfTheLatestClosedValuation)
{
    // With no closed valuation the answer is an empty string, not some early date. Once there is
    // one, Dzien turns the text into a QDate, so the check does not hang on the format the
    // database returns.
    EXPECT_EQ(ceny().MaxDataWyceny(), QString());
    wycenaDoKoncaMarca();
    EXPECT_EQ(LogCew::Dzien(ceny().MaxDataWyceny()), QDate(2024, 3, 31));
}

TEST_F(Ceny, AnInsertMustStartAfterTheValuedPeriodAndAfterTheProductsLatestPrice)
{
    // Both limits are exclusive. With 2024-03-31 as the last valued day, that day is refused and
    // 2024-04-01 is the first one accepted; a start equal to the product's latest is refused too.
    // A missing start passes only when nothing is valued and the product has no dated price;
    // otherwise it is refused with the valuation code, even where no valuation exists.
    const struct
    {
        const char *opis;
        bool wycena;
        const char *poprzednia;   // the product's latest start; null: a price without a start
        QString od;
        int kod;   // 0: accepted
        QString tekst;
    } przypadki[] = {
        {"on the last valued day", true, "2024-01-01", "2024-03-31", LogCew::iOKRES_WYCENY, k201},
        {"inside the valued period", true, "2024-01-01", "2024-02-10", LogCew::iOKRES_WYCENY, k201},
        {"the day after, the latest earlier", true, "2024-03-15", "2024-04-01", 0, QString()},
        {"the same day as the latest", true, "2024-04-01", "2024-04-01", LogCew::iNIE_POZNIEJSZA, k202},
        {"before the latest", true, "2024-05-01", "2024-04-20", LogCew::iNIE_POZNIEJSZA, k202},
        {"no start while a period is valued", true, nullptr, "", LogCew::iOKRES_WYCENY, k201},
        {"no valuation: any later day", false, "2020-01-01", "2021-06-30", 0, QString()},
        {"no valuation, same day", false, "2021-06-30", "2021-06-30", LogCew::iNIE_POZNIEJSZA, k202},
        {"no valuation, no start, an earlier price", false, "2021-06-30", "", LogCew::iOKRES_WYCENY, k201},
        {"no valuation, no start, a price without one", false, nullptr, "", 0, QString()},
    };
    for (const auto &p : przypadki) {
        // Every case builds its state anew. An accepted insert leaves a second price behind, which
        // would otherwise become the "latest" one for the next case, and a valuation would leak
        // into the cases that need none.
        wykonaj(QStringLiteral("DELETE FROM WYCENA_ROZCHODU"));
        wykonaj(QStringLiteral("DELETE FROM CENY_EWIDENCYJNE WHERE FK_CEW_PRD = %1").arg(towar));
        if (p.wycena)
            wycenaDoKoncaMarca();
        cena(towar, p.poprzednia);
        // Messages are cleared after the setup and just before the insert, so the counts below
        // speak of this one call.
        komunikaty.clear();
        const int wynik = dodaj(towar, p.od);
        if (p.kod == 0) {
            EXPECT_GT(wynik, 0) << p.opis;
            EXPECT_EQ(komunikaty.count(), 0) << p.opis;
            EXPECT_EQ(ileCen(towar), 2) << p.opis;
            // Only a positive result is a row ID; a refusal code must not be used to look up a
            // row. The accepted price has to stay open, with no end date.
            if (wynik > 0) {
                EXPECT_EQ(cewKolumna(wynik, "DATA_OBOWIAZYWANIA_DO"), QString()) << p.opis;
            }
            continue;
        }
        // A refusal means three things at once: the code, exactly one message with the matching
        // text, and no new row, so only the prepared price is left.
        EXPECT_EQ(wynik, p.kod) << p.opis;
        EXPECT_EQ(komunikaty.lastText(), p.tekst) << p.opis;
        EXPECT_EQ(komunikaty.count(), 1) << p.opis;
        EXPECT_EQ(ileCen(towar), 1) << p.opis;
    }
}

TEST_F(Ceny, EditAndDeleteAreLockedInsideTheValuedPeriodAndTheLastPriceStays)
{
    // The table also fixes the order of the delete's checks. For the only price inside the valued
    // period the edit reports the period, while the delete reports the last record, so the
    // last-record rule comes first. The limit is the same as for inserts: 2024-03-31 is locked,
    // 2024-04-01 is free.
    const struct
    {
        const char *opis;
        bool wycena;
        const char *od;
        bool druga;      // the product has a further price
        int edycja;      // the edit's refusal; 0: the form opens
        int usuniecie;   // the delete's refusal; 0: deleted
    } przypadki[] = {
        {"on the last valued day", true, "2024-03-31", true, LogCew::iBRAK_EDYCJI, LogCew::iBRAK_USUWANIA},
        {"the day after", true, "2024-04-01", true, 0, 0},
        {"the last price, after the period", true, "2024-04-01", false, 0, LogCew::iOSTATNI_REKORD},
        {"the last price, inside the period", true, "2024-01-01", false, LogCew::iBRAK_EDYCJI, LogCew::iOSTATNI_REKORD},
        {"no valuation, an old price", false, "2001-01-01", true, 0, 0},
        {"no valuation, the last price", false, "2001-01-01", false, 0, LogCew::iOSTATNI_REKORD},
    };
    const std::map<int, QString> teksty{
        {LogCew::iBRAK_EDYCJI, k203}, {LogCew::iBRAK_USUWANIA, k204}, {LogCew::iOSTATNI_REKORD, k205}};
    for (const auto &p : przypadki) {
        wykonaj(QStringLiteral("DELETE FROM WYCENA_ROZCHODU"));
        wykonaj(QStringLiteral("DELETE FROM CENY_EWIDENCYJNE WHERE FK_CEW_PRD = %1").arg(towar));
        if (p.wycena)
            wycenaDoKoncaMarca();
        const int id = cena(towar, p.od);
        // The further price starts well after the valued period. It is there only to bring the
        // product to two prices, so that the last-record rule stays out of the way.
        if (p.druga)
            cena(towar, "2025-01-01");
        komunikaty.clear();
        // One press of the cancel button is queued in advance. If the form opens, the press is
        // used up and pending() is 0; if the edit is refused beforehand, it stays and pending() is
        // 1. The clear below then removes it, so that it cannot close the form of the next case.
        driver.press(QStringLiteral("btAnuluj"));
        TAppMapa params;
        TAppMapa w;
        EXPECT_EQ(ceny().Edytuj(id, &params, &w, nullptr), p.edycja) << p.opis;
        EXPECT_EQ(driver.pending(), p.edycja == 0 ? 0 : 1) << p.opis << ": the form opened or not";
        driver.clear();
        EXPECT_EQ(komunikaty.lastText(), p.edycja == 0 ? QString() : teksty.at(p.edycja)) << p.opis;
        komunikaty.clear();
        // The delete follows an edit that was cancelled or refused, so it meets the row exactly as
        // cena wrote it.
        const int usun = ceny().Usun(QString::number(id), nullptr);
        if (p.usuniecie == 0) {
            EXPECT_GT(usun, 0) << p.opis;
            EXPECT_EQ(cewKolumna(id, "ID"), QString()) << p.opis;
        } else {
            EXPECT_EQ(usun, p.usuniecie) << p.opis;
            EXPECT_EQ(komunikaty.lastText(), teksty.at(p.usuniecie)) << p.opis;
            EXPECT_EQ(cewKolumna(id, "ID").toInt(), id) << p.opis;
        }
    }
}

TEST_F(Ceny, TheFormOffersTheMethodsOfTheProductsKindAndSavesTheSelectedOne)
{
    const int cew = IDX("MI_CEW");
    // Start and choice use the same numbering as Metoda() and the button array below: 0 for KWT, 1
    // for CEW, 2 for CZK. In the first row nothing is clicked, so the saved "KWT" is the form's
    // own choice for a final product.
    const struct
    {
        const char *opis;
        int prd;
        bool kwt, czk;        // the options shown
        int poczatek;         // the method selected at start
        int wybor;            // the button then clicked (-1: none)
        const char *rodzaj;   // saved
    } przypadki[] = {
        {"a final product keeps the manufacturing cost", wyrob, true, false, 0, -1, "KWT"},
        {"a final product switched to an evidence price", wyrob, true, false, 0, 1, "CEW"},
        {"a bought product keeps the evidence price", towar, false, true, 1, -1, "CEW"},
        {"a bought product switched to its purchase price", towar, false, true, 1, 2, "CZK"},
    };
    int n = 0;
    for (const auto &p : przypadki) {
        wykonaj(QStringLiteral("DELETE FROM CENY_EWIDENCYJNE WHERE FK_CEW_PRD = %1").arg(p.prd));
        bool kwt = false, czk = false, cenaWlaczona = false, dataWlaczona = false;
        int poczatek = -1;
        QString tytul, podpis;
        // The steps are only queued here and run later, while the opener call below has the form
        // open. What they see is therefore copied into locals and checked after the form has
        // closed.
        driver
            .then([&](QWidget *okno) {
                auto *f = static_cast<TfrCewEdc *>(okno);
                tytul = f->stxTytul->text();
                kwt = cat_test::widoczna(f, "lciKwt");
                czk = cat_test::widoczna(f, "lciCzk");
                poczatek = f->Metoda();
                // The caption is expected on the first option shown, which is lciKwt for a final
                // product and lciCew for a bought one, where the KWT option is hidden.
                auto *pozycja = f->findChild<vyn::widgets::LayoutItem *>(p.poczatek == 0 ? QStringLiteral("lciKwt")
                                                                                         : QStringLiteral("lciCew"));
                podpis = pozycja ? pozycja->caption() : QString();
                dataWlaczona = f->findChild<QWidget *>(QStringLiteral("lciDataod"))->isEnabled();
                QRadioButton *przyciski[] = {f->rbKwt, f->rbCew, f->rbCzk};
                if (p.wybor >= 0)
                    przyciski[p.wybor]->click();
                // Read after the click, so it reflects the method that will be saved. The price
                // field is enabled for CEW alone.
                cenaWlaczona = f->findChild<QWidget *>(QStringLiteral("lciCenaEwidencyjna"))->isEnabled();
                // The case number shifts the start by a day, from 2030-01-01 to 2030-01-04, so
                // each saved date can be told from those of the other cases.
                f->dtData_Obowiazujaca_Od->setValue(QDate(2030, 1, 1 + n));
                if (n == 1)
                    obraz(f, "cena_ewidencyjna_nowa");
            })
            .press(QStringLiteral("btZatwierdz"));
        TAppMapa params;
        TAppMapa w{{QStringLiteral("FK_CEW_PRD"), QString::number(p.prd)}};
        const int id = AppIF->Edits.Val(cew)(cew, false, QStringLiteral("0"), &params, &w, nullptr);
        EXPECT_EQ(driver.pending(), 0) << p.opis;
        driver.clear();
        EXPECT_EQ(tytul, QStringLiteral(" · NOWA CENA EWIDENCYJNA · ")) << p.opis;
        EXPECT_EQ(kwt, p.kwt) << p.opis;
        EXPECT_EQ(czk, p.czk) << p.opis;
        EXPECT_EQ(poczatek, p.poczatek) << p.opis;
        EXPECT_EQ(podpis, QStringLiteral("Metoda wyceny")) << p.opis;
        EXPECT_TRUE(dataWlaczona) << p.opis;
        EXPECT_EQ(cenaWlaczona, QLatin1String(p.rodzaj) == u"CEW") << p.opis;
        ASSERT_GT(id, 0) << p.opis;
        EXPECT_EQ(cewKolumna(id, "RODZAJ_CENY"), QLatin1String(p.rodzaj)) << p.opis;
        EXPECT_EQ(cewKolumna(id, "CENA_EWIDENCYJNA").toDouble(), 0.0) << p.opis;
        EXPECT_EQ(LogCew::Dzien(cewKolumna(id, "DATA_OBOWIAZYWANIA_OD")), QDate(2030, 1, 1 + n)) << p.opis;
        ++n;
    }
}

TEST_F(Ceny, EditingRestoresTheStoredMethodAndKeepsTheStartDate)
{
    const int cew = IDX("MI_CEW");
    const int id = cena(towar, "2030-05-01", "CZK", "7");
    // The starting values are the opposite of what is expected, so a step that did not run cannot
    // pass for a correct form.
    int metoda = -1;
    bool zaznaczony = false, dataWlaczona = true, cenaWlaczona = true;
    QString tytul;
    driver
        .then([&](QWidget *okno) {
            auto *f = static_cast<TfrCewEdc *>(okno);
            tytul = f->stxTytul->text();
            metoda = f->Metoda();
            zaznaczony = f->rbCzk->isChecked();
            dataWlaczona = f->findChild<QWidget *>(QStringLiteral("lciDataod"))->isEnabled();
            cenaWlaczona = f->findChild<QWidget *>(QStringLiteral("lciCenaEwidencyjna"))->isEnabled();
            obraz(f, "cena_ewidencyjna_edycja");
            // The two flags are read before this click, while CZK is still selected and the price
            // field is disabled. Switching to CEW comes before the new amount, because that method
            // is the one that opens the field.
            f->rbCew->click();
            f->meCena_Ewidencyjna->setValue(12.5);
        })
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa params;
    TAppMapa w;
    EXPECT_EQ(ceny().Edytuj(id, &params, &w, nullptr), id);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(tytul, QStringLiteral(" · EDYCJA CENY EWIDENCYJNEJ · "));
    EXPECT_EQ(metoda, 2);
    EXPECT_TRUE(zaznaczony);
    EXPECT_FALSE(dataWlaczona);
    EXPECT_FALSE(cenaWlaczona);
    EXPECT_EQ(cewKolumna(id, "RODZAJ_CENY"), QStringLiteral("CEW"));
    EXPECT_EQ(cewKolumna(id, "CENA_EWIDENCYJNA").toDouble(), 12.5);
    EXPECT_EQ(LogCew::Dzien(cewKolumna(id, "DATA_OBOWIAZYWANIA_OD")), QDate(2030, 5, 1));
    (void)cew;
}

TEST_F(Ceny, ARefusedInsertKeepsTheFormOpenWithTheValuesTyped)
{
    wycenaDoKoncaMarca();
    cena(towar, "2024-01-01");
    const int cew = IDX("MI_CEW");
    QDate poOdmowie;
    double kwota = 0;
    // The first confirmation is refused because 31 March is the last valued day. The second look
    // works only if the same form is still open; had it closed, the remaining steps would stay
    // queued and pending() would not be 0.
    driver
        .then([](QWidget *okno) {
            auto *f = static_cast<TfrCewEdc *>(okno);
            f->dtData_Obowiazujaca_Od->setValue(QDate(2024, 3, 31));
            f->meCena_Ewidencyjna->setValue(4.25);
        })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *okno) {
            auto *f = static_cast<TfrCewEdc *>(okno);
            poOdmowie = f->dtData_Obowiazujaca_Od->value().toDate();
            kwota = f->meCena_Ewidencyjna->value().toDouble();
        })
        .press(QStringLiteral("btAnuluj"));
    TAppMapa params;
    TAppMapa w{{QStringLiteral("FK_CEW_PRD"), QString::number(towar)}};
    EXPECT_LE(AppIF->Edits.Val(cew)(cew, false, QStringLiteral("0"), &params, &w, nullptr), 0);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{k201});
    EXPECT_EQ(poOdmowie, QDate(2024, 3, 31));
    EXPECT_EQ(kwota, 4.25);
    EXPECT_EQ(ileCen(towar), 1);
}

TEST_F(Ceny, AnUnknownSectionIsReportedAndTheProductServiceReadsASavedPrice)
{
    const int cew = IDX("MI_CEW");
    TAppMapa params;
    TAppMapa w{{QStringLiteral("FK_CEW_PRD"), QString::number(towar)}};
    // This form is built directly and not shown. A section number it does not know must end in a
    // message and nothing more, and the test then goes on with the same maps.
    TfrCewEdc forma(cew, false, QStringLiteral("0"), &w, &params, nullptr);
    komunikaty.clear();
    forma.ControlsDep(7);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Próba wywołania nieistniejącej sekcji 7!"));

    cena(towar, "2020-01-01", "CEW", "3");
    // Tomorrow is later than the price of 2020-01-01 and no period is valued, so the save is
    // accepted whatever day the test runs.
    const QDate jutro = QDate::currentDate().addDays(1);
    driver
        .then([&](QWidget *okno) {
            auto *f = static_cast<TfrCewEdc *>(okno);
            f->meCena_Ewidencyjna->setValue(8.75);
            f->dtData_Obowiazujaca_Od->setValue(jutro);
        })
        .press(QStringLiteral("btZatwierdz"));
    const int id = AppIF->Edits.Val(cew)(cew, false, QStringLiteral("0"), &params, &w, nullptr);
    ASSERT_GT(id, 0);
    EXPECT_EQ(cewKolumna(id, "CENA_EWIDENCYJNA").toDouble(), 8.75);
    // The service is asked for the very day the new price starts. It must return 8.75 and not the
    // earlier 3, so a price applies from its start day inclusive.
    TAppMapa zapytanie{{QStringLiteral("DATA_WYSTAWIENIA"), jutro.toString(Qt::ISODate)}};
    TAppMapa wynik;
    EXPECT_EQ(prd().Operacja(7, &zapytanie, nullptr, towar, &wynik), 1);
    EXPECT_EQ(wynik[QStringLiteral("CENA_EWIDENCYJNA")].replace(u',', u'.').toDouble(), 8.75);
}

TEST_F(Ceny, TheListShowsAProductsPricesWithTheMethodsNamed)
{
    cena(towar, "2020-01-01", "CEW", "3");
    cena(towar, "2021-01-01", "KWT", "4");
    cena(towar, "2022-01-01", "CZK", "5");
    // A price of the other product, which must not show up: the list has three rows, not four.
    cena(wyrob, "2022-01-01", "CZK", "5");
    auto l = lista();
    ASSERT_EQ(l->tvMain->rowCount(), 3);
    auto *tabela = l->tvMain->findChild<QAbstractItemView *>();
    ASSERT_NE(tabela, nullptr);
    const int k = l->ZnajdzKolumne(QStringLiteral("RODZAJ_CENY"));
    // The grid's value is the stored code, such as KWT; the readable name comes from the column's
    // delegate. The text is therefore taken through displayText, as the painted cell takes it.
    auto *styl = qobject_cast<QStyledItemDelegate *>(tabela->itemDelegateForColumn(k));
    ASSERT_NE(styl, nullptr);
    QStringList pokazane;
    for (int r = 0; r < l->tvMain->rowCount(); ++r)
        pokazane << styl->displayText(l->tvMain->value(r, k), QLocale());
    pokazane.sort();
    EXPECT_EQ(pokazane, (QStringList{"Cena ewidencyjna", "Cena zakupu", "Koszt wytworzenia"}));
    EXPECT_TRUE(l->sbKlonuj->isHidden());
    obraz(l.get(), "ceny_ewidencyjne_lista");
}

// A price shows the precision's two decimals, and the further ones it is stored with, in the
// painted cell and in the grid's text alike (never "12,400000", nor 24,59 for 24,5877).
TEST_F(Ceny, ThePricesShowByThePricePrecision)
{
    cena(towar, "2020-01-01", "CEW", "12.4");
    cena(towar, "2021-01-01", "CEW", "24.5877");
    cena(towar, "2022-01-01", "CEW", "1234.5");
    auto l = lista();
    ASSERT_EQ(l->tvMain->rowCount(), 3);
    const int k = l->ZnajdzKolumne(QStringLiteral("CENA_EWIDENCYJNA"));
    auto *tabela = l->tvMain->findChild<QAbstractItemView *>();
    ASSERT_NE(tabela, nullptr);
    auto *styl = qobject_cast<QStyledItemDelegate *>(tabela->itemDelegateForColumn(k));
    ASSERT_NE(styl, nullptr);
    // The text the cell paints and the grid's own text.
    QStringList pokazane, siatki;
    for (int r = 0; r < l->tvMain->rowCount(); ++r) {
        // The thousands separator may be a no-break space, which looks the same but does not
        // compare equal, so it is turned into a plain one.
        pokazane << styl->displayText(l->tvMain->value(r, k), QLocale()).replace(QChar(0xA0), u' ');
        siatki << l->tvMain->displayText(r, k).replace(QChar(0xA0), u' ');
    }
    pokazane.sort();
    siatki.sort();
    // This is text order, not number order: the space in "1 234,50" sorts before the 2 in "12,40".
    // The stored 24.5877 keeps four decimals, while 12.4 and 1234.5 are filled up to two.
    const QStringList oczekiwane{QStringLiteral("1 234,50"), QStringLiteral("12,40"), QStringLiteral("24,5877")};
    EXPECT_EQ(pokazane, oczekiwane);
    EXPECT_EQ(siatki, oczekiwane);
    obraz(l.get(), "ceny_ewidencyjne_formaty");
}
