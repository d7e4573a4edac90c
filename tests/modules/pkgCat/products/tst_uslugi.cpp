// SPDX-License-Identifier: GPL-3.0-or-later
// The product logic's services for other modules: auxiliary units, sale price, purchase prices,
// stock and evidence price, called by slot position.

#include "CatTestSupport.h"
#include "uLogPrd.h"

using namespace cat_test;

namespace {

// The stock of a product is read from the stock levels' view of MI_SMG.
class Uslugi : public Katalog
{
protected:
    // k picks the service by number, and these tests use 0, 1, 2, 4 and 7. The third argument of
    // Operacja is null in every call. The int comes back unchanged, and its meaning depends on the
    // slot: a count from 0, a product key from 4, a status from 1 and 7.
    static int slot(int k, TAppMapa *params, int id, TAppMapa *wynik)
    {
        return prd().Operacja(k, params, nullptr, id, wynik);
    }
};

TEST_F(Uslugi, JednostkiPomocniczeICenyZakupu)
{
    const int p = produkt(QStringLiteral("JM-POM"));
    // Adds one unit row to the product. Every row carries the same FK_JM, so the rows differ only
    // in their key and BAZOWA.
    const auto jednostka = [&](int bazowa) {
        wykonaj(QStringLiteral("INSERT INTO PRD_2_JM (ID, FK_JM, FK_PRD, BAZOWA) VALUES (%1, 1, %2, %3)")
                    .arg(nowyKlucz("G_PRD2JM_ID"))
                    .arg(p)
                    .arg(bazowa));
    };
    jednostka(1);
    EXPECT_EQ(slot(0, nullptr, p, nullptr), 0);   // only the base unit
    jednostka(0);
    jednostka(0);
    // Three rows now exist, one with BAZOWA 1 and two with 0. The result 2 leaves out the base row
    // and counts rows, not distinct units.
    EXPECT_EQ(slot(0, nullptr, p, nullptr), 2);
    TAppMapa wynik;
    // Slot 2 gives a message in place of prices: the result is 0 and the map stays empty. The
    // whole list of texts is compared, so the slot 0 call just above must not have reported
    // anything either.
    EXPECT_EQ(slot(2, nullptr, p, &wynik), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Wywołano nieistniejącą funkcję LogPrd::CenyZakupu!")});
    EXPECT_TRUE(wynik.empty());
}

TEST_F(Uslugi, CenaSprzedazy)
{
    const int p = produkt(QStringLiteral("CENA-S"));
    const int bez = produkt(QStringLiteral("CENA-BRAK"));
    // MATCHING overwrites a row that already links this list and product; a plain INSERT could
    // leave a second price beside one the database made. The amounts 40, 30 and 55 all differ, so
    // the price found tells which source was used.
    wykonaj(
        QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA, CENA_WALUTA) VALUES (%1, 1, %2, 40, 40)"
                       " MATCHING (FK_CNN, FK_PRD)")
            .arg(nowyKlucz("G_CEN_ID"))
            .arg(p));
    const int cnn = nowyKlucz("G_CNN_ID");
    wykonaj(QStringLiteral("INSERT INTO CENNIKI (ID, KOD) VALUES (%1, 'CNN-S')").arg(cnn));
    wykonaj(
        QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA, CENA_WALUTA) VALUES (%1, %2, %3, 30, 30)"
                       " MATCHING (FK_CNN, FK_PRD)")
            .arg(nowyKlucz("G_CEN_ID"))
            .arg(cnn)
            .arg(p));
    wykonaj(QStringLiteral("DELETE FROM CENY WHERE FK_PRD = %1").arg(bez));   // the rows the database made
    // The contractor points at the second list and has RABAT 10. The service returns that discount
    // with the sign turned, as -10.
    const int knt = nowyKlucz("G_KNT_ID");
    wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, FK_CNN, RABAT) VALUES (%1, 'KNT-S', %2, 10)")
                .arg(knt)
                .arg(cnn));
    const int nsr = nowyKlucz("G_NSR_ID");
    wykonaj(
        QStringLiteral(
            "INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD, CENA_SPRZEDAZY_NETTO) VALUES (%1, 'NS-S', %2, 55)")
            .arg(nsr)
            .arg(p));

    struct Case
    {
        const char *name;
        int product;
        TAppMapa params;
        // Content of the result map before the call; a CENA already there must survive it.
        TAppMapa before;
        int result;
        const char *cena;   // "" none
        const char *rabat;
    };
    const auto num = [](int n) { return QString::number(n); };
    // List and discount are chosen separately. With only FK_KNT the contractor's list gives 30 and
    // the discount -10; adding FK_CNN 1 moves the price to 40 but keeps -10. A serial number gives
    // 55 with discount 0.
    const Case cases[] = {
        {"key 0: no call", 0, {}, {}, 0, "", ""},
        {"no contractor: the unspecified one, the basic list", p, {}, {}, 1, "40", "0"},
        {"the contractor's list and discount", p, {{QStringLiteral("FK_KNT"), num(knt)}}, {}, 1, "30", "-10"},
        {"the list asked for",
         p,
         {{QStringLiteral("FK_KNT"), num(knt)}, {QStringLiteral("FK_CNN"), QStringLiteral("1")}},
         {},
         1,
         "40",
         "-10"},
        {"a serial number's own price is the price", p, {{QStringLiteral("FK_NSR"), num(nsr)}}, {}, 1, "55", "0"},
        {"a price already in the result stays", p, {}, {{QStringLiteral("CENA"), QStringLiteral("1")}}, 1, "1", "0"},
        {"no price row: 0, nothing added, no message", bez, {}, {}, 0, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        komunikaty.clear();
        // The case is const while slot takes pointers to maps it may change, so each call works on
        // its own copies.
        TAppMapa params = c.params;
        TAppMapa wynik = c.before;
        EXPECT_EQ(slot(1, &params, c.product, &wynik), c.result);
        // Tells a missing key from a zero: missing gives an empty text, zero gives "0". count()
        // comes first because operator[] would itself add the key. Going through a double makes
        // the comparison independent of how the decimals are written.
        const auto liczba = [&](const char *k) {
            return wynik.count(QLatin1String(k)) ? QString::number(AppLog::vynStrToDouble(wynik[QLatin1String(k)], -1))
                                                 : QString();
        };
        EXPECT_EQ(liczba("CENA"), QLatin1String(c.cena));
        EXPECT_EQ(liczba("RABAT"), QLatin1String(c.rabat));
        EXPECT_EQ(komunikaty.count(), 0);
    }
}

TEST_F(Uslugi, StanProduktu)
{
    const int p = produkt(QStringLiteral("STAN-P"));
    const int nigdy = produkt(QStringLiteral("STAN-NIGDY"));
    // The only stock row: 12.5 in warehouse 1. Warehouse 10 gets none for this product, and the
    // second product gets none at all.
    wykonaj(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (%1, %2, 1, 12.5)")
                .arg(nowyKlucz("G_STN_ID"))
                .arg(p));
    struct Case
    {
        const char *name;
        int product;
        // ID_MGZ is put in the parameters even when this is empty, so the service has to treat an
        // empty value like no choice.
        QString magazyn;   // "" the user's default (1)
        const char *ilosc;
    };
    const Case cases[] = {
        {"the user's default warehouse", p, QString(), "12.5"},
        {"the warehouse asked for, never stocked there", p, QStringLiteral("10"), "0"},
        {"a product never stocked", nigdy, QString(), "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TAppMapa params{{QStringLiteral("ID_PRD"), QString::number(c.product)}, {QStringLiteral("ID_MGZ"), c.magazyn}};
        TAppMapa wynik;
        // The id argument is a deliberate mismatch: 999 is passed, yet the product from ID_PRD
        // must be the one used and returned. The return value is that key even when the stock is
        // 0.
        EXPECT_EQ(slot(4, &params, 999, &wynik), c.product);
        EXPECT_EQ(QString::number(AppLog::vynStrToDouble(wynik[QStringLiteral("ILOSC")], -1)), QLatin1String(c.ilosc));
    }
}

TEST_F(Uslugi, CenaEwidencyjna)
{
    // Adds one price row valid from od to doDnia; a null doDnia means no end. %4 has no quotes in
    // the SQL because the quotes come with the date, otherwise NULL would be stored as a text.
    const auto wiersz = [](int prd, const char *od, const char *doDnia, const char *rodzaj, const char *cena) {
        wykonaj(QStringLiteral(
                    "INSERT INTO CENY_EWIDENCYJNE (ID, FK_CEW_PRD, DATA_OBOWIAZYWANIA_OD, DATA_OBOWIAZYWANIA_DO, "
                    "RODZAJ_CENY, CENA_EWIDENCYJNA) VALUES (%1, %2, '%3', %4, '%5', %6)")
                    .arg(nowyKlucz("G_CEW_ID"))
                    .arg(prd)
                    .arg(QLatin1String(od))
                    .arg(doDnia ? QStringLiteral("'%1'").arg(QLatin1String(doDnia)) : QStringLiteral("NULL"))
                    .arg(QLatin1String(rodzaj), QLatin1String(cena)));
    };
    // Both rows cover 2026-03-15, so that date has to choose between 10 and 12. The start
    // 2026-03-01 is later than 2026-01-01, which gives 12.
    const int dwa = produkt(QStringLiteral("CEW-DWA"));
    wiersz(dwa, "2026-01-01", "2026-12-31", "CEW", "10");
    wiersz(dwa, "2026-03-01", nullptr, "CEW", "12");
    const int otwarty = produkt(QStringLiteral("CEW-OTWARTY"));
    wiersz(otwarty, "2026-02-01", nullptr, "CEW", "8");
    // The end date is inclusive: 2026-03-14 still finds 9, while 2026-03-15 finds nothing.
    const int skonczony = produkt(QStringLiteral("CEW-KONIEC"));
    wiersz(skonczony, "2026-01-01", "2026-03-14", "CEW", "9");
    // The only row with a kind other than CEW. It is valid on the tested date, so the result 0
    // comes from the kind and not from the dates.
    const int kwt = produkt(QStringLiteral("CEW-KWT"));
    wiersz(kwt, "2026-01-01", nullptr, "KWT", "5");

    struct Case
    {
        const char *name;
        int product;
        const char *data;
        TAppMapa before;
        int result;
        const char *cena;   // "" none
    };
    // Three outcomes are kept apart: 1 writes the price, 0 leaves the map alone without a message,
    // and iBRAK_WYCENY adds no price and reports one. The text "jutro" ends in the last of these
    // although its product has valid rows.
    const Case cases[] = {
        {"two valid rows: the later start", dwa, "2026-03-15", {}, 1, "12"},
        {"an open end is valid from its start", otwarty, "2026-03-15", {}, 1, "8"},
        {"before its start not valid", otwarty, "2026-01-15", {}, LogPrd::iBRAK_WYCENY, ""},
        {"ended the day before: not valid", skonczony, "2026-03-15", {}, LogPrd::iBRAK_WYCENY, ""},
        {"on its last day valid", skonczony, "2026-03-14", {}, 1, "9"},
        {"another method: 0, the map untouched",
         kwt,
         "2026-03-15",
         {{QStringLiteral("CENA_EWIDENCYJNA"), QStringLiteral("3")}},
         0,
         "3"},
        {"an evidence price overwritten",
         dwa,
         "2026-03-15",
         {{QStringLiteral("CENA_EWIDENCYJNA"), QStringLiteral("3")}},
         1,
         "12"},
        {"a date that is no date", dwa, "jutro", {}, LogPrd::iBRAK_WYCENY, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the message of an earlier iBRAK_WYCENY case would still be the last text
        // when a case that expects none is checked.
        komunikaty.clear();
        TAppMapa params{{QStringLiteral("DATA_WYSTAWIENIA"), QLatin1String(c.data)}};
        TAppMapa wynik = c.before;
        // Unlike slot 1, where a CENA already in the map stays, this slot replaces an earlier
        // price: 3 becomes 12.
        EXPECT_EQ(slot(7, &params, c.product, &wynik), c.result);
        const QString cena = wynik.count(QStringLiteral("CENA_EWIDENCYJNA"))
            ? QString::number(AppLog::vynStrToDouble(wynik[QStringLiteral("CENA_EWIDENCYJNA")], -1))
            : QString();
        EXPECT_EQ(cena, QLatin1String(c.cena));
        EXPECT_EQ(komunikaty.lastText(),
                  c.result == LogPrd::iBRAK_WYCENY ? QStringLiteral("Asortyment nie ma zdefiniowanej metody wyceny.")
                                                   : QString());
    }
}

}   // namespace
