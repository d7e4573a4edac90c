// SPDX-License-Identifier: GPL-3.0-or-later
// Stock and price from the system to the shop, against the test program's own MariaDB server: the
// shop product or attribute carrying a catalogue number gets the stock of the user's warehouse and
// the price of the shop's price list, a product then its attributes, each number once a run; the
// two commands of the products tab.

#include "GridTableView.h"
#include "EtarvoTestSupport.h"
#include "KolektorTestSupport.h"
#include "MessageBox.h"
#include "MessageRecorder.h"
#include "MyQuery.h"
#include "MyTestServer.h"
#include "OrdTestSupport.h"
#include "StatementyTestSupport.h"
#include "uAppConst.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbTechIBC.h"
#include "ufmEtarvo.h"
#include "ufrKmn.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

using ord_test::wartosc;
using ord_test::wykonaj;

void syncSklep(const QString &sql)
{
    const QString blad = MyTestServer::instance().admin(sql);
    ASSERT_TRUE(blad.isEmpty()) << blad.toStdString();
}

QString syncZapytaj(const char *sql)
{
    return MyTestServer::instance().query(QLatin1String(sql));
}

// What the shop holds of stock and price, products then attributes.
QString syncStanSklepu()
{
    return syncZapytaj("SELECT products_model, products_quantity, products_price FROM products ORDER BY 1")
        + QStringLiteral("\n--\n")
        + syncZapytaj("SELECT attributes_model, attributes_stock, options_values_price, price_prefix FROM "
                      "products_attributes ORDER BY products_attributes_id");
}

// The system's products, each with stock in the user's warehouse (and another one) and prices on
// the shop's price list 2 (and list 1); S-3 has neither, S-4 is not in the shop.
struct SyncProdukt
{
    const char *kod;
    const char *stan;   // in warehouse 1; null for no row
    const char *cena;   // on price list 2; null for no row
};
const SyncProdukt kSyncProdukty[] = {
    {"S-1", "3", "12.5"}, {"S-1-A", "4", "20"}, {"S-2", "7", "5"},   {"S-3", nullptr, nullptr},
    {"S-4", "9", "9"},    {"C-A", "1", "1.25"}, {"C-B", "2", "2.5"},
};

void syncProduktySystemu()
{
    for (const SyncProdukt &p : kSyncProdukty) {
        const QString kod = QLatin1String(p.kod);
        if (!wartosc(QStringLiteral("SELECT ID FROM PRODUKTY WHERE KOD = '%1'").arg(kod)).isEmpty())
            continue;
        const QString id = ord_test::produkt();
        wykonaj(QStringLiteral("UPDATE PRODUKTY SET KOD = '%1' WHERE ID = %2").arg(kod, id));
        // Another warehouse and another price list, which the shop must not get.
        wykonaj(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, %1, "
                               "10, 50)")
                    .arg(id));
        wykonaj(QStringLiteral("UPDATE CENY SET CENA = 99, CENA_WALUTA = 99 WHERE FK_PRD = %1 AND FK_CNN = 1").arg(id));
        if (p.stan) {
            wykonaj(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, "
                                   "%1, 1, %2)")
                        .arg(id, QLatin1String(p.stan)));
        }
        if (p.cena) {
            wykonaj(QStringLiteral("UPDATE CENY SET CENA = %2, CENA_WALUTA = %2 WHERE FK_PRD = %1 AND FK_CNN = 2")
                        .arg(id, QLatin1String(p.cena)));
        } else {
            wykonaj(QStringLiteral("DELETE FROM CENY WHERE FK_PRD = %1 AND FK_CNN = 2").arg(id));
        }
    }
}

// The shop: S-1 a product whose attributes carry S-1-A, nothing and its own number; S-2 only an
// attribute (of X-32, which the system lacks); S-3 a product; C-A and C-B products whose attributes
// name each other; every stock and price still 0. Every write of a number is counted.
void syncDaneSklepu()
{
    syncSklep(QStringLiteral(
        "INSERT INTO products (products_id, products_model) VALUES (31, 'S-1'), (32, 'X-32'), (33, 'S-3'), "
        "(41, 'C-A'), (42, 'C-B');"
        "INSERT INTO products_description VALUES (31, 4, 'Stół'), (32, 4, 'Szafa'), (33, 4, 'Ława'), "
        "(41, 4, 'Cykl A'), (42, 4, 'Cykl B');"
        "INSERT INTO products_attributes (products_attributes_id, products_id, options_values_id, attributes_model, "
        "price_prefix) VALUES (301, 31, 601, 'S-1-A', '+'), (302, 31, 601, '', '+'), (303, 31, 601, 'S-1', '+'), "
        "(311, 32, 601, 'S-2', '-'), (411, 41, 601, 'C-B', '+'), (421, 42, 601, 'C-A', '+');"
        "INSERT INTO products_options_values VALUES (601, 4, 'Dąb');"
        "DROP TABLE IF EXISTS sync_zapisy; CREATE TABLE sync_zapisy (model VARCHAR(64));"
        "DROP TRIGGER IF EXISTS sync_produkt; DROP TRIGGER IF EXISTS sync_cecha;"
        "CREATE TRIGGER sync_produkt AFTER UPDATE ON products FOR EACH ROW INSERT INTO sync_zapisy VALUES "
        "(NEW.products_model);"
        "CREATE TRIGGER sync_cecha AFTER UPDATE ON products_attributes FOR EACH ROW INSERT INTO sync_zapisy "
        "VALUES (NEW.attributes_model);"));
}

// How often each number was written, by number.
QString syncZapisy()
{
    return syncZapytaj("SELECT model, COUNT(*) FROM sync_zapisy GROUP BY model ORDER BY model");
}

class EtarvoSynchronizacja : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ord_test::aplikacja();
        kolektor_test::akcje();   // with the cipher that holds the shop's password
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");   // the user's current warehouse
    }
    void SetUp() override
    {
        MyTestServer &s = MyTestServer::instance();
        ASSERT_TRUE(s.isRunning()) << s.skipReason().toStdString();
        ASSERT_TRUE(s.clearShop());
        syncDaneSklepu();
        syncProduktySystemu();
        cennik = wartosc(QStringLiteral("SELECT FK_CNN_IMPORT FROM KONFIGURACJA"));
        etarvo_test::ustawSklep(QStringLiteral(", FK_CNN_IMPORT = 2"));
    }
    void TearDown() override
    {
        syncSklep(QStringLiteral("DROP TRIGGER IF EXISTS sync_produkt; DROP TRIGGER IF EXISTS sync_cecha; "
                                 "DROP TRIGGER IF EXISTS sync_odmowa; DROP TABLE IF EXISTS sync_zapisy;"));
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET FK_CNN_IMPORT = %1").arg(cennik));
        wykonaj(QStringLiteral("UPDATE STANY SET ILOSC = 7 WHERE FK_MGZ = 1 AND FK_PRD = (SELECT ID FROM PRODUKTY "
                               "WHERE KOD = 'S-2')"));
        AppDM->DbT->CommitTrans();
    }

    // The frame as the registration makes it, connected, its products tab shown.
    static std::unique_ptr<TfmEtarvo> ramka() { return etarvo_test::otworzRamke(); }

    QString cennik;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

// Every case of one number: the result, the shop afterwards and the writes it made.
TEST_F(EtarvoSynchronizacja, NumerProduktuICechy)
{
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->Polaczony()) << komunikaty.lastText().toStdString();
    const QString poczatek = syncStanSklepu();

    struct Przypadek
    {
        const char *opis;
        const char *kod;
        int wynik;
        const char *produkty;   // products_model, quantity, price
        const char *cechy;      // attributes_model, stock, price, prefix
        const char *zapisy;     // number, writes
    };
    const Przypadek przypadki[] = {
        // The product, then each attribute with a number: S-1-A its own values, the empty one not,
        // the one carrying the product's own number once with the product (and the run ends).
        {"produkt", "S-1", 1, "C-A\t0\t0.0000\nC-B\t0\t0.0000\nS-1\t3\t12.5000\nS-3\t8\t8.0000\nX-32\t0\t0.0000",
         "S-1-A\t4\t20.0000\t*\n\t0\t0.0000\t+\nS-1\t0\t0.0000\t+\nS-2\t0\t0.0000\t-\nC-B\t0\t0.0000\t+\nC-A\t0\t0."
         "0000\t+",
         "S-1\t1\nS-1-A\t1"},
        // Only an attribute: its stock, price and the prefix "*"; its product untouched.
        {"cecha", "S-2", 1, nullptr,
         "S-1-A\t4\t20.0000\t*\n\t0\t0.0000\t+\nS-1\t0\t0.0000\t+\nS-2\t7\t5.0000\t*\nC-B\t0\t0.0000\t+\nC-A\t0\t0."
         "0000\t+",
         "S-1\t1\nS-1-A\t1\nS-2\t1"},
        // No stock row in the warehouse, no price row on the list: 0 and 0 (the shop had 8 and 8).
        {"bez stanu i ceny", "S-3", 1,
         "C-A\t0\t0.0000\nC-B\t0\t0.0000\nS-1\t3\t12.5000\nS-3\t0\t0.0000\nX-32\t0\t0.0000", nullptr,
         "S-1\t1\nS-1-A\t1\nS-2\t1\nS-3\t1"},
        // Products whose attributes name each other: each written once, the run ends.
        {"cykl", "C-A", 1, "C-A\t1\t1.2500\nC-B\t2\t2.5000\nS-1\t3\t12.5000\nS-3\t0\t0.0000\nX-32\t0\t0.0000",
         "S-1-A\t4\t20.0000\t*\n\t0\t0.0000\t+\nS-1\t0\t0.0000\t+\nS-2\t7\t5.0000\t*\nC-B\t0\t0.0000\t+\nC-A\t0\t0."
         "0000\t+",
         "C-A\t1\nC-B\t1\nS-1\t1\nS-1-A\t1\nS-2\t1\nS-3\t1"},
        // In neither shop table, blank, unknown: nothing written.
        {"nie w sklepie", "S-4", -4, nullptr, nullptr, nullptr},
        {"pusty", "  ", -1, nullptr, nullptr, nullptr},
        {"nieznany", "NIE-MA", -2, nullptr, nullptr, nullptr},
    };
    syncSklep(QStringLiteral("UPDATE products SET products_quantity = 8, products_price = 8 WHERE products_id = 33;"
                             "DELETE FROM sync_zapisy;"));
    QString produkty = syncZapytaj("SELECT products_model, products_quantity, products_price FROM products ORDER BY 1");
    QString cechy = poczatek.section(QStringLiteral("\n--\n"), 1);
    QString zapisy;
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(r->SynchronizujProdukt(QString::fromUtf8(p.kod)), p.wynik);
        if (p.produkty)
            produkty = QString::fromUtf8(p.produkty);
        if (p.cechy)
            cechy = QString::fromUtf8(p.cechy);
        if (p.zapisy)
            zapisy = QString::fromUtf8(p.zapisy);
        EXPECT_EQ(syncStanSklepu(), produkty + QStringLiteral("\n--\n") + cechy);
        EXPECT_EQ(syncZapisy(), zapisy);
    }
}

// The values read from the system: the user's warehouse and the shop's price list only, "0"
// without a row, "-2" without the product; a price's comma reaches the shop as a point.
TEST_F(EtarvoSynchronizacja, StanCenaIIdProduktu)
{
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    const QString id = wartosc(QStringLiteral("SELECT ID FROM PRODUKTY WHERE KOD = 'S-1'"));
    EXPECT_EQ(r->GetPrdId(QStringLiteral("S-1")), id.toInt());
    EXPECT_EQ(r->GetPrdId(QStringLiteral(" ")), -1);
    EXPECT_EQ(r->GetPrdId(QStringLiteral("NIE-MA")), -2);
    // A number holding a quote is looked up as typed.
    EXPECT_EQ(r->GetPrdId(QStringLiteral("S-1' OR '1' = '1")), -2);
    // A shop number longer than the system's codes names no product, and nothing is told.
    komunikaty.clear();
    EXPECT_EQ(r->GetPrdId(QString(36, u'S')), -2);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(r->Stan(QStringLiteral("S-1")), QStringLiteral("3"));
    EXPECT_EQ(r->PrdCena(QStringLiteral("S-1")), QStringLiteral("12,5"));
    EXPECT_EQ(r->Stan(QStringLiteral("S-3")), QStringLiteral("0"));
    EXPECT_EQ(r->PrdCena(QStringLiteral("S-3")), QStringLiteral("0"));
    EXPECT_EQ(r->Stan(QStringLiteral("NIE-MA")), QStringLiteral("-2"));
    EXPECT_EQ(r->PrdCena(QStringLiteral("NIE-MA")), QStringLiteral("-2"));
    EXPECT_EQ(r->SynchronizujProdukt(QStringLiteral("S-1")), 1);
    EXPECT_EQ(syncZapytaj("SELECT products_price FROM products WHERE products_id = 31"), QStringLiteral("12.5000"));
}

// The shop refusing the write: the number is not reported as written, no message of success.
TEST_F(EtarvoSynchronizacja, OdmowaSklepu)
{
    syncSklep(QStringLiteral("CREATE TRIGGER sync_odmowa BEFORE UPDATE ON products FOR EACH ROW SIGNAL SQLSTATE "
                             "'45000' SET MESSAGE_TEXT = 'odmowa';"));
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    const QString przed = syncStanSklepu();
    EXPECT_EQ(r->SynchronizujProdukt(QStringLiteral("S-1")), -5);
    ASSERT_TRUE(r->qProdukty().first());
    r->sbSynchronizuj->click();
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(syncStanSklepu(), przed);
}

// "Synchronizuj produkt" on the current row: the message, both lists read again.
TEST_F(EtarvoSynchronizacja, PoleceniePojedyncze)
{
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->sbSynchronizuj->text(), QStringLiteral("Synchronizuj produkt"));
    EXPECT_EQ(r->sbSynchronizujWszystko->text(), QStringLiteral("Synchronizuj wszystkie produkty"));
    // The list holds the shop's products in its own order: the row of C-B is made current.
    vyn::mariadb::MyQuery &lista = r->qProdukty();
    ASSERT_TRUE(lista.locate(QStringLiteral("products_model"), QStringLiteral("C-B")));
    r->sbSynchronizuj->click();
    ASSERT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Produkt pomyślnie zsynchronizowany"));
    EXPECT_EQ(syncZapisy(), QStringLiteral("C-A\t1\nC-B\t1"));
    // Both lists read again, the product synchronised still current, its attributes below it.
    EXPECT_EQ(lista.text(QStringLiteral("products_model")), QStringLiteral("C-B"));
    EXPECT_EQ(lista.text(QStringLiteral("products_quantity")), QStringLiteral("2"));
    EXPECT_EQ(lista.text(QStringLiteral("products_price")), QStringLiteral("2.5000"));
    ASSERT_TRUE(r->qCechy().isActive());
    EXPECT_EQ(r->qCechy().text(QStringLiteral("attributes_model")), QStringLiteral("C-A"));
    ASSERT_TRUE(lista.locate(QStringLiteral("products_model"), QStringLiteral("S-1")));
    r->sbSynchronizuj->click();
    EXPECT_EQ(komunikaty.count(), 2);
    EXPECT_EQ(r->tvCechy->rowCount(), 3);
    EXPECT_EQ(r->tvCechy->value(0, QStringLiteral("attributes_stock")).toInt(), 4);
    zrzutOkna(r.get(), "etarvo_synchronizacja");

    // A shop product the system lacks: no message, nothing written.
    komunikaty.clear();
    const QString przed = syncStanSklepu();
    ASSERT_TRUE(lista.locate(QStringLiteral("products_model"), QStringLiteral("X-32")));
    r->sbSynchronizuj->click();
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(syncStanSklepu(), przed);
}

// "Synchronizuj wszystkie produkty": the question; "Nie" writes nothing, "Tak" every system
// product's number once, without progress or summary.
TEST_F(EtarvoSynchronizacja, WszystkieProdukty)
{
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    const QString przed = syncStanSklepu();
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    r->sbSynchronizujWszystko->click();
    ASSERT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(
        komunikaty.lastText(),
        QStringLiteral("Zostaną zsynchronizowane ceny i stany magazynowe wszystkich produktów. Czy kontynuować?"));
    EXPECT_EQ(syncStanSklepu(), przed);

    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    r->sbSynchronizujWszystko->click();
    EXPECT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(syncStanSklepu(),
              QStringLiteral("C-A\t1\t1.2500\nC-B\t2\t2.5000\nS-1\t3\t12.5000\nS-3\t0\t0.0000\nX-32\t0\t0.0000\n--\n"
                             "S-1-A\t4\t20.0000\t*\n\t0\t0.0000\t+\nS-1\t0\t0.0000\t+\nS-2\t7\t5.0000\t*\nC-B\t0\t0."
                             "0000\t+\nC-A\t0\t0.0000\t+"));
    EXPECT_EQ(syncZapisy(), QStringLiteral("C-A\t1\nC-B\t1\nS-1\t1\nS-1-A\t1\nS-2\t1\nS-3\t1"));
    EXPECT_TRUE(r->laInfo->text().isEmpty());
    EXPECT_TRUE(r->qProdukty().isActive());
}

// Without the shop connection every shop query fails: -4 and nothing written; the command over
// every product asks and writes nothing either.
TEST_F(EtarvoSynchronizacja, BezPolaczenia)
{
    TAppMapa p;
    const int n = IDX("MI_ETARVO");
    std::unique_ptr<TfmEtarvo> r(qobject_cast<TfmEtarvo *>(AppIF->fmLista(n, n, n, &p, nullptr)));
    ASSERT_NE(r, nullptr);
    ASSERT_FALSE(r->Polaczony());
    const QString przed = syncStanSklepu();
    EXPECT_EQ(r->SynchronizujProdukt(QStringLiteral("S-1")), -4);
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    r->sbSynchronizujWszystko->click();
    EXPECT_EQ(komunikaty.count(), 1);
    r->sbSynchronizuj->click();
    EXPECT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(syncStanSklepu(), przed);
    EXPECT_TRUE(syncZapisy().isEmpty());
}

// Without the shop's price list (FK_CNN_IMPORT 0) no price would be right: nothing is sent, and the
// commands say so, the one over every product before its question.
TEST_F(EtarvoSynchronizacja, BezCennikaNicNieWysyla)
{
    etarvo_test::ustawSklep(QStringLiteral(", FK_CNN_IMPORT = 0"));
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    const QString przed = syncStanSklepu();
    EXPECT_EQ(r->SynchronizujProdukt(QStringLiteral("S-1")), -6);
    const QString bezCennika = QStringLiteral("W konfiguracji firmy nie wybrano cennika sklepu internetowego. Do "
                                              "sklepu nie wysłano cen ani stanów magazynowych.");
    ASSERT_TRUE(r->qProdukty().locate(QStringLiteral("products_model"), QStringLiteral("C-B")));
    r->sbSynchronizuj->click();
    EXPECT_EQ(komunikaty.texts(), QStringList{bezCennika});
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    r->sbSynchronizujWszystko->click();
    EXPECT_EQ(komunikaty.texts(), QStringList{bezCennika});
    EXPECT_EQ(syncStanSklepu(), przed);
    EXPECT_TRUE(syncZapisy().isEmpty());
}

// A stock with a fraction reaches the shop's whole-number stock as the whole units held (the shop's
// server would round 2.5 up to 3); the price keeps its fraction.
TEST_F(EtarvoSynchronizacja, StanUlamkowy)
{
    wykonaj(QStringLiteral("UPDATE STANY SET ILOSC = 2.5 WHERE FK_MGZ = 1 AND FK_PRD = (SELECT ID FROM PRODUKTY "
                           "WHERE KOD = 'S-2')"));
    AppDM->DbT->CommitTrans();
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Stan(QStringLiteral("S-2")), QStringLiteral("2,5"));
    EXPECT_EQ(r->SynchronizujProdukt(QStringLiteral("S-2")), 1);
    EXPECT_EQ(syncZapytaj("SELECT attributes_stock, options_values_price FROM products_attributes WHERE "
                          "attributes_model = 'S-2'"),
              QStringLiteral("2\t5.0000"));
}

// The run over every product reads the system's products, stock and prices once: five products
// more ask no statement more of the system.
TEST_F(EtarvoSynchronizacja, WszystkieProduktyBezOdczytuNaWiersz)
{
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    const auto wszystkie = [&] {
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
        r->sbSynchronizujWszystko->click();
    };
    // A first run closes what earlier tests left prepared on the connection, which would lower the
    // highest statement id the count reads.
    wszystkie();
    const qint64 przed = statementyKroku(wszystkie);
    for (int i = 0; i < 5; ++i) {
        wykonaj(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, %1, 1, "
                               "5)")
                    .arg(ord_test::produkt()));
    }
    const qint64 po = statementyKroku(wszystkie);
    EXPECT_GT(przed, 0);
    EXPECT_EQ(po, przed);
    EXPECT_EQ(syncZapisy(), QStringLiteral("C-A\t3\nC-B\t3\nS-1\t3\nS-1-A\t3\nS-2\t3\nS-3\t3"));
}

// The question in the program's own message window, answered "Nie" there: nothing written.
TEST_F(EtarvoSynchronizacja, PytanieWOknie)
{
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    ASSERT_NE(AppIF->frKmn, nullptr);
    const QString przed = syncStanSklepu();
    QStringList pokazane;
    const vyn::rtl::MessageBoxFunction poprzednia =
        vyn::rtl::setMessageBoxFunction([&pokazane](const vyn::rtl::MessageRequest &m) {
            TfrKmn *okno = AppIF->frKmn;
            // Runs inside the window's own modal loop.
            QTimer::singleShot(0, okno, [okno, &pokazane] {
                pokazane << okno->stxTytul->text() << okno->laKomunikat->text();
                zrzutOkna(okno, "etarvo_pytanie_synchronizacji");
                okno->btNie->click();
            });
            return okno->Pokaz(m.caption, m.text, vynKmn::kmnZapytanie, m.autoCloseSeconds) == vynKmn::odpTak
                ? vyn::rtl::MessageAnswer::Yes
                : vyn::rtl::MessageAnswer::No;
        });
    r->sbSynchronizujWszystko->click();
    vyn::rtl::setMessageBoxFunction(poprzednia);
    ASSERT_EQ(pokazane.size(), 2);
    EXPECT_EQ(pokazane.at(0), QStringLiteral(" · ZAPYTANIE · "));
    EXPECT_TRUE(pokazane.at(1).startsWith(QStringLiteral("Zostaną zsynchronizowane ceny")))
        << pokazane.at(1).toStdString();
    EXPECT_EQ(syncStanSklepu(), przed);
    EXPECT_TRUE(syncZapisy().isEmpty());
}

}   // namespace
