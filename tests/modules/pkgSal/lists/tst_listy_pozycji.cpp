// SPDX-License-Identifier: GPL-3.0-or-later
// The item lists of the sales plug-in created through their registered creators on the test
// program's database: the items of a sales document with the reservation through a recorded item
// logic, the advance items' columns and sums, and the sold batches' conditions and title.

#include "MessageRecorder.h"
#include "SalTestSupport.h"
#include "ZatwierdzonySql.h"
#include "ufmDpzSprLst.h"
#include "ufmPdpzSprLst.h"
#include "uvynRefreshData.h"

#include <QToolButton>
#include <memory>

#include <gtest/gtest.h>

// A named namespace: the program is built as one unit with the other tests.
namespace listy_pozycji_test {

using namespace sal_test;

// An item of the document with the product; its key.
int pozycja(int dew, int prd, int lp)
{
    // The key is drawn before the insert, so the same number goes into the row and back to the
    // caller without reading the row again.
    const int id = klucz("G_DPZ_ID");
    // Each arg() fills the lowest marker still open, in every place it stands, so the order of the
    // calls must follow the numbers. The product key goes in three times: product 7 gives FK_PRD
    // 7, code 'P7' and name 'Towar 7'.
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, LP, PRD_KOD, PRD_NAZWA, ILOSC, "
                           "ILOSC_JM, CENA_WALUTA, RABAT, JM_BAZOWA_KOD) VALUES (%1, %2, %3, 1, %4, 'P%3', "
                           "'Towar %3', 2, 2, 10, 0, 'szt')")
                .arg(id)
                .arg(dew)
                .arg(prd)
                .arg(lp));
    return id;
}

int produkt()
{
    const int id = klucz("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA) VALUES (%1, 'SP%1', 'Sprzedawany %1')").arg(id));
    return id;
}

class ListyPozycji : public ListaTest
{
protected:
    // No test of this fixture may cause a message. One that was recorded fails the test here, with
    // the recorded texts in the output.
    void TearDown() override { EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString(); }
};

TEST_F(ListyPozycji, PozycjeDokumentuIRezerwacja)
{
    const int dew = dokument("FA", 1);
    const int prd = produkt();
    // The item with LP 2 is inserted before the one with LP 1, so a list in order of insertion
    // would fail the order check below.
    const int druga = pozycja(dew, prd, 2);
    const int pierwsza = pozycja(dew, prd, 1);
    LogikaNagrywajaca pozycje("MI_DPZ", {5});

    // Without a master key nothing is listed, and the reservation does nothing.
    auto pusta = otworz<TfmDpzSprLst>("MI_DPZSPR", {{"_@FK_FIELD", "FK_DEW"}, {"_@FK_VALUE", "-1"}});
    ASSERT_NE(pusta, nullptr);
    pusta->Refresh(0);
    ASSERT_TRUE(klucze(*pusta).isEmpty());
    pusta->sbRezerwacjeClick();
    EXPECT_TRUE(pozycje.wywolania.empty());

    auto lista = otworz<TfmDpzSprLst>("MI_DPZSPR", {{"_@FK_FIELD", "FK_DEW"}, {"_@FK_VALUE", QString::number(dew)}});
    ASSERT_NE(lista, nullptr);
    lista->Refresh(0);
    EXPECT_EQ(klucze(*lista), (QStringList{QString::number(pierwsza), QString::number(druga)}));   // by LP
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · SPECYFIKACJA DOKUMENTU SPRZEDAŻY · "));
    // isVisibleTo tells whether a button would show if the list itself did, so the result does not
    // depend on the host window being on screen.
    for (QToolButton *b : {lista->sbDodaj, lista->sbEdytuj, lista->sbKlonuj, lista->sbUsun})
        EXPECT_FALSE(b->isVisibleTo(lista.get())) << b->objectName().toStdString();
    EXPECT_TRUE(lista->sbRezerwacje->isVisibleTo(lista.get()));

    // A result of 0 leaves the list: an item added meanwhile stays unseen; a positive one refreshes.
    const int trzecia = pozycja(dew, prd, 3);
    const int biezaca = lista->BiezaceId();
    // Either of the two listed items may be the current one. The expected DPZ_ID below is built
    // from the one found here.
    ASSERT_TRUE(biezaca == pierwsza || biezaca == druga);
    lista->sbRezerwacjeClick();
    ASSERT_EQ(pozycje.wywolania.size(), 1u);
    // The item's key travels in the DPZ_ID parameter; the record key of the call itself stays 0.
    EXPECT_EQ(pozycje.wywolania[0].id, 0);
    EXPECT_FALSE(pozycje.wywolania[0].zWynikiem);
    EXPECT_EQ(pozycje.wywolania[0].parametry, (TAppMapa{{"DPZ_ID", QString::number(biezaca)}}));
    EXPECT_FALSE(klucze(*lista).contains(QString::number(trzecia)));
    // From here the logic answers 1 in place of 0, so the same click must now read the list again
    // and bring in the third item.
    pozycje.odpowiedz = [](int, int, TAppMapa *) { return 1; };
    lista->sbRezerwacjeClick();
    EXPECT_TRUE(klucze(*lista).contains(QString::number(trzecia)));
    zrzut(host.get(), "pozycje_sprzedazy.png");
}

TEST_F(ListyPozycji, PozycjeZaliczkiKolumnyISumy)
{
    auto lista = otworz<TfmDpzZalLst>("MI_DPZZAL", {{"_@FK_FIELD", "FK_DEW"}, {"_@FK_VALUE", "0"}});
    ASSERT_NE(lista, nullptr);
    // A missing column is reported as a failure of its own. Without that check the false returned
    // for it would let a misspelt name pass as a hidden column in the second loop.
    const auto widoczna = [&](const char *pole) {
        const int k = lista->ZnajdzKolumne(QLatin1String(pole));
        EXPECT_GE(k, 0) << pole;
        return k >= 0 && lista->tvMain->isColumnVisible(k);
    };
    for (const char *pole : {"LP", "PRD_KOD", "JM_KOD", "ILOSC", "CENA_WALUTA_RABAT", "ZALICZKA_SVT_KOD",
                             "WARTOSC_BRUTTO", "ZALICZKA_WALUTA_VAT", "ZALICZKA_WALUTA_BRUTTO"})
        EXPECT_TRUE(widoczna(pole)) << pole;
    for (const char *pole : {"ID", "PRD_NAZWA", "PRD_OPIS", "CENA_WALUTA", "RABAT", "WARTOSC_NETTO", "WARTOSC_VAT_PLN",
                             "ZALICZKA_WALUTA_NETTO", "ZALICZKA_PLN_BRUTTO"})
        EXPECT_FALSE(widoczna(pole)) << pole;
    const auto sumy = lista->tvMain->footerSummaries();
    EXPECT_EQ(sumy.size(), 12u);
    for (const auto &s : sumy)
        EXPECT_EQ(s.format, QStringLiteral("# ##0.00"));
    for (QToolButton *b : {lista->sbDodaj, lista->sbKlonuj, lista->sbUsun})
        EXPECT_FALSE(b->isVisibleTo(lista.get())) << b->objectName().toStdString();
    zrzut(host.get(), "pozycje_zaliczki.png");
}

TEST_F(ListyPozycji, SprzedanePartieWarunkiITytul)
{
    // A key of 0 adds no condition, and FK_KNT filters on the view's DEW_FK_KNT. So FK_KNT 3 with
    // FK_DPZ 12 gives two conditions, while three zeros give none.
    const struct
    {
        TAppMapa parametry;
        // The pairs are compared as a sequence, so they must stand in the order in which
        // Conditions is walked, as DEW_FK_KNT before FK_DPZ.
        std::vector<std::pair<const char *, const char *>> warunki;
    } przypadki[] = {
        {{{"FK_KNT", "0"}, {"FK_PRD", "7"}}, {{"FK_PRD", "7"}}},
        {{{"FK_KNT", "0"}, {"FK_DPZ", "0"}, {"FK_PRD", "0"}}, {}},
        {{{"FK_KNT", "3"}, {"FK_DPZ", "12"}}, {{"DEW_FK_KNT", "3"}, {"FK_DPZ", "12"}}},
        {{{"FK_PRD", "7 OR 1=1"}}, {{"FK_PRD", "2147483647"}}},   // unreadable: no row
    };
    for (const auto &p : przypadki) {
        auto lista = otworz<TfmPdpzSprLst>("MI_PDPZSPR", p.parametry);
        ASSERT_NE(lista, nullptr);
        std::vector<std::pair<QString, QString>> w;
        for (const auto &[pole, warunek] : lista->rdMain->Conditions)
            w.push_back({pole, warunek.Value});
        std::vector<std::pair<QString, QString>> oczekiwane;
        for (const auto &[pole, wartosc] : p.warunki)
            oczekiwane.push_back({QLatin1String(pole), QLatin1String(wartosc)});
        EXPECT_EQ(w, oczekiwane);
        EXPECT_EQ(lista->getTitle(), QStringLiteral(" · PARTIE · "));
        EXPECT_FALSE(lista->sbKlonuj->isVisibleTo(lista.get()));
    }
    // A sold batch: listed with its product's filter and with none, not with another product's.
    const int prd = produkt();
    // The rows hang together by keys: the document holds the item, the item and the batch name the
    // same product, and the PARTIE_DPZ row joins batch and item.
    const int dpz = pozycja(dokument("FA", 1), prd, 1);
    const int prt = klucz("G_PRT_ID");
    const int pdpz = klucz("G_PDPZ_ID");
    wykonaj(vyn::test::ZapisKsiegi(
        QStringLiteral("INSERT INTO PARTIE (ID, NUMER_PARTII, RD_FK_PRT_PRD) VALUES (%1, 'PS-%1', %2)")
            .arg(prt)
            .arg(prd)));
    wykonaj(vyn::test::ZapisKsiegi(QStringLiteral("INSERT INTO PARTIE_DPZ (ID, FK_PRT, FK_DPZ, ILOSC) VALUES (%1, %2, "
                                                  "%3, 2)")
                                       .arg(pdpz)
                                       .arg(prt)
                                       .arg(dpz)));
    // The last case holds only while dokument() makes its documents for contractor 1, as FK_KNT is
    // matched against the document's contractor. The third adds 100000 to the product's key so as
    // to miss the batch.
    const struct
    {
        TAppMapa parametry;
        bool jest;
    } filtry[] = {
        {{{"FK_KNT", "0"}, {"FK_PRD", QString::number(prd)}}, true},
        {{{"FK_KNT", "0"}, {"FK_DPZ", "0"}, {"FK_PRD", "0"}}, true},
        {{{"FK_PRD", QString::number(prd + 100000)}}, false},
        {{{"FK_DPZ", QString::number(dpz)}, {"FK_KNT", "1"}}, true},
    };
    for (const auto &f : filtry) {
        auto lista = otworz<TfmPdpzSprLst>("MI_PDPZSPR", f.parametry);
        ASSERT_NE(lista, nullptr);
        lista->Refresh(0);
        // Only the new batch's key is looked for, so other rows in the database do no harm. The
        // failure text reads the first parameter, so every case needs at least one.
        EXPECT_EQ(klucze(*lista).contains(QString::number(pdpz)), f.jest) << f.parametry.begin()->second.toStdString();
    }

    // A _@TITLE given by the opener takes the place of the list's own title.
    auto wlasny = otworz<TfmPdpzSprLst>("MI_PDPZSPR", {{"_@TITLE", " · WYBÓR PARTII · "}});
    ASSERT_NE(wlasny, nullptr);
    EXPECT_EQ(wlasny->getTitle(), QStringLiteral(" · WYBÓR PARTII · "));
    zrzut(host.get(), "sprzedane_partie.png");
}

}   // namespace listy_pozycji_test
