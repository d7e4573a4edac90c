// SPDX-License-Identifier: GPL-3.0-or-later
// The advance invoice's lines: the advance's net, VAT and gross from the gross entered, in the
// document's and the base currency, and a line's advance checked against its order line.

#include "StockDbSupport.h"

namespace {

// "net|VAT|gross net PLN|VAT PLN|gross PLN" of a line's advance.
QString advance(DictionarySession &s, const QString &dpz)
{
    return s.value(
        QStringLiteral("SELECT CAST(ZALICZKA_WALUTA_NETTO AS NUMERIC(18,2)) || '|' || CAST(ZALICZKA_WALUTA_VAT AS "
                       "NUMERIC(18,2)) || '|' || CAST(ZALICZKA_WALUTA_BRUTTO AS NUMERIC(18,2)) || ' ' || "
                       "CAST(ZALICZKA_PLN_NETTO AS NUMERIC(18,2)) || '|' || CAST(ZALICZKA_PLN_VAT AS NUMERIC(18,2)) || "
                       "'|' || CAST(ZALICZKA_PLN_BRUTTO AS NUMERIC(18,2)) FROM V_DPZ_ZALICZKA WHERE ID = ")
        + dpz);
}

// PO_WYNIK|PO_MAX_KWOTA of the check of that amount for the line.
QString maximum(DictionarySession &s, const QString &dpz, const char *amount)
{
    TvynRecord out;
    const QString result = sysdict::run(
        s, "P_DPZ_ZAL_MAX_KWOTA",
        {{QStringLiteral("PI_DPZ_ID"), dpz}, {QStringLiteral("PI_KWOTA_ZALICZKI"), QLatin1String(amount)}}, &out);
    return result + u'|' + QString::number(out[QStringLiteral("PO_MAX_KWOTA")].toDouble(), 'f', 2);
}

}   // namespace

TEST(AdvanceLines, TheAdvanceOfALineInBothCurrencies)
{
    DictionarySession s;
    const QString prd = sysdict::product(s, QStringLiteral("ZAL-PRD"));
    const QString pln = stockdb::header(s, "FZA");
    const QString inPln = stockdb::item(s, pln, prd, QStringLiteral("1"), QStringLiteral("123"));
    EXPECT_EQ(advance(s, inPln), QStringLiteral("100.00|23.00|123.00 100.00|23.00|123.00"));
    const QString eur = stockdb::header(s, "FZA", QStringLiteral(", FK_TKR, KWL_KURS"), QStringLiteral(", 1, 4.30"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_WLT = 2 WHERE ID = ") + eur));
    const QString inEur = stockdb::item(s, eur, prd, QStringLiteral("1"), QStringLiteral("123"));
    EXPECT_EQ(advance(s, inEur), QStringLiteral("100.00|23.00|123.00 430.00|98.90|528.90"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT ZALICZKA_FK_SVT || '|' || ZALICZKA_SVT_KOD || '|' || PRD_KOD FROM "
                                     "V_DPZ_ZALICZKA WHERE ID = ")
                      + inEur),
              QStringLiteral("1|23%|P"));
}

TEST(AdvanceLines, ALinesAdvanceIsCheckedAgainstItsOrderLine)
{
    DictionarySession s;
    const QString prd = sysdict::product(s, QStringLiteral("ZAL-ZO"));
    const QString order = stockdb::header(s, "ZO");
    const QString orderLine = stockdb::item(s, order, prd, QStringLiteral("1"), QStringLiteral("1000"),
                                            QStringLiteral("0"), QStringLiteral("1"));
    ASSERT_EQ(
        s.value(QStringLiteral("SELECT '' || CAST(RD__WB_WALUTA AS NUMERIC(18,2)) FROM DOKUMENTY_POZYCJE WHERE ID = ")
                + orderLine),
        QStringLiteral("1000.00"));
    const auto advanceLine = [&](const char *amount) {
        const QString fza = stockdb::header(s, "FZA");
        const QString line = stockdb::item(s, fza, prd, QStringLiteral("1"), QLatin1String(amount));
        EXPECT_TRUE(s.run(
            QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET FK_DPZ_ZAMOWIENIE_ = %1 WHERE ID = %2").arg(orderLine, line)));
        return line;
    };
    // The advance already invoiced, approved as the ledger lets it (it moves no stock).
    const QString approved = advanceLine("400");
    const QString approvedDew = s.value(QStringLiteral("SELECT FK_DEW FROM DOKUMENTY_POZYCJE WHERE ID = ") + approved);
    ASSERT_EQ(s.value(QStringLiteral("SELECT PO_WYNIK FROM P_STN_ZAKSIEGUJ(%1)").arg(approvedDew)),
              QStringLiteral("1"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE ID = ") + approvedDew));
    const QString line = advanceLine("0");
    const QString free = stockdb::item(s, stockdb::header(s, "FZA"), prd, QStringLiteral("1"), QStringLiteral("0"));
    const struct
    {
        const char *name;
        QString dpz;
        const char *amount, *expected;
    } cases[] = {
        {"up to what is left", line, "600", "1|600.00"},
        {"a grosz above", line, "600.01", "-1051|600.00"},
        {"negative", line, "-1", "-1051|0.00"},
        {"no order line", free, "5000", "1|5000.00"},
        {"no order line, negative", free, "-1", "-1051|0.00"},
        {"unknown line", QStringLiteral("999999"), "1", "-911|0.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(maximum(s, c.dpz, c.amount), QLatin1String(c.expected));
    }
}
