// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the e-shop frame's tests share: the shop settings, the frame as the registration makes it, and
// test triggers made through the program's own back-end (a trigger made from the test's second
// attachment would not be seen by the program's attachment).

#include "MyTestServer.h"
#include "OrdTestSupport.h"
#include "uAppConst.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "ufmEtarvo.h"
#include "uvynDbTechIBC.h"

#include <QString>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace etarvo_test {

// The configuration's shop settings: the fixture's server with database `baza` and password `haslo`
// (enciphered), `inne` further ", COLUMN = value" assignments; committed, so that a new transaction of
// the program's back-end reads them.
inline void ustawSklep(const QString &baza, const QString &haslo, const QString &inne = QString())
{
    const MyTestServer &s = MyTestServer::instance();
    const QString szyfr = AppLog::EncodePass(haslo, AppConst->Const(QStringLiteral("SMTP_PASS_KEY")));
    ord_test::wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET MYSQL_SERVER = '%1', MYSQL_PORT = %2, MYSQL_DATABASE = "
                                     "'%3', MYSQL_USERNAME = '%4', MYSQL_PASSWORD = '%5'")
                          .arg(s.host())
                          .arg(s.port())
                          .arg(baza, s.user(), szyfr)
                      + inne);
    AppDM->DbT->CommitTrans();
}

// The same with the fixture's own database and password.
inline void ustawSklep(const QString &inne = QString())
{
    ustawSklep(MyTestServer::instance().database(), MyTestServer::instance().password(), inne);
}

// A statement run on the shop's database as its administrator; a failure fails the test.
inline void shop(const QString &sql)
{
    const QString blad = MyTestServer::instance().admin(sql);
    ASSERT_TRUE(blad.isEmpty()) << blad.toStdString();
}

// An order of the shop: one line of two pieces of a product of the model `kod` (none when null),
// its customer named and with the e-mail address.
inline void zamowienieSklepu(int numer, const QString &kod, const QString &email = QStringLiteral("k@example.com"),
                             const QString &nazwa = QStringLiteral("Klient"))
{
    shop(QStringLiteral("INSERT INTO products (products_id, products_model, products_price, products_quantity) VALUES "
                        "(%1, %2, 10, 5);"
                        "INSERT INTO orders (orders_id, customers_name, customers_email_address, orders_status, "
                        "date_purchased, delivery_name, comments) VALUES (%1, '%3', '%4', 1, '2026-02-03 10:00:00', "
                        "'Odbiorca', 'Proszę szybko');"
                        "INSERT INTO orders_products (orders_id, products_id, products_name, products_price, "
                        "final_price, products_quantity) VALUES (%1, %1, 'Towar', 12.5, 25, 2);")
             .arg(QString::number(numer), kod.isNull() ? QStringLiteral("NULL") : u'\'' + kod + u'\'', nazwa, email));
}

// How a test opens the frame: as made, connected, or connected with the products tab shown.
enum class Otwarcie { Sama, Polaczona, ZProduktami };

// The frame as the registration makes it, sized, then connected and its tab chosen as `jak` says.
inline std::unique_ptr<TfmEtarvo> otworzRamke(Otwarcie jak = Otwarcie::ZProduktami, const QString &tytul = QString())
{
    TAppMapa p;
    if (!tytul.isNull())
        p[QStringLiteral("TITLE")] = tytul;
    const int n = IDX("MI_ETARVO");
    std::unique_ptr<TfmEtarvo> r(qobject_cast<TfmEtarvo *>(AppIF->fmLista(n, n, n, &p, nullptr)));
    if (!r)
        return r;
    r->resize(1000, 600);
    if (jak != Otwarcie::Sama)
        r->sbPolacz->click();
    if (jak == Otwarcie::ZProduktami)
        r->pcMain->setCurrentWidget(r->tsPrd);
    return r;
}

// DDL through the program's own back-end, committed: its attachment knows the change at once.
inline bool wProgramie(const QString &sql)
{
    return AppDM->DbT->ModSql(sql) >= 0 && AppDM->DbT->CommitTrans() >= 0;
}

// A trigger of the test, dropped when the test leaves its scope.
class TestowyWyzwalacz
{
public:
    TestowyWyzwalacz(const QString &nazwa, const QString &definicja) : m_nazwa(nazwa)
    {
        EXPECT_TRUE(wProgramie(QStringLiteral("CREATE TRIGGER ") + nazwa + u' ' + definicja));
    }
    ~TestowyWyzwalacz() { EXPECT_TRUE(wProgramie(QStringLiteral("DROP TRIGGER ") + m_nazwa)); }
    TestowyWyzwalacz(const TestowyWyzwalacz &) = delete;
    TestowyWyzwalacz &operator=(const TestowyWyzwalacz &) = delete;

private:
    QString m_nazwa;
};

// Fails (integer division by zero) when the condition holds.
inline QString blad(const QString &warunek)
{
    return QStringLiteral("AS DECLARE N INTEGER = 0; BEGIN IF (") + warunek + QStringLiteral(") THEN N = 1 / N; END");
}

}   // namespace etarvo_test
