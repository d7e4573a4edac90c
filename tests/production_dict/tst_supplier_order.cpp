// SPDX-License-Identifier: GPL-3.0-or-later
// A demanded product put on a supplier order: the rows the ordering procedure writes into the order's
// receipt buffer from one login's demand, and its refusals.
#include "ProdDictSupport.h"

#include <gtest/gtest.h>

namespace supplier_order_test {

// Supplier K with products A (its terms: a unit of 12 pieces at 24.00, multiple 2), B (a default unit
// of 1/1 with multiple 5, base price 3) and C, product D of another supplier, and the demand of
// login 7: A and B short, C covered, D short; B is short for login 8 too.
struct Fixture
{
    DictionarySession &s;
    QString knt = contractor(QStringLiteral("DOST-K"), 0);
    QString other = contractor(QStringLiteral("DOST-L"), 0);
    QString a = product("ZDD-A", knt, "0");
    QString b = product("ZDD-B", knt, "3");
    QString c = product("ZDD-C", knt, "0");
    QString d = product("ZDD-D", other, "0");
    QString box =
        proddict::add(s, "G_JM_ID", QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'OP12', 'op.')"));
    QString pack =
        proddict::add(s, "G_JM_ID", QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'PACZ', 'pacz.')"));

    QString contractor(const QString &code, int system)
    {
        return proddict::add(s, "G_KNT_ID",
                             QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, SYSTEMOWY) VALUES (%1, '") + code
                                 + QStringLiteral("', ") + QString::number(system) + u')');
    }
    QString product(const char *code, const QString &supplier, const char *price)
    {
        return sysdict::product(s, QLatin1String(code), QStringLiteral(", FK_KNT_DOSTAWCA, BAZOWA_CENA_ZAKUPU"),
                                u", " + supplier + u", " + QLatin1String(price));
    }
    // A row of the login's demand: unreserved, available, ordered.
    void demand(const QString &prd, const char *login, const char *unreserved, const char *available,
                const char *ordered)
    {
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO ZAPOTRZEBOWANIE (FK_ZPT_LGW, FK_ZPT_PRD, ILOSC_POTRZEBNA, "
                                         "ILOSC_NIEZAREZERWOWANA, ILOSC_RAZEM, ILOSC_ZAMOWIONA_RAZEM) VALUES (%1, %2, "
                                         "%3, %3, %4, %5)")
                              .arg(QLatin1String(login), prd, QLatin1String(unreserved), QLatin1String(available),
                                   QLatin1String(ordered))));
    }
    void setUp()
    {
        EXPECT_TRUE(
            s.run(QStringLiteral("INSERT INTO KNT_2_PRD (ID, FK_PRD, FK_KNT, FK_K2P_JM, JM_PRZELICZNIK_LICZNIK, "
                                 "JM_PRZELICZNIK_MIANOWNIK, ZAMAWIAC_PO, CENA_ZAKUPU, DOMYSLNY) VALUES "
                                 "(NEXT VALUE FOR G_KNT2PRD_ID, %1, %2, %3, 12, 1, 2, 24, 1)")
                      .arg(a, knt, box)));
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO PRD_2_JM (ID, FK_PRD, FK_JM, PRZELICZNIK_LICZNIK, "
                                         "PRZELICZNIK_MIANOWNIK, DOMYSLNA) VALUES (NEXT VALUE FOR G_PRD2JM_ID, %1, %2, "
                                         "1, 1, 1)")
                              .arg(b, pack)));
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE PRODUKTY SET STAN_MIN = 3, ZAMAWIAC_PO = 5 WHERE ID = ") + b));
        demand(a, "7", "30", "6", "0");
        demand(b, "7", "10", "4", "2");
        demand(c, "7", "4", "10", "0");
        demand(d, "7", "50", "0", "0");
        demand(b, "8", "90", "0", "0");
    }
    // A supplier order (or a document of another kind) of the contractor in that status.
    QString order(const QString &contractor, const char *kind = "ZD", int status = 0)
    {
        return proddict::add(s, "G_DEW_ID",
                             QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                                            "DATA_WYSTAWIENIA, STATUS) SELECT %1, 'ZDD/%1', ID, 1, ")
                                 + contractor + QStringLiteral(", 1, '2026-03-01', ") + QString::number(status)
                                 + QStringLiteral(" FROM DOKUMENTY WHERE KOD = '") + QLatin1String(kind) + u'\'');
    }
    QString call(const QString &dew, const QString &prd, const char *quantity, int bits, int minimum = 1,
                 int ordered = 1, int multiple = 1, const char *login = "7")
    {
        return sysdict::run(s, "P_DPZ_ZAMOWIENIE_DO_DOSTAWCY",
                            {{QStringLiteral("PI_DEW_ID"), dew},
                             {QStringLiteral("PI_PRD_ID"), prd},
                             {QStringLiteral("PI_ILOSC"), QLatin1String(quantity)},
                             {QStringLiteral("PI_INNY_ASORTYMENT"), QString::number(bits)},
                             {QStringLiteral("PI_STAN_MINIMALNY"), QString::number(minimum)},
                             {QStringLiteral("PI_ILOSC_ZAMOWIONA"), QString::number(ordered)},
                             {QStringLiteral("PI_ZAMAWIAC_PO"), QString::number(multiple)},
                             {QStringLiteral("PI_LGW_ID"), QLatin1String(login)}});
    }
    // The order's buffer rows as "code:quantity in unit:unit:quantity:price per unit", in line order.
    QString rows(const QString &dew)
    {
        return s.value(QStringLiteral("SELECT LIST(R, ' ') FROM (SELECT PRD_KOD || ':' || ILOSC_JM || ':' || JM_KOD || "
                                      "':' || ILOSC || ':' || CENA_ZAKUPU_JM AS R FROM PRZYCHODY_BUFOR WHERE FK_DEW = ")
                       + dew + QStringLiteral(" ORDER BY LP, ID)"));
    }
};

class SupplierOrder : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { proddict::application(); }
};

TEST_F(SupplierOrder, TheProductAndTheSuppliersOtherDemandBecomeRowsOfTheOrder)
{
    DictionarySession s;
    Fixture f{s};
    f.setUp();
    const QString a = QStringLiteral("ZDD-A:7.0000:OP12:84.0000:24.0000");
    // B: 10 + 3 minimum - 2 ordered - 4 available = 7, rounded up to the multiple 5 of its default unit.
    const QString b = QStringLiteral("ZDD-B:10.0000:PACZ:10.0000:3.0000");
    const QString c = QStringLiteral("ZDD-C:0.0000:%1:0.0000:0.0000");
    const QString base =
        s.value(QStringLiteral("SELECT J.KOD FROM PRODUKTY P JOIN JM J ON J.ID = P.FK_JM WHERE P.ID = ") + f.c);
    const struct
    {
        int bits;
        QString rows;
        const char *written;
    } cases[] = {
        {0, a, "1"},
        {1, a + u' ' + b, "2"},
        {2, a + u' ' + c.arg(base), "2"},
        {3, a + u' ' + b + u' ' + c.arg(base), "3"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.bits);
        const QString dew = f.order(f.knt);
        EXPECT_EQ(f.call(dew, f.a, "7", k.bits), QLatin1String(k.written));
        EXPECT_EQ(f.rows(dew), k.rows);
    }

    // The same product again raises its row; the others of the demand are raised too, never doubled.
    const QString dew = f.order(f.knt);
    EXPECT_EQ(f.call(dew, f.a, "7", 1), QStringLiteral("2"));
    EXPECT_EQ(f.call(dew, f.a, "3", 1), QStringLiteral("2"));
    EXPECT_EQ(f.rows(dew), QStringLiteral("ZDD-A:10.0000:OP12:120.0000:24.0000 ZDD-B:20.0000:PACZ:20.0000:3.0000"));

    // The switches of the rule: without the minimum, the ordered quantity and the multiple, B is 6 - ... = 6.
    const QString plain = f.order(f.knt);
    EXPECT_EQ(f.call(plain, f.a, "0", 1, 0, 0, 0), QStringLiteral("2"));
    EXPECT_EQ(f.rows(plain), QStringLiteral("ZDD-A:0.0000:OP12:0.0000:24.0000 ZDD-B:6.0000:PACZ:6.0000:3.0000"));

    // Another login's demand is not this one's.
    const QString login8 = f.order(f.knt);
    EXPECT_EQ(f.call(login8, f.a, "1", 1, 0, 0, 0, "8"), QStringLiteral("2"));
    EXPECT_EQ(f.rows(login8), QStringLiteral("ZDD-A:1.0000:OP12:12.0000:24.0000 ZDD-B:90.0000:PACZ:90.0000:3.0000"));

    // A system contractor gets only the product.
    const QString system = f.contractor(QStringLiteral("DOST-S"), 1);
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE PRODUKTY SET FK_KNT_DOSTAWCA = %1 WHERE ID IN (%2, %3, %4)")
                          .arg(system, f.a, f.b, f.c)));
    const QString bySystem = f.order(system);
    EXPECT_EQ(f.call(bySystem, f.b, "4", 3), QStringLiteral("1"));
    EXPECT_EQ(f.rows(bySystem), QStringLiteral("ZDD-B:4.0000:PACZ:4.0000:3.0000"));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

TEST_F(SupplierOrder, RefusalsWriteNothingAndConfirmedRowsBecomeItems)
{
    DictionarySession s;
    Fixture f{s};
    f.setUp();
    const QString approved = f.order(f.knt, "ZD", 2);
    const QString receipt = f.order(f.knt, "PZ");
    const QString draft = f.order(f.knt, "ZD", 1);
    const struct
    {
        QString dew;
        QString prd;
        const char *result;
    } refusals[] = {
        {approved, f.a, "-111"},
        {receipt, f.a, "-321"},
        {QStringLiteral("-5"), f.a, "-321"},
        {draft, QStringLiteral("-5"), "-1326"},
    };
    const QString before = s.value(QStringLiteral("SELECT COUNT(*) FROM PRZYCHODY_BUFOR"));
    for (const auto &r : refusals) {
        SCOPED_TRACE(r.result);
        EXPECT_EQ(f.call(r.dew, r.prd, "7", 3), QLatin1String(r.result));
    }
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM PRZYCHODY_BUFOR")), before);
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM ZAPOTRZEBOWANIE WHERE FK_ZPT_LGW = 7")),
              QStringLiteral("4"));

    // A draft takes rows too; the order's lines step writes them into items.
    EXPECT_EQ(f.call(draft, f.a, "7", 1), QStringLiteral("2"));
    const QString dew = f.order(f.knt);
    EXPECT_EQ(f.call(dew, f.a, "7", 1), QStringLiteral("2"));
    EXPECT_EQ(sysdict::run(s, "P_DEW_0TO1", {{QStringLiteral("PI_DEW_ID"), dew}}), QStringLiteral("1"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + dew), QStringLiteral("1"));
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT LIST(R, ' ') FROM (SELECT PRD_KOD || ':' || CAST(ILOSC_JM AS NUMERIC(18,4)) "
                               "|| ':' || CAST(ILOSC AS NUMERIC(18,4)) || ':' || CENA_WALUTA AS R FROM "
                               "DOKUMENTY_POZYCJE WHERE FK_DEW = ")
                + dew + QStringLiteral(" ORDER BY LP)")),
        QStringLiteral("ZDD-A:7.0000:84.0000:24.0000 ZDD-B:10.0000:10.0000:3.0000"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM PRZYCHODY_BUFOR WHERE FK_DEW = ") + dew),
              QStringLiteral("0"));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

}   // namespace supplier_order_test
