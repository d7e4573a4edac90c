// SPDX-License-Identifier: GPL-3.0-or-later
// The e-shop link frame against the test program's own MariaDB server holding a shop: the frame made
// as the registration makes it, its title and tabs, the connection with the configuration's settings
// (the password enciphered there, never in a log line), the shop's orders with the lines of the
// current one, the write-back of "Zaimportowano" and the statuses fetched into the system's buffer.

#include "DataSet.h"
#include "EtarvoTestSupport.h"
#include "GridTableView.h"
#include "KolektorTestSupport.h"
#include "MessageBox.h"
#include "MessageRecorder.h"
#include "MyConnection.h"
#include "MyQuery.h"
#include "MyTestServer.h"
#include "OrdTestSupport.h"
#include "uAppConst.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uvynDbTechIBC.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uModuly.h"
#include "ufmEtarvo.h"
#include "ufrKmn.h"
#include "uxfmListaBazowa.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <utility>

namespace {

using etarvo_test::shop;
using etarvo_test::zamowienieSklepu;
using ord_test::wartosc;
using ord_test::wykonaj;

// The configuration's shop settings, with the import's document series.
void ustawSklep(const QString &baza, const QString &haslo)
{
    // The third argument is a piece of SQL that opens with a comma, so it carries on a list of
    // assignments. The series ESK set here is the one the import tests look for on the stored
    // documents, and StatusyZamowienDoBufora gives it to its own order by hand so that the order
    // passes for an imported one.
    etarvo_test::ustawSklep(baza, haslo, QStringLiteral(", SERIA_IMPORT = 'ESK'"));
}

// Every test starts from the same shop: orders 7 and 8, product 11 and working connection
// settings. On the system's side the fixture empties just the status buffer; documents and
// contractors that a test commits are not removed here. That is why the tests use their own order
// numbers and e-mail addresses, and a new test should pick unused ones, or its counts will include
// rows of another test.
class Etarvo : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite. The application object has to come first,
    // because AppData and the directory the modules are loaded from are used after it.
    static void SetUpTestSuite()
    {
        ord_test::aplikacja();
        kolektor_test::akcje();   // with the cipher that holds the shop's password
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");   // the user's current warehouse
        // The logic objects the import saves through: documents and their lines, contractors; the
        // products and the stock list of the stock tab.
        static const bool wczytane = [] {
            // Loading stops at the first module that fails. The result sits in a static, so the
            // modules are loaded once per process even when the suite is run repeatedly, and the
            // assertion below reports the remembered result.
            for (const char *modul : {"pkgDoc.so", "pkgCtc2.so", "pkgCat.so", "pkgWhs.so"}) {
                if (!tarvo::LoadModule(QCoreApplication::applicationDirPath(), QLatin1String(modul)))
                    return false;
            }
            return true;
        }();
        ASSERT_TRUE(wczytane);
    }
    void SetUp() override
    {
        MyTestServer &s = MyTestServer::instance();
        ASSERT_TRUE(s.isRunning()) << s.skipReason().toStdString();
        // Emptied before the rows below go in: they carry fixed numbers, and several tests compare
        // whole lists such as "8, 7", so leftovers of an earlier test would break them.
        ASSERT_TRUE(s.clearShop());
        // Order 7 is new (tarvo_import 0) with status 1; order 8 is a day younger, already
        // imported and has status 2. Status 1 is named in two languages, 4 and 1, so a list that
        // ignored the language would show "Pending" or a doubled row. Product 11 gets no
        // description, which later keeps it out of the product list.
        shop(QStringLiteral("INSERT INTO orders_status VALUES (1, 4, 'Oczekujące'), (2, 4, 'W realizacji'), "
                            "(1, 1, 'Pending');"
                            "INSERT INTO products (products_id, products_model, products_price, products_quantity) "
                            "VALUES (11, 'KAT-11', 10, 5);"
                            "INSERT INTO orders (orders_id, customers_name, customers_email_address, orders_status, "
                            "tarvo_import, date_purchased) VALUES (7, 'Zażółć gęślą jaźń', 'a@example.com', 1, 0, "
                            "'2026-03-01 10:00:00'), (8, 'Beta', 'b@example.com', 2, 1, '2026-03-02 11:00:00');"
                            "INSERT INTO orders_products (orders_id, products_id, products_name, products_price, "
                            "final_price, products_quantity) VALUES (7, 11, 'Stół', 10, 20, 2), (8, 11, 'Krzesło', 5, "
                            "5, 1);"));
        // Written again for every test, because some tests leave a wrong password or another
        // database name in the configuration.
        ustawSklep(MyTestServer::instance().database(), MyTestServer::instance().password());
    }
    // The buffer lives in the system's database, which clearShop() does not stand for, so statuses
    // fetched by one test are deleted here before the next one counts them.
    void TearDown() override { wykonaj(QStringLiteral("DELETE FROM ZAMOWIENIA_ETARVO")); }

    // The test owns the frame, and it is destroyed when the test's pointer goes out of scope. An
    // empty title stands for "none given", which makes the frame show its default one. Callers
    // check the result for null before using it.
    static std::unique_ptr<TfmEtarvo> ramka(const QString &tytul = QString())
    {
        return etarvo_test::otworzRamke(etarvo_test::Otwarcie::Sama, tytul);
    }

    // Reads the grid and not the query, in the order of the rows on screen, so comparing the
    // result checks the filter and the sorting at once.
    static QStringList zamowienia(const TfmEtarvo &r)
    {
        QStringList numery;
        for (int w = 0; w < r.tvZamowienia->rowCount(); ++w)
            numery << r.tvZamowienia->value(w, QStringLiteral("orders_id")).toString();
        return numery;
    }

    // GoogleTest builds a new fixture object for every test, so the recorder starts empty and
    // count() refers to the messages of the running test alone.
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

// The captions are compared to the letter, trailing spaces included. Two visible tabs share the
// caption "Produkty - porównanie", so a tab cannot be told by its text; the other tests reach tabs
// through their page widgets.
TEST_F(Etarvo, TytulIZakladki)
{
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getTitle(), QStringLiteral(" · E-TARVO · "));
    QStringList widoczne;
    // Hidden pages still count in count(), so they are filtered out here; a page that becomes
    // visible by mistake would lengthen the list and fail the comparison.
    for (int k = 0; k < r->pcMain->count(); ++k) {
        if (r->pcMain->isTabVisible(k))
            widoczne << r->pcMain->tabText(k);
    }
    EXPECT_EQ(widoczne,
              (QStringList{"Zamówienia ", "Produkty ", "Stany (TARVO)  ", "Produkty - porównanie",
                           "Produkty - porównanie", "Zamówienia (TARVO)    "}));
    EXPECT_EQ(r->pcMain->currentIndex(), 0);
    EXPECT_TRUE(r->ckZamNowe->isChecked());
    EXPECT_EQ(r->sbPolacz->toolTip(), QStringLiteral("Połącz z bazą MySQL"));
    auto zTytulem = ramka(QStringLiteral("Sklep"));
    ASSERT_NE(zTytulem, nullptr);
    // A title passed in is shown as it stands, without the dots and spaces that surround the
    // default one.
    EXPECT_EQ(zTytulem->getTitle(), QStringLiteral("Sklep"));
}

// One frame goes through a refused connection, a good one, a write-back and a change of database,
// while every log line is collected. Keeping the same frame matters: it shows that a failed
// attempt leaves nothing that blocks the next, and that the settings are read at the click and not
// when the frame is made.
TEST_F(Etarvo, PolaczenieZamowieniaIPozycje)
{
    QStringList log;
    // Qt takes the message handler as a plain function pointer, so the lambda cannot capture the
    // local list. It reaches the list through this static pointer, which is set before the handler
    // is installed.
    static QStringList *wpisy = nullptr;
    wpisy = &log;
    const QtMessageHandler poprzedni =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &t) { wpisy->append(t); });

    auto r = ramka();
    ASSERT_NE(r, nullptr);
    // A wrong password: the message with the server's text, every list empty.
    ustawSklep(MyTestServer::instance().database(), QStringLiteral("zle-haslo-42"));
    r->sbPolacz->click();
    ASSERT_EQ(komunikaty.count(), 1);
    // Just the beginning is compared, because the server's own text follows it. The spelling and
    // the unusual run of line breaks are part of the expected message.
    EXPECT_TRUE(
        komunikaty.lastText().startsWith(QStringLiteral("Nie można nazwiązać połącznia z bazą danych! \n\r\n\r")));
    EXPECT_TRUE(komunikaty.lastText().contains(QStringLiteral("Access denied"))) << komunikaty.lastText().toStdString();
    EXPECT_FALSE(r->Polaczony());
    EXPECT_EQ(r->tvZamowienia->rowCount(), 0);
    EXPECT_EQ(r->tvPozycje->rowCount(), 0);

    // The right one: only the new orders, newest first, and the lines of the current one.
    ustawSklep(MyTestServer::instance().database(), MyTestServer::instance().password());
    r->sbPolacz->click();
    ASSERT_TRUE(r->Polaczony()) << komunikaty.lastText().simplified().toStdString();
    // Order 8 is marked as imported and the "new only" box is ticked from the start, so order 7
    // stands alone.
    EXPECT_EQ(zamowienia(*r), QStringList{"7"});
    EXPECT_EQ(r->tvZamowienia->value(0, QStringLiteral("customers_name")).toString(),
              QStringLiteral("Zażółć gęślą jaźń"));
    EXPECT_EQ(r->tvZamowienia->value(0, QStringLiteral("orders_status_name")).toString(), QStringLiteral("Oczekujące"));
    EXPECT_EQ(r->qPozycje().totalCount(), 1);
    EXPECT_EQ(r->qPozycje().text(QStringLiteral("products_name")), QStringLiteral("Stół"));
    // The seeded order line holds no catalogue number; KAT-11 is found through its products_id 11
    // in the shop's products.
    EXPECT_EQ(r->qPozycje().text(QStringLiteral("IDENT_KOD")), QStringLiteral("KAT-11"));
    zrzutOkna(r.get(), "etarvo_zamowienia");

    // The click unticks the box and the list is read again at once, without a new connection.
    // Order 8, the younger one, comes first.
    r->ckZamNowe->click();
    EXPECT_EQ(zamowienia(*r), (QStringList{"8", "7"}));
    // Moving the order query to its first row makes order 8 current, and the query of lines has to
    // follow by itself: "Krzesło" is the line of order 8, "Stół" that of order 7.
    ASSERT_TRUE(r->qZamowienia().first());
    EXPECT_EQ(r->qPozycje().text(QStringLiteral("products_name")), QStringLiteral("Krzesło"));
    // "Zaimportowano" is written back to the shop by the order's number; no other column is.
    EXPECT_TRUE(r->qZamowienia().postRow(0, {{QStringLiteral("tarvo_import"), 0}}));
    EXPECT_FALSE(r->qZamowienia().postRow(0, {{QStringLiteral("customers_name"), QStringLiteral("X")}}));
    // Asked of the server directly, past the frame's connection. The reply separates columns with
    // a tab, so "0" and "Beta" show that the mark went from 1 to 0 and the refused name stayed.
    // Row 0 is order 8 because the unfiltered list begins with it.
    EXPECT_EQ(MyTestServer::instance().query(
                  QStringLiteral("SELECT tarvo_import, customers_name FROM orders WHERE orders_id = 8")),
              QStringLiteral("0\tBeta"));

    // Changed settings and "Połącz" again: the new database.
    shop(QStringLiteral(
        "CREATE DATABASE shop2 CHARACTER SET cp1250; GRANT ALL ON shop2.* TO 'shop'@'127.0.0.1';"
        "CREATE TABLE shop2.orders LIKE shop.orders; CREATE TABLE shop2.orders_status LIKE "
        "shop.orders_status; INSERT INTO shop2.orders (orders_id, customers_name) VALUES (501, 'Drugi');"));
    // Changing the settings alone does not move an open connection; the list changes after the
    // "Połącz" click below. The tick put back before it makes the new list show new orders only,
    // and order 501, inserted without a mark, is expected among them.
    ustawSklep(QStringLiteral("shop2"), MyTestServer::instance().password());
    r->ckZamNowe->click();
    r->sbPolacz->click();
    EXPECT_EQ(zamowienia(*r), QStringList{"501"});
    shop(QStringLiteral("DROP DATABASE shop2;"));

    qInstallMessageHandler(poprzedni);
    // The collected lines span the refused attempt, the good one and the change of database, so
    // both the real password and the wrong one are looked for in every line.
    for (const QString &wpis : std::as_const(log)) {
        EXPECT_FALSE(wpis.contains(MyTestServer::instance().password())) << wpis.toStdString();
        EXPECT_FALSE(wpis.contains(QStringLiteral("zle-haslo-42"))) << wpis.toStdString();
    }
    // Still the one message of the refused connection: successful connections, filter changes and
    // write-backs open no window.
    EXPECT_EQ(komunikaty.count(), 1);
}

// The statuses travel from the shop into the table ZAMOWIENIA_ETARVO and from there into the list
// of the system's orders, where a row is matched to its shop order by the document code within the
// import series. The test checks both ends after a first fetch and after a second one.
TEST_F(Etarvo, StatusyZamowienDoBufora)
{
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    r->sbPolacz->click();
    ASSERT_TRUE(r->Polaczony()) << komunikaty.lastText().simplified().toStdString();
    // A row no shop order stands for. It has to be gone after the fetch, which proves that the
    // buffer is replaced and not just added to.
    wykonaj(QStringLiteral("INSERT INTO ZAMOWIENIA_ETARVO (ID, STATUS, STATUS_TXT) VALUES (999, 9, 'stary')"));
    const QString zo = ord_test::zamowienie("ZO");
    // Turns an ordinary customer order into one that looks imported from shop order 8: the import
    // series and the shop's number as document code. Without both there would be no status to show
    // next to it.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET SERIA = 'ESK', DOKUMENT_KOD = '8' WHERE ID = ") + zo);

    r->sbPobierzZamowienia->click();
    // LIST joins the rows in the order it receives them, so they are sorted in the inner query.
    // Order 8 appears although it is marked as imported and hidden in the order list: the fetch
    // does not follow that filter.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(ID || ':' || STATUS || ':' || STATUS_TXT, ',') FROM "
                                     "(SELECT * FROM ZAMOWIENIA_ETARVO ORDER BY ID)")),
              QStringLiteral("7:1:Oczekujące,8:2:W realizacji"));
    ASSERT_NE(r->fmZem, nullptr);
    TxfmListaBazowa *lista = r->fmZem;
    // The list may hold orders made by other tests, so the row is found by the document's ID; -1
    // means not found and stops the test before the row number is used.
    int wiersz = -1;
    for (int w = 0; w < lista->tvMain->rowCount(); ++w) {
        if (lista->tvMain->value(w, QStringLiteral("ID")).toString() == zo)
            wiersz = w;
    }
    ASSERT_GE(wiersz, 0);
    EXPECT_EQ(lista->tvMain->value(wiersz, QStringLiteral("ZEM_STATUS_TXT")).toString(),
              QStringLiteral("W realizacji"));
    // The label shows progress during longer work and has to be empty again once the work ends.
    EXPECT_TRUE(r->laInfo->text().isEmpty());
    r->pcMain->setCurrentWidget(r->tsZemTarvo);
    zrzutOkna(r.get(), "etarvo_statusy");

    // A second fetch replaces the statuses; the list is the one made the first time.
    shop(QStringLiteral(
        "UPDATE orders SET orders_status = 1 WHERE orders_id = 8; DELETE FROM orders WHERE orders_id = 7;"));
    r->sbPobierzZamowienia->click();
    // The same object, so the pointer and the row number taken after the first fetch can still be
    // used for the check of the refreshed text below.
    EXPECT_EQ(r->fmZem, lista);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(ID || ':' || STATUS_TXT) FROM ZAMOWIENIA_ETARVO")),
              QStringLiteral("8:Oczekujące"));
    // The list was made by the first fetch and has to read its data again after the second: status
    // 2 became status 1 in the shop.
    EXPECT_EQ(lista->tvMain->value(wiersz, QStringLiteral("ZEM_STATUS_TXT")).toString(), QStringLiteral("Oczekujące"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// A shop order of one line of the product with that catalogue number (none: NULL), new.
QString importSklepu(int numer)
{
    // Gives the order's import mark as the server's text, "0" or "1", read from the shop's table
    // and not from the frame's grid, so it shows what was really stored.
    return MyTestServer::instance().query(
        QStringLiteral("SELECT tarvo_import FROM orders WHERE orders_id = %1").arg(numer));
}

// Counts the system's documents that carry the shop's number as their code, whatever their series.
// It is read outside the frame, so 0 after a failed import means that nothing was committed, and 2
// means that the order was imported twice.
int zamowieniaSystemu(int numer)
{
    return ord_test::liczba(
        QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE DOKUMENT_KOD = '%1'").arg(numer));
}

using etarvo_test::blad;
using etarvo_test::TestowyWyzwalacz;
using etarvo_test::wProgramie;

// The full path of one good order: contractor, document, notes, line and mark in the shop, then
// the same order once more. The order's catalogue number is the code of a product made for the
// test, which is how the import finds the product.
TEST_F(Etarvo, ImportZamowieniaJednaJednostka)
{
    const QString prd = ord_test::produkt();
    const QString kod = wartosc(QStringLiteral("SELECT KOD FROM PRODUKTY WHERE ID = ") + prd);
    zamowienieSklepu(1234, kod, QStringLiteral("nowy-1234@example.com"), QStringLiteral("Zażółć gęślą jaźń"));
    // The three rows of class subtotal, shipping and total must reach the document's notes; the
    // ot_tax row is there to be left out.
    shop(QStringLiteral(
        "INSERT INTO orders_total (orders_id, title, text, value, class) VALUES "
        "(1234, 'Suma:', '100,00 zł', 100, 'ot_subtotal'), (1234, 'Wysyłka:', '23,40 zł', 23.4, "
        "'ot_shipping'), (1234, 'Razem:', '123,40 zł', 123.4, 'ot_total'), (1234, 'x', 'y', 1, 'ot_tax');"));
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    r->sbPolacz->click();
    ASSERT_TRUE(r->Polaczony()) << komunikaty.lastText().simplified().toStdString();
    // The import button works on the current order, and the list also holds order 7, so the wanted
    // one is made current first.
    ASSERT_TRUE(r->qZamowienia().locate(QStringLiteral("orders_id"), 1234));
    r->sbImport->click();
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Zamówienie zaimportowane pomyślnie"));

    // Committed, read through a connection of the test's own.
    const QString dewId =
        wartosc(QStringLiteral("SELECT ID FROM DOKUMENTY_EWIDENCJA WHERE DOKUMENT_KOD = '1234' AND SERIA = 'ESK'"));
    // The queries below append this ID to their text; with an empty one they would end in a bare
    // "=" and fail with a misleading error.
    ASSERT_FALSE(dewId.isEmpty());
    // The new contractor takes the customer's name both as its name and as its code.
    // KontrahentPoEmailuIKodzie covers a name too long for a code.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT K.NAZWA || '|' || K.KOD || '|' || K.EMAIL FROM DOKUMENTY_EWIDENCJA E JOIN "
                                     "KONTRAHENCI K ON K.ID = E.FK_KNT WHERE E.ID = ")
                      + dewId),
              QStringLiteral("Zażółć gęślą jaźń|Zażółć gęślą jaźń|nowy-1234@example.com"));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT DOKUMENT_DATA_WYSTAWIENIA || '|' || DOKUMENT_DATA_WPLYWU || '|' || "
                                     "KNT2_NAZWA FROM DOKUMENTY_EWIDENCJA WHERE ID = ")
                      + dewId),
              QStringLiteral("2026-02-03|2026-02-03|Odbiorca"));
    // Subtotal and shipping keep the shop's title and text. The total is written afresh: the
    // shop's "Razem: 123,40 zł" becomes "Całość: 123,40 PLN" followed by a space. The customer's
    // comment closes the notes after an empty line.
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT UWAGI FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + dewId),
        QStringLiteral("Suma: 100,00 zł\nWysyłka: 23,40 zł\nCałość: 123,40 PLN \n\nUwagi klienta: Proszę szybko"));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(FK_PRD || ':' || FK_SVT || ':' || CENA_BRUTTO || ':' || "
                                     "CAST(ILOSC AS INTEGER)) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = ")
                      + dewId),
              prd + QStringLiteral(":1:1:2"));
    EXPECT_EQ(importSklepu(1234), QStringLiteral("1"));
    EXPECT_TRUE(r->laInfo->text().isEmpty());

    // Imported again on request: a second customer order.
    r->ckZamNowe->click();
    ASSERT_TRUE(r->qZamowienia().locate(QStringLiteral("orders_id"), 1234));
    r->sbImport->click();
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Zamówienie zaimportowane pomyślnie"));
    // The mark in the shop filters the list but does not forbid a repeat, so an order imported on
    // purpose a second time gives a second document.
    EXPECT_EQ(zamowieniaSystemu(1234), 2);
    // The contractor found by its e-mail this time.
    EXPECT_EQ(
        ord_test::liczba(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI WHERE EMAIL = 'nowy-1234@example.com'")), 1);
}

// Three ways for a single order to fail: a line without a catalogue number, a number the system
// does not know, and an order without lines. In each case the message names the order, and the
// contractor that would have been created for it must not stay behind.
TEST_F(Etarvo, NieudanyImportNieZmieniaNiczego)
{
    const QString prd = ord_test::produkt();
    const QString kod = wartosc(QStringLiteral("SELECT KOD FROM PRODUKTY WHERE ID = ") + prd);
    struct Przypadek
    {
        int numer;
        // The catalogue number given to the shop's product; a null string stands for a product
        // without one.
        QString kod;
        bool bezLinii;
        // A further message expected besides the final one with the reason; left empty where the
        // case does not check for it.
        QString komunikat;
    };
    const QString powod = QStringLiteral("Nie można zaimportować zamówienia nr ");
    const Przypadek przypadki[] = {
        {301, QString(), false, QString()},
        {302, QStringLiteral("BRAK-W-SYSTEMIE"), false,
         QStringLiteral("Nie znaleziono produktu o kodzie:BRAK-W-SYSTEMIE")},
        {303, kod, true, QString()},
    };
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.numer);
        zamowienieSklepu(p.numer, p.kod, QStringLiteral("n%1@example.com").arg(p.numer));
        if (p.bezLinii)
            shop(QStringLiteral("DELETE FROM orders_products WHERE orders_id = %1;").arg(p.numer));
        // Connecting again reads the list anew, so the order just added to the shop is known to
        // the frame before it is imported by number.
        r->sbPolacz->click();
        ASSERT_TRUE(r->Polaczony());
        const int przed = komunikaty.count();
        EXPECT_EQ(r->ImportujZamowienie(p.numer), 0);
        // The recorder keeps the messages of the earlier cases, so just those added since "przed"
        // are looked at.
        const QStringList teksty = komunikaty.texts().mid(przed);
        ASSERT_FALSE(teksty.isEmpty());
        // The general refusal comes last, after any message about the cause. The two spaces before
        // "Powodem" belong to the text.
        EXPECT_TRUE(teksty.last().startsWith(powod + QString::number(p.numer) + QStringLiteral("  Powodem")))
            << teksty.last().toStdString();
        if (!p.komunikat.isEmpty()) {
            EXPECT_TRUE(teksty.contains(p.komunikat));
        }
        EXPECT_EQ(zamowieniaSystemu(p.numer), 0);
        EXPECT_EQ(ord_test::liczba(
                      QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI WHERE EMAIL = 'n%1@example.com'").arg(p.numer)),
                  0);
        // The order stays unmarked, so the shop goes on offering it and it can be imported once
        // its data are corrected.
        EXPECT_EQ(importSklepu(p.numer), QStringLiteral("0"));
    }
}

// A user without the rights of orders and contractors imports nothing: the import's saves ask their
// rights, so neither the order, its line nor a new contractor stays, and the rights message says why.
TEST_F(Etarvo, ImportBezPrawNieTworzyNiczego)
{
    const QString kod = wartosc(QStringLiteral("SELECT KOD FROM PRODUKTY WHERE ID = ") + ord_test::produkt());
    zamowienieSklepu(401, kod, QStringLiteral("bez-praw-401@example.com"));
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    r->sbPolacz->click();
    ASSERT_TRUE(r->Polaczony());
    QString &prawa = AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")];
    // Empties the user's rights and keeps the former value in one step. The user record is shared
    // by the whole program, so the value has to be put back.
    const QString zachowane = std::exchange(prawa, QString());
    const int przed = komunikaty.count();
    const int wynik = r->ImportujZamowienie(401);
    // Restored straight after the import and before any check, so the queries and tests that
    // follow work with a user who has rights.
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = zachowane;
    EXPECT_EQ(wynik, 0);
    // The refusal may come with other messages, so the new ones are joined and searched as one
    // text.
    EXPECT_TRUE(komunikaty.texts().mid(przed).join(u'\n').contains(QStringLiteral("uprawnień")))
        << komunikaty.texts().mid(przed).join(u'\n').toStdString();
    EXPECT_EQ(zamowieniaSystemu(401), 0);
    EXPECT_EQ(
        ord_test::liczba(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI WHERE EMAIL = 'bez-praw-401@example.com'")),
        0);
    EXPECT_EQ(importSklepu(401), QStringLiteral("0"));
}

TEST_F(Etarvo, ImportWszystkichZatrzymujeSieNaPierwszymBledzie)
{
    // "Importuj wszystko" keeps all the new orders or none: an order that fails rolls back the ones
    // stored before it, and none is marked in the shop.
    const QString prd = ord_test::produkt();
    const QString kod = wartosc(QStringLiteral("SELECT KOD FROM PRODUKTY WHERE ID = ") + prd);
    // The seeded orders are removed so that "import all" meets just the three orders made here.
    shop(QStringLiteral("DELETE FROM orders; DELETE FROM orders_products;"));
    zamowienieSklepu(907, kod, QStringLiteral("w7@example.com"));
    // The null catalogue number makes this order impossible to import. It is the middle one on
    // purpose: one order is stored before it and one would come after it.
    zamowienieSklepu(908, QString(), QStringLiteral("w8@example.com"));
    zamowienieSklepu(909, kod, QStringLiteral("w9@example.com"));
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    r->sbPolacz->click();
    ASSERT_TRUE(r->Polaczony());
    r->sbImportWszystko->click();
    // The run goes from the newest order down: 909 is stored, 908 fails and 907 is not reached.
    // The message about 908 must be the last one, so no success message may follow it.
    EXPECT_TRUE(komunikaty.lastText().startsWith(QStringLiteral("Nie można zaimportować zamówienia nr 908")))
        << komunikaty.lastText().toStdString();
    EXPECT_FALSE(komunikaty.texts().contains(QStringLiteral("Zaimportowano 1 zamówienie.")));
    for (const int numer : {907, 908, 909}) {
        EXPECT_EQ(importSklepu(numer), QStringLiteral("0"));
        EXPECT_EQ(zamowieniaSystemu(numer), 0);
    }
    // Order 909 had already been stored with its new contractor when 908 failed, so a contractor
    // left here would mean that the rollback covered the documents alone.
    EXPECT_EQ(ord_test::liczba(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI WHERE EMAIL LIKE 'w9@%'")), 0);
    EXPECT_EQ(zamowienia(*r), (QStringList{"909", "908", "907"}));

    // With the failing one mended, every order is stored and marked.
    shop(QStringLiteral("UPDATE products SET products_model = '%1' WHERE products_id = 908;").arg(kod));
    // No new connection is needed: the orders are still in the list, and the corrected catalogue
    // number is read from the shop during the import.
    r->sbImportWszystko->click();
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Zaimportowano 3 zamówienia."));
    for (const int numer : {907, 908, 909}) {
        EXPECT_EQ(importSklepu(numer), QStringLiteral("1"));
        EXPECT_EQ(zamowieniaSystemu(numer), 1);
    }
}

// Hostile shop orders: a quantity not above 0 or beyond the line's columns, a negative or
// overflowing price, a line's value beyond its column, control bytes or a 10 MB text: "Importuj
// wszystko" stores none of the new orders, and one message names every refused order and field.
TEST_F(Etarvo, WrogieZamowieniaOdrzuconeZNumeremIPolem)
{
    const QString prd = ord_test::produkt();
    const QString kod = wartosc(QStringLiteral("SELECT KOD FROM PRODUKTY WHERE ID = ") + prd);
    // Columns wider than the shop's own, so that it can hold what a hostile shop sends; put back after.
    struct Kolumny
    {
        // The orders are deleted before the columns are changed, so the test meets no orders but
        // its own. The statement comes from the caller, next to the cases it is meant for.
        Kolumny(const char *typy) { shop(QStringLiteral("DELETE FROM orders; DELETE FROM orders_products;") + typy); }
        ~Kolumny()
        {
            // The rows go first: the narrow columns could not hold a 10 MB name or a price of 21
            // digits before the point. As a destructor this also runs when an assertion ends the
            // test early, so later tests find the usual columns.
            MyTestServer::instance().clearShop();
            shop(QStringLiteral(
                "ALTER TABLE orders MODIFY customers_name VARCHAR(255) NOT NULL DEFAULT ''; ALTER TABLE "
                "orders_products MODIFY products_price DECIMAL(15,4) NOT NULL DEFAULT 0, MODIFY products_quantity INT "
                "NOT NULL DEFAULT 0;"));
        }
    };
    // The price 100000000000000000000 needs 21 digits before the point, while DECIMAL(15,4) offers
    // 11; the quantity 1000000000000000 does not fit an INT. Without the wider columns the shop
    // itself would refuse these values and the import's checks would not be reached.
    const Kolumny kolumny("ALTER TABLE orders MODIFY customers_name LONGTEXT; ALTER TABLE orders_products MODIFY "
                          "products_price DECIMAL(30,4) NOT NULL DEFAULT 0, MODIFY products_quantity BIGINT NOT NULL "
                          "DEFAULT 0;");
    struct Przypadek
    {
        int numer;
        const char *zmiana;   // the shop's statement that makes the order hostile (%1 its number)
        // The text expected for the order, or nullptr for an order that is sound. One entry may
        // hold two lines, as for order 505, whose price and value are both out of range.
        const char *odrzucenie;
    };
    // Both limits carry the digits of the largest 64-bit integer, 9223372036854775807, with the
    // point moved: 922337203.6854 for a price and 9223372036854.77 for a line's value. At that
    // price 10000 pieces give 9223372036854.00, which fits, and 10001 give 9224294374057.69, which
    // does not. Order 501's comment has 490 characters, but "Uwagi klienta: " adds 15 and passes
    // 500.
    const Przypadek przypadki[] = {
        // The largest price the line holds once the database multiplies it by (100 + its discount).
        {511, "UPDATE orders_products SET products_quantity = 1, products_price = 922337203.6854 WHERE orders_id = %1",
         nullptr},
        {510, "UPDATE orders_products SET products_quantity = 0 WHERE orders_id = %1",
         "Zamówienie nr 510, pozycja 1: ilość (products_quantity) „0” nie jest większa od zera."},
        {509, "UPDATE orders_products SET products_quantity = -3 WHERE orders_id = %1",
         "Zamówienie nr 509, pozycja 1: ilość (products_quantity) „-3” nie jest większa od zera."},
        {508, "UPDATE orders_products SET products_quantity = 1000000000000000 WHERE orders_id = %1",
         "Zamówienie nr 508, pozycja 1: ilość (products_quantity) „1000000000000000” nie jest liczbą mieszczącą się "
         "w pozycji."},
        {507, "UPDATE orders_products SET products_price = -5 WHERE orders_id = %1",
         "Zamówienie nr 507, pozycja 1: cena (products_price) „-5.0000” jest ujemna."},
        {506, "UPDATE orders_products SET products_price = 100000000000000000000 WHERE orders_id = %1",
         "Zamówienie nr 506, pozycja 1: cena (products_price) „100000000000000000000.0000” nie jest liczbą "
         "mieszczącą się w pozycji."},
        {505,
         "UPDATE orders_products SET products_quantity = 2147483647, products_price = 99999999999 WHERE orders_id = "
         "%1",
         "Zamówienie nr 505, pozycja 1: cena (products_price) „99999999999.0000” przekracza zakres pola (największa "
         "wartość: 922 337 203,6854).\nZamówienie nr 505, pozycja 1: wartość pozycji (ilość „2147483647” × cena "
         "„99999999999.0000”) przekracza "
         "zakres pola (największa wartość: 9 223 372 036 854,77)."},
        {504, "UPDATE orders_products SET products_name = CONCAT('St', CHAR(7), 'ół') WHERE orders_id = %1",
         "Zamówienie nr 504, pozycja 1: nazwa (products_name) zawiera znaki sterujące."},
        {503, "UPDATE orders SET delivery_name = CONCAT('Jan', CHAR(10), 'Kowalski') WHERE orders_id = %1",
         "Zamówienie nr 503: pole delivery_name zawiera znaki sterujące."},
        {502, "UPDATE orders SET customers_name = REPEAT('x', 10485760) WHERE orders_id = %1",
         "Zamówienie nr 502: pole customers_name jest dłuższe niż 100 znaków."},
        {501, "UPDATE orders SET comments = REPEAT('k', 490) WHERE orders_id = %1",
         "Zamówienie nr 501: uwagi (comments i orders_total) są dłuższe niż 500 znaków."},
        // One ten-thousandth more.
        {499, "UPDATE orders_products SET products_quantity = 1, products_price = 922337203.6855 WHERE orders_id = %1",
         "Zamówienie nr 499, pozycja 1: cena (products_price) „922337203.6855” przekracza zakres pola (największa "
         "wartość: 922 337 203,6854)."},
        // The largest value the line's amount holds in grosze, one piece more, and a value under the
        // column's 10^14 that the amount's own arithmetic cannot hold (it once reached the database).
        {512,
         "UPDATE orders_products SET products_quantity = 10000, products_price = 922337203.6854 WHERE orders_id = %1",
         nullptr},
        {498,
         "UPDATE orders_products SET products_quantity = 10001, products_price = 922337203.6854 WHERE orders_id = %1",
         "Zamówienie nr 498, pozycja 1: wartość pozycji (ilość „10001” × cena „922337203.6854”) przekracza zakres pola "
         "(największa wartość: 9 223 372 036 854,77)."},
        {497, "UPDATE orders_products SET products_quantity = 100000, products_price = 900000000 WHERE orders_id = %1",
         "Zamówienie nr 497, pozycja 1: wartość pozycji (ilość „100000” × cena „900000000.0000”) przekracza zakres "
         "pola "
         "(największa wartość: 9 223 372 036 854,77)."},
    };
    // Collects the expected lines in the order of the table. The import reports orders from the
    // newest down, so the refused entries have to stay in falling order of their numbers, 510 to
    // 497; the two accepted ones, 511 and 512, add nothing and may stand anywhere.
    QStringList odrzucenia;
    for (const Przypadek &p : przypadki) {
        zamowienieSklepu(p.numer, kod, QStringLiteral("h%1@example.com").arg(p.numer));
        // The table's texts hold Polish letters in UTF-8, hence the conversion; the number
        // replaces %1 and the closing semicolon is added here.
        shop(QString::fromUtf8(p.zmiana).arg(p.numer) + u';');
        if (p.odrzucenie)
            odrzucenia << QString::fromUtf8(p.odrzucenie);
    }
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    r->sbPolacz->click();
    ASSERT_TRUE(r->Polaczony());
    // Goes through the sound orders 511 and 512 as well: a single refused order is enough for
    // "import all" to store none, so these two must also be missing from the system and unmarked
    // in the shop.
    const auto nicNieZapisano = [&] {
        for (const Przypadek &p : przypadki) {
            SCOPED_TRACE(p.numer);
            EXPECT_EQ(zamowieniaSystemu(p.numer), 0);
            EXPECT_EQ(importSklepu(p.numer), QStringLiteral("0"));
        }
        EXPECT_EQ(ord_test::liczba(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI WHERE EMAIL LIKE 'h5%'")), 0);
    };
    r->sbImportWszystko->click();
    // Thirteen refusals, one window. The data of the whole run are checked before anything is
    // stored, and the user gets the complete list instead of a message per order.
    ASSERT_EQ(komunikaty.count(), 1) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Nie zaimportowano żadnego zamówienia: sklep przekazał dane, "
                             "których nie można zapisać.\n")
                  + odrzucenia.join(u'\n'));
    nicNieZapisano();

    // One order imported on its own: its refusal alone.
    komunikaty.clear();
    // Importing by number checks the chosen order alone, so the other hostile orders do not appear
    // in the message.
    EXPECT_EQ(r->ImportujZamowienie(507), 0);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie zaimportowano żadnego zamówienia: sklep przekazał "
                                         "dane, których nie można zapisać.\n")
                          + odrzucenia.at(3)});
    nicNieZapisano();
    // The order without a fault is stored.
    EXPECT_GT(r->ImportujZamowienie(511), 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(zamowieniaSystemu(511), 1);
    // Cast to text in the database and compared as text, so that no rounding of a floating-point
    // number can hide a wrong last digit.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT CAST(P.CENA_WALUTA AS VARCHAR(30)) FROM DOKUMENTY_POZYCJE P JOIN "
                                     "DOKUMENTY_EWIDENCJA D ON D.ID = P.FK_DEW WHERE D.DOKUMENT_KOD = '511'")),
              QStringLiteral("922337203.6854"));
    EXPECT_GT(r->ImportujZamowienie(512), 0) << komunikaty.lastText().toStdString();
    // 10000 times 922337203.6854 is exactly 9223372036854, so the stored value shows that the
    // largest accepted line passes through the database's arithmetic without loss.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT CAST(P.RD__WB_WALUTA AS VARCHAR(30)) FROM DOKUMENTY_POZYCJE P JOIN "
                                     "DOKUMENTY_EWIDENCJA D ON D.ID = P.FK_DEW WHERE D.DOKUMENT_KOD = '512'")),
              QStringLiteral("9223372036854.0000"));
}

// The shop's server stops while the first of two orders is stored: the second cannot be read, the
// user is told, and nothing of the run is kept.
TEST_F(Etarvo, SerwerSklepuZatrzymanyWTrakcieImportu)
{
    const QString prd = ord_test::produkt();
    const QString kod = wartosc(QStringLiteral("SELECT KOD FROM PRODUKTY WHERE ID = ") + prd);
    shop(QStringLiteral("DELETE FROM orders; DELETE FROM orders_products;"));
    zamowienieSklepu(601, kod, QStringLiteral("s601@example.com"));
    zamowienieSklepu(602, kod, QStringLiteral("s602@example.com"));
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    r->sbPolacz->click();
    ASSERT_TRUE(r->Polaczony());
    MyTestServer &serwer = MyTestServer::instance();
    // Started again however the test ends.
    const std::unique_ptr<MyTestServer, void (*)(MyTestServer *)> ponownie(&serwer, [](MyTestServer *s) {
        // The pointer does not own the server; this deleter runs at the end of the scope in place
        // of a delete, also when an assertion leaves the test early. The server is started before
        // the shop is cleared, because clearing needs it running, and the next test's SetUp
        // demands a running server.
        EXPECT_TRUE(s->start());
        EXPECT_TRUE(s->clearShop());
    });
    // Polled at each progress line: the server stops once order 602's line is being stored.
    QString postep;
    // Lets the server be stopped once and also ends the polling.
    bool czeka = true;
    // A std::function, because the step has to queue itself again and a lambda cannot name itself.
    // It captures by reference, so it must not run after the test's variables are gone.
    std::function<void()> sprawdz = [&] {
        // A step still waiting in the queue after the import finds the flag cleared and neither
        // stops the server nor queues another.
        if (!czeka)
            return;
        // The label contains "kod:" while a line of an order is being stored, so at this point the
        // transaction is open and the first order is partly written. The text is copied before the
        // server stops, since the frame changes the label later.
        if (r->laInfo->text().contains(QStringLiteral("kod:"))) {
            postep = r->laInfo->text();
            serwer.stop();
            czeka = false;
        } else {
            // A zero timer fires on the next pass of the event loop. The import processes events
            // while it reports progress, which is how this step gets to run in the middle of it.
            // The frame is the timer's context, so a pending step is dropped with it.
            QTimer::singleShot(0, r.get(), sprawdz);
        }
    };
    // Queued before the click, because click() returns after the whole import has ended, when it
    // would be too late to stop the server.
    QTimer::singleShot(0, r.get(), sprawdz);
    r->sbImportWszystko->click();
    czeka = false;
    EXPECT_FALSE(serwer.isRunning());
    // The newest order is taken first, so 602 is the one being stored when the server stops; 601
    // is then the one that can no longer be read, as the message below says.
    EXPECT_EQ(postep, QStringLiteral("Import zamówienia nr. 602  kod: ") + kod);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie udało się odczytać zamówienia nr 601 z serwera sklepu: połączenie "
                                         "zostało przerwane. Nie zaimportowano żadnego zamówienia.")});
    // Order 602 had been read in full and was being stored, yet it is not kept: the run is one
    // transaction. The marks in the shop are not checked here, as its server is down.
    EXPECT_EQ(zamowieniaSystemu(601), 0);
    EXPECT_EQ(zamowieniaSystemu(602), 0);
    EXPECT_EQ(ord_test::liczba(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI WHERE EMAIL LIKE 's60%'")), 0);
}

// A shop read the server refuses (a table the shop lacks) is told as such, and nothing is kept.
TEST_F(Etarvo, OdczytOdrzuconyPrzezSerwerSklepu)
{
    const QString kod = wartosc(QStringLiteral("SELECT KOD FROM PRODUKTY WHERE ID = ") + ord_test::produkt());
    zamowienieSklepu(701, kod, QStringLiteral("o701@example.com"));
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    r->sbPolacz->click();
    ASSERT_TRUE(r->Polaczony());
    // Renamed after connecting, so the connection stays good and just the read of the totals is
    // refused. This separates the refusal from the broken connection of the previous test, which
    // has a message of its own.
    shop(QStringLiteral("ALTER TABLE orders_total RENAME TO orders_total_x;"));
    const int wynik = r->ImportujZamowienie(701);
    // Put back before the checks, so a failing one cannot leave the shop without the table the
    // next tests fill.
    shop(QStringLiteral("ALTER TABLE orders_total_x RENAME TO orders_total;"));
    EXPECT_EQ(wynik, 0);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Nie udało się odczytać zamówienia nr 701 z serwera sklepu: serwer odmówił "
                                         "odczytu (szczegóły w dzienniku systemu). Nie zaimportowano żadnego "
                                         "zamówienia.")});
    EXPECT_EQ(zamowieniaSystemu(701), 0);
    EXPECT_EQ(importSklepu(701), QStringLiteral("0"));
}

// Two rules for the contractor: a known e-mail leads to the existing record, and without an e-mail
// a new one is created, whose code must not collide with a code already in use.
TEST_F(Etarvo, KontrahentPoEmailuIKodzie)
{
    const QString prd = ord_test::produkt();
    const QString kod = wartosc(QStringLiteral("SELECT KOD FROM PRODUKTY WHERE ID = ") + prd);
    const QString istniejacy = ord_test::klucz("G_KNT_ID");
    // The new key goes in twice, as the ID and as the end of the code, so the code is different on
    // every run against the same database.
    wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, EMAIL) VALUES (%1, 'ZNANY%1', 'Znany', "
                           "'znany@example.com')")
                .arg(istniejacy));
    const QString dlugaNazwa = QStringLiteral("Przedsiębiorstwo Handlowe Zażółć i Syn 40");   // 40 characters
    // Takes the code that the import would choose for the long name, its first 35 characters, so
    // that the import has to find another.
    wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA) VALUES (%1, '%2', 'Kod zajęty')")
                .arg(ord_test::klucz("G_KNT_ID"), dlugaNazwa.left(35)));
    zamowienieSklepu(1401, kod, QStringLiteral("znany@example.com"));
    // An e-mail of two spaces has to be treated as none; otherwise the customer could be joined to
    // whichever contractor has a blank address.
    zamowienieSklepu(1402, kod, QStringLiteral("  "), dlugaNazwa);
    shop(QStringLiteral(
        "UPDATE orders SET customers_company = 'Firma SA', customers_vat_id = 'X' WHERE orders_id = 1402;"));
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    r->sbPolacz->click();
    ASSERT_TRUE(r->Polaczony());
    ASSERT_GT(r->ImportujZamowienie(1401), 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(wartosc(QStringLiteral("SELECT FK_KNT FROM DOKUMENTY_EWIDENCJA WHERE DOKUMENT_KOD = '1401'")),
              istniejacy);
    // An empty e-mail matches nobody; a one-character VAT id names the contractor after the customer,
    // and a code taken gets the order's number.
    ASSERT_GT(r->ImportujZamowienie(1402), 0) << komunikaty.lastText().toStdString();
    // To keep within 35 characters the code is cut to 31 and the four digits of 1402 are added.
    // The name stays whole and is the customer's, not "Firma SA".
    EXPECT_EQ(wartosc(QStringLiteral("SELECT K.KOD || '|' || K.NAZWA FROM DOKUMENTY_EWIDENCJA E JOIN KONTRAHENCI K ON "
                                     "K.ID = E.FK_KNT WHERE E.DOKUMENT_KOD = '1402'")),
              dlugaNazwa.left(31) + QStringLiteral("1402|") + dlugaNazwa);
}

// Covers order lines whose product is named by a chosen option, and texts full of characters that
// mean something in SQL. Each text has to arrive in the system exactly as the customer typed it.
TEST_F(Etarvo, AtrybutyICudzyslowyBezZmian)
{
    const QString prdA = ord_test::produkt();
    const QString prdB = ord_test::produkt();
    const QString kodA = wartosc(QStringLiteral("SELECT KOD FROM PRODUKTY WHERE ID = ") + prdA);
    const QString kodB = wartosc(QStringLiteral("SELECT KOD FROM PRODUKTY WHERE ID = ") + prdB);
    // An apostrophe, a backslash, double quotes and a whole SQL statement: pasted into a query
    // without being bound or escaped, it would break the query or drop the shop's orders.
    const QString nazwa = QStringLiteral("O'Brien \\ \"x\"; DROP TABLE orders; --");
    // The line's own number belongs to no product in the system, so the import succeeds only if it
    // takes the number of the option.
    zamowienieSklepu(1501, QStringLiteral("INNY-MODEL"), QStringLiteral("obrien@example.com"));
    // Two attribute lines: the option price 0 keeps the line's 12.5, a positive one replaces it.
    shop(QStringLiteral(
             "INSERT INTO orders_products (orders_id, products_id, products_name, products_price, "
             "final_price, products_quantity) VALUES (1501, 1501, 'Drugi', 12.5, 12.5, 1);"
             "INSERT INTO orders_products_attributes (orders_id, orders_products_id, products_options_values, "
             "options_values_price, attributes_model) SELECT 1501, orders_products_id, 'Dąb', "
             "IF(products_name = 'Towar', 0, 7.25), IF(products_name = 'Towar', '%1', '%2') FROM "
             "orders_products WHERE orders_id = 1501;")
             .arg(kodA, kodB));
    // The quotes and backslash as the shop stored them.
    const QString email = QStringLiteral("o'brien\\@example.com");
    // A connection of the test's own with bound parameters, so the texts reach the shop unchanged;
    // written into a statement for shop() they would first need escaping, and a mistake there
    // would look like a fault of the import.
    vyn::mariadb::MyConnection sklep;
    ASSERT_TRUE(sklep.connect(MyTestServer::instance().params()));
    ASSERT_EQ(sklep.execute(QStringLiteral("UPDATE orders SET customers_name = ?, comments = ?, "
                                           "customers_email_address = ? WHERE orders_id = 1501"),
                            {nazwa, nazwa, email}),
              1);
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    r->sbPolacz->click();
    ASSERT_TRUE(r->Polaczony());
    const int dew = r->ImportujZamowienie(1501);
    ASSERT_GT(dew, 0) << komunikaty.lastText().toStdString();
    const QString id = QString::number(dew);
    // The lines are sorted by ID, the order in which they were stored. The first keeps 12.50
    // because its option costs 0; the second had 12.5 too but takes the option's 7.25. The cast
    // fixes two decimals for the comparison.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(FK_PRD || ':' || CAST(CENA_WALUTA AS NUMERIC(18,2)), ',') FROM "
                                     "(SELECT * FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 ORDER BY ID)")
                          .arg(id)),
              prdA + QStringLiteral(":12.50,") + prdB + QStringLiteral(":7.25"));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT K.NAZWA FROM DOKUMENTY_EWIDENCJA E JOIN KONTRAHENCI K ON K.ID = E.FK_KNT "
                                     "WHERE E.ID = ")
                      + id),
              nazwa);
    // The order's totals may stand before the comment, so just the end of the notes is compared.
    EXPECT_TRUE(wartosc(QStringLiteral("SELECT UWAGI FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + id)
                    .endsWith(QStringLiteral("Uwagi klienta: ") + nazwa));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT K.EMAIL FROM DOKUMENTY_EWIDENCJA E JOIN KONTRAHENCI K ON K.ID = E.FK_KNT "
                                     "WHERE E.ID = ")
                      + id),
              email);
    // Orders 7, 8 and 1501: the table named in the hostile text still exists and has lost no row.
    EXPECT_EQ(MyTestServer::instance().query(QStringLiteral("SELECT COUNT(*) FROM orders")), QStringLiteral("3"));
    EXPECT_EQ(importSklepu(1501), QStringLiteral("1"));
}

// The two databases have no common transaction: the system commits first and the mark in the shop
// follows. If the mark fails, the document stays, and the user has to learn that the shop still
// shows the order as new.
TEST_F(Etarvo, ZnacznikNieZapisanyWSklepieJestZgloszony)
{
    const QString prd = ord_test::produkt();
    const QString kod = wartosc(QStringLiteral("SELECT KOD FROM PRODUKTY WHERE ID = ") + prd);
    zamowienieSklepu(1601, kod, QStringLiteral("znacznik@example.com"));
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    r->sbPolacz->click();
    ASSERT_TRUE(r->Polaczony());
    // The shop refuses the mark (its column gone): the order is in the system, and the user is told
    // that the shop will offer it again.
    shop(QStringLiteral("ALTER TABLE orders RENAME COLUMN tarvo_import TO tarvo_import_x;"));
    // The column is missing for the import alone and is back before importSklepu() below, which
    // reads it under its usual name.
    const int dew = r->ImportujZamowienie(1601);
    shop(QStringLiteral("ALTER TABLE orders RENAME COLUMN tarvo_import_x TO tarvo_import;"));
    // The return value tells of the document, not of the mark, so it is the document's ID here as
    // well.
    EXPECT_GT(dew, 0);
    EXPECT_EQ(zamowieniaSystemu(1601), 1);
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Zamówienie zaimportowano, ale nie oznaczono go w sklepie jako zaimportowane. Numer "
                             "zamówienia: 1601"));
    EXPECT_EQ(importSklepu(1601), QStringLiteral("0"));
}

// The failure comes at the last step, when contractor, document and line are already written. The
// inner scope limits the trigger's life, so the second import of the same order runs without it
// and shows that the frame recovers after a refused commit.
TEST_F(Etarvo, OdrzuconyCommitNieZmieniaNiczego)
{
    const QString prd = ord_test::produkt();
    const QString kod = wartosc(QStringLiteral("SELECT KOD FROM PRODUKTY WHERE ID = ") + prd);
    zamowienieSklepu(1701, kod, QStringLiteral("commit-1701@example.com"));
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    r->sbPolacz->click();
    ASSERT_TRUE(r->Polaczony());
    {
        // The database refuses the commit of any transaction holding the order.
        const TestowyWyzwalacz w(
            QStringLiteral("TST_ETARVO_COMMIT"),
            QStringLiteral("ACTIVE ON TRANSACTION COMMIT ")
                + blad(QStringLiteral("EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE DOKUMENT_KOD = '1701')")));
        const int przed = komunikaty.count();
        EXPECT_EQ(r->ImportujZamowienie(1701), 0);
        // The refusal told in words of the program, the engine's text only in the log.
        ASSERT_GT(komunikaty.count(), przed);
        // "divide" belongs to the engine's own error text, raised by the trigger; it must not
        // reach the user.
        EXPECT_FALSE(komunikaty.lastText().contains(QStringLiteral("divide"))) << komunikaty.lastText().toStdString();
        EXPECT_EQ(zamowieniaSystemu(1701), 0);
        EXPECT_EQ(ord_test::liczba(
                      QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI WHERE EMAIL = 'commit-1701@example.com'")),
                  0);
        EXPECT_EQ(importSklepu(1701), QStringLiteral("0"));
    }
    // The records point at the program's back-end again and the order is still offered.
    EXPECT_GT(r->ImportujZamowienie(1701), 0) << komunikaty.lastText().toStdString();
    // Exactly one document: the refused attempt left nothing that the second one would add to.
    EXPECT_EQ(zamowieniaSystemu(1701), 1);
    EXPECT_EQ(importSklepu(1701), QStringLiteral("1"));
}

// Here the failure comes from the system's own database while a document is being valued, not from
// the shop's data. The whole run has to be undone in the same way, and a later run must succeed
// once the cause has passed.
TEST_F(Etarvo, ImportWszystkichGdyWartoscZawodzi)
{
    const QString prd = ord_test::produkt();
    const QString kod = wartosc(QStringLiteral("SELECT KOD FROM PRODUKTY WHERE ID = ") + prd);
    shop(QStringLiteral("DELETE FROM orders; DELETE FROM orders_products;"));
    for (const int numer : {917, 918, 919})
        zamowienieSklepu(numer, kod, QStringLiteral("v%1@example.com").arg(numer));
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    r->sbPolacz->click();
    ASSERT_TRUE(r->Polaczony());
    // The document's value cannot be stored for order 918, the second valued: the key its VAT summary
    // takes is held by another order's, written with its own keys ahead of the sequence.
    const QString inne = ord_test::zamowienie("ZO");
    // GEN_ID with a step of 0 reads the sequence without moving it. If it stands at 40, the
    // blocked key is 42: order 919 takes 41 for its summary row and order 918 asks for 42, which
    // is taken. Something else drawing from this sequence in between would move the failure to
    // another order.
    const QString zajety = wartosc(QStringLiteral("SELECT GEN_ID(G_DVT_ID, 0) + 2 FROM RDB$DATABASE"));
    // Inserted with an explicit ID, so the sequence knows nothing of it and will hand out the same
    // number later.
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_VAT (ID, FK_DEW, FK_SVT, RD_SVT_KOD) SELECT %1, %2, ID, KOD FROM "
                           "STAWKI_VAT WHERE ID = 1")
                .arg(zajety, inne));
    const int przed = komunikaty.count();
    r->sbImportWszystko->click();
    // Compared below as a whole list, so a second message, such as one about success, fails the
    // test too.
    const QStringList teksty = komunikaty.texts().mid(przed);
    // The refusal told in the program's words, naming the key.
    EXPECT_EQ(teksty, QStringList{QStringLiteral("Rekord o takiej wartości pola „Identyfikator” już istnieje.")});
    EXPECT_FALSE(teksty.contains(QStringLiteral("Zaimportowano 1 zamówienie.")));
    EXPECT_EQ(zamowieniaSystemu(919), 0);
    EXPECT_EQ(zamowieniaSystemu(918), 0);
    EXPECT_EQ(zamowieniaSystemu(917), 0);
    EXPECT_EQ(ord_test::liczba(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI WHERE EMAIL IN ('v919@example.com', "
                                              "'v918@example.com', 'v917@example.com')")),
              0);
    // Sorted by number and joined into one text, so the three marks are checked with a single
    // query.
    EXPECT_EQ(MyTestServer::instance().query(
                  QStringLiteral("SELECT GROUP_CONCAT(tarvo_import ORDER BY orders_id) FROM orders")),
              QStringLiteral("0,0,0"));
    EXPECT_EQ(zamowienia(*r), (QStringList{"919", "918", "917"}));

    // The sequence past the taken key: every order stored, each with one summary row, so the refused
    // one was the second.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT GEN_ID(G_DVT_ID, 0) FROM RDB$DATABASE")), zajety);
    r->sbImportWszystko->click();
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Zaimportowano 3 zamówienia."));
    // Continuing from 42, the three orders take 43, 44 and 45, and 45 - 3 is 42 again: one summary
    // row for each order.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT GEN_ID(G_DVT_ID, 0) - 3 FROM RDB$DATABASE")), zajety);
    for (const int numer : {917, 918, 919})
        EXPECT_EQ(zamowieniaSystemu(numer), 1);
    wykonaj(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + inne);
}

// Unlike the import of orders, the fetch of statuses is not all or nothing: a row the database
// refuses is skipped and the others are kept.
TEST_F(Etarvo, NieudanyZapisStatusuPomijaWiersz)
{
    zamowienieSklepu(9, QStringLiteral("K9"));
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    r->sbPolacz->click();
    ASSERT_TRUE(r->Polaczony());
    wykonaj(QStringLiteral("INSERT INTO ZAMOWIENIA_ETARVO (ID, STATUS, STATUS_TXT) VALUES (999, 9, 'stary')"));
    // The shop names order 8's status with more characters than the buffer's column holds.
    shop(QStringLiteral("UPDATE orders_status SET orders_status_name = REPEAT('w', 51) WHERE orders_status_id = 2;"));
    r->sbPobierzZamowienia->click();
    // The statement's text shown once; the refused row left out, the others inserted and committed.
    ASSERT_EQ(komunikaty.count(), 1);
    // The message is the text of the statement with its parameter names, without the values of the
    // refused row.
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("INSERT INTO ZAMOWIENIA_ETARVO (ID, STATUS, STATUS_TXT) VALUES "
                             "(:ID, :STATUS, :STATUS_TXT)"));
    // Order 9 is in the buffer although order 8 before it was refused, so the fetch went on after
    // the error. The old row 999 is gone as well, so the emptying was committed too.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(ID || ':' || STATUS_TXT, ',') FROM "
                                     "(SELECT * FROM ZAMOWIENIA_ETARVO ORDER BY ID)")),
              QStringLiteral("7:Oczekujące,9:Oczekujące"));
    EXPECT_NE(r->fmZem, nullptr);
    EXPECT_TRUE(r->laInfo->text().isEmpty());
    // The button must be usable after a fetch with an error, since the next step of the test, like
    // the user, fetches again with it.
    EXPECT_TRUE(r->sbPobierzZamowienia->isEnabled());
    // The program's back-end still writes the buffer on the next fetch.
    shop(QStringLiteral("UPDATE orders_status SET orders_status_name = 'W realizacji' WHERE orders_status_id = 2;"));
    r->sbPobierzZamowienia->click();
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(ID, ',') FROM (SELECT ID FROM ZAMOWIENIA_ETARVO ORDER BY ID)")),
              QStringLiteral("7,8,9"));
    // The count has not grown since the first fetch, so the corrected status went in without a
    // message.
    EXPECT_EQ(komunikaty.count(), 1);
}

// The stock list is created when its tab is first shown and kept afterwards. Opening the frame
// therefore costs nothing for it, and code that uses fmSmg has to allow for a null pointer before
// that moment.
TEST_F(Etarvo, ZakladkaStanowTworzyListeRaz)
{
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->fmSmg, nullptr);
    r->pcMain->setCurrentWidget(r->tsSmg);
    ASSERT_NE(r->fmSmg, nullptr);
    TxfmListaBazowa *lista = r->fmSmg;
    EXPECT_TRUE(lista->tvMain->cellSelect());
    r->pcMain->setCurrentWidget(r->tsZamowienia);
    r->pcMain->setCurrentWidget(r->tsSmg);
    EXPECT_EQ(r->fmSmg, lista);
    // Comparing the pointer alone would miss a second list created and left in the tab, so the
    // tab's direct children are counted too.
    EXPECT_EQ(r->tsSmg->findChildren<TxfmListaBazowa *>(Qt::FindDirectChildrenOnly).size(), 1);
    zrzutOkna(r.get(), "etarvo_stany");
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// The connection message in the program's own message window, pictured for a person to look at.
// The window runs its own modal loop: the step queued before it runs inside that loop.
TEST_F(Etarvo, KomunikatPolaczeniaWOknie)
{
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    // The handler below uses the program's message window without a check of its own, so its
    // existence is settled here.
    ASSERT_NE(AppIF->frKmn, nullptr);
    ustawSklep(MyTestServer::instance().database(), QStringLiteral("zle-haslo-42"));
    QStringList pokazane;
    QString tytul;
    // Takes the place of the fixture's recorder for this click, so the message goes to the real
    // window and not into "komunikaty". The answer returned is fixed, as the window offers nothing
    // to choose.
    const vyn::rtl::MessageBoxFunction poprzednia =
        vyn::rtl::setMessageBoxFunction([&pokazane, &tytul](const vyn::rtl::MessageRequest &m) {
            TfrKmn *okno = AppIF->frKmn;
            // Queued before Pokaz(), which returns only after the window is closed. The step runs
            // inside the window's own loop, reads the texts while they are shown and then presses
            // OK; without it the test would wait for a person.
            QTimer::singleShot(0, okno, [okno, &pokazane, &tytul] {
                pokazane << okno->laKomunikat->text();
                tytul = okno->stxTytul->text();
                zrzutOkna(okno, "etarvo_komunikat_polaczenia");
                okno->btOk->click();
            });
            okno->Pokaz(m.caption, m.text, vynKmn::kmnInformacja, m.autoCloseSeconds);
            return vyn::rtl::MessageAnswer::Ok;
        });
    r->sbPolacz->click();
    // The handler refers to the local variables above, so the former one is put back as soon as
    // the click has returned.
    vyn::rtl::setMessageBoxFunction(poprzednia);
    ASSERT_EQ(pokazane.size(), 1);
    EXPECT_TRUE(pokazane.first().startsWith(QStringLiteral("Nie można nazwiązać połącznia z bazą danych! ")))
        << pokazane.first().toStdString();
    EXPECT_TRUE(pokazane.first().contains(QStringLiteral("Access denied"))) << pokazane.first().toStdString();
    EXPECT_EQ(tytul, QStringLiteral(" · INFORMACJA · "));
    EXPECT_FALSE(r->Polaczony());
}

}   // namespace

// Two shop products in two languages; the first has two attributes, which order lines name.
void produktySklepu()
{
    // Attribute numbers (101, 102) and option numbers (501, 502) differ on purpose, so mixing up
    // the two keys shows. The third order line has the catalogue number P-21-R but attribute 0: it
    // tells an update made by attribute from one made by catalogue number. Some names also exist
    // in language 1, which must stay untouched.
    shop(QStringLiteral(
        "INSERT INTO products (products_id, products_model, products_price, products_quantity, products_weight, "
        "products_status, products_ean, products_shippingtime, products_shipping_method) VALUES "
        "(21, 'P-21', 12.5, 3, 2, 1, '590', '2 dni', 'Kurier'), (22, 'P-22', 7, 1, 1, 0, '', '', '');"
        "INSERT INTO products_description VALUES (21, 4, 'Stół'), (22, 4, 'Krzesło'), (21, 1, 'Table');"
        "INSERT INTO products_attributes (products_attributes_id, products_id, options_values_id, attributes_model, "
        "attributes_stock, options_values_price, price_prefix, options_values_weight, weight_prefix, "
        "attributes_status, attributes_ean) VALUES (101, 21, 501, 'P-21-R', 1, 0, '+', 0.5, '+', 1, 'E1'), "
        "(102, 21, 502, 'P-21-Z', 2, 3, '*', 1, '-', 0, 'E2');"
        "INSERT INTO products_options_values VALUES (501, 4, 'Czerwony'), (502, 4, 'Zielony'), (501, 1, 'Red');"
        "INSERT INTO orders_products_attributes (orders_id, orders_products_id, attributes_model, "
        "products_attributes_id) VALUES (7, 1, 'P-21-R', 101), (7, 2, 'P-21-Z', 102), (7, 3, 'P-21-R', 0);"));
}

// The texts of one column from top to bottom as the grid shows them. An empty value gives an empty
// string, so it still takes its place and the list is as long as the grid.
QStringList kolumna(const vyn::widgets::GridTableView &siatka, const char *pole)
{
    QStringList wartosci;
    for (int w = 0; w < siatka.rowCount(); ++w)
        wartosci << siatka.value(w, QLatin1String(pole)).toString();
    return wartosci;
}

// Follows the product tab from an unconnected frame to edits of a product and of an attribute. One
// edited row may belong to several shop tables, so after each save the tables are read directly,
// including the rows that must not have changed.
TEST_F(Etarvo, ProduktyICechySklepu)
{
    produktySklepu();
    auto r = ramka();
    ASSERT_NE(r, nullptr);
    // Not connected: the tab shows nothing.
    r->pcMain->setCurrentWidget(r->tsPrd);
    // Showing the tab without a connection must not open the query, as there is no server to ask;
    // it is opened when the tab is shown again after connecting.
    EXPECT_FALSE(r->qProdukty().isActive());
    EXPECT_EQ(r->tvProdukty->rowCount(), 0);

    r->pcMain->setCurrentWidget(r->tsZamowienia);
    r->sbPolacz->click();
    ASSERT_TRUE(r->Polaczony());
    r->pcMain->setCurrentWidget(r->tsPrd);
    // Product 11 of the fixture has no description and is therefore absent, and product 21 appears
    // once, under its name in language 4, although it also has one in language 1.
    EXPECT_EQ(kolumna(*r->tvProdukty, "products_name"), (QStringList{"Stół", "Krzesło"}));
    EXPECT_EQ(kolumna(*r->tvProdukty, "products_shipping_method"), (QStringList{"Kurier", ""}));
    // The attributes of the current product, named in the shop's language.
    EXPECT_EQ(kolumna(*r->tvCechy, "products_options_values_name"), (QStringList{"Czerwony", "Zielony"}));
    EXPECT_EQ(kolumna(*r->tvCechy, "price_prefix"), (QStringList{"+", "*"}));
    // The attributes follow the current product: the last one, 22, has none, and going back to 21
    // brings its two again.
    ASSERT_TRUE(r->qProdukty().last());
    EXPECT_EQ(r->tvCechy->rowCount(), 0);
    ASSERT_TRUE(r->qProdukty().first());
    EXPECT_EQ(r->tvCechy->rowCount(), 2);
    zrzutOkna(r.get(), "etarvo_produkty");

    // Captions, the hidden key, the editors: the delivery and the date have none.
    QStringList podpisy, ukryte, bezEdytora;
    for (int k = 0; k < r->tvProdukty->columnCount(); ++k) {
        const vyn::widgets::GridColumnSpec &c = r->tvProdukty->column(k);
        (c.visible ? podpisy : ukryte) << c.caption;
        // A visible column without an editor cannot be changed in the grid. These are the same
        // columns that ZapiszProdukt() refuses below, so the grid and the save agree on what is
        // read-only.
        if (c.visible && c.repositoryItem.isEmpty())
            bezEdytora << c.caption;
    }
    EXPECT_EQ(podpisy,
              (QStringList{"Nazwa", "Numer katalogowy", "Aktywny", "Cena", "Stan", "Waga", "Dostawa", "EAN",
                           "Czas dostawy", "Data modyfikacji"}));
    EXPECT_EQ(ukryte, QStringList{"products_id"});
    EXPECT_EQ(bezEdytora, (QStringList{"Dostawa", "Data modyfikacji"}));
    EXPECT_FALSE(r->ZapiszProdukt(0, {{QStringLiteral("products_shipping_method"), QStringLiteral("Poczta")}}));
    EXPECT_FALSE(r->ZapiszProdukt(0, {{QStringLiteral("products_last_modified"), QStringLiteral("2026-01-01")}}));

    // An edit writes the edited row only; a name with quotes reaches its table as typed, in the
    // shop's language.
    const QString nazwa = QStringLiteral("Stół \"Dębowy\" O'Hara\\");
    // One call, two tables: the price and the status belong to the products row, the name to the
    // description. Row 0 is product 21, the first in the list.
    EXPECT_TRUE(r->ZapiszProdukt(0,
                                 {{QStringLiteral("products_price"), QStringLiteral("15.25")},
                                  {QStringLiteral("products_status"), 0},
                                  {QStringLiteral("products_name"), nazwa}}));
    MyTestServer &s = MyTestServer::instance();
    // The condition leaves out product 11 of the fixture. Product 22 keeps its price and status,
    // so the update was limited to the edited product.
    EXPECT_EQ(
        s.query(QStringLiteral(
            "SELECT products_id, products_price, products_status FROM products WHERE products_id > 20 ORDER BY 1")),
        QStringLiteral("21\t15.2500\t0\n22\t7.0000\t0"));
    // Sorted by product and language: the English "Table" of product 21 comes first and is
    // unchanged, the new name replaces the one in language 4, and product 22 keeps its own.
    EXPECT_EQ(s.query(QStringLiteral("SELECT products_name FROM products_description ORDER BY products_id, "
                                     "language_id")),
              QStringLiteral("Table\n") + nazwa + QStringLiteral("\nKrzesło"));
    // The grid shows the saved values without the tab being opened again.
    EXPECT_EQ(r->tvProdukty->value(0, QStringLiteral("products_name")).toString(), nazwa);
    EXPECT_EQ(r->tvProdukty->value(0, QStringLiteral("products_price")).toDouble(), 15.25);

    // A new catalogue number of an attribute: its row and the order lines of that attribute.
    EXPECT_TRUE(r->ZapiszCeche(0,
                               {{QStringLiteral("attributes_model"), QStringLiteral("P-21-NOWY")},
                                {QStringLiteral("weight_prefix"), QStringLiteral("-")},
                                {QStringLiteral("products_options_values_name"), QStringLiteral("Bordo")}}));
    EXPECT_EQ(s.query(QStringLiteral("SELECT products_attributes_id, attributes_model, weight_prefix FROM "
                                     "products_attributes ORDER BY 1")),
              QStringLiteral("101\tP-21-NOWY\t-\n102\tP-21-Z\t-"));
    EXPECT_EQ(s.query(QStringLiteral("SELECT orders_products_id, attributes_model FROM orders_products_attributes "
                                     "ORDER BY 1")),
              QStringLiteral("1\tP-21-NOWY\n2\tP-21-Z\n3\tP-21-R"));
    // The name belongs to option value 501, which is reached from attribute 101, and just its
    // entry in language 4 becomes "Bordo".
    EXPECT_EQ(s.query(QStringLiteral("SELECT products_options_values_id, language_id, products_options_values_name "
                                     "FROM products_options_values ORDER BY 1, 2")),
              QStringLiteral("501\t1\tRed\n501\t4\tBordo\n502\t4\tZielony"));
    // A column the attribute list does not show is not written.
    EXPECT_FALSE(r->ZapiszCeche(1, {{QStringLiteral("products_id"), 22}}));

    // Shown again, the product list is read again.
    shop(QStringLiteral("UPDATE products SET products_quantity = 9 WHERE products_id = 22;"));
    // The change was made behind the frame's back, so it can appear only if leaving the tab and
    // coming back reads the products anew: 9 in place of 1.
    r->pcMain->setCurrentWidget(r->tsZamowienia);
    r->pcMain->setCurrentWidget(r->tsPrd);
    EXPECT_EQ(kolumna(*r->tvProdukty, "products_quantity"), (QStringList{"3", "9"}));
}
