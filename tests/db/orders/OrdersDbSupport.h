// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rows the order tests build on, written directly with their keys from their generators: order
// lines, their details, reservations, and the realisation the order-line logic keeps (written here
// as a fixture, under the marks the database asks of a line of an approved document).

#include "RecordTestSupport.h"
#include "StockDbSupport.h"
#include "ZatwierdzonySql.h"

namespace orddb {

using stockdb::add;

// A line of the product on document `dew`: quantity and price in the base unit.
inline QString line(DictionarySession &s, const QString &dew, const QString &prd, const QString &ilosc,
                    const QString &cena = QStringLiteral("10"))
{
    return add(s, "G_DPZ_ID",
               QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                              "CENA_WALUTA, JM_KOD, JM_BAZOWA_KOD) VALUES (%1, %2, %3, 1, 'P', %4, %4, %5, 'SZT', "
                              "'SZT')")
                   .arg(QStringLiteral("%1"), dew, prd, ilosc, cena));
}

// The detail of an order line, with its recipe (0 for none) and estimate.
inline QString detail(DictionarySession &s, const QString &dpz, const QString &rcp = QStringLiteral("0"),
                      const QString &wartosc = QStringLiteral("0"), const QString &norma = QStringLiteral("0"))
{
    return add(s, "G_ZSZ_ID",
               QStringLiteral("INSERT INTO ZAMOWIENIA_SZCZEGOLY (ID, FK_DPZ, FK_RCP, WARTOSC_SZACUNKOWA, "
                              "ROBOCIZNA_NORMA) VALUES (%1, %2, %3, %4, %5)")
                   .arg(QStringLiteral("%1"), dpz, rcp, wartosc, norma));
}

// A reservation of the line, of a batch or ("NULL") of none.
inline QString reserve(DictionarySession &s, const QString &dpz, const QString &ilosc,
                       const QString &prt = QStringLiteral("NULL"))
{
    return add(s, "G_RZW_ID",
               QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC, FK_RZW_PRT) VALUES (%1, %2, %3, %4)")
                   .arg(QStringLiteral("%1"), dpz, ilosc, prt));
}

// The realised quantity of an order line, as the order-line logic keeps it.
inline void realise(DictionarySession &s, const QString &dpz, const QString &ilosc)
{
    const QString dew = s.value(QStringLiteral("SELECT FK_DEW FROM DOKUMENTY_POZYCJE WHERE ID = %1").arg(dpz));
    EXPECT_TRUE(s.run(vyn::test::ZapisZatwierdzonego(
        dew, QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET RD_ILOSC_ZREALIZOWANA = %1 WHERE ID = %2").arg(ilosc, dpz))));
}

// An order approved (an order moves no stock).
inline void approveOrder(DictionarySession &s, const QString &dew)
{
    EXPECT_TRUE(s.run(vyn::test::ZatwierdzBezKsiegowania(dew)));
}

// A product whose stock is kept.
inline QString keptProduct(DictionarySession &s, const QString &code)
{
    return sysdict::product(s, code, QStringLiteral(", KONTROLUJ_STAN"), QStringLiteral(", 1"));
}

// A document approved as the approving procedures do: posted by the ledger, then its STATUS set; the
// posting's result.
inline int post(DictionarySession &s, const QString &dew)
{
    const int r = s.value(QStringLiteral("SELECT PO_WYNIK FROM P_STN_ZAKSIEGUJ(%1)").arg(dew)).toInt();
    if (r > 0) {
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE ID = ") + dew));
    }
    return r;
}

// A receipt of one line of the product, approved; its line.
inline QString received(DictionarySession &s, const QString &prd, const QString &ilosc)
{
    const QString dew = stockdb::header(s, "PZ");
    const QString dpz = line(s, dew, prd, ilosc);
    EXPECT_EQ(post(s, dew), 1);
    return dpz;
}

}   // namespace orddb
