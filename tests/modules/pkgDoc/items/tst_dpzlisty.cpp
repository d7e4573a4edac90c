// SPDX-License-Identifier: GPL-3.0-or-later
// The line tabs of document lists made by the plug-in's registered creators inside a host frame:
// the receipt lines with their price-list filter, edit button, edit through the line logic and
// batch labels; the issue lines with their reservation and labels; the goods list's sums and
// read-only mode; the sale-price right on both line lists.

#include "ZatwierdzonySql.h"
#include "AppIFZastepca.h"
#include "DpzTestSupport.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "ufmDpzLst.h"
#include "uLog.h"
#include "uvynRefreshData.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTableView>
#include <QToolButton>

using namespace dpz_test;

namespace {

// The line logic's two operations the lists call, answering what the test set.
class LogikaLinii : public TLog
{
public:
    LogikaLinii() : TLog(IDX("MI_DPZ"))
    {
        // The slots are the ones the buttons reach: 5 from the reservation button of the issue
        // lines and 7 from the edit of a receipt line. Both share one handler, which captures its
        // slot number by value because the loop variable is gone when the call comes.
        for (int slot : {5, 7})
            UstawOperacje(slot, [this, slot](TAppMapa *p, QWidget *owner, int id, TAppMapa *w) {
                // The parameters are copied, so a test can look at them after the caller's map is
                // gone. Of the result map it notes just whether one was passed.
                wywolania.push_back({slot, p ? *p : TAppMapa(), owner, id, w != nullptr});
                return wynik;
            });
    }
    struct Wywolanie
    {
        int slot;
        TAppMapa params;
        QWidget *owner;
        int id;
        bool zWynikiem;
    };
    std::vector<Wywolanie> wywolania;
    // Returned by both operations. The lists take a value above 0 as a change made and 0 as
    // nothing done, and the tests switch between the two.
    int wynik = 1;
};

// One recorded call of the print opener. The parameters are a copy and can be read after the click
// has returned.
struct Wydruk
{
    int id, indeks;
    QString tytul;
    TAppMapa params;
};

class ListyPozycji : public Dokumenty
{
protected:
    void SetUp() override
    {
        // System data and user rights are shared state that the lists read as they open, so both
        // are set before any list is made.
        AppData->Systemowe()[QStringLiteral("CNN_PODSTAWOWY")] = QStringLiteral("1");
        prawa(true);
        host = std::make_unique<QWidget>();
        host->resize(1100, 500);
    }
    void TearDown() override
    {
        // The frames sit inside the host and are also held by unique_ptr, so they must go first. A
        // host destroyed before them would delete its child widgets, and the pointers would then
        // delete them a second time.
        listy.clear();
        host.reset();
        // AppData outlives the test, so the rights and the basic price list changed here are put
        // back for whatever runs next.
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki();
        AppData->Systemowe()[QStringLiteral("CNN_PODSTAWOWY")] = QStringLiteral("1");   // the database's own
    }
    // The case without the right still has some other right, so the lists are tested against the
    // missing entry and not against an empty set.
    static void prawa(bool cenySprzedazy)
    {
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] =
            cenySprzedazy ? QStringLiteral("UPR_SPR_CSP_IMD") : QStringLiteral("UPR_INNE");
    }
    // Opens a list the way the program does, through the creator registered under the identifier,
    // then shows and fills it. The caller gets a reference, while the frame stays owned by listy
    // until TearDown. T must be the type that the creator really makes.
    template <class T>
    T &otworz(const char *identyfikator, const QString &logika, const QString &dew, const TAppMapa &dodatkowe = {})
    {
        // The frame receives a bare pointer to this map, so each opening gets its own heap copy
        // that stays at one address while the vector grows.
        parametry.push_back(std::make_unique<TAppMapa>(
            TAppMapa{{"_@FK_FIELD", "FK_DEW"}, {"_@FK_VALUE", dew}, {"_@TITLE", " · SPECYFIKACJA DOKUMENTU · "}}));
        // Added after the defaults, so a test can replace one of them, as the specification test
        // does with the title.
        for (const auto &[k, v] : dodatkowe)
            (*parametry.back())[k] = v;
        const int n = AppIF->IConst(QLatin1String(identyfikator));
        // An empty name means a list without a logic of its own and is passed on as -1. The issue
        // lines are opened this way.
        const int log = logika.isEmpty() ? -1 : AppIF->IConst(logika);
        auto *ramka = qobject_cast<T *>(AppIF->fmLista(n, log, n, parametry.back().get(), host.get()));
        // An exception, because the ASSERT macros return without a value and cannot be used in a
        // function that returns a reference.
        if (!ramka)
            throw std::runtime_error("no list frame");
        listy.emplace_back(ramka);
        host->show();
        QApplication::setActiveWindow(host.get());
        // The rows are loaded first, then the queued events are handled, so the layout and the
        // delayed updates are finished when the caller looks.
        ramka->Refresh(0);
        QCoreApplication::processEvents();
        return *ramka;
    }
    // The receipt lines of `ile` lines of one product, and its price on list 2.
    QString przyjecie(int ile)
    {
        const QString dew = naglowek(rodzajDokumentu({.grupa = 0, .kierunek = 1}));
        prd = produkt();
        // Matching on list and product replaces a price that may already be there, so the product
        // ends up with one price on list 2. The 9.5 is the currency price that the receipt list is
        // expected to show.
        wykonaj(QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA, CENA_WALUTA) VALUES "
                               "(NEXT VALUE FOR G_CEN_ID, 2, %1, 40, 9.5) MATCHING (FK_CNN, FK_PRD)")
                    .arg(prd));
        linie.clear();
        // Quantities run from 1 upwards, so that no line has zero. The ids are kept in linie in
        // the same order as the rows.
        for (int i = 0; i < ile; ++i)
            linie << pozycja(dew, prd, QString::number(i + 1));
        return dew;
    }
    // The text the column's editor item gives a value.
    static vyn::widgets::RepositoryDelegate *delegat(const TxfmListaBazowa &l, const char *pole)
    {
        // Null when the table widget is of another kind, when the column is missing or when it has
        // no delegate of this type; the callers test for it.
        auto *tabela = qobject_cast<QTableView *>(l.tvMain->tableWidget());
        return tabela ? qobject_cast<vyn::widgets::RepositoryDelegate *>(
                   tabela->itemDelegateForColumn(l.ZnajdzKolumne(QLatin1String(pole))))
                      : nullptr;
    }
    static QString komorka(const TxfmListaBazowa &l, const char *pole, int wartosc)
    {
        auto *d = delegat(l, pole);
        // The question mark stands for a missing delegate, as an empty string is a valid answer
        // for a column that shows pictures alone.
        return d ? d->text(wartosc) : QStringLiteral("?");
    }
    // The item's values as "value description image", joined with "|".
    static QString wybory(const TxfmListaBazowa &l, const char *pole)
    {
        auto *d = delegat(l, pole);
        QStringList w;
        // An entry without a description leaves two spaces in a row, as in "0  -1".
        if (d)
            for (const vyn::widgets::EditChoice &c : d->item()->properties().choices)
                w << QStringLiteral("%1 %2 %3").arg(c.value.toString(), c.description).arg(c.image);
        return w.join(u'|');
    }
    static bool wGridzie(const TxfmListaBazowa &l, const char *pole)
    {
        // A column counts as present when it is shown or can be brought back through the column
        // chooser. Being hidden is therefore not enough to make this false.
        const int k = l.ZnajdzKolumne(QLatin1String(pole));
        return k >= 0 && (l.tvMain->column(k).visible || l.tvMain->column(k).customizable);
    }
    std::unique_ptr<QWidget> host;
    std::vector<std::unique_ptr<TAppMapa>> parametry;
    std::vector<std::unique_ptr<TxfmListaBazowa>> listy;
    QStringList linie;
    QString prd;
    LogikaLinii logika;
    std::vector<Wydruk> wydruki;
    Zastepca<decltype(AppIF->Logs), TLog *> zastepcaLogiki{AppIF->Logs, IDX("MI_DPZ"), &logika};
    Zastepca<decltype(AppIF->Prints), TPrintOpener> zastepcaWydruku{
        AppIF->Prints, IDX("PI_PRTNSRDS"),
        [this](int id, int indeks, const QString &tytul, QWidget *, TAppMapa *p, TAppMapa *) {
            wydruki.push_back({id, indeks, tytul, p ? *p : TAppMapa()});
            return 1;
        }};
};

// Editing of receipt lines hangs on EDYCJA_SPECYFIKACJI being "1". That key wins over
// _@DISABLE_EDITING, and leaving it out has the same effect as "0". Adding and cloning stay hidden
// in all four cases.
TEST_F(ListyPozycji, PrzyjecieEdycjaTylkoZKluczemSpecyfikacji)
{
    const QString dew = przyjecie(1);
    struct TPrzycisk
    {
        const char *opis;
        TAppMapa params;
        bool edycja;
    };
    const TPrzycisk przypadki[] = {
        {"key and editing disabled", {{"EDYCJA_SPECYFIKACJI", "1"}, {"_@DISABLE_EDITING", "1"}}, true},
        {"key alone", {{"EDYCJA_SPECYFIKACJI", "1"}}, true},
        {"no key", {}, false},
        {"key 0", {{"EDYCJA_SPECYFIKACJI", "0"}}, false},
    };
    for (const TPrzycisk &p : przypadki) {
        SCOPED_TRACE(p.opis);
        auto &l = otworz<TfmDpzDsLstZal>("MI_DPZDS", QStringLiteral("MI_DPZ"), dew, p.params);
        EXPECT_EQ(l.sbEdytuj->isVisibleTo(host.get()), p.edycja);
        EXPECT_FALSE(l.sbDodaj->isVisibleTo(host.get()));
        EXPECT_FALSE(l.sbKlonuj->isVisibleTo(host.get()));
        EXPECT_TRUE(l.sbDrukujPartie->isVisibleTo(host.get()));
        EXPECT_EQ(l.sbDrukujPartie->toolTip(), QStringLiteral("Drukuj etykiety dla zaznaczonych rekordów"));
    }
}

// A receipt line must appear once, with the price of the chosen list, however many price lists
// exist. The joined price must neither multiply the three rows nor drop those without a price.
TEST_F(ListyPozycji, PrzyjecieRazNaCennikPodstawowyAWyborInnegoFiltruje)
{
    const QString dew = przyjecie(3);
    auto &l = otworz<TfmDpzDsLstZal>("MI_DPZDS", QStringLiteral("MI_DPZ"), dew, {{"EDYCJA_SPECYFIKACJI", "1"}});
    auto *combo = qobject_cast<QComboBox *>(l.cbFk_Cnn->inputWidget());
    ASSERT_NE(combo, nullptr);
    // The picker holds the active price lists and nothing else, so there is no empty entry in it.
    EXPECT_EQ(combo->count(), wartosc(QStringLiteral("SELECT COUNT(*) FROM CENNIKI WHERE NIEAKTYWNY = 0")).toInt());
    EXPECT_EQ(combo->itemText(0), QStringLiteral("PODSTAWOWY ( PLN Netto )"));
    EXPECT_TRUE(l.cbFk_Cnn->isEnabled());
    EXPECT_TRUE(l.paFilters->isVisibleTo(host.get()));
    EXPECT_EQ(l.laFk_Cnn->text(), QStringLiteral("Cennik"));
    EXPECT_EQ(l.Cennik(), 1);
    ASSERT_EQ(l.tvMain->rowCount(), 3);
    // The product has a price on list 2 alone, so on the basic list 1 the line stays and shows 0.
    EXPECT_EQ(l.tvMain->value(0, QStringLiteral("CENA_SPRZEDAZY")).toDouble(), 0.0);
    EXPECT_EQ(l.tvMain->value(0, QStringLiteral("LP")).toInt(), 1);
    EXPECT_EQ(l.tvMain->column(l.ZnajdzKolumne(QStringLiteral("LP"))).caption, QStringLiteral("Lp"));
    obraz(host.get(), "dpzdslst");

    // Noted before the choice, because opening the list has already refreshed it.
    const int przed = l.RefreshCount;
    // As the user picks it.
    combo->setCurrentIndex(combo->findData(2));
    Q_EMIT combo->activated(combo->currentIndex());
    QCoreApplication::processEvents();
    EXPECT_GT(l.RefreshCount, przed);
    EXPECT_EQ(l.Cennik(), 2);
    ASSERT_EQ(l.tvMain->rowCount(), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_DOUBLE_EQ(l.tvMain->value(r, QStringLiteral("CENA_SPRZEDAZY")).toDouble(), 9.5);

    // The tab starts on whichever list the system names basic, not on the first of the picker.
    AppData->Systemowe()[QStringLiteral("CNN_PODSTAWOWY")] = QStringLiteral("2");
    auto &euro = otworz<TfmDpzDsLstZal>("MI_DPZDS", QStringLiteral("MI_DPZ"), dew);
    EXPECT_EQ(euro.Cennik(), 2);
    ASSERT_EQ(euro.tvMain->rowCount(), 3);
    EXPECT_DOUBLE_EQ(euro.tvMain->value(0, QStringLiteral("CENA_SPRZEDAZY")).toDouble(), 9.5);
}

// Without the right the price columns must be gone from the column chooser too, or a user could
// simply bring them back. Each list is opened anew after the right is changed.
TEST_F(ListyPozycji, BezPrawaCenSprzedazyKolumnyZnikajaTakzeZWyboru)
{
    const QString dew = przyjecie(1);
    const QString wd = naglowek(rodzajDokumentu({.grupa = 0, .kierunek = -1}));
    // Uses the product made by przyjecie(), which therefore has to run first.
    pozycja(wd, prd, QStringLiteral("1"));
    const char *sprzedaz[] = {"CENA_SPRZEDAZY", "CENA_SPRZEDAZY_PLN", "WARTOSC_SPRZEDAZY_PLN", "WARTOSC_SPRZEDAZY",
                              "SVT_KOD"};
    for (bool prawo : {true, false}) {
        SCOPED_TRACE(prawo);
        prawa(prawo);
        auto &ds = otworz<TfmDpzDsLstZal>("MI_DPZDS", QStringLiteral("MI_DPZ"), dew);
        EXPECT_EQ(wGridzie(ds, "CENA_SPRZEDAZY"), prawo);
        // The price-list filter goes with the price column, as it has nothing to act on without
        // it.
        EXPECT_EQ(ds.paFilters->isVisibleTo(host.get()), prawo);
        // A column that does not depend on the right, so that a grid with no columns at all would
        // not pass; WARTOSC does the same for the issue list.
        EXPECT_TRUE(wGridzie(ds, "PRD_KOD"));
        auto &wdl = otworz<TfmDpzWdLstZal>("MI_DPZWD", QString(), wd);
        for (const char *k : sprzedaz)
            EXPECT_EQ(wGridzie(wdl, k), prawo) << k;
        EXPECT_TRUE(wGridzie(wdl, "WARTOSC"));
    }
}

TEST_F(ListyPozycji, EdycjaLiniiPrzyjeciaOdswiezaListeIOtwarteDokumenty)
{
    const QString dew = przyjecie(2);
    // A second list of lines is enough here, since all that is looked at is its refresh counter.
    auto &dokumenty = otworz<TfmDpzDsLstZal>("MI_DPZDS", QStringLiteral("MI_DPZ"), dew);   // plays the document list
    // Registered under the key of the receipt documents, where the edited list looks for an open
    // document list to refresh.
    Zastepca<decltype(AppIF->OpenLists), TxfmListaBazowa *> otwarta(AppIF->OpenLists, IDX("MI_DEWMGZDS"), &dokumenty);
    auto &l = otworz<TfmDpzDsLstZal>("MI_DPZDS", QStringLiteral("MI_DPZ"), dew, {{"EDYCJA_SPECYFIKACJI", "1"}});
    // The list of lines refreshes when the edit returns more than 0. The open document list
    // refreshes in both rounds, even when the edit returns 0.
    for (int wynik : {1, 0}) {
        SCOPED_TRACE(wynik);
        logika.wynik = wynik;
        logika.wywolania.clear();
        // Both counters are noted anew in each round, so the refreshes of the first do not count
        // in the second.
        const int lista = l.RefreshCount;
        const int doks = dokumenty.RefreshCount;
        TAppMapa wartosci{{QStringLiteral("X"), QStringLiteral("1")}};
        TAppMapa params{{QStringLiteral("Y"), QStringLiteral("2")}};
        EXPECT_EQ(l.EdytujRekord(&wartosci, &params), wynik);
        ASSERT_EQ(logika.wywolania.size(), 1u);
        const auto &w = logika.wywolania[0];
        EXPECT_EQ(w.slot, 7);
        // The parameters given to EdytujRekord() hold Y, yet the logic receives an empty map. The
        // current line's id is passed as an argument of its own.
        EXPECT_TRUE(w.params.empty());
        EXPECT_EQ(w.owner, &l);
        EXPECT_EQ(w.id, l.BiezaceId());
        EXPECT_TRUE(w.zWynikiem);
        EXPECT_EQ(l.RefreshCount > lista, wynik > 0);
        EXPECT_GT(dokumenty.RefreshCount, doks);
    }
}

// The button gathers the batches of all selected lines into one print call. With 2, 2, 1 and 0
// batches on the lines, the first three give one list of 5 ids.
TEST_F(ListyPozycji, EtykietyPartiiPrzyjetychNaZaznaczonychLiniach)
{
    const QString dew = przyjecie(4);
    QStringList partie;
    const int ile[] = {2, 2, 1, 0};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < ile[i]; ++j) {
            partie << klucz("G_PRT_ID");
            wykonaj(QStringLiteral("INSERT INTO PARTIE (ID, NUMER_PARTII, FK_PRT_DPZ, RD_FK_PRT_PRD) VALUES "
                                   "(%1, 'B%1', %2, %3)")
                        .arg(partie.back(), linie[i], prd));
        }
    auto &l = otworz<TfmDpzDsLstZal>("MI_DPZDS", QStringLiteral("MI_DPZ"), dew, {{"_@MULTISELECT", "1"}});
    ASSERT_EQ(l.tvMain->rowCount(), 4);
    // Clears whatever row was selected on opening, so the selection is exactly the three rows
    // added below.
    l.tvMain->clearSelection();
    for (int r = 0; r < 3; ++r)
        l.tvMain->selectRow(r);
    l.sbDrukujPartie->click();
    ASSERT_EQ(wydruki.size(), 1u);
    EXPECT_EQ(wydruki[0].id, 1);
    EXPECT_EQ(wydruki[0].indeks, IDX("MI_PDK"));
    EXPECT_EQ(wydruki[0].tytul, QStringLiteral("Numer partii"));
    // Both lists are sorted as text before they are compared, since the order of the ids is not
    // part of what is checked.
    QStringList wydrukowane = wydruki[0].params.at(QStringLiteral("_@PK_LIST")).split(u',');
    wydrukowane.sort();
    partie.sort();
    EXPECT_EQ(wydrukowane, partie);

    // The line without batches: nothing printed, nothing said.
    wydruki.clear();
    komunikaty.clear();
    l.tvMain->clearSelection();
    l.tvMain->selectRow(3);
    // Moves the current record to the fourth line as well, so neither the selection nor the
    // current row points to a line with batches.
    l.tvMain->locate(QStringLiteral("ID"), linie[3].toInt());
    l.sbDrukujPartie->click();
    EXPECT_TRUE(wydruki.empty());
    EXPECT_TRUE(komunikaty.texts().isEmpty());
}

// Issue lines with a quantity of zero or below are left out, so of 2, 5, 0 and -1 two rows remain.
TEST_F(ListyPozycji, WydanieBezZerowychRezerwacjaIEtykiety)
{
    const QString wd = naglowek(rodzajDokumentu({.grupa = 0, .kierunek = -1}));
    prd = produkt();
    const QString a = pozycja(wd, prd, QStringLiteral("2"));
    const QString b = pozycja(wd, prd, QStringLiteral("5"));
    pozycja(wd, prd, QStringLiteral("0"));
    pozycja(wd, prd, QStringLiteral("-1"));
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET REZERWACJA_PARTII = 1 WHERE ID = %1").arg(prd));
    auto &l = otworz<TfmDpzWdLstZal>("MI_DPZWD", QString(), wd, {{"_@MULTISELECT", "1"}});
    ASSERT_EQ(l.tvMain->rowCount(), 2);
    // Each entry reads value, description, image. Values 1 and 2 share a description and differ in
    // the picture, while 0 has no text and the image index -1.
    EXPECT_EQ(wybory(l, "REZERWACJA_PARTII"), QStringLiteral("0  -1|1 Wymagana 34|2 Wymagana 52"));
    EXPECT_EQ(komorka(l, "REZERWACJA_PARTII", 2), QStringLiteral("Wymagana"));
    EXPECT_EQ(l.sbRezerwacje->toolTip(), QStringLiteral("Rezerwacje"));
    EXPECT_TRUE(l.sbRezerwacje->isVisibleTo(host.get()));
    obraz(host.get(), "dpzwdlst");

    for (int wynik : {1, 0}) {
        SCOPED_TRACE(wynik);
        logika.wynik = wynik;
        logika.wywolania.clear();
        const int przed = l.RefreshCount;
        l.sbRezerwacje->click();
        ASSERT_EQ(logika.wywolania.size(), 1u);
        // The reservation gets its line through DPZ_ID and not through the id argument, which
        // stays 0; owner and result map are null. This differs from the edit of a receipt line,
        // which passes all three.
        EXPECT_EQ(logika.wywolania[0].slot, 5);
        EXPECT_EQ(logika.wywolania[0].params, (TAppMapa{{QStringLiteral("DPZ_ID"), QString::number(l.BiezaceId())}}));
        EXPECT_EQ(logika.wywolania[0].owner, nullptr);
        EXPECT_EQ(logika.wywolania[0].id, 0);
        EXPECT_FALSE(logika.wywolania[0].zWynikiem);
        // The list is loaded again just when the operation reports a change.
        EXPECT_EQ(l.RefreshCount > przed, wynik > 0);
    }

    l.tvMain->selectAll();
    l.sbDrukujPartie->click();
    ASSERT_EQ(wydruki.size(), 1u);
    // Labels of issue lines go to another printout than those of receipts and receive the ids of
    // the lines, not of batches, together with their count.
    EXPECT_EQ(wydruki[0].indeks, IDX("MI_PRTDEW"));
    EXPECT_EQ(wydruki[0].id, 1);
    QStringList wydrukowane = wydruki[0].params.at(QStringLiteral("_@PK_LIST")).split(u',');
    wydrukowane.sort();
    QStringList oczekiwane{a, b};
    oczekiwane.sort();
    EXPECT_EQ(wydrukowane, oczekiwane);
    EXPECT_EQ(wydruki[0].params.at(QStringLiteral("_@ITEMS_COUNT")), QStringLiteral("2"));
}

// The list is opened with editing disabled, and every way into the edit form has to be closed: the
// buttons, the menu actions, the double click and the direct call.
TEST_F(ListyPozycji, SpecyfikacjaSumyITylkoDoOdczytu)
{
    const QString dew = naglowek(rodzajDokumentu({.grupa = 0, .kierunek = -1}));
    prd = produkt(QStringLiteral(", USLUGA"), QStringLiteral(", 1"));
    for (const char *ilosc : {"1", "2", "3"})
        pozycja(dew, prd, QLatin1String(ilosc));
    int edycje = 0;
    // Stands in for the opener of the line form and counts, so an edit that did get through would
    // show up as a number and not as an open window.
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> forma(
        AppIF->Edits, IDX("MI_DPZ"), [&](int, bool, const QString &, TAppMapa *, TAppMapa *, QWidget *) {
            ++edycje;
            return 0;
        });
    auto &l = otworz<TfmDpzSpLst>("MI_DPZSP", QStringLiteral("MI_DPZ"), dew,
                                  {{"_@DISABLE_EDITING", "1"}, {"_@TITLE", " · SPECYFIKACJA ZAMÓWIENIA · "}});
    ASSERT_EQ(l.tvMain->rowCount(), 3);
    // The expected sum is taken from the database and written with two decimals and a comma, the
    // way the footer writes it.
    const QString netto =
        QString::number(
            wartosc(QStringLiteral("SELECT SUM(RD__WN_WALUTA) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1").arg(dew))
                .toDouble(),
            'f', 2)
            .replace(u'.', u',');
    EXPECT_EQ(l.tvMain->footerText(0), QStringLiteral("3 pozycje"));
    // The footer may separate thousands with a non-breaking space, which is turned into a plain
    // one before comparing.
    EXPECT_EQ(l.tvMain->footerText(1).replace(QChar(0xA0), u' '), netto);
    ASSERT_EQ(l.tvMain->groupSummaries().size(), 5u);
    EXPECT_EQ(l.tvMain->groupSummaries()[0].format, QStringLiteral("# ##0 pozycji"));
    EXPECT_EQ(l.tvMain->groupSummaries()[4].column, QStringLiteral("tvMainWARTOSC_BRUTTO_PLN"));
    // The product was created as a service, and type 2 is the entry "Usługa" in the choices below.
    EXPECT_EQ(l.tvMain->value(0, QStringLiteral("PRD_TYP")).toInt(), 2);
    // Centred pictures without text.
    EXPECT_EQ(wybory(l, "PRD_TYP"), QStringLiteral("0 Towar 38|1 Produkt 48|2 Usługa 49"));
    // The descriptions exist in the item, but the cell text is empty, so the column shows the
    // picture alone.
    EXPECT_EQ(komorka(l, "PRD_TYP", 1), QString());
    EXPECT_EQ(l.getTitle(), QStringLiteral(" · SPECYFIKACJA ZAMÓWIENIA · "));
    obraz(host.get(), "dpzsplst");

    for (QToolButton *b : {l.sbDodaj, l.sbEdytuj, l.sbKlonuj, l.sbUsun})
        EXPECT_FALSE(b->isVisibleTo(host.get())) << b->objectName().toStdString();
    for (QAction *a : {l.miDodajRekord, l.miEdytujRekord, l.miKlonujRekord, l.miUsunRekord})
        EXPECT_FALSE(a->isVisible());
    // Hidden buttons do not cover these two ways in, so they are called directly and the counter
    // must stay at 0.
    l.tvMainCellDblClick(0, 1);
    l.EditRecord();
    EXPECT_EQ(edycje, 0);
}

}   // namespace
