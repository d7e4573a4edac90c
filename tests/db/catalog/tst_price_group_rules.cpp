// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the price groups on the database the program creates: an amount per currency and a
// price per active price list, made with the group, the currency or the price list and gone with the
// group; the bounds the tables refuse; the lower bound of a band; the prices' view; and the groups of a
// product group carried over to its products.

#include "RecordTestSupport.h"

using namespace sysdict;

namespace {

struct GroupsFixture
{
    DictionarySession s;

    QString group(const QString &code, const QString &category = QStringLiteral("1"),
                  const QString &productGroup = QStringLiteral("1"), int update = 0)
    {
        const QString id = key(s, "G_GCNAS_ID");
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO GRUPY_CENOWE_ASORTYMENTU (ID, KOD, FK_KPR, FK_GPR, AKTUALIZUJ) "
                                         "VALUES (%1, '%2', %3, %4, %5)")
                              .arg(id, code, category, productGroup)
                              .arg(update)));
        return id;
    }
    QString productGroup(const QString &product, const QString &code)
    {
        const QString id = key(s, "G_GCNPR_ID");
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO GRUPY_CENOWE_PRODUKTOW (ID, FK_PRD, KOD) VALUES (%1, %2, '%3')")
                              .arg(id, product, code)));
        return id;
    }
    QString list(const QString &code, int currency = 1, int gross = 0, int inactive = 0)
    {
        const QString id = key(s, "G_CNN_ID");
        EXPECT_TRUE(s.run(
            QStringLiteral("INSERT INTO CENNIKI (ID, KOD, FK_WLT, BRUTTO, NIEAKTYWNY) VALUES (%1, '%2', %3, %4, %5)")
                .arg(id, code)
                .arg(currency)
                .arg(gross)
                .arg(inactive)));
        return id;
    }
    int count(const QString &sql) { return s.value(sql).toInt(); }
    // currency:amount of the group's rows, by currency.
    QString amounts(const QString &group)
    {
        return s.value(QStringLiteral("SELECT LIST(R, ' ') FROM (SELECT FK_WLT || ':' || CAST(KWOTA AS INTEGER) AS R "
                                      "FROM GRUPY_CENOWE_KWOTY WHERE FK_GCNAS = %1 ORDER BY FK_WLT)")
                           .arg(group));
    }
    // The price lists holding a price of the group, by key.
    QString prices(const QString &group)
    {
        return s.value(QStringLiteral("SELECT LIST(R, ' ') FROM (SELECT FK_CNN || ':' || CAST(CENA AS INTEGER) AS R "
                                      "FROM GRUPY_CENOWE_CENY WHERE FK_GCNPR = %1 ORDER BY FK_CNN)")
                           .arg(group));
    }
    QString activeLists(const char *value)
    {
        return s.value(QStringLiteral("SELECT LIST(R, ' ') FROM (SELECT ID || ':%1' AS R FROM CENNIKI WHERE "
                                      "NIEAKTYWNY = 0 ORDER BY ID)")
                           .arg(QLatin1String(value)));
    }
};

TEST(PriceGroupRules, AnAssortmentGroupHasAnAmountInEveryCurrency)
{
    GroupsFixture f;
    const QString currencies =
        f.s.value(QStringLiteral("SELECT LIST(R, ' ') FROM (SELECT ID || ':0' AS R FROM WALUTY ORDER BY ID)"));
    EXPECT_EQ(currencies, QStringLiteral("1:0 2:0"));
    // The built-in group had its rows made by the script.
    EXPECT_EQ(f.amounts(QStringLiteral("1")), currencies);
    const QString g = f.group(QStringLiteral("PASMO"));
    EXPECT_EQ(f.amounts(g), currencies);

    // A new currency: a row for every group.
    const QString usd = key(f.s, "G_WLT_ID");
    ASSERT_TRUE(f.s.run(QStringLiteral("INSERT INTO WALUTY (ID, KOD, PODSTAWOWA) VALUES (%1, 'USD', 0)").arg(usd)));
    EXPECT_EQ(f.amounts(g), currencies + QStringLiteral(" %1:0").arg(usd));
    EXPECT_EQ(f.amounts(QStringLiteral("1")), currencies + QStringLiteral(" %1:0").arg(usd));
    // A currency removed takes its amounts with it, and only those.
    ASSERT_TRUE(f.s.run(QStringLiteral("DELETE FROM WALUTY WHERE ID = %1").arg(usd)));
    EXPECT_EQ(f.amounts(g), currencies);

    // The rows go with their group.
    ASSERT_TRUE(f.s.run(QStringLiteral("DELETE FROM GRUPY_CENOWE_ASORTYMENTU WHERE ID = %1").arg(g)));
    EXPECT_EQ(f.count(QStringLiteral("SELECT COUNT(*) FROM GRUPY_CENOWE_KWOTY WHERE FK_GCNAS = %1").arg(g)), 0);
}

TEST(PriceGroupRules, AProductGroupHasAPriceInEveryActiveList)
{
    GroupsFixture f;
    const QString inactive = f.list(QStringLiteral("GC-NIEAKTYWNY"), 1, 0, 1);
    const QString prd = product(f.s, QStringLiteral("GC-PRODUKT"));
    const QString g = f.productGroup(prd, QStringLiteral("HURT"));
    EXPECT_EQ(f.prices(g), f.activeLists("0"));
    EXPECT_FALSE(f.prices(g).contains(inactive + u':'));

    // A new active list: a price of every group; a new inactive one none, until it is made active.
    const QString eur = f.list(QStringLiteral("GC-EUR"), 2);
    const QString dormant = f.list(QStringLiteral("GC-UŚPIONY"), 1, 0, 1);
    EXPECT_EQ(f.prices(g), f.activeLists("0"));
    EXPECT_TRUE(f.prices(g).contains(eur + QStringLiteral(":0")));
    ASSERT_TRUE(f.s.run(QStringLiteral("UPDATE CENNIKI SET NIEAKTYWNY = 0 WHERE ID = %1").arg(dormant)));
    EXPECT_EQ(f.prices(g), f.activeLists("0"));
    EXPECT_TRUE(f.prices(g).contains(dormant + QStringLiteral(":0")));
    // Made inactive and active again: still one price per list.
    ASSERT_TRUE(f.s.run(QStringLiteral("UPDATE CENNIKI SET NIEAKTYWNY = 1 WHERE ID = %1").arg(dormant)));
    ASSERT_TRUE(f.s.run(QStringLiteral("UPDATE CENNIKI SET NIEAKTYWNY = 0 WHERE ID = %1").arg(dormant)));
    EXPECT_EQ(f.count(QStringLiteral("SELECT COUNT(*) FROM GRUPY_CENOWE_CENY WHERE FK_GCNPR = %1 AND FK_CNN = %2")
                          .arg(g, dormant)),
              1);

    // The view: one row per price with the list's code, currency code and price type.
    ASSERT_TRUE(f.s.run(QStringLiteral("UPDATE CENNIKI SET BRUTTO = 1 WHERE ID = %1").arg(eur)));
    ASSERT_TRUE(f.s.run(
        QStringLiteral("UPDATE GRUPY_CENOWE_CENY SET CENA = 7.5 WHERE FK_GCNPR = %1 AND FK_CNN = %2").arg(g, eur)));
    EXPECT_EQ(f.count(QStringLiteral("SELECT COUNT(*) FROM V_GRUPY_CENOWE_PRODUKTOW WHERE FK_GCNPR = %1").arg(g)),
              f.count(QStringLiteral("SELECT COUNT(*) FROM CENNIKI WHERE NIEAKTYWNY = 0")));
    EXPECT_EQ(f.s.value(QStringLiteral("SELECT KOD || '|' || CNN_KOD || '|' || WLT_KOD || '|' || BRUTTO || '|' || "
                                       "CAST(CENA AS NUMERIC(18,2)) FROM V_GRUPY_CENOWE_PRODUKTOW WHERE FK_GCNPR = %1 "
                                       "AND FK_CNN = %2")
                            .arg(g, eur)),
              QStringLiteral("HURT|GC-EUR|EUR|Brutto|7.50"));
    EXPECT_EQ(
        f.s.value(
            QStringLiteral("SELECT BRUTTO FROM V_GRUPY_CENOWE_PRODUKTOW WHERE FK_GCNPR = %1 AND FK_CNN = 1").arg(g)),
        QStringLiteral("Netto"));

    // The prices go with their group, and with their product.
    ASSERT_TRUE(f.s.run(QStringLiteral("DELETE FROM GRUPY_CENOWE_PRODUKTOW WHERE ID = %1").arg(g)));
    EXPECT_EQ(f.count(QStringLiteral("SELECT COUNT(*) FROM GRUPY_CENOWE_CENY WHERE FK_GCNPR = %1").arg(g)), 0);
    const QString g2 = f.productGroup(prd, QStringLiteral("DETAL"));
    ASSERT_TRUE(f.s.run(QStringLiteral("DELETE FROM PRODUKTY WHERE ID = %1").arg(prd)));
    EXPECT_EQ(f.count(QStringLiteral("SELECT COUNT(*) FROM GRUPY_CENOWE_CENY WHERE FK_GCNPR = %1").arg(g2)), 0);
}

TEST(PriceGroupRules, WritesBreakingTheRowsAreRefused)
{
    GroupsFixture f;
    const QString g = f.group(QStringLiteral("GRANICE"));
    const QString prd = product(f.s, QStringLiteral("GC-GRANICE"));
    const QString gp = f.productGroup(prd, QStringLiteral("G"));
    const struct
    {
        const char *name;
        QString sql;
        bool ok;
    } cases[] = {
        {"an amount below 0", QStringLiteral("UPDATE GRUPY_CENOWE_KWOTY SET KWOTA = -1 WHERE FK_GCNAS = %1").arg(g),
         false},
        {"an amount of 0", QStringLiteral("UPDATE GRUPY_CENOWE_KWOTY SET KWOTA = 0 WHERE FK_GCNAS = %1").arg(g), true},
        {"a second amount in a currency",
         QStringLiteral("INSERT INTO GRUPY_CENOWE_KWOTY (ID, FK_GCNAS, FK_WLT, KWOTA) VALUES (NEXT VALUE FOR "
                        "G_GCNKW_ID, %1, 1, 5)")
             .arg(g),
         false},
        {"a price below 0", QStringLiteral("UPDATE GRUPY_CENOWE_CENY SET CENA = -0.01 WHERE FK_GCNPR = %1").arg(gp),
         false},
        {"a second price in a list",
         QStringLiteral("INSERT INTO GRUPY_CENOWE_CENY (ID, FK_GCNPR, FK_CNN, CENA) VALUES (NEXT VALUE FOR "
                        "G_GCNCN_ID, %1, 1, 5)")
             .arg(gp),
         false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(f.s.run(c.sql), c.ok) << c.name;
    EXPECT_EQ(f.amounts(g), QStringLiteral("1:0 2:0"));
}

TEST(PriceGroupRules, TheLowerBoundIsTheNextLowerAmountOfTheCategoryAndCurrency)
{
    GroupsFixture f;
    const QString kpr = key(f.s, "G_KPR_ID");
    ASSERT_TRUE(
        f.s.run(QStringLiteral("INSERT INTO KATEGORIE_PRODUKTOW (ID, SYMBOL) VALUES (%1, 'GC-PASMA')").arg(kpr)));
    // Entered out of order; the category's other groups and amounts elsewhere do not count.
    const std::pair<const char *, const char *> bands[] = {{"SREDNIE", "20"}, {"TANIE", "10"}, {"DROGIE", "30"}};
    for (const auto &[code, amount] : bands) {
        const QString g = f.group(QLatin1String(code), kpr);
        ASSERT_TRUE(
            f.s.run(QStringLiteral("UPDATE GRUPY_CENOWE_KWOTY SET KWOTA = %1 WHERE FK_GCNAS = %2 AND FK_WLT = 1")
                        .arg(QLatin1String(amount), g)));
    }
    const QString other = f.group(QStringLiteral("INNA-KATEGORIA"));
    ASSERT_TRUE(f.s.run(
        QStringLiteral("UPDATE GRUPY_CENOWE_KWOTY SET KWOTA = 15 WHERE FK_GCNAS = %1 AND FK_WLT = 1").arg(other)));
    EXPECT_EQ(
        f.s.value(
            QStringLiteral(
                "SELECT LIST(R, ';') FROM (SELECT KOD || '|' || COALESCE(CAST(KWOTA_OD AS INTEGER), '-') || '|' || "
                "CAST(KWOTA_DO AS INTEGER) || '|' || FK_WLT AS R FROM V_GRUPY_CENOWE_ASORTYMENTU WHERE FK_KPR = %1 "
                "ORDER BY FK_WLT, KWOTA_DO, ID)")
                .arg(kpr)),
        QStringLiteral("TANIE|-|10|1;SREDNIE|10|20|1;DROGIE|20|30|1;SREDNIE|-|0|2;TANIE|-|0|2;DROGIE|-|0|2"));
}

TEST(PriceGroupRules, AProductGroupsGroupIsCarriedToItsProducts)
{
    GroupsFixture f;
    const auto productGroupOf = [&](const char *code) {
        const QString id = key(f.s, "G_GPR_ID");
        EXPECT_TRUE(f.s.run(
            QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD) VALUES (%1, '%2')").arg(id, QLatin1String(code))));
        return id;
    };
    const QString gpr = productGroupOf("GC-MEBLE"), elsewhere = productGroupOf("GC-INNE");
    const auto productIn = [&](const char *code, const QString &group) {
        return product(f.s, QLatin1String(code), QStringLiteral(", FK_GPR"), QStringLiteral(", ") + group);
    };
    const QString a = productIn("GC-STOL", gpr), b = productIn("GC-KRZESLO", gpr), c = productIn("GC-LAMPA", elsewhere);
    f.productGroup(b, QStringLiteral("HURT"));   // b has one of that code already
    f.productGroup(c, QStringLiteral("HURT"));
    // The codes of each product's groups.
    const auto codes = [&] {
        QStringList out;
        for (const QString &p : {a, b, c})
            out << f.s.value(QStringLiteral("SELECT LIST(KOD, ',') FROM (SELECT KOD FROM GRUPY_CENOWE_PRODUKTOW "
                                            "WHERE FK_PRD = %1 ORDER BY KOD)")
                                 .arg(p));
        return out.join(u' ');
    };

    // The switch off: nothing carried over, on insert or on a new code.
    const QString off = f.group(QStringLiteral("DETAL"), QStringLiteral("1"), gpr, 0);
    EXPECT_EQ(codes(), QStringLiteral(" HURT HURT"));
    ASSERT_TRUE(f.s.run(QStringLiteral("UPDATE GRUPY_CENOWE_ASORTYMENTU SET KOD = 'HURT' WHERE ID = %1").arg(off)));
    EXPECT_EQ(codes(), QStringLiteral(" HURT HURT"));

    // On: every product of the group without that code gets it, with its prices.
    const QString on = f.group(QStringLiteral("HURT"), QStringLiteral("1"), gpr, 1);
    EXPECT_EQ(codes(), QStringLiteral("HURT HURT HURT"));
    const QString carried =
        f.s.value(QStringLiteral("SELECT ID FROM GRUPY_CENOWE_PRODUKTOW WHERE FK_PRD = %1 AND KOD = 'HURT'").arg(a));
    EXPECT_EQ(f.prices(carried), f.activeLists("0"));

    // A new code renames the groups of the product group's products only.
    ASSERT_TRUE(f.s.run(QStringLiteral("UPDATE GRUPY_CENOWE_ASORTYMENTU SET KOD = 'HURTOWA' WHERE ID = %1").arg(on)));
    EXPECT_EQ(codes(), QStringLiteral("HURTOWA HURTOWA HURT"));
    // The same code written again changes nothing.
    ASSERT_TRUE(f.s.run(QStringLiteral("UPDATE GRUPY_CENOWE_ASORTYMENTU SET KOD = 'HURTOWA' WHERE ID = %1").arg(on)));
    EXPECT_EQ(codes(), QStringLiteral("HURTOWA HURTOWA HURT"));
}

}   // namespace
