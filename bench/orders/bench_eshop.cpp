// SPDX-License-Identifier: GPL-3.0-or-later
// The e-shop link's import of all new orders from the private MariaDB server of the tests: 100 shop
// orders of 5 lines each imported as customer orders (contractor by e-mail, header, items, value, one
// transaction each, the shop's mark after each commit).
#include "AppDmTestSupport.h"
#include "BenchCalibration.h"
#include "BenchProgram.h"
#include "Identifiers.h"
#include "MyTestServer.h"
#include "uAppConst.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uModuly.h"
#include "uOrdRejestracja.h"
#include "ufmEtarvo.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynRejestracjaModulu.h"

#include <QCoreApplication>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Orders written to the shop, and the number of marked orders the benchmark expects at the end.
constexpr int kZamowienia = 100;
// Both the number of products and the lines of each order: line p orders product p, which makes
// 500 lines in all.
constexpr int kLinie = 5;

// Stays empty when the setup stops early or the list is of another type; the benchmark tests for
// that. main() destroys it.
std::unique_ptr<TfmEtarvo> ramka;

void przygotuj()
{
    aplikacjaPoZalogowaniu();
    AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("1");
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
    RejestrujModul(IF, AppIF, OrdTabelaRejestracji());
    IF->MdlReg(QStringLiteral("vyncipher1.so"), QStringLiteral("SZYFROWANIE_DCPCRYPT"));
    // The modules are looked for in the executable's own directory, so they have to lie beside the
    // bench.
    for (const char *modul : {"pkgDoc.so", "pkgCtc2.so"})
        tarvo::LoadModule(QCoreApplication::applicationDirPath(), QLatin1String(modul));

    MyTestServer &sklep = MyTestServer::instance();
    // Without the server the setup ends here and ramka stays null, so the benchmark reports an
    // error and does not touch a missing frame.
    if (!sklep.isRunning()) {
        std::fprintf(stderr, "%s\n", qPrintable(sklep.skipReason()));
        return;
    }
    // The shop's rows are gathered into one script and sent by a single admin() call below, not
    // statement by statement.
    QString sql = QStringLiteral("INSERT INTO orders_status VALUES (1, 4, 'Nowe');");
    // Each product is created on both sides under one code, KOD here and products_model in the
    // shop, so a shop line has its counterpart in the program's database.
    for (int p = 1; p <= kLinie; ++p) {
        wykonajWBazie(
            QStringLiteral("INSERT INTO PRODUKTY (ID, KOD) VALUES (NEXT VALUE FOR G_PRD_ID, 'ESHOP-%1')").arg(p));
        sql += QStringLiteral("INSERT INTO products (products_id, products_model, products_price, products_quantity) "
                              "VALUES (%1, 'ESHOP-%1', 10, 100);")
                   .arg(p);
    }
    for (int z = 1; z <= kZamowienia; ++z) {
        // The total of 50 is five lines at 10 with quantity 1; it has to follow kLinie and the
        // line price. Each order has an e-mail of its own, so the contractor look-up meets 100
        // different ones.
        sql += QStringLiteral("INSERT INTO orders (orders_id, customers_name, customers_email_address, orders_status, "
                              "date_purchased, comments) VALUES (%1, 'Klient %1', 'k%1@example.com', 1, "
                              "'2026-03-01 10:00:00', 'Uwagi %1');"
                              "INSERT INTO orders_total (orders_id, title, text, value, class) VALUES (%1, 'Razem:', "
                              "'50,00 zł', 50, 'ot_total');")
                   .arg(z);
        for (int p = 1; p <= kLinie; ++p) {
            sql += QStringLiteral("INSERT INTO orders_products (orders_id, products_id, products_name, products_price, "
                                  "final_price, products_quantity) VALUES (%1, %2, 'Towar %2', 10, 10, 1);")
                       .arg(z)
                       .arg(p);
        }
    }
    // An empty text means success. An error is printed and the setup goes on; the count at the end
    // of the benchmark then tells whether the orders were there.
    const QString blad = sklep.admin(sql);
    if (!blad.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(blad));
    const QString haslo = AppLog::EncodePass(sklep.password(), AppConst->Const(QStringLiteral("SMTP_PASS_KEY")));
    // The connection settings have to be stored before the frame is created and connects. The last
    // three texts share one arg() call, so a percent sign in the encoded password is not read as a
    // marker.
    wykonajWBazie(QStringLiteral("UPDATE KONFIGURACJA SET MYSQL_SERVER = '%1', MYSQL_PORT = %2, MYSQL_DATABASE = '%3', "
                                 "MYSQL_USERNAME = '%4', MYSQL_PASSWORD = '%5', SERIA_IMPORT = 'ESK'")
                      .arg(sklep.host())
                      .arg(sklep.port())
                      .arg(sklep.database(), sklep.user(), haslo));
    AppDM->DbT->CommitTrans();
    TAppMapa p;
    const int n = IDX("MI_ETARVO");
    // Created with no parent widget, so ramka is its owner. A frame of another class casts to
    // null.
    ramka.reset(qobject_cast<TfmEtarvo *>(AppIF->fmLista(n, n, n, &p, nullptr)));
    if (ramka)
        ramka->MysqlConnect();
    // The count message goes to the error stream, as the program's own window would wait for a click.
    vyn::rtl::setMessageBoxFunction([](const vyn::rtl::MessageRequest &r) {
        std::fprintf(stderr, "%s\n", qPrintable(r.text));
        return vyn::rtl::MessageAnswer::Ok;
    });
}

void BM_EshopImportAll(benchmark::State &state)
{
    if (!ramka || !ramka->Polaczony()) {
        state.SkipWithError("no shop connection");
        return;
    }
    MyTestServer &sklep = MyTestServer::instance();
    for (auto _ : state) {
        state.PauseTiming();
        // Takes the mark off all the shop's orders, untimed, so that they count as new again;
        // otherwise a second repetition would find nothing to import.
        sklep.admin(QStringLiteral("UPDATE orders SET tarvo_import = 0;"));
        state.ResumeTiming();
        ramka->sbImportWszystkoClick();
    }
    // Counts the marks in the shop, which are set after each order's commit, so an order that
    // failed on the way is missing from the 100.
    if (sklep.query(QStringLiteral("SELECT COUNT(*) FROM orders WHERE tarvo_import = 1"))
        != QString::number(kZamowienia))
        state.SkipWithError("orders not imported");
}

}   // namespace

BENCHMARK(BM_EshopImportAll)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3)->DisplayAggregatesOnly(true);

int main(int argc, char **argv)
{
    // The result is kept so that the frame can be destroyed before main() returns, not during the
    // destruction of static objects.
    const int wynik = UruchomBenchmarkiOkien(argc, argv, przygotuj);
    ramka.reset();
    return wynik;
}
