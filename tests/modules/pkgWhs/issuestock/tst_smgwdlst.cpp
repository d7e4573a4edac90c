// SPDX-License-Identifier: GPL-3.0-or-later
// The stock-for-issue list on the test program's database, stock made by approving receipts: the
// fixed conditions by the caller's parameters, the recipient box, the default price list, the
// sale-flag group, the remembered stock button and row, the grid's search text, the colours, the
// price columns by right, and the record operations with the spare-parts mark over a recording
// product logic.

#include "SortowanieListy.h"
#include "StnTestSupport.h"

#include "FilterCriteria.h"
#include "uStnKomorki.h"
#include "ufmSmgWdLst.h"
#include "uvynRefreshData.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

using namespace whs_test;

// Codes of the products made for this suite start with this prefix, so that other products in the
// database can be left out of the comparisons.
const QString kPrefiksWd = QStringLiteral("J9W-");

// Gives the suite's own listed codes without the prefix, so "J9W-C J9W-A" becomes "A C". The codes
// arrive joined by spaces, so a test product's code must not contain one; a list with none of them
// gives an empty string.
QString kodyWd(const TxfmListaBazowa &lista)
{
    QStringList w;
    for (const QString &k : wiersze(lista, QStringLiteral("KOD")).split(u' ', Qt::SkipEmptyParts))
        if (k.startsWith(kPrefiksWd))
            w << k.mid(kPrefiksWd.size());
    // Sorting makes the expected strings independent of the order of rows in the list.
    w.sort();
    return w.join(u' ');
}

// The product logic recording what the list hands over.
struct ProduktyZapisujace : TLog
{
    ProduktyZapisujace() : TLog(IDX("MI_PRD")) {}
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *) override { return zapisz("Dodaj", 0, params, wartosci); }
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *) override
    {
        return zapisz("Edytuj", id, params, wartosci);
    }
    int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *) override
    {
        return zapisz("Klonuj", id, params, wartosci);
    }
    // Writes each call as one line: operation, key, then the CZESC value of either map. A key of 5
    // edited with the mark in both maps gives "Edytuj 5 p1 w1". A null map is not read and leaves
    // an empty value.
    int zapisz(const char *co, int id, const TAppMapa *params, const TAppMapa *wartosci)
    {
        wywolania << QStringLiteral("%1 %2 p%3 w%4")
                         .arg(QLatin1String(co))
                         .arg(id)
                         .arg(params ? AppLog::vynValue(params, QStringLiteral("CZESC")) : QString())
                         .arg(wartosci ? AppLog::vynValue(wartosci, QStringLiteral("CZESC")) : QString());
        // The calls end here with 0: no edit form opens and no product changes.
        return 0;
    }
    QStringList wywolania;
};

// Products are inserted once for the whole suite and shared by its tests, while rights, settings
// and remembered values are set again before each test. A test that changes a product row
// therefore changes what later tests see.
class SmgWdLst : public StanyBaza
{
protected:
    static void SetUpTestSuite()
    {
        StanyBaza::SetUpTestSuite();
        // Every product, one of each kind the conditions tell apart, two in stock.
        const int czesci = klucz("G_GPU_ID") + 500;
        wykonaj(QStringLiteral("INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD, TYP) VALUES (%1, 'J9W-CZ', 4)")
                    .arg(czesci));
        wykonaj(QStringLiteral("INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD, TYP) VALUES (%1, 'J9W-PR', 1)")
                    .arg(czesci + 1));
        odbiorca = klucz("G_KNT_ID") + 500;
        wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD) VALUES (%1, 'J9W-ODB')").arg(odbiorca));
        // The base product comes before the table because variant E needs its key.
        const int baza = towar(QStringLiteral("J9W-D"), QStringLiteral("FK_CGR"), QStringLiteral("1"));
        // Each row gives a code suffix, then the extra columns and their values as two parallel
        // comma-separated lists. The quantity is text, and an empty one means that no receipt is
        // made, as for B.
        const struct
        {
            const char *kod, *kolumny, *wartosci;
            const char *ilosc;   // received, "" none
        } produkty[] = {
            {"A", "", "", "3"},
            {"B", "", "", ""},
            {"C", "OPAKOWANIE", "1", "2"},
            {"E", "POZIOM_CECHY, FK_PRD_BAZOWY", "1, %BAZA%", "2"},
            {"F", "FK_GPU", "%CZESCI%", "2"},
            {"G", "TYLKO_DLA_ODBIORCOW", "1", "2"},
            {"H", "DO_SPRZEDAZY", "1", "2"},
            {"I", "FK_GPU", "%PRODUKTY%", "2"},
            {"K", "STAN_MIN", "5", "2"},
            {"S", "PRODUKT_DEFINIOWALNY_SZABLON", "1", "2"},
        };
        ruch("PZ", baza, QStringLiteral("1"));
        for (const auto &p : produkty) {
            QString wartosci = QLatin1String(p.wartosci);
            // Keys are known only at run time, so the table holds placeholders: with a base key of
            // 70 the values of E, "1, %BAZA%", become "1, 70".
            wartosci.replace(QStringLiteral("%BAZA%"), QString::number(baza))
                .replace(QStringLiteral("%CZESCI%"), QString::number(czesci))
                .replace(QStringLiteral("%PRODUKTY%"), QString::number(czesci + 1));
            const int id = towar(kPrefiksWd + QLatin1String(p.kod), QLatin1String(p.kolumny), wartosci);
            ids[QLatin1String(p.kod)] = id;
            if (*p.ilosc)
                ruch("PZ", id, QLatin1String(p.ilosc));
        }
        // G also gets the recipient's own code, which the recipient test looks for in
        // KOD_U_ODBIORCY.
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY_ODBIORCY (ID, FK_POD_PRD, FK_POD_KNT, KOD, NAZWA) VALUES (NEXT "
                               "VALUE FOR G_POD_ID, %1, %2, 'U-ODB', 'U odbiorcy')")
                    .arg(ids[QStringLiteral("G")])
                    .arg(odbiorca));
        // D was created outside the loop, so its key is added here for lookups by the same short
        // code.
        ids[QStringLiteral("D")] = baza;
        // The system constants as the main window copies them after login.
        AppData->Systemowe()[QStringLiteral("KNT_NIEOKRESLONY")] =
            wartosc(QStringLiteral("SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE WHERE ID = 1")).toString();
    }
    void SetUp() override
    {
        StanyBaza::SetUp();
        prawa(QStringLiteral("UPR_MGZ UPR_SPR_CSP_IMD"));
        // The remembered stock button and row are dropped, so that a list closed in an earlier
        // test cannot decide how the first list of this one opens.
        AppData->Wartosci().erase(QStringLiteral("FMSMGWD_FLT_STANY_ZEROWE"));
        AppData->Wartosci().erase(QStringLiteral("FMSMGWD_LOCATE"));
        // With "0" the sale-flag buttons are available; the recipient test switches to "1" itself,
        // and TearDown removes the key either way.
        AppData->Ustawienia()[QStringLiteral("PRD_CALY_ASORTYMENT_NA_SPRZEDAZ")] = QStringLiteral("0");
    }
    // The other lists of the program open without the setting.
    void TearDown() override
    {
        AppData->Ustawienia().erase(QStringLiteral("PRD_CALY_ASORTYMENT_NA_SPRZEDAZ"));
        StanyBaza::TearDown();
    }

    // Opens the list on warehouse 1 for a test that names none. The result can be null, in which
    // case the resize is skipped and the caller has to check.
    std::unique_ptr<TfmSmgWdLst> lista(TAppMapa parametry = {})
    {
        parametry.insert({QStringLiteral("FK_MGZ"), QStringLiteral("1")});
        auto l = otworz<TfmSmgWdLst>("MI_SMGWD", IDX("MI_PRD"), "MI_SMGWD", std::move(parametry));
        if (l)
            l->resize(1200, 500);
        return l;
    }

    // Product keys by code without the prefix, such as "B", filled in SetUpTestSuite.
    static inline std::map<QString, int> ids;
    static inline int odbiorca = 0;
};

TEST_F(SmgWdLst, WarunkiWedlugParametrow)
{
    struct Przypadek
    {
        const char *nazwa;
        TAppMapa parametry;
        const char *kody;
    };
    // In the first case B is missing because nothing was received, E as a variant, G as meant for
    // recipients only and S as a template. Asking for variants swaps the base D for E, zero stock
    // adds B, and leaving out products drops I, the one in the type 1 group.
    const Przypadek przypadki[] = {
        {"bez parametrów", {}, "A C D F H I K"},
        {"cechy", {{"POKAZ_CECHY", "1"}}, "A C E F H I K"},
        {"opakowania także przy 0", {{"OPAKOWANIE", "0"}}, "C"},
        {"części", {{"MAGAZYN_CZESCI_UR", "1"}}, "F"},
        {"bez produktów", {{"BEZ_PRODUKTOW", "1"}}, "A C D F H K"},
        {"stany zerowe", {{"STANY_ZEROWE", "1"}}, "A B C D F H I K"},
        {"handlowy", {{"FMSMGWDLST::ASORTYMENT_HANDLOWY", "1"}}, "H"},
    };
    for (const Przypadek &p : przypadki) {
        auto l = lista(p.parametry);
        ASSERT_TRUE(l) << p.nazwa;
        EXPECT_EQ(kodyWd(*l), QLatin1String(p.kody)) << p.nazwa;
        // isHidden tells whether the box itself was hidden; isVisible would also be false whenever
        // its window is not shown.
        EXPECT_TRUE(l->ckTylkoDlaOdbiorcy->isHidden()) << p.nazwa;
    }

    // The default price list written back; a given one kept.
    auto domyslny = lista({{"FK_CNN", "0"}});
    EXPECT_EQ(AppLog::vynValue(domyslny->Params, QStringLiteral("FK_CNN")), QStringLiteral("1"));
    auto euro = lista({{"FK_CNN", "2"}});
    EXPECT_EQ(AppLog::vynValue(euro->Params, QStringLiteral("FK_CNN")), QStringLiteral("2"));
    // The price list changes prices only: the rows are those of the case without parameters.
    EXPECT_EQ(kodyWd(*euro), QStringLiteral("A C D F H I K"));
    EXPECT_EQ(euro->getTitle(), QStringLiteral(" · STANY MAGAZYNOWE · "));
}

TEST_F(SmgWdLst, OdbiorcaIGrupaHandlowa)
{
    auto l = lista({{"ID_KNT_ODBIORCA", QString::number(odbiorca)}});
    ASSERT_TRUE(l);
    EXPECT_FALSE(l->ckTylkoDlaOdbiorcy->isHidden());
    // The box starts checked, so only G is listed. Clearing it brings back the ordinary list, from
    // which G is missing again.
    EXPECT_TRUE(l->ckTylkoDlaOdbiorcy->isChecked());
    EXPECT_EQ(l->ckTylkoDlaOdbiorcy->text(), QStringLiteral("Tylko asortyment przeznaczony dla odbiorcy ( J9W-ODB ) "));
    EXPECT_EQ(kodyWd(*l), QStringLiteral("G"));
    EXPECT_EQ(wiersze(*l, QStringLiteral("KOD_U_ODBIORCY")), QStringLiteral("U-ODB"));
    l->ckTylkoDlaOdbiorcy->setChecked(false);
    EXPECT_EQ(kodyWd(*l), QStringLiteral("A C D F H I K"));

    // The sale-flag group: its buttons act; hidden when all is for sale, and the caller's wish ignored.
    l->btAsortymentHandlowy->click();
    EXPECT_EQ(kodyWd(*l), QStringLiteral("H"));
    // The setting is changed with the first list still open, so a second one is opened to see its
    // effect.
    AppData->Ustawienia()[QStringLiteral("PRD_CALY_ASORTYMENT_NA_SPRZEDAZ")] = QStringLiteral("1");
    auto wszystko = lista({{"FMSMGWDLST::ASORTYMENT_HANDLOWY", "1"}});
    EXPECT_TRUE(wszystko->btAsortymentHandlowy->isHidden());
    EXPECT_TRUE(wszystko->btAsortymentNiehandlowy->isHidden());
    EXPECT_EQ(kodyWd(*wszystko), QStringLiteral("A C D F H I K"));
    host->show();
    zrzut(host.get(), "smgwdlst.png");
}

TEST_F(SmgWdLst, PamiecPrzyciskuIWiersza)
{
    {
        auto l = lista();
        ASSERT_TRUE(l);
        EXPECT_TRUE(l->btAsortymentNaStanie->isChecked());
        EXPECT_EQ(AppLog::vynValue(l->Params, QStringLiteral("_@DEFAULT_FILTERS")), QStringLiteral("1"));
        l->btStanyZerowe->click();
        // The row can be looked up only after the click above: B has no stock and is not listed
        // before it.
        const int r = wierszProduktu(*l, ids[QStringLiteral("B")]);
        ASSERT_GE(r, 0);
        l->tvMain->setFocusedRow(r);
        // The list is closed explicitly so that it stores its row and button; the values are read
        // back after the block.
        l->BeforeDestroy();
        EXPECT_EQ(l->Params->count(QStringLiteral("_@DEFAULT_FILTERS")), 0u);
    }
    EXPECT_EQ(AppData->Val(8, QStringLiteral("FMSMGWD_LOCATE")), QString::number(ids[QStringLiteral("B")]));
    EXPECT_EQ(AppData->Val(8, QStringLiteral("FMSMGWD_FLT_STANY_ZEROWE")), QStringLiteral("1"));
    {
        // The next list opens on all stock and on that row, though the caller asks for neither.
        auto l = lista();
        EXPECT_TRUE(l->btStanyZerowe->isChecked());
        EXPECT_EQ(AppLog::vynValue(l->Params, QStringLiteral("_@LOCATE")), QString::number(ids[QStringLiteral("B")]));
        EXPECT_EQ(l->BiezaceId(), ids[QStringLiteral("B")]);
        // The opposite choice must be stored too, as "0", and not just leave the earlier "1" in
        // place.
        l->btAsortymentNaStanie->click();
        l->BeforeDestroy();
    }
    EXPECT_EQ(AppData->Val(8, QStringLiteral("FMSMGWD_FLT_STANY_ZEROWE")), QStringLiteral("0"));
    EXPECT_FALSE(lista()->btStanyZerowe->isChecked());
    // The caller's parameter wins over the remembered "0".
    EXPECT_TRUE(lista({{"STANY_ZEROWE", "1"}})->btStanyZerowe->isChecked());
}

TEST_F(SmgWdLst, SzukanyTekstKoloryIPrawa)
{
    // A matches by name and C by bar code, the latter in capitals, so the search for "abc" has to
    // cover both fields and ignore letter case.
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET NAZWA = 'xabcx' WHERE ID = %1").arg(ids[QStringLiteral("A")]));
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET KOD_KRESKOWY = '12ABC3' WHERE ID = %1").arg(ids[QStringLiteral("C")]));
    auto l = lista({{"LIKE_FILTER", "abc"}, {"STANY_ZEROWE", "1"}});
    ASSERT_TRUE(l);
    EXPECT_EQ(kodyWd(*l), QStringLiteral("A C"));
    const vyn::widgets::FilterItemList filtr = l->tvMain->filter();
    // The search is one filter item holding a group of three conditions joined by Or, so a match
    // in one field is enough.
    ASSERT_EQ(filtr.items.size(), 1u);
    EXPECT_EQ(filtr.items.front().list.boolOperator, vyn::widgets::FilterBoolOperator::Or);
    EXPECT_EQ(filtr.items.front().list.items.size(), 3u);
    // Clearing the grid's filter lifts only the search. The list's fixed conditions remain, so E,
    // G and S stay out, and B shows because zero stock was asked for.
    l->tvMain->setFilter({});
    EXPECT_EQ(kodyWd(*l), QStringLiteral("A B C D F H I K"));

    // Red at nothing with no minimum, fuchsia below the minimum, the available quantity too.
    const struct
    {
        const char *kod;
        QColor kolor;
    } kolory[] = {{"B", Qt::red}, {"K", Qt::magenta}, {"A", QColor()}};
    // B has 0 and no minimum, K has 2 against a minimum of 5, and A has 3 with no minimum. The
    // invalid QColor expected for A means that no colour is set.
    for (const auto &k : kolory) {
        const int r = wierszProduktu(*l, ids[QLatin1String(k.kod)]);
        ASSERT_GE(r, 0) << k.kod;
        for (const char *pole : {"ILOSC", "ILOSC_CALKOWITA"})
            EXPECT_EQ(whs::wygladKomorki(*l->tvMain, r, QLatin1String(pole)).kolor, k.kolor) << k.kod << pole;
    }
    // With stock control off, an empty stock is no longer marked. The row is looked up anew after
    // the refresh, as its number may have changed.
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET KONTROLUJ_STAN = 0 WHERE ID = %1").arg(ids[QStringLiteral("B")]));
    l->Refresh(0);
    EXPECT_FALSE(whs::wygladKomorki(*l->tvMain, wierszProduktu(*l, ids[QStringLiteral("B")]), QStringLiteral("ILOSC"))
                     .kolor.isValid());
    // The product is shared by the suite, so its stock control is switched back on.
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET KONTROLUJ_STAN = 1 WHERE ID = %1").arg(ids[QStringLiteral("B")]));

    // Without the sale-price right the five price and margin columns are gone; purchase stays.
    const QStringList ceny = {"CEN_CENA_WALUTA", "CEN_CENA_WALUTA_BRUTTO", "CEN_CENA_AKTUALIZOWANA", "MARZA_BIEZACA",
                              "MARZA_STATUS"};
    for (const char *uprawnienia : {"UPR_MGZ UPR_SPR_CSP_IMD", "UPR_MGZ"}) {
        // The rights are set before the list opens, and each set gets a list of its own.
        prawa(QLatin1String(uprawnienia));
        auto p = lista();
        const bool widoczne = QLatin1String(uprawnienia).contains(QLatin1String("CSP"));
        for (const QString &pole : ceny) {
            const int k = p->ZnajdzKolumne(pole);
            // These two columns start hidden even with the right, so only the other three are
            // expected to show.
            const bool pokazana = pole != u"CEN_CENA_AKTUALIZOWANA" && pole != u"MARZA_BIEZACA";
            if (widoczne) {
                EXPECT_EQ(p->tvMain->isColumnVisible(k), pokazana) << pole.toStdString();
            } else {
                EXPECT_FALSE(p->tvMain->isColumnVisible(k)) << pole.toStdString();
                EXPECT_FALSE(p->tvMain->column(k).customizable) << pole.toStdString();
            }
        }
        EXPECT_FALSE(p->ZnajdzKolumne(QStringLiteral("BAZOWA_CENA_ZAKUPU")) < 0);
    }
}

TEST_F(SmgWdLst, OperacjeZOznaczeniemCzesci)
{
    // The registered logic is kept to be put back at the end: the registry is given the address of
    // a local object, which must not stay there once the test returns.
    TLog *wlasciwa = AppIF->Logs.Val(IDX("MI_PRD"));
    ProduktyZapisujace produkty;
    AppIF->Logs.InsOvr(IDX("MI_PRD"), &produkty);
    for (const char *czesc : {"0", "1"}) {
        auto l = lista({{"MAGAZYN_CZESCI_UR", czesc}, {"STANY_ZEROWE", "1"}});
        ASSERT_TRUE(l);
        ASSERT_GT(l->tvMain->rowCount(), 0);
        // Edit and clone act on the focused row, so one is chosen and its key noted before the
        // calls.
        l->tvMain->setFocusedRow(0);
        const int id = l->BiezaceId();
        TAppMapa w, p;
        l->DodajRekord(&w, &p);
        l->EdytujRekord(&w, &p);
        // Clone gets fresh maps, so that a mark left in the first pair by add or edit cannot pass
        // for its own.
        TAppMapa w2, p2;
        l->KlonujRekord(&w2, &p2);
        // With "1" the mark is expected in the values of all three calls, and in the parameters of
        // edit alone; with "0" it is empty throughout.
        const QString c = QLatin1String(czesc) == u"1" ? QStringLiteral("1") : QString();
        EXPECT_EQ(
            produkty.wywolania,
            (QStringList{QStringLiteral("Dodaj 0 p w%1").arg(c), QStringLiteral("Edytuj %1 p%2 w%2").arg(id).arg(c),
                         QStringLiteral("Klonuj %1 p w%2").arg(id).arg(c)}))
            << czesc;
        produkty.wywolania.clear();
    }
    AppIF->Logs.InsOvr(IDX("MI_PRD"), wlasciwa);
}

}   // namespace

// Sorted by name with rows left to read, the server orders by the product's stored upper-case name
// and the key (its indexes give the first block) in the order the grid gives over every row: Polish
// letters, letter case ignored, NULLs first ascending, ties by the key in the sort's direction; the
// recipient's own rows in that order too.
TEST_F(SmgWdLst, SortowaniePoNazwieNaSerwerzeJakWKliencie)
{
    // The index becomes the code, so "Ala" is J9N-06 and "ala" J9N-07. The set holds two pairs
    // differing only in letter case, two NULLs and names starting with Polish letters.
    const char *const nazwy[] = {"Żaba", "Łódź", "łódź", nullptr, "Ćma", "cma", "Ala", "ala", "Ąka", nullptr, "zupa"};
    constexpr int n = int(std::size(nazwy));
    QList<int> klucze;
    for (int i = 0; i < n; ++i)
        klucze << klucz("G_PRD_ID");
    // Inserted against key order, so that the table's own order breaks no tie; every third one also
    // the recipient's own.
    for (int i = 0; i < n; ++i) {
        // Index 0 gets the highest key, klucze[10], and index 10 the lowest, klucze[0].
        const int id = klucze[n - 1 - i];
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, KONTROLUJ_STAN) VALUES (%1, 'J9N-%2', %3, 1)")
                    .arg(id)
                    .arg(i, 2, 10, QLatin1Char('0'))
                    .arg(nazwy[i] ? u'\'' + QString::fromUtf8(nazwy[i]) + u'\'' : QStringLiteral("NULL")));
        if (i % 3 == 0)
            wykonaj(QStringLiteral("INSERT INTO PRODUKTY_ODBIORCY (ID, FK_POD_PRD, FK_POD_KNT) VALUES (NEXT VALUE FOR "
                                   "G_POD_ID, %1, %2)")
                        .arg(id)
                        .arg(odbiorca));
    }
    // The destructor removes the products even when a failed ASSERT leaves the test early.
    struct Sprzatanie
    {
        ~Sprzatanie() { wykonajWBazie(QStringLiteral("DELETE FROM PRODUKTY WHERE KOD STARTING WITH 'J9N-'"), nullptr); }
    } sprzatanie;

    const auto kolejnosc = [](const TfmSmgWdLst &l) { return KodyIKlucze(l); };
    const TAppMapa wszystkie{{QStringLiteral("STANY_ZEROWE"), QStringLiteral("1")}};
    TAppMapa odbiorcy = wszystkie;
    odbiorcy[QStringLiteral("ID_KNT_ODBIORCA")] = QString::number(odbiorca);
    // The parameters are held by reference, so both maps have to outlive this table.
    const struct
    {
        const char *przypadek;
        const TAppMapa &parametry;
        Qt::SortOrder kierunek;
        const char *porzadek;
        // All 11 names are expected in the full lists; the recipient has indexes 0, 3, 6 and 9,
        // and (11 + 2) / 3 gives 4 in whole numbers.
        int naszych;   // the test's products listed
    } przypadki[] = {
        {"ascending", wszystkie, Qt::AscendingOrder, "RD_NAZWA_SORT, ID", n},
        {"descending", wszystkie, Qt::DescendingOrder, "RD_NAZWA_SORT DESC, ID DESC", n},
        {"the recipient's, descending", odbiorcy, Qt::DescendingOrder, "RD_NAZWA_SORT DESC, ID DESC", (n + 2) / 3},
    };
    QList<QStringList> porzadki;
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.przypadek);
        // Both lists open with the same parameters, so a difference in their order can come only
        // from the way they are sorted.
        auto klient = lista(p.parametry);
        auto serwer = lista(p.parametry);
        ASSERT_TRUE(klient && serwer);
        const QStringList wszystkie = SortujKlientaISerwer<TfmSmgWdLst>(
            *klient, *serwer, QStringLiteral("NAZWA"), p.kierunek, QLatin1String(p.porzadek), kolejnosc);
        // One picture is enough, taken in the descending case; the first list is hidden to leave
        // the second in view.
        if (&p == &przypadki[1]) {
            klient->hide();
            host->show();
            zrzut(host.get(), "smgwdlst_nazwa_malejaco.png");
        }
        QStringList nasze = wszystkie.filter(QRegularExpression(QStringLiteral("^J9N-")));
        EXPECT_EQ(nasze.size(), p.naszych);
        // Keys differ between runs, so only the number is kept: "J9N-09/123" becomes "09".
        for (QString &k : nasze)
            k = k.section(u'/', 0, 0).mid(4);
        porzadki << nasze;
    }
    // The size is checked before the lists are indexed. In the ascending order the NULLs show the
    // tie rule: 09 has klucze[1] and 03 has klucze[7], so 09 comes first.
    ASSERT_EQ(porzadki.size(), 3);
    // Keys ascend against the codes: the case ties Ala/ala and Łódź/łódź, the NULLs by key.
    EXPECT_EQ(porzadki[0], (QStringList{"09", "03", "07", "06", "08", "05", "04", "02", "01", "10", "00"}));
    // An exact reverse requires ties to turn round as well, which is why the descending sort also
    // has the key descending.
    std::reverse(porzadki[1].begin(), porzadki[1].end());
    EXPECT_EQ(porzadki[1], porzadki[0]) << "descending is the exact reverse";
    // Descending puts the NULLs last, and 03 before 09 because its key is higher.
    EXPECT_EQ(porzadki[2], (QStringList{"00", "06", "03", "09"}));
}
