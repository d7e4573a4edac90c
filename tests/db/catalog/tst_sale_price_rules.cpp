// SPDX-License-Identifier: GPL-3.0-or-later
// The rules the database keeps for sale prices, on the database the program creates: the price rows
// it makes for every product and price list, the net price in the base currency and the rate it
// writes from a list's price, the prices of rows written without a computed price, and the approval
// of a proposed price on an automatic row.

#include "RecordTestSupport.h"

using namespace sysdict;

namespace {

// A sale-price rate type with the euro at 4.0 long ago, 4.3210 yesterday and 5.0 tomorrow, and a
// second rate type without rates.
struct RulesFixture
{
    // Declared ahead of the keys because every helper below runs its SQL through this one session,
    // so rows written by one helper are visible to the next.
    DictionarySession s;
    QString tkr, bezKursu;

    RulesFixture()
    {
        // The rate type must exist before the first call of rate(), which writes tkr into each
        // rate row.
        tkr = rateType("SPRZEDAZ");
        bezKursu = rateType("BEZ-KURSU");
        // Three dates tell the possible choices apart: taking the oldest rate would give 4.0,
        // taking the newest row would give 5.0, and only the latest rate not after today gives
        // 4.3210.
        rate("DATE '2025-01-01'", "4.0");
        // Days are counted from CURRENT_DATE so that the expected "1" day since the rate holds
        // whenever the test runs.
        rate("CURRENT_DATE - 1", "4.3210");
        rate("CURRENT_DATE + 1", "5.0");
    }
    QString rateType(const char *code)
    {
        const QString id = sysdict::key(s, "G_TKR_ID");
        // A constructor and a function returning a value can't use ASSERT_TRUE, so a refused
        // insert is reported here and the key is still returned; later steps then fail as well.
        EXPECT_TRUE(
            s.run(QStringLiteral("INSERT INTO TYPY_KURSU (ID, KOD) VALUES (%1, '%2')").arg(id, QLatin1String(code))));
        return id;
    }
    void rate(const char *day, const char *value)
    {
        // The day goes in as an SQL expression, evaluated by the server, so both a DATE literal
        // and CURRENT_DATE - 1 work. Currency 2 is the euro, the same key the euro lists below
        // use.
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO KURSY_WALUT (ID, FK_WLT, DATA, KURS, FK_TKR) VALUES (%1, 2, %2, "
                                         "%3, %4)")
                              .arg(sysdict::key(s, "G_KWL_ID"), QLatin1String(day), QLatin1String(value), tkr)));
    }
    // A price list with its default settings ("KOREKTA, ZAOKRAGLENIE" and their values); its key.
    QString list(const char *code, const QString &columns = {}, const QString &values = {})
    {
        const QString id = sysdict::key(s, "G_CNN_ID");
        // Columns and values are pasted in as raw SQL, each with its own leading comma, so they
        // must match in number and order; with both empty only the key and the code are written.
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO CENNIKI (ID, KOD%1) VALUES (%2, '%3'%4)")
                              .arg(columns.isEmpty() ? QString() : QStringLiteral(", ") + columns, id,
                                   QLatin1String(code), values.isEmpty() ? QString() : QStringLiteral(", ") + values)));
        return id;
    }
    // An automatic list at a margin of 25 rounded to cents.
    QString automaticList()
    {
        // A product bought at 10 gets 10 * 1.25 = 12.50 here; a step of 0.01 leaves that
        // unchanged.
        return list("AUTO", QStringLiteral("CENA_AKTUALIZOWANA, KOREKTA, ZAOKRAGLENIE"), QStringLiteral("1, 25, 0.01"));
    }
    // A product bought at `purchase` with the 23 % sale rate; its key.
    QString product(const char *code, const char *purchase)
    {
        return sysdict::product(s, QLatin1String(code), QStringLiteral(", BAZOWA_CENA_ZAKUPU, FK_SVT_SPRZEDAZ"),
                                QStringLiteral(", %1, 1").arg(QLatin1String(purchase)));
    }
    // CENA_WALUTA/CENA|KOREKTA|KWL_KURS|days since KWL_Z_DNIA ("-" none)|CENA_ZAOKRAGLONA of a row,
    // with CENA_AKTUALIZOWANA, ZAOKRAGLENIE and OFFSET after a second bar when `settings`.
    QString row(const QString &cnn, const QString &prd, bool settings = false)
    {
        // In SQL one NULL makes the whole concatenation NULL, hence the COALESCE around the day
        // count, which has no value when no rate was found. KWL_KURS is not cast and shows its
        // four decimals. OFFSET is a reserved word and needs its quotes.
        return s.value(
            QStringLiteral("SELECT CAST(CENA_WALUTA AS NUMERIC(18,2)) || '/' || CAST(CENA AS NUMERIC(18,2)) || '|' "
                           "|| CAST(KOREKTA AS NUMERIC(18,2)) || '|' || KWL_KURS || '|' "
                           "|| COALESCE(DATEDIFF(DAY FROM KWL_Z_DNIA TO CURRENT_DATE), '-') || '|' || CENA_ZAOKRAGLONA "
                           "%3 FROM CENY WHERE FK_CNN = %1 AND FK_PRD = %2")
                .arg(cnn, prd,
                     settings ? QStringLiteral("|| '||' || CENA_AKTUALIZOWANA || '|' || CAST(ZAOKRAGLENIE AS "
                                               "NUMERIC(18,2)) || '|' || CAST(\"OFFSET\" AS NUMERIC(18,2))")
                              : QString()));
    }
    bool set(const QString &cnn, const QString &prd, const QString &columns)
    {
        // An UPDATE that matches no row is not an error in SQL, so the tests read the row back
        // after writing instead of relying on this result alone.
        return s.run(QStringLiteral("UPDATE CENY SET %1 WHERE FK_CNN = %2 AND FK_PRD = %3").arg(columns, cnn, prd));
    }
    // Takes literals and the char pointers of the case tables. fromUtf8 yields a QString, so the
    // call goes to the overload above and does not recurse.
    bool set(const QString &cnn, const QString &prd, const char *columns)
    {
        return set(cnn, prd, QString::fromUtf8(columns));
    }
    // Text that is not a number, the empty string included, counts as 0.
    int count(const QString &sql) { return s.value(sql).toInt(); }
};

}   // namespace

TEST(SalePriceRules, EveryProductHasOneRowInEveryPriceList)
{
    RulesFixture f;
    // This product is older than both lists and "later" is newer, so rows are checked from both
    // directions: a new list filling in existing products, and a new product filling in existing
    // lists.
    const QString cheap = f.product("TANI", "10");
    // The offset is added after rounding to the step: 10 * 1.25 = 12.50 rounds to 13 and gives
    // 12.99; for the product bought at 8, 10.00 gives 9.99.
    const QString automatic = f.list("AUTO", QStringLiteral("CENA_AKTUALIZOWANA, KOREKTA, ZAOKRAGLENIE, \"OFFSET\""),
                                     QStringLiteral("1, 25, 1, -0.01"));
    const QString manual = f.list("RECZNY", QStringLiteral("KOREKTA, ZAOKRAGLENIE"), QStringLiteral("15, 0.1"));
    const QString later = f.product("POZNIEJSZY", "8");

    // The built-in product and list included: no pair without a row, none with two.
    EXPECT_EQ(f.count(QStringLiteral("SELECT COUNT(*) FROM CENY")),
              f.count(QStringLiteral("SELECT (SELECT COUNT(*) FROM PRODUKTY) * (SELECT COUNT(*) FROM CENNIKI) "
                                     "FROM RDB$DATABASE")));
    // Equal totals alone would also hold if one pair were missing and another doubled. With no
    // pair missing, the matching total leaves exactly one row for each pair.
    EXPECT_EQ(f.count(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY P CROSS JOIN CENNIKI N WHERE NOT EXISTS "
                                     "(SELECT 1 FROM CENY C WHERE C.FK_CNN = N.ID AND C.FK_PRD = P.ID)")),
              0);

    struct Case
    {
        const char *name;
        QString cnn, prd;
        const char *row;   // row(settings): price/net|margin|rate|day|flag||mode|step|offset
    };
    // Manual rows take over the list's margin and rounding but stay at price 0 until someone
    // writes one. A "-" in the day place means that no rate was found, and the rate then reads
    // 1.0000.
    const Case cases[] = {
        {"a new automatic list prices an older product", automatic, cheap,
         "12.99/12.99|25.00|1.0000|0|1||1|1.00|-0.01"},
        {"a new product on the automatic list", automatic, later, "9.99/9.99|25.00|1.0000|0|1||1|1.00|-0.01"},
        {"a manual list's row has no price", manual, cheap, "0.00/0.00|15.00|1.0000|0|1||0|0.10|0.00"},
        {"a new product on a manual list", manual, later, "0.00/0.00|15.00|1.0000|0|1||0|0.10|0.00"},
        {"the basic list's defaults", QStringLiteral("1"), later, "0.00/0.00|0.00|1.0000|0|1||0|0.00|0.00"},
        {"the euro list without a rate of its type", QStringLiteral("2"), later,
         "0.00/0.00|0.00|1.0000|-|1||0|0.00|0.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(f.row(c.cnn, c.prd, true), QLatin1String(c.row));
    }

    // A second row for one pair is refused, by the key and by the table layer alike.
    EXPECT_FALSE(f.s.run(QStringLiteral("INSERT INTO CENY (ID, FK_CNN, FK_PRD) VALUES (%1, %2, %3)")
                             .arg(sysdict::key(f.s, "G_CEN_ID"), manual, cheap)));
    QString field;
    EXPECT_LT(sysdict::insert(f.s, "CENY",
                              TvynRecord{{"ID", sysdict::key(f.s, "G_CEN_ID")},
                                         {"FK_CNN", manual},
                                         {"FK_PRD", cheap},
                                         {"CENA_WALUTA", "3"}},
                              &field),
              0);
    // Neither refused insert may leave a trace: there is still one row, and the next check shows
    // that the price of 3 did not reach it.
    EXPECT_EQ(f.count(QStringLiteral("SELECT COUNT(*) FROM CENY WHERE FK_CNN = %1 AND FK_PRD = %2").arg(manual, cheap)),
              1);
    EXPECT_EQ(f.row(manual, cheap), QStringLiteral("0.00/0.00|15.00|1.0000|0|1"));

    // Rows go with their product and their list.
    ASSERT_TRUE(f.s.run(QStringLiteral("DELETE FROM CENNIKI WHERE ID = %1").arg(manual)));
    ASSERT_TRUE(f.s.run(QStringLiteral("DELETE FROM PRODUKTY WHERE ID = %1").arg(later)));
    // The OR covers both deletions in one count: rows of the deleted list for other products, and
    // rows of the deleted product in other lists.
    EXPECT_EQ(f.count(QStringLiteral("SELECT COUNT(*) FROM CENY WHERE FK_CNN = %1 OR FK_PRD = %2").arg(manual, later)),
              0);
}

TEST(SalePriceRules, TheNetPriceAndTheRateComeFromTheListsPrice)
{
    RulesFixture f;
    const QString prd = f.product("KURSOWY", "10");
    const QString gross = f.list("BRUTTO-PLN", QStringLiteral("BRUTTO"), QStringLiteral("1"));
    const QString euro = f.list("EUR", QStringLiteral("FK_WLT, FK_TKR"), QStringLiteral("2, %1").arg(f.tkr));
    const QString euroGross =
        f.list("EUR-BRUTTO", QStringLiteral("FK_WLT, FK_TKR, BRUTTO"), QStringLiteral("2, %1, 1").arg(f.tkr));
    // Same currency as the other euro lists but a rate type with no rates, which shows that a rate
    // of another type is not borrowed.
    const QString noRate = f.list("EUR-BEZ", QStringLiteral("FK_WLT, FK_TKR"), QStringLiteral("2, %1").arg(f.bezKursu));
    struct Case
    {
        const char *name;
        QString cnn;
        const char *price;
        const char *row;   // price/net|margin|rate|days since the rate's day|flag
    };
    // Gross 10 at 23 % holds 10 * 23 / 123 = 1.87 of VAT, leaving 8.13. Gross 12.30 euro loses
    // 2.30, and the remaining 10.00 * 4.3210 gives 43.21.
    const Case cases[] = {
        {"net in the base currency", QStringLiteral("1"), "15", "15.00/15.00|0.00|1.0000|0|1"},
        {"gross less its VAT part", gross, "123", "123.00/100.00|0.00|1.0000|0|1"},
        {"a VAT part rounded to cents", gross, "10", "10.00/8.13|0.00|1.0000|0|1"},
        {"euro at the latest rate on or before today", euro, "10", "10.00/43.21|0.00|4.3210|1|1"},
        {"gross euro: the VAT part first, then the rate", euroGross, "12.30", "12.30/43.21|0.00|4.3210|1|1"},
        {"no rate of the list's type counts as 1, never a zero price", noRate, "10", "10.00/10.00|0.00|1.0000|-|1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(f.set(c.cnn, prd, QStringLiteral("CENA_WALUTA = %1").arg(QLatin1String(c.price))));
        EXPECT_EQ(f.row(c.cnn, prd), QLatin1String(c.row));
    }

    // A price written in CENA alone does not stand: the net price always follows the list's price.
    ASSERT_TRUE(f.set(euro, prd, "CENA = 1"));
    // The 1 is overwritten by 10.00 * 4.3210, computed again from the untouched CENA_WALUTA.
    EXPECT_EQ(f.row(euro, prd), QStringLiteral("10.00/43.21|0.00|4.3210|1|1"));
}

TEST(SalePriceRules, RowsWrittenWithoutAComputedPriceFollowTheirSettings)
{
    RulesFixture f;
    const QString prd = f.product("WYLICZANY", "10");
    const QString automatic = f.automaticList();
    const QString euroGross = f.list("AUTO-EUR", QStringLiteral("FK_WLT, FK_TKR, BRUTTO, CENA_AKTUALIZOWANA"),
                                     QStringLiteral("2, %1, 1, 1").arg(f.tkr));
    const QString manual = f.list("RECZNY");
    // The manual row starts from 0, so it needs a price of its own before the steps can show that
    // a margin change leaves it alone.
    ASSERT_TRUE(f.set(manual, prd, "CENA_WALUTA = 20"));

    // The steps run in order on the same rows.
    struct Case
    {
        const char *name;
        QString cnn;
        const char *columns;
        const char *row;   // price/net|margin|rate|day|flag
    };
    // Writing CENA_ZAOKRAGLONA = 0 asks the database to work out the row, which then reads 1
    // again; writing 1 keeps price and margin as given, even 13.37 beside a margin of 25. In the
    // gross euro step 13.00 / 4.3210 * 1.23 gives 3.70; taking off 0.69 VAT leaves 3.01, and 3.01
    // * 4.3210 gives a net price of 13.01, not 13.00.
    const Case cases[] = {
        {"the row the list made", automatic, "UZT_ID = 0", "12.50/12.50|25.00|1.0000|0|1"},
        {"only the margin changed: the price computed again", automatic, "KOREKTA = 40, CENA_ZAOKRAGLONA = 0",
         "14.00/14.00|40.00|1.0000|0|1"},
        {"the price changed: kept, with the margin it gives", automatic, "CENA_WALUTA = 12.5, CENA_ZAOKRAGLONA = 0",
         "12.50/12.50|25.00|1.0000|0|1"},
        {"price and margin changed: the price wins", automatic, "CENA_WALUTA = 11, KOREKTA = 90, CENA_ZAOKRAGLONA = 0",
         "11.00/11.00|10.00|1.0000|0|1"},
        {"only the rounding changed", automatic, "ZAOKRAGLENIE = 1, \"OFFSET\" = -0.01, CENA_ZAOKRAGLONA = 0",
         "10.99/10.99|10.00|1.0000|0|1"},
        {"a price the writer computed stands", automatic, "CENA_WALUTA = 13.37, KOREKTA = 25, CENA_ZAOKRAGLONA = 1",
         "13.37/13.37|25.00|1.0000|0|1"},
        {"a later write of another column keeps it", automatic, "UZT_ID = 3", "13.37/13.37|25.00|1.0000|0|1"},
        {"gross euro from the margin", euroGross, "KOREKTA = 30, ZAOKRAGLENIE = 0.01, CENA_ZAOKRAGLONA = 0",
         "3.70/13.01|30.00|4.3210|1|1"},
        {"a manual row keeps its price when its margin changes", manual, "KOREKTA = 40, CENA_ZAOKRAGLONA = 0",
         "20.00/20.00|40.00|1.0000|0|1"},
        {"a manual row keeps a new price and its margin", manual, "CENA_WALUTA = 9, CENA_ZAOKRAGLONA = 0",
         "9.00/9.00|40.00|1.0000|0|1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each step starts from the row the previous one left, so a refused write ends the test; a
        // mere mismatch below lets the remaining steps run.
        ASSERT_TRUE(f.set(c.cnn, prd, c.columns));
        EXPECT_EQ(f.row(c.cnn, prd), QLatin1String(c.row));
    }

    // A purchase price of 0 gives a typed price the margin 0.
    const QString free = f.product("DARMOWY", "0");
    // The margin is normally the price over the purchase price, 12.5 / 10 giving 25, which has no
    // value for a purchase price of 0. The list's 25 is therefore replaced by 0 instead of the
    // write failing.
    ASSERT_TRUE(f.set(automatic, free, "CENA_WALUTA = 5, CENA_ZAOKRAGLONA = 0"));
    EXPECT_EQ(f.row(automatic, free), QStringLiteral("5.00/5.00|0.00|1.0000|0|1"));
}

TEST(SalePriceRules, AnApprovedPriceGivesAnAutomaticRowItsMargin)
{
    RulesFixture f;
    const QString prd = f.product("ZATWIERDZANY", "10");
    const QString automatic = f.automaticList();
    // A margin of 7 that does not fit 12 over 10 makes it visible later whether approval touched
    // the margin of a manual row.
    ASSERT_TRUE(f.set(QStringLiteral("1"), prd, "CENA_WALUTA = 12, KOREKTA = 7"));
    // INSERT from SELECT takes the price row's key and its present net price as the old price, so
    // a proposal can't disagree with the row it belongs to. The new price is net too; both lists
    // here are net in the base currency, so it equals the list's price.
    const auto propose = [&](const QString &cnn, const char *price) {
        EXPECT_TRUE(f.s.run(QStringLiteral("INSERT INTO AKTUALIZACJA_CEN_SPRZEDAZY (ID, FK_CEN, RD_CENA_STARA, "
                                           "RD_CENA_NOWA) SELECT %1, ID, CENA, %2 FROM CENY WHERE FK_CNN = %3 "
                                           "AND FK_PRD = %4")
                                .arg(sysdict::key(f.s, "G_ACS_ID"), QLatin1String(price), cnn, prd)));
    };
    propose(automatic, "15");
    propose(QStringLiteral("1"), "18");
    // With proposal key 0 and a product key, one call decides all pending proposals of that
    // product, here one on each list.
    EXPECT_EQ(
        sysdict::run(f.s, "P_ACS_ZATWIERDZ_ODRZUC", {{"PI_ACS_ID", "0"}, {"PI_PRD_ID", prd}, {"PI_ZATWIERDZ", "1"}}),
        QStringLiteral("1"));
    // 15 over a purchase price of 10 is a margin of 50, which replaces the list's 25. The manual
    // row below takes its 18 but keeps 7, although 18 over 10 would be 80.
    EXPECT_EQ(f.row(automatic, prd), QStringLiteral("15.00/15.00|50.00|1.0000|0|1"));
    EXPECT_EQ(f.row(QStringLiteral("1"), prd), QStringLiteral("18.00/18.00|7.00|1.0000|0|1"));   // manual
}
