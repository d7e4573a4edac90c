// SPDX-License-Identifier: GPL-3.0-or-later
// The dependent stock lists on the test program's database: stock in auxiliary units and in the
// other warehouses, the substitutes' stock, the product's locations and the receipt and issue
// history, each with the master's command that hands it the warehouse.

#include "StnTestSupport.h"

#include "ufmMgzDkmLst.h"
#include "ufmPlkLst.h"
#include "ufmStnZalezne.h"
#include "uStnKomorki.h"
#include "uvynRefreshData.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

using namespace whs_test;

// The one command the lists under test accept. They answer 1 to it, while another name gives 0 and
// a message.
const QString kPolecenie = QStringLiteral("aktualizuj_warunki");

// Returns what ExecCmd answered, but refreshes the list first whatever that answer was, so rows
// read after the call reflect the conditions the command left behind, also when it was refused.
int wyslij(TxfmListaBazowa &lista, const QString &magazyn, const QString &polecenie = kPolecenie)
{
    TAppMapa m;
    // A null magazyn leaves FK_MGZ out of the map altogether, which is how the tests send the
    // command without a warehouse key.
    if (!magazyn.isNull())
        m[QStringLiteral("FK_MGZ")] = magazyn;
    const int wynik = lista.ExecCmd(polecenie, &m);
    lista.Refresh(0);
    return wynik;
}

// Opening parameters that tie a list to one product: the field to match and the product key as
// text. The field differs by list: ID for stock and history, FK_PRD for substitutes, FK_PLK_PRD
// for locations.
TAppMapa zalezna(const char *pole, int prd)
{
    return {{QStringLiteral("_@FK_FIELD"), QLatin1String(pole)}, {QStringLiteral("_@FK_VALUE"), QString::number(prd)}};
}

using StanyZalezne = StanyBaza;

// Both stock lists take the warehouse by the command: the unit list that warehouse, the other list
// every other one; a second command replaces the first, an empty or non-numeric key changes
// nothing, another command is an error.
TEST_F(StanyZalezne, JednostkiIInneMagazyny)
{
    const int b = magazyn(QStringLiteral("J8-B"), QStringLiteral("J8B"));
    const int c = magazyn(QStringLiteral("J8-C"), QStringLiteral("J8C"));
    const int prd = produkt({0});
    // One opak holds 2 szt, so the receipts of 10, 4 and 6 below come to 5, 2 and 3 opak. The 2
    // and 3 are what the steps expect for warehouses b and c.
    jednostka(prd, QStringLiteral("szt"), 1, true);
    jednostka(prd, QStringLiteral("opak"), 2);
    ruch("PZ", prd, QStringLiteral("10"));
    ruch("PZ", prd, QStringLiteral("4"), b);
    ruch("PZ", prd, QStringLiteral("6"), c);
    const QString kb = QString::number(b);
    const QString kc = QString::number(c);

    auto jm = otworz<TfmSjnLst>("MI_SJN", -1, "MI_SJN", zalezna("ID", prd));
    auto inne = otworz<TfmSmgLstZal>("MI_SMGZAL", -1, "MI_STN", zalezna("ID", prd));
    ASSERT_TRUE(jm && inne);
    // Until the first command every warehouse; the base unit never.
    EXPECT_EQ(wiersze(*jm, QStringLiteral("ILOSC")).split(u' ').size(), 3);
    EXPECT_EQ(wiersze(*jm, QStringLiteral("JM_SYMBOL")), QStringLiteral("opak opak opak"));

    struct Krok
    {
        QString magazyn;
        QString polecenie;
        int wynik;
        QString jm;     // ILOSC of the unit list
        QString inne;   // MGZ_KOD of the other-warehouses list
    };
    // The steps run in order on the same two open lists, so their order matters: the second
    // replaces the warehouse set by the first, and the last three expect the second's rows to be
    // still there. Reordering them changes the expected values.
    const Krok kroki[] = {
        {kb, kPolecenie, 1, QStringLiteral("2"), QStringLiteral("GŁÓWNY J8-C")},
        {kc, kPolecenie, 1, QStringLiteral("3"), QStringLiteral("GŁÓWNY J8-B")},
        {QString(), kPolecenie, 1, QStringLiteral("3"), QStringLiteral("GŁÓWNY J8-B")},
        {QStringLiteral("3 OR 1=1"), kPolecenie, 1, QStringLiteral("3"), QStringLiteral("GŁÓWNY J8-B")},
        {kb, QStringLiteral("odswiez"), 0, QStringLiteral("3"), QStringLiteral("GŁÓWNY J8-B")},
    };
    for (const Krok &k : kroki) {
        EXPECT_EQ(wyslij(*jm, k.magazyn, k.polecenie), k.wynik) << k.magazyn.toStdString();
        EXPECT_EQ(wyslij(*inne, k.magazyn, k.polecenie), k.wynik);
        // The quantity is shown with four decimals. The zeros are cut off so that 2.0000 compares
        // equal to 2.
        EXPECT_EQ(wiersze(*jm, QStringLiteral("ILOSC")).remove(QStringLiteral(".0000")), k.jm)
            << k.magazyn.toStdString();
        EXPECT_EQ(wiersze(*inne, QStringLiteral("MGZ_KOD")), k.inne) << k.magazyn.toStdString();
        // Exactly one warehouse condition has to remain after each step: a new command must not
        // leave the former one beside it, and a refused one must not remove it.
        EXPECT_EQ(jm->rdMain->Conditions.count(QStringLiteral("FK_MGZ")), 1u);
        EXPECT_EQ(inne->rdMain->Conditions.count(QStringLiteral("FK_MGZ")), 1u);
    }
    // Only the last step sends an unknown command, once to each list, hence two messages. The
    // missing and the non-numeric key raise none and still return 1.
    EXPECT_EQ(komunikaty.texts(),
              (QStringList{QStringLiteral("Wywołanie nieznanego polecenia!"),
                           QStringLiteral("Wywołanie nieznanego polecenia!")}));

    // A product with its base unit only has no row.
    const int sama = produkt({0});
    jednostka(sama, QStringLiteral("kg"), 1, true);
    ruch("PZ", sama, QStringLiteral("5"));
    auto bazowa = otworz<TfmSjnLst>("MI_SJN", -1, "MI_SJN", zalezna("ID", sama));
    ASSERT_TRUE(bazowa);
    EXPECT_EQ(bazowa->tvMain->rowCount(), 0);
    host->show();
    zrzut(host.get(), "sjnlst.png");
}

// Only a non-empty MGZ_PRODUKCJA counts, whatever its value.
TEST_F(StanyZalezne, ZamiennikiWMagazynachProdukcji)
{
    const int prd = produkt({0});
    const int zmn = produkt({0});
    const int b = magazyn(QStringLiteral("J8-Z"), QStringLiteral("J8Z"));
    wykonaj(QStringLiteral("INSERT INTO ZAMIENNIKI (ID, FK_PRD, FK_PRD_ZAMIENNIK, PRIORYTET) VALUES "
                           "(NEXT VALUE FOR G_ZMN_ID, %1, %2, 1)")
                .arg(prd)
                .arg(zmn));
    // The substitute has stock in this one warehouse only, yet the expected row counts are counts
    // of warehouses: those without stock of it get a row too.
    ruch("PZ", zmn, QStringLiteral("8"), b);
    const int wszystkie = wartosc(QStringLiteral("SELECT COUNT(*) FROM MAGAZYNY")).toInt();
    const int produkcja = wartosc(QStringLiteral("SELECT COUNT(*) FROM MAGAZYNY WHERE PRODUKCJA = 1")).toInt();
    // If every warehouse were a production one, the filtered and unfiltered lists would have the
    // same length and the cases below could not tell them apart.
    ASSERT_LT(produkcja, wszystkie);
    // A null parametr leaves the key out of the opening parameters, while an empty one passes it
    // with no value. Both must behave alike.
    const struct
    {
        const char *parametr;
        int wierszy;
    } przypadki[] = {{nullptr, wszystkie}, {"", wszystkie}, {"0", produkcja}, {"1", produkcja}};
    for (const auto &p : przypadki) {
        TAppMapa parametry = zalezna("FK_PRD", prd);
        if (p.parametr)
            parametry[QStringLiteral("MGZ_PRODUKCJA")] = QLatin1String(p.parametr);
        auto lista = otworz<TfmZmnStnLst>("MI_ZMNSTN", -1, "MI_ZMNSTN", parametry);
        ASSERT_TRUE(lista);
        EXPECT_EQ(lista->tvMain->rowCount(), p.wierszy) << (p.parametr ? p.parametr : "(none)");
    }
}

// The master's warehouse narrows the locations only after its first command; without it the
// list's own picker does, and adding asks for the picked warehouse's locations.
TEST_F(StanyZalezne, LokalizacjeProduktu)
{
    const int prd = produkt({0});
    const int b = magazyn(QStringLiteral("J8-L"), QStringLiteral("J8L"));
    // Adds a location to a warehouse and links the product to it. Both rows need the same key, so
    // it is computed once in lkl.
    const auto lokalizacja = [&](int mgz, const QString &kod) {
        const int lkl = klucz("G_LKL_ID") + 1000;
        wykonaj(QStringLiteral("INSERT INTO LOKALIZACJE (ID, FK_LKL_MGZ, KOD, KOLEJNOSC) VALUES (%1, %2, '%3', 1)")
                    .arg(lkl)
                    .arg(mgz)
                    .arg(kod));
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY_LOKALIZACJE (ID, FK_PLK_PRD, FK_PLK_LKL) VALUES "
                               "(NEXT VALUE FOR G_PLK_ID, %1, %2)")
                    .arg(prd)
                    .arg(lkl));
    };
    lokalizacja(1, QStringLiteral("A-01"));
    lokalizacja(b, QStringLiteral("B-01"));
    lokalizacja(b, QStringLiteral("B-02"));

    // With one location in warehouse 1 and two in b, the codes shown tell which filter is in
    // force. Passing FK_MGZ at opening already hides the list's own filter panel, although all
    // three codes are still shown.
    TAppMapa zMagazynem = zalezna("FK_PLK_PRD", prd);
    zMagazynem[QStringLiteral("FK_MGZ")] = QStringLiteral("1");
    auto lista = otworz<TfmPlkLst>("MI_PLK", IDX("MI_PLK"), "MI_PLK", zMagazynem);
    ASSERT_TRUE(lista);
    EXPECT_TRUE(lista->paFilters->isHidden());
    EXPECT_EQ(wiersze(*lista, QStringLiteral("LKL_KOD")), QStringLiteral("A-01 B-01 B-02"));
    EXPECT_EQ(wyslij(*lista, QString::number(b)), 1);
    EXPECT_EQ(wiersze(*lista, QStringLiteral("LKL_KOD")), QStringLiteral("B-01 B-02"));
    EXPECT_EQ(wyslij(*lista, QStringLiteral("1")), 1);
    EXPECT_EQ(wiersze(*lista, QStringLiteral("LKL_KOD")), QStringLiteral("A-01"));
    EXPECT_EQ(lista->rdMain->Conditions.count(QStringLiteral("FK_LKL_MGZ")), 1u);
    // The list's parameters must name the same warehouse as its condition after the switch to b
    // and back.
    EXPECT_EQ(AppLog::vynValue(lista->Params, QStringLiteral("FK_MGZ")), QStringLiteral("1"));
    EXPECT_EQ(wyslij(*lista, QString()), 1);
    EXPECT_EQ(wiersze(*lista, QStringLiteral("LKL_KOD")), QStringLiteral("A-01"));
    EXPECT_EQ(wyslij(*lista, QStringLiteral("1"), QStringLiteral("x")), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Wywołanie nieznanego polecenia!")});

    // Adding hands the logic the warehouse the list shows.
    struct Zapis : TLog
    {
        Zapis() : TLog(IDX("MI_PLK")) {}
        // Copies both maps, so they can be checked after the call, and returns 0 without adding a
        // record.
        int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *) override
        {
            parametry = *params;
            // The parameter hides the member of the same name, so this-> is needed to reach the
            // recorded copy.
            this->wartosci = *wartosci;
            return 0;
        }
        TAppMapa parametry, wartosci;
    } zapis;
    // Kept so that it can be put back below. The local zapis is destroyed before lista, which
    // would otherwise be left pointing at a dead object.
    TLog *logika = lista->LogicObject;
    lista->LogicObject = &zapis;
    TAppMapa w, p;
    lista->DodajRekord(&w, &p);
    EXPECT_EQ(zapis.parametry[QStringLiteral("FK_LKL_MGZ")], QStringLiteral("1"));
    // The field and value the list was opened with become a value of the new record, so the
    // location is added to this product.
    EXPECT_EQ(zapis.wartosci[QStringLiteral("FK_PLK_PRD")], QString::number(prd));
    lista->LogicObject = logika;

    // Without the master's warehouse: its own picker, every warehouse until one is picked.
    auto wlasna = otworz<TfmPlkLst>("MI_PLK", IDX("MI_PLK"), "MI_PLK", zalezna("FK_PLK_PRD", prd));
    ASSERT_TRUE(wlasna && wlasna->Magazyny);
    EXPECT_FALSE(wlasna->paFilters->isHidden());
    EXPECT_EQ(wiersze(*wlasna, QStringLiteral("LKL_KOD")), QStringLiteral("A-01 B-01 B-02"));
    // The id is set first and the change handler called after it; the rows are read only then.
    wlasna->Magazyny->ChangeId(b);
    wlasna->cbFk_MgzPropertiesChange();
    EXPECT_EQ(wiersze(*wlasna, QStringLiteral("LKL_KOD")), QStringLiteral("B-01 B-02"));
    wlasna->LogicObject = &zapis;
    TAppMapa w2, p2;
    wlasna->DodajRekord(&w2, &p2);
    // The same parameter as before, now taken from the list's own picker instead of the master's
    // command.
    EXPECT_EQ(zapis.parametry[QStringLiteral("FK_LKL_MGZ")], QString::number(b));
    wlasna->LogicObject = logika;
    host->show();
    zrzut(host.get(), "plklst.png");
}

// The history: the date limit only from the stock-value list, the warehouse, the directions the
// user may see; issue lines show "-" for the purchase unit, price and currency.
TEST_F(StanyZalezne, HistoriaDostawIWydan)
{
    const int prd = produkt({0});
    const int b = magazyn(QStringLiteral("J8-H"), QStringLiteral("J8H"));
    const QString dzis = QDate::currentDate().toString(Qt::ISODate);
    const QString pozniej = QDate::currentDate().addDays(10).toString(Qt::ISODate);
    const int pz = ruch("PZ", prd, QStringLiteral("5"));
    const int wz = ruch("WZ", prd, QStringLiteral("2"));
    // Dated ten days ahead, so a limit of today drops this receipt and keeps pz and wz.
    const int pozniejszy = ruch("PZ", prd, QStringLiteral("3"), 1, pozniej);
    const int inny = ruch("PZ", prd, QStringLiteral("7"), b);
    // The database gives the documents their codes, so the expected text is looked up by key. It
    // is sorted because the cases check which documents are listed, not their order.
    const auto kody = [](std::initializer_list<int> dokumenty) {
        QStringList k;
        for (int d : dokumenty)
            k << wartosc(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(d))
                     .toString()
                     .trimmed();
        k.sort();
        return k.join(u' ');
    };
    // Puts the list's codes in the same order as kody. Skipping empty parts makes a list without
    // rows compare equal to the empty expectation.
    const auto posortowane = [](QString s) {
        QStringList l = s.split(u' ', Qt::SkipEmptyParts);
        l.sort();
        return l.join(u' ');
    };
    // UPR_MGZ_DST lets receipts through and UPR_MGZ_WDN issues; with neither the history is empty.
    // Warehouse 0 means all of them, which is why inny from b appears only there.
    const struct
    {
        const char *prawa;
        const char *mgzwrt;
        QString magazyn;
        QString oczekiwane;
    } przypadki[] = {
        {"UPR_MGZ_DST UPR_MGZ_WDN", nullptr, QStringLiteral("1"), kody({pz, wz, pozniejszy})},
        {"UPR_MGZ_DST UPR_MGZ_WDN", "1", QStringLiteral("1"), kody({pz, wz})},
        {"UPR_MGZ_DST UPR_MGZ_WDN", nullptr, QStringLiteral("0"), kody({pz, wz, pozniejszy, inny})},
        {"UPR_MGZ_DST UPR_MGZ_WDN", nullptr, QStringLiteral("x"), QString()},   // unreadable: no row
        {"UPR_MGZ_DST", nullptr, QStringLiteral("1"), kody({pz, pozniejszy})},
        {"UPR_MGZ_WDN", nullptr, QStringLiteral("1"), kody({wz})},
        {"UPR_MGZ", nullptr, QStringLiteral("1"), QString()},
    };
    for (const auto &p : przypadki) {
        prawa(QLatin1String(p.prawa));
        TAppMapa parametry = zalezna("ID", prd);
        parametry[QStringLiteral("FK_MGZ")] = p.magazyn;
        // The flag and the date are passed together: with today's date the second case loses
        // pozniejszy, which the first one lists.
        if (p.mgzwrt) {
            parametry[QStringLiteral("MGZWRT")] = QLatin1String(p.mgzwrt);
            parametry[QStringLiteral("DATA_EWIDENCJI")] = dzis;
        }
        auto lista = otworz<TfmMgzDkmLst>("MI_MGZDKM", -1, "MI_MGZWRT", parametry);
        ASSERT_TRUE(lista);
        EXPECT_EQ(posortowane(wiersze(*lista, QStringLiteral("DEW_KOD"))), p.oczekiwane)
            << p.prawa << " " << p.magazyn.toStdString();
    }

    // The last case left the user without either direction. Unless both are granted again, the
    // list opened here has no rows and the search below finds nothing.
    prawa(QStringLiteral("UPR_MGZ_DST UPR_MGZ_WDN"));
    auto lista = otworz<TfmMgzDkmLst>("MI_MGZDKM", -1, "MI_MGZWRT", zalezna("ID", prd));
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->tvMain->footerSummaries().size(), 3u);
    EXPECT_TRUE(lista->tvMain->isFooterVisible());
    int wydanie = -1, przyjecie = -1;
    // Finds one row of each direction, a negative value being an issue. The conditional picks the
    // variable that is assigned, the last match wins, and a direction not found stays at -1, which
    // the assertions stop on.
    for (int r = 0; r < lista->tvMain->rowCount(); ++r) {
        const int k = lista->tvMain->value(r, QStringLiteral("tvMainDKM_KIERUNEK")).toInt();
        (k < 0 ? wydanie : przyjecie) = r;
    }
    ASSERT_GE(wydanie, 0);
    ASSERT_GE(przyjecie, 0);
    for (const char *pole : {"DPZ_JM", "CENA_WALUTA_RABAT", "WLT_KOD"}) {
        EXPECT_EQ(whs::wygladKomorki(*lista->tvMain, wydanie, QLatin1String(pole)).tekst, QStringLiteral("-")) << pole;
        // For a receipt the cell has no replacement text at all, so its own value is shown.
        EXPECT_FALSE(whs::wygladKomorki(*lista->tvMain, przyjecie, QLatin1String(pole)).tekst) << pole;
    }
    // This list was opened without a warehouse, so the command adds the condition here, and only
    // the receipt in b remains.
    EXPECT_EQ(wyslij(*lista, QString::number(b)), 1);
    EXPECT_EQ(posortowane(wiersze(*lista, QStringLiteral("DEW_KOD"))), kody({inny}));
    EXPECT_EQ(lista->rdMain->Conditions.count(QStringLiteral("FK_MGZ")), 1u);
    EXPECT_EQ(wyslij(*lista, QString::number(b), QStringLiteral("inne")), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Wywołanie nieznanego polecenia!")});
    lista->resize(1100, 400);
    // Back to warehouse 1 before the picture is taken, so that it shows both receipts and issues
    // instead of the single row of b.
    EXPECT_EQ(wyslij(*lista, QStringLiteral("1")), 1);
    host->show();
    zrzut(host.get(), "mgzdkmlst.png");
}

}   // namespace
