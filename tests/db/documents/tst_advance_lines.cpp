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

namespace {

// "gross|gross in the base currency" of a document's header.
QString headerValue(DictionarySession &s, const QString &dew)
{
    return s.value(QStringLiteral("SELECT CAST(RD_WARTOSC AS NUMERIC(18,2)) || '|' || "
                                  "CAST(RD_WARTOSC_WALUTA_SYSTEMOWA AS NUMERIC(18,2)) FROM DOKUMENTY_EWIDENCJA "
                                  "WHERE ID = ")
                   + dew);
}

// The document valued again; its header value then.
QString revalued(DictionarySession &s, const QString &dew)
{
    EXPECT_EQ(sysdict::run(s, "P_DEW_WARTOSC", {{QStringLiteral("PI_DEW_ID"), dew}}), QStringLiteral("1"));
    return headerValue(s, dew);
}

// The VAT summary rows, "rate net|VAT|gross net in currency|gross in currency", by rate code.
QString vatRows(DictionarySession &s, const QString &dew)
{
    return s.value(
        QStringLiteral("SELECT LIST(R, ' ; ') FROM (SELECT TRIM(RD_SVT_KOD) || ' ' || CAST(WARTOSC_NETTO AS "
                       "NUMERIC(18,2)) || '|' || CAST(WARTOSC_VAT AS NUMERIC(18,2)) || '|' || CAST(WARTOSC_BRUTTO AS "
                       "NUMERIC(18,2)) || ' ' || CAST(WARTOSC_NETTO_WALUTA AS NUMERIC(18,2)) || '|' || "
                       "CAST(WARTOSC_BRUTTO_WALUTA AS NUMERIC(18,2)) AS R FROM DOKUMENTY_VAT WHERE DOKUMENT = 1 AND "
                       "FK_DEW = %1 ORDER BY RD_SVT_KOD)")
            .arg(dew));
}

QString linesGross(DictionarySession &s, const QString &dew)
{
    return s.value(QStringLiteral("SELECT '' || CAST(SUM(RD__WB_WALUTA) AS NUMERIC(18,2)) FROM DOKUMENTY_POZYCJE WHERE "
                                  "FK_DEW = ")
                   + dew);
}

}   // namespace

// An advance invoice is worth its advances (CENA_WALUTA of its lines is each line's gross advance),
// not quantity x price; its VAT rows split them as the advance lines' view does. Other kinds keep
// the sums of their lines' values.
TEST(AdvanceLines, AnAdvanceInvoiceIsWorthItsAdvances)
{
    DictionarySession s;
    const QString prd = sysdict::product(s, QStringLiteral("ZAL-WRT"));
    const auto document = [&](const char *kind, const QString &extra = QString(), const QString &values = QString()) {
        const QString dew = stockdb::header(s, kind, extra, values);
        stockdb::item(s, dew, prd, QStringLiteral("3"), QStringLiteral("5"));
        stockdb::item(s, dew, prd, QStringLiteral("2"), QStringLiteral("5"));
        return dew;
    };

    // One rate: 5 + 5 gross at 23%, each line's net rounded (4.07), VAT the difference.
    const QString fza = document("FZA");
    EXPECT_EQ(headerValue(s, fza), QStringLiteral("10.00|10.00"));   // kept by the lines' trigger
    EXPECT_EQ(revalued(s, fza), QStringLiteral("10.00|10.00"));
    EXPECT_EQ(vatRows(s, fza), QStringLiteral("23% 8.14|1.86|10.00 8.14|10.00"));
    EXPECT_TRUE(s.run(QStringLiteral("EXECUTE PROCEDURE P_RZR_Z_DOKUMENTU(%1)").arg(fza)));
    EXPECT_EQ(s.value(QStringLiteral("SELECT CAST(WARTOSC AS NUMERIC(18,2)) || '|' || CAST(WALUTA_WARTOSC AS "
                                     "NUMERIC(18,2)) FROM ROZRACHUNKI WHERE FK_DEW_ = ")
                      + fza),
              QStringLiteral("10.00|10.00"));
    // The lines keep their own values (quantity x net price plus VAT) for the readers of lines.
    EXPECT_EQ(linesGross(s, fza), QStringLiteral("30.75"));

    // An advance changed or removed moves the header by its own difference.
    ASSERT_TRUE(s.run(
        QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_WALUTA = 7.5 WHERE FK_DEW = %1 AND ILOSC = 2").arg(fza)));
    EXPECT_EQ(headerValue(s, fza), QStringLiteral("12.50|12.50"));
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 AND ILOSC = 3").arg(fza)));
    EXPECT_EQ(headerValue(s, fza), QStringLiteral("7.50|7.50"));

    // Two rates, in a foreign currency at 4.30: one row per advance rate, base amounts each rounded.
    const QString eur = document("FZA", QStringLiteral(", FK_TKR, KWL_KURS"), QStringLiteral(", 1, 4.30"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_WLT = 2 WHERE ID = ") + eur));
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET FK_SVT = 2 WHERE FK_DEW = %1 AND ILOSC = 2").arg(eur)));
    EXPECT_EQ(headerValue(s, eur), QStringLiteral("10.00|43.00"));
    EXPECT_EQ(revalued(s, eur), QStringLiteral("10.00|43.00"));
    EXPECT_EQ(vatRows(s, eur), QStringLiteral("23% 17.50|4.00|21.50 4.07|5.00 ; 8% 19.91|1.59|21.50 4.63|5.00"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT CAST(SUM(ZALICZKA_PLN_NETTO) AS NUMERIC(18,2)) || '|' || "
                                     "CAST(SUM(ZALICZKA_PLN_VAT) AS NUMERIC(18,2)) FROM V_DPZ_ZALICZKA WHERE FK_DEW = ")
                      + eur),
              QStringLiteral("37.41|5.59"));

    // An ordinary invoice of the same lines: the sums of its lines, as before.
    const QString fa = document("FA");
    EXPECT_EQ(headerValue(s, fa), QStringLiteral("30.75|30.75"));
    EXPECT_EQ(revalued(s, fa), QStringLiteral("30.75|30.75"));
    EXPECT_EQ(vatRows(s, fa), QStringLiteral("23% 25.00|5.75|30.75 25.00|30.75"));

    // A kind changed to or from the advance invoice takes the other rule at once.
    const auto kind = [&](const QString &dew, const char *code) {
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_DKM = (SELECT ID FROM DOKUMENTY WHERE KOD "
                                         "= '%1') WHERE ID = %2")
                              .arg(QLatin1String(code), dew)));
        return headerValue(s, dew);
    };
    EXPECT_EQ(kind(fa, "FZA"), QStringLiteral("10.00|10.00"));
    EXPECT_EQ(kind(fa, "FA"), QStringLiteral("30.75|30.75"));
    EXPECT_EQ(kind(fa, "FAP"), QStringLiteral("30.75|30.75"));
}

// The advance of a whole invoice spread over its own lines, in the proportion of the order lines
// they come from; the invoice is then worth exactly the amount.
TEST(AdvanceLines, AnInvoicesAdvanceSpreadOverItsLines)
{
    DictionarySession s;
    const QString prd = sysdict::product(s, QStringLiteral("ZAL-PROP"));
    const QString order = stockdb::header(s, "ZO");
    const QString big = stockdb::item(s, order, prd, QStringLiteral("3"), QStringLiteral("100"), QStringLiteral("0"),
                                      QStringLiteral("1"));
    const QString small = stockdb::item(s, order, prd, QStringLiteral("1"), QStringLiteral("100"), QStringLiteral("0"),
                                        QStringLiteral("1"));
    const auto spread = [&](const QString &dew, const char *amount) {
        return sysdict::run(
            s, "P_DPZ_ZAL_PROPORCJONALNIE",
            {{QStringLiteral("PI_DEW_ID"), dew}, {QStringLiteral("PI_KWOTA_ZALICZKI"), QLatin1String(amount)}});
    };
    const auto advances = [&](const QString &dew) {
        return s.value(QStringLiteral("SELECT LIST(A, '|') FROM (SELECT CAST(CENA_WALUTA AS NUMERIC(18,2)) AS A FROM "
                                      "DOKUMENTY_POZYCJE WHERE FK_DEW = %1 ORDER BY LP)")
                           .arg(dew));
    };
    const QString fza = stockdb::header(s, "FZA");
    for (const QString &orderLine : {big, small}) {
        const QString line = stockdb::item(s, fza, prd, QStringLiteral("1"), QStringLiteral("0"));
        ASSERT_TRUE(s.run(
            QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET FK_DPZ_ZAMOWIENIE_ = %1 WHERE ID = %2").arg(orderLine, line)));
    }
    EXPECT_EQ(spread(fza, "100.01"), QStringLiteral("1"));
    EXPECT_EQ(advances(fza), QStringLiteral("75.01|25.00"));   // 300 : 100, the rest on the larger
    EXPECT_EQ(headerValue(s, fza), QStringLiteral("100.01|100.01"));
    EXPECT_EQ(revalued(s, fza), QStringLiteral("100.01|100.01"));
    EXPECT_EQ(vatRows(s, fza), QStringLiteral("23% 81.31|18.70|100.01 81.31|100.01"));
    EXPECT_EQ(spread(fza, "-1"), QStringLiteral("-1326"));
    EXPECT_EQ(advances(fza), QStringLiteral("75.01|25.00"));

    // Lines that name no order line weigh their present advances; all 0, they share equally.
    const QString free = stockdb::header(s, "FZA");
    stockdb::item(s, free, prd, QStringLiteral("1"), QStringLiteral("0"));
    stockdb::item(s, free, prd, QStringLiteral("5"), QStringLiteral("0"));
    EXPECT_EQ(spread(free, "10"), QStringLiteral("1"));
    EXPECT_EQ(advances(free), QStringLiteral("5.00|5.00"));
    ASSERT_TRUE(s.run(
        QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_WALUTA = 1 WHERE FK_DEW = %1 AND ILOSC = 1").arg(free)));
    EXPECT_EQ(spread(free, "12"), QStringLiteral("1"));
    EXPECT_EQ(advances(free), QStringLiteral("2.00|10.00"));
    EXPECT_EQ(headerValue(s, free), QStringLiteral("12.00|12.00"));

    // Only an advance invoice spreads over its own lines: an ordinary invoice has none to spread.
    const QString fa = stockdb::header(s, "FA");
    stockdb::item(s, fa, prd, QStringLiteral("1"), QStringLiteral("4"));
    EXPECT_EQ(spread(fa, "10"), QStringLiteral("-1326"));
    EXPECT_EQ(advances(fa), QStringLiteral("4.00"));
}

// The correction of an advance invoice's item is worth the change of its advance: 123 gross
// corrected to 100 on a line of 5 pieces is -23 gross, not 5 x -23.
TEST(AdvanceLines, AnAdvanceCorrectionIsWorthTheChangeOfItsAdvance)
{
    DictionarySession s;
    const QString prd = sysdict::product(s, QStringLiteral("ZAL-KOR"));
    const QString fza = stockdb::header(s, "FZA");
    const QString line = stockdb::item(s, fza, prd, QStringLiteral("5"), QStringLiteral("123"));
    ASSERT_EQ(s.value(QStringLiteral("SELECT PO_WYNIK FROM P_STN_ZAKSIEGUJ(%1)").arg(fza)), QStringLiteral("1"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE ID = ") + fza));
    const QString correction = sysdict::run(s, "P_DEW_KOREKTA",
                                            {{QStringLiteral("PI_DEW_ID"), fza},
                                             {QStringLiteral("PI_RODZAJ_KOREKTY"), QStringLiteral("2")},
                                             {QStringLiteral("PI_UZT_ID"), QStringLiteral("1")}});
    ASSERT_GT(correction.toInt(), 0) << correction.toStdString();
    const QString item = s.value(
        QStringLiteral("SELECT ID FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 AND FK_DPZ_ = %2").arg(correction, line));
    ASSERT_FALSE(item.isEmpty());
    const auto amounts = [&] {
        return s.value(QStringLiteral("SELECT CAST(RD__WN_WALUTA AS NUMERIC(18,2)) || '|' || CAST(RD__WV AS "
                                      "NUMERIC(18,2)) || '|' || CAST(RD__WB_WALUTA AS NUMERIC(18,2)) || '|' || "
                                      "CAST(RD__WB AS NUMERIC(18,2)) FROM DOKUMENTY_POZYCJE WHERE ID = ")
                       + item);
    };
    EXPECT_EQ(amounts(), QStringLiteral("0.00|0.00|0.00|0.00"));   // the price before it: no effect yet
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET CENA_WALUTA = 100 WHERE ID = ") + item));
    // Net 81.30 against 100.00, VAT 18.70 against 23.00.
    EXPECT_EQ(amounts(), QStringLiteral("-18.70|-4.30|-23.00|-23.00"));
    EXPECT_EQ(headerValue(s, correction), QStringLiteral("-23.00|-23.00"));
    EXPECT_EQ(revalued(s, correction), QStringLiteral("-23.00|-23.00"));
}
