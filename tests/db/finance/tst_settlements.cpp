// SPDX-License-Identifier: GPL-3.0-or-later
// Receivables and payables with their settlements: the settled sum the database keeps, what the
// receivables view derives from it, and the refusals of the settlements table.

#include "RecordTestSupport.h"
#include "StockDbSupport.h"
#include "TestDatabase.h"

namespace {

// A receivable (1) or payable (-1) of the built-in contractor, due that many days from today.
QString settlement(DictionarySession &s, int direction, const char *value, int currency, const char *rate, int dueIn)
{
    return stockdb::add(s, "G_RZR_ID",
                        QStringLiteral("INSERT INTO ROZRACHUNKI (ID, KIERUNEK, DEW_KOD, WARTOSC, FK_SZP, FK_KNT, "
                                       "FK_WLT, WALUTA_KURS, WALUTA_WARTOSC, DEW_TERMIN_ZAPLATY) VALUES (%1, ")
                            + QStringLiteral("%1, 'R%1', %2, 1, 1, %3, %4, %2 * %4, DATEADD(%5 DAY TO CURRENT_DATE))")
                                  .arg(direction)
                                  .arg(QLatin1String(value))
                                  .arg(currency)
                                  .arg(QLatin1String(rate))
                                  .arg(dueIn));
}

// A payment of the operation `operation` against the receivable, dated that many days from today.
QString payment(DictionarySession &s, const QString &rzr, int operation, const char *amount, int paidIn)
{
    return stockdb::add(s, "G_RZR2FNN_ID",
                        QStringLiteral("INSERT INTO ROZRACHUNKI_2_FINANSE (ID, FK_RZR, FK_FNN, DATA_WPLATY, KWOTA) "
                                       "VALUES (%1, ")
                            + QStringLiteral("%1, %2, DATEADD(%3 DAY TO CURRENT_DATE), %4)")
                                  .arg(rzr)
                                  .arg(operation)
                                  .arg(paidIn)
                                  .arg(QLatin1String(amount)));
}

// The operations 1 to 12 that the payments name (no report: the settlement rules do not read it).
void operations(DictionarySession &s)
{
    for (int id = 1; id <= 12; ++id)
        ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO FINANSE (ID, KOD, KWOTA) VALUES (%1, 'T/%1', 10000)").arg(id)));
}

// The state of one row of the view: settled sum, to pay, status, days from today to the last
// payment, delay, receivable, payable, balance and the balance in PLN.
std::string state(DictionarySession &s, const QString &id)
{
    return s
        .value(QStringLiteral(
                   "SELECT CAST(SUMA_WPLAT AS NUMERIC(18,2)) || '|' || CAST(DO_ZAPLATY AS NUMERIC(18,2)) || '|' || "
                   "STATUS || '|' || COALESCE(DATEDIFF(DAY FROM CURRENT_DATE TO OSTATNIA_WPLATA), '-') || '|' || "
                   "ZWLOKA || '|' || CAST(NALEZNOSC AS NUMERIC(18,2)) || '|' || CAST(ZOBOWIAZANIE AS "
                   "NUMERIC(18,2)) || '|' || CAST(SALDO AS NUMERIC(18,2)) || '|' || CAST(SALDO_PLN AS "
                   "NUMERIC(18,2)) FROM V_ROZRACHUNKI WHERE ID = %1")
                   .arg(id))
        .toStdString();
}

}   // namespace

// Payments one after another, then changed, moved and deleted: the settled sum, the last payment
// date, the status and the delay follow each step.
TEST(Settlements, StateFollowsThePayments)
{
    DictionarySession s;
    operations(s);
    const QString rzr = settlement(s, 1, "1000", 1, "1", -10);
    const QString other = settlement(s, 1, "100", 1, "1", 5);
    EXPECT_EQ(state(s, rzr), "0.00|1000.00|0|-|10|1000.00|0.00|1000.00|1000.00");

    const QString first = payment(s, rzr, 7, "300", -20);
    payment(s, rzr, 8, "200", -3);
    EXPECT_EQ(state(s, rzr), "500.00|500.00|0|-3|10|500.00|0.00|500.00|500.00");
    EXPECT_EQ(s.value(QStringLiteral("SELECT RD_SUMA_WPLAT FROM ROZRACHUNKI WHERE ID = ") + rzr),
              QStringLiteral("500"));

    const struct
    {
        const char *what, *sql;
        std::string expected, other;
    } steps[] = {
        // Paid in full a day ago, nine days late: settled, the delay counted to the payment.
        {"the rest paid",
         "INSERT INTO ROZRACHUNKI_2_FINANSE (ID, FK_RZR, FK_FNN, DATA_WPLATY, KWOTA) VALUES "
         "(GEN_ID(G_RZR2FNN_ID, 1), {rzr}, 9, DATEADD(-1 DAY TO CURRENT_DATE), 500)",
         "1000.00|0.00|1|-1|9|0.00|0.00|0.00|0.00", "0.00|100.00|0|-|0|100.00|0.00|100.00|100.00"},
        {"a payment lowered", "UPDATE ROZRACHUNKI_2_FINANSE SET KWOTA = 250 WHERE ID = {first}",
         "950.00|50.00|0|-1|10|50.00|0.00|50.00|50.00", "0.00|100.00|0|-|0|100.00|0.00|100.00|100.00"},
        // Moved with a part that fits the other receivable (the database refuses one above its value).
        {"a payment moved to another receivable",
         "UPDATE ROZRACHUNKI_2_FINANSE SET FK_RZR = {other}, KWOTA = 80 WHERE ID = {first}",
         "700.00|300.00|0|-1|10|300.00|0.00|300.00|300.00", "80.00|20.00|0|-20|0|20.00|0.00|20.00|20.00"},
        {"payments deleted", "DELETE FROM ROZRACHUNKI_2_FINANSE WHERE FK_RZR IN ({rzr}, {other})",
         "0.00|1000.00|0|-|10|1000.00|0.00|1000.00|1000.00", "0.00|100.00|0|-|0|100.00|0.00|100.00|100.00"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(s.run(QString::fromUtf8(step.sql)
                              .replace(QStringLiteral("{rzr}"), rzr)
                              .replace(QStringLiteral("{first}"), first)
                              .replace(QStringLiteral("{other}"), other)))
            << s.lastRefusal().toStdString();
        EXPECT_EQ(state(s, rzr), step.expected);
        EXPECT_EQ(state(s, other), step.other);
    }
}

// A payable in a foreign currency: shown as a payable, the balance negative, the PLN amounts at
// its rate, the rate as text; a base-currency row has no rate text.
TEST(Settlements, PayableInForeignCurrency)
{
    DictionarySession s;
    operations(s);
    const QString zob = settlement(s, -1, "200", 2, "4.25", 3);
    // A payable is settled by a disbursement of its currency.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE FINANSE SET KIERUNEK = -1, FK_WLT = 2 WHERE ID = 11")));
    payment(s, zob, 11, "50", 0);
    EXPECT_EQ(state(s, zob), "50.00|150.00|0|0|0|0.00|150.00|-150.00|-637.50");
    EXPECT_EQ(s.value(QStringLiteral("SELECT WLT_KOD || '|' || SPOSOB_ZAPLATY || '|' || KWL_KURS_TEXT || '|' || "
                                     "CAST(DO_ZAPLATY_PLN AS NUMERIC(18,2)) || '|' || CAST(ZOBOWIAZANIE_PLN AS "
                                     "NUMERIC(18,2)) || '|' || CAST(NALEZNOSC_PLN AS NUMERIC(18,2)) FROM "
                                     "V_ROZRACHUNKI WHERE ID = ")
                      + zob),
              QStringLiteral("EUR|GOTÓWKA|1 EUR = 4.2500 PLN|637.50|637.50|0.00"));
    const QString pln = settlement(s, 1, "10", 1, "1", 0);
    EXPECT_EQ(s.value(QStringLiteral("SELECT '[' || KWL_KURS_TEXT || ']' FROM V_ROZRACHUNKI WHERE ID = ") + pln),
              QStringLiteral("[]"));
}

// The settlements table refuses a second settlement of the same pair, a settlement of no
// receivable, and a receivable with settlements cannot be deleted; the settled sum stays. A
// settlement without a payment date takes its operation's.
TEST(Settlements, Refusals)
{
    DictionarySession s;
    operations(s);
    const QString rzr = settlement(s, 1, "100", 1, "1", 0);
    payment(s, rzr, 5, "40", 0);
    const struct
    {
        const char *what;
        QString sql;
    } refused[] = {
        {"the same pair again",
         QStringLiteral("INSERT INTO ROZRACHUNKI_2_FINANSE (ID, FK_RZR, FK_FNN, DATA_WPLATY, "
                        "KWOTA) VALUES (GEN_ID(G_RZR2FNN_ID, 1), %1, 5, CURRENT_DATE, 10)")
             .arg(rzr)},
        {"no such receivable",
         QStringLiteral("INSERT INTO ROZRACHUNKI_2_FINANSE (ID, FK_RZR, FK_FNN, DATA_WPLATY, "
                        "KWOTA) VALUES (GEN_ID(G_RZR2FNN_ID, 1), -1, 6, CURRENT_DATE, 10)")},
        {"the settled receivable deleted", QStringLiteral("DELETE FROM ROZRACHUNKI WHERE ID = ") + rzr},
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.what);
        EXPECT_FALSE(s.run(r.sql));
        EXPECT_EQ(
            s.value(QStringLiteral("SELECT CAST(SUMA_WPLAT AS NUMERIC(18,2)) FROM V_ROZRACHUNKI WHERE ID = ") + rzr),
            QStringLiteral("40"));
    }
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO ROZRACHUNKI_2_FINANSE (ID, FK_RZR, FK_FNN, DATA_WPLATY, KWOTA) "
                                     "VALUES (GEN_ID(G_RZR2FNN_ID, 1), %1, 6, CURRENT_DATE, 10)")
                          .arg(rzr)));
    EXPECT_EQ(state(s, rzr), "50.00|50.00|0|0|0|50.00|0.00|50.00|50.00");
    // Without a payment date it is saved on its operation's day (today for an operation without one).
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO ROZRACHUNKI_2_FINANSE (ID, FK_RZR, FK_FNN, KWOTA) VALUES "
                                     "(GEN_ID(G_RZR2FNN_ID, 1), %1, 7, 10)")
                          .arg(rzr)));
    EXPECT_EQ(state(s, rzr), "60.00|40.00|0|0|0|40.00|0.00|40.00|40.00");
}
