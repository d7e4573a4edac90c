// SPDX-License-Identifier: GPL-3.0-or-later
// What the point of sale reads from the test program's database: the idle minutes of the company
// configuration and their timer interval, and the product lookup by code or barcode in the default
// price list and a warehouse.

#include "MessageRecorder.h"
#include "SalTestSupport.h"
#include "uSzbSprDane.h"

#include <gtest/gtest.h>

// A named namespace: the program is built as one unit with the other tests.
namespace szybka_sprzedaz_test {

using namespace sal_test;
using szbspr::Znalezienie;

// A product with the code and barcode, its net price in price list 1 and its stock in warehouse 1.
int produkt(const QString &kod, const QString &kreskowy, const char *cena, const char *stan)
{
    const int id = klucz("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, KOD_KRESKOWY) VALUES (%1, '%2', 'Nazwa %1', %3)")
                .arg(id)
                .arg(QString(kod).replace(u'\'', QStringLiteral("''")))
                .arg(kreskowy.isEmpty() ? QStringLiteral("NULL") : u'\'' + kreskowy + u'\''));
    if (cena)
        wykonaj(
            QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA, CENA_WALUTA) VALUES (NEXT VALUE FOR "
                           "G_CEN_ID, 1, %1, %2, %2) MATCHING (FK_CNN, FK_PRD)")
                .arg(id)
                .arg(QLatin1String(cena)));
    if (stan)
        wykonaj(
            QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, %1, 1, %2)")
                .arg(id)
                .arg(QLatin1String(stan)));
    return id;
}

class SzybkaSprzedaz : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    MessageRecorder komunikaty;
};

TEST_F(SzybkaSprzedaz, MinutyIInterwalBezczynnosci)
{
    const QString przed =
        wartoscZBazy(QStringLiteral("SELECT KSJ_CZAS_BEZCZYNNOSCI FROM KONFIGURACJA WHERE ID = 1")).toString();
    // The system constant as the login loads it.
    auto &stale = AppData->Systemowe();
    const QString klucz = stale[QStringLiteral("KNF_DOMYSLNA")];
    stale[QStringLiteral("KNF_DOMYSLNA")] =
        wartoscZBazy(QStringLiteral("SELECT KNF_DOMYSLNA FROM STALE_SYSTEMOWE")).toString();
    const struct
    {
        int wartosc;
        int minuty;
        int ms;
    } przypadki[] = {{0, 0, 0}, {5, 5, 300000}, {-3, -3, 0}, {1, 1, 60000}};
    for (const auto &p : przypadki) {
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET KSJ_CZAS_BEZCZYNNOSCI = %1 WHERE ID = 1").arg(p.wartosc));
        EXPECT_EQ(szbspr::MinutyBezczynnosci(), p.minuty) << p.wartosc;
        EXPECT_EQ(szbspr::InterwalBezczynnosci(szbspr::MinutyBezczynnosci()), p.ms) << p.wartosc;
    }
    // The configuration row the system constant names is missing: "0", no idle logout.
    stale[QStringLiteral("KNF_DOMYSLNA")] = QStringLiteral("999999");
    EXPECT_EQ(szbspr::MinutyBezczynnosci(), 0);
    stale[QStringLiteral("KNF_DOMYSLNA")] = klucz;
    // A huge value stays a positive interval.
    EXPECT_GT(szbspr::InterwalBezczynnosci(1000000), 0);
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET KSJ_CZAS_BEZCZYNNOSCI = %1 WHERE ID = 1").arg(przed));
}

TEST_F(SzybkaSprzedaz, WyszukanieProduktu)
{
    const int jeden = produkt(QStringLiteral("ABX1"), QStringLiteral("5900001"), "12.5", "3");
    produkt(QStringLiteral("ABX2"), QStringLiteral("5900002"), "1", nullptr);
    // One card's code is another's barcode.
    produkt(QStringLiteral("DUBEL"), QString(), nullptr, nullptr);
    produkt(QStringLiteral("INNY"), QStringLiteral("DUBEL"), nullptr, nullptr);
    const int obrien = produkt(QStringLiteral("O'BRIEN"), QString(), nullptr, nullptr);
    produkt(QStringLiteral("mała-1"), QStringLiteral("kr-mała"), nullptr, nullptr);
    const int rodzic = produkt(QStringLiteral("RODZIC"), QString(), "1", "1");
    const int grupa = klucz("G_CGR_ID");
    wykonaj(QStringLiteral("INSERT INTO CECHY_GRUPY (ID, NAZWA) VALUES (%1, 'Grupa')").arg(grupa));
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET FK_CGR = %1 WHERE ID = %2").arg(grupa).arg(rodzic));

    const struct
    {
        const char *kod;
        Znalezienie wynik;
    } przypadki[] = {
        {"abx1", Znalezienie::Jeden},        // upper-cased
        {" 5900001 ", Znalezienie::Jeden},   // by barcode, trimmed
        {"DUBEL", Znalezienie::Wiele},
        {"NIC-TAKIEGO", Znalezienie::Brak},
        {"AB%", Znalezienie::Wiele},   // a prefix: both ABX cards
        {"ABX_", Znalezienie::Wiele},
        {"O'Brien", Znalezienie::Jeden},
        {"x' OR 1=1 --", Znalezienie::Brak},
        {"RODZIC", Znalezienie::Nadrzedny},
        {"", Znalezienie::Brak},
        {"MAŁA-1", Znalezienie::Jeden},   // a lower-case code, typed in upper case
        {"Kr-Mała", Znalezienie::Jeden},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(szbspr::SzukajProduktu(QString::fromUtf8(p.kod), 1).wynik, p.wynik) << p.kod;

    const szbspr::TProdukt znaleziony = szbspr::SzukajProduktu(QStringLiteral("ABX1"), 1);
    EXPECT_DOUBLE_EQ(znaleziony.cenaNetto, 12.5);
    EXPECT_DOUBLE_EQ(znaleziony.cenaBrutto,
                     liczba(QStringLiteral("SELECT CAST(CEN_CENA_WALUTA_BRUTTO * 10000 AS INTEGER) FROM "
                                           "V_STANY_MAGAZYNOWE WHERE ID = %1 AND FK_CNN = 1 "
                                           "AND FK_MGZ = 1")
                                .arg(jeden))
                         / 10000.0);
    EXPECT_GT(znaleziony.cenaBrutto, znaleziony.cenaNetto);
    EXPECT_DOUBLE_EQ(znaleziony.stan, 3);
    EXPECT_EQ(znaleziony.nazwa, QStringLiteral("Nazwa %1").arg(jeden));
    // Without a price or stock: 0.
    const szbspr::TProdukt bezCeny = szbspr::SzukajProduktu(QStringLiteral("O'BRIEN"), 1);
    EXPECT_EQ(bezCeny.nazwa, QStringLiteral("Nazwa %1").arg(obrien));
    EXPECT_DOUBLE_EQ(bezCeny.cenaNetto, 0);
    EXPECT_DOUBLE_EQ(bezCeny.stan, 0);
    // Another warehouse finds nothing there; without a default price list nothing is found.
    EXPECT_EQ(szbspr::SzukajProduktu(QStringLiteral("ABX1"), 999999).wynik, Znalezienie::Brak);
    wykonaj(QStringLiteral("UPDATE CENNIKI SET DOMYSLNY = 0 WHERE ID = 1"));
    EXPECT_EQ(szbspr::SzukajProduktu(QStringLiteral("ABX1"), 1).wynik, Znalezienie::Brak);
    wykonaj(QStringLiteral("UPDATE CENNIKI SET DOMYSLNY = 1 WHERE ID = 1"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();

    EXPECT_EQ(szbspr::Komunikat(Znalezienie::Brak),
              QStringLiteral("Nie znaleziono asortymentu o podanych kryteriach."));
    EXPECT_EQ(szbspr::Komunikat(Znalezienie::Wiele),
              QStringLiteral("W bazie znajduje się więcej niż jedna karta asortymentu o podanych kryteriach."));
    EXPECT_EQ(
        szbspr::Komunikat(Znalezienie::Nadrzedny),
        QStringLiteral("Wskazano asortyment nadrzędny posiadający cechy. Wprowadź kod asortymentu oznaczonego cechą."));
    EXPECT_TRUE(szbspr::Komunikat(Znalezienie::Jeden).isEmpty());
}

}   // namespace szybka_sprzedaz_test
