// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests of the weights and of the products made from shop attributes share: the logic
// objects of products and their features loaded, the shop's settings in the configuration, the
// frame connected with the products tab shown, system products and variants of a base product.

#include "EtarvoTestSupport.h"
#include "KolektorTestSupport.h"
#include "MessageRecorder.h"
#include "MyQuery.h"
#include "MyTestServer.h"
#include "OrdTestSupport.h"
#include "uAppConst.h"
#include "uAppDM.h"
#include "uAppLog.h"
#include "uModuly.h"
#include "uvynDbTech.h"
#include "ufmEtarvo.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <memory>

namespace waga_test {

using ord_test::klucz;
using ord_test::wartosc;
using ord_test::wykonaj;

inline void sklep(const QString &sql)
{
    const QString blad = MyTestServer::instance().admin(sql);
    ASSERT_TRUE(blad.isEmpty()) << blad.toStdString();
}

// A system product of that code and weight, committed; its key.
inline QString produkt(const QString &kod, const QString &waga = QStringLiteral("9"),
                       const QString &grupa = QStringLiteral("NULL"))
{
    const QString id = klucz("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, WAGA_JM, FK_CGR) VALUES (%1, '%2', '%2', %3, %4)")
                .arg(id, kod, waga, grupa));
    return id;
}

// A feature group; a variant of the base product by a new value of that group.
inline QString grupa(const QString &nazwa)
{
    const QString id = klucz("G_CGR_ID");
    wykonaj(QStringLiteral("INSERT INTO CECHY_GRUPY (ID, NAZWA) VALUES (%1, '%2')").arg(id, nazwa));
    return id;
}

inline QString wariant(const QString &baza, const QString &cgr, const QString &kod)
{
    const QString cwr = klucz("G_CWR_ID");
    wykonaj(QStringLiteral("INSERT INTO CECHY_WARTOSCI (ID, FK_CGR, WARTOSC, OPIS) VALUES (%1, %2, '%3', '%3')")
                .arg(cwr, cgr, kod));
    const QString id = klucz("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, WAGA_JM, POZIOM_CECHY, FK_PRD_BAZOWY) VALUES (%1, "
                           "'%2', '%2', 9, 1, %3)")
                .arg(id, kod, baza));
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY_CECHY (ID, FK_PRD_BAZOWY, FK_CWR) VALUES (%1, %2, %3)")
                .arg(id, baza, cwr));
    return id;
}

class EtarvoProduktySklepu : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ord_test::aplikacja();
        kolektor_test::akcje();   // with the cipher that holds the shop's password
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
        // The products' logic (saves of a product) and the features' (a product attached as a
        // variant), unless another suite of the program has loaded them already.
        for (const auto &[modul, logika] : {std::pair{"pkgCat.so", "MI_PRD"}, {"pkgFtr.so", "MI_PCC"}}) {
            if (!AppIF->Logs.Val(AppIF->IConst(QLatin1String(logika)))) {
                ASSERT_TRUE(tarvo::LoadModule(QCoreApplication::applicationDirPath(), QLatin1String(modul)));
            }
        }
    }
    void SetUp() override
    {
        MyTestServer &s = MyTestServer::instance();
        // A test that stopped the shop's server has started it again; a failed start shows here.
        ASSERT_TRUE(s.start()) << s.skipReason().toStdString();
        ASSERT_TRUE(s.clearShop());
        etarvo_test::ustawSklep();
    }

    // The frame, connected, with the products tab shown.
    static std::unique_ptr<TfmEtarvo> ramka() { return etarvo_test::otworzRamke(); }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

}   // namespace waga_test
