// SPDX-License-Identifier: GPL-3.0-or-later
// Settlements kept by the database: receivables and payables made by the approval of documents,
// settled sums that never exceed an amount, the refusals in Polish, the return to draft, two
// workstations settling one payment at once, and the settlement views over that history.

#include "FinanceDesk.h"
#include "StockDbSupport.h"
#include "TestDatabase.h"

namespace {

using sysdict::key;

// A draft of the kind dated 2025-06-02 with one line of that gross value (VAT 0 %), in a currency at a rate.
QString document(DictionarySession &s, const char *kind, const char *value, int currency = 1, const char *rate = "1")
{
    const QString dew =
        s.value(QStringLiteral("EXECUTE BLOCK RETURNS (R INTEGER) AS DECLARE W INTEGER; BEGIN EXECUTE PROCEDURE "
                               "P_DEW_UTWORZ((SELECT MIN(ID) FROM DOKUMENTY WHERE KOD = '%1'), 1, 0, '2025-06-02', 0, "
                               "NULL) RETURNING_VALUES :W, :R; SUSPEND; END")
                    .arg(QLatin1String(kind)));
    EXPECT_FALSE(dew.isEmpty()) << kind;
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_WLT = %1, KWL_KURS = %2, "
                                     "TERMIN_ZAPLATY = '2025-06-16' WHERE ID = %3")
                          .arg(currency)
                          .arg(QLatin1String(rate), dew)));
    const QString prd = sysdict::product(s, QStringLiteral("RZ-") + dew);
    const bool negative = value[0] == '-';
    EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, "
                                     "ILOSC_JM, CENA_WALUTA, RABAT, CENA_BRUTTO) VALUES (%1, %2, %3, 4, 'P', %4, %4, "
                                     "%5, 0, 0)")
                          .arg(key(s, "G_DPZ_ID"), dew, prd, negative ? QStringLiteral("-1") : QStringLiteral("1"),
                               QLatin1String(negative ? value + 1 : value))));
    return dew;
}

QString approveDoc(DictionarySession &s, const QString &dew)
{
    return sysdict::run(s, "P_DEW_1TO2", {{"PI_DEW_ID", dew}, {"PI_DATA_ZATWIERDZENIA", "_@NULL"}});
}

// A register of that currency with one open report over June 2025; the report's key.
QString juneReport(DictionarySession &s, const char *code, int currency = 1)
{
    const QString rbn = stockdb::add(s, "G_RBN_ID",
                                     QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, KOD, RODZAJ, FK_KNT, FK_WLT) "
                                                    "VALUES (%1, '")
                                         + QLatin1String(code) + QStringLiteral("', 0, 2, %1)").arg(currency));
    return stockdb::add(s, "G_RKB_ID",
                        QStringLiteral("INSERT INTO RAPORTY_KB (ID, FK_RBN, KOD, DATA_WYSTAWIENIA, DATA_ZAMKNIECIA) "
                                       "VALUES (%1, ")
                            + rbn + QStringLiteral(", 'RK/") + QLatin1String(code)
                            + QStringLiteral("', '2025-06-01', '2025-06-30')"));
}

// A receipt (1) or disbursement (-1) of the built-in contractor booked into the report, coded "OP/<key>".
QString operation(DictionarySession &s, const QString &rkb, int direction, const char *amount, const char *day)
{
    return stockdb::add(
        s, "G_FNN_ID",
        QStringLiteral("INSERT INTO FINANSE (ID, FK_RKB, KIERUNEK, KOD, KWOTA, FK_KNT, DATA_WYSTAWIENIA) "
                       "VALUES (%1, ")
            + rkb + u',' + QString::number(direction) + QStringLiteral(", 'OP/%1', ") + QLatin1String(amount)
            + QStringLiteral(", 1, '") + QLatin1String(day) + QStringLiteral("')"));
}

// A receivable (1) or payable (-1) of the built-in contractor entered by hand, numbered "R/<key>".
QString byHand(DictionarySession &s, int direction, const char *value, int currency = 1)
{
    return stockdb::add(
        s, "G_RZR_ID",
        QStringLiteral("INSERT INTO ROZRACHUNKI (ID, KIERUNEK, DEW_KOD, WARTOSC, FK_SZP, FK_KNT, FK_WLT) "
                       "VALUES (%1, ")
            + QString::number(direction) + QStringLiteral(", 'R/%1', ") + QLatin1String(value)
            + QStringLiteral(", 1, 1, ") + QString::number(currency) + u')');
}

QString settleSql(const QString &rzr, const QString &fnn, const char *amount, const char *day = "'2025-06-10'")
{
    return QStringLiteral("INSERT INTO ROZRACHUNKI_2_FINANSE (ID, FK_RZR, FK_FNN, DATA_WPLATY, KWOTA) VALUES "
                          "(NEXT VALUE FOR G_RZR2FNN_ID, %1, %2, %3, %4)")
        .arg(rzr, fnn, QLatin1String(day), QLatin1String(amount));
}

QString receivableOf(DictionarySession &s, const QString &dew)
{
    return s.value(QStringLiteral("SELECT LIST(ID) FROM ROZRACHUNKI WHERE FK_DEW_ = ") + dew);
}

// Every settled sum equals an independent sum of its settlements and none exceeds its amount.
void expectSums(DictionarySession &s)
{
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM ROZRACHUNKI R WHERE R.RD_SUMA_WPLAT > R.WARTOSC OR "
                                     "R.RD_SUMA_WPLAT <> (SELECT COALESCE(SUM(P.KWOTA), 0) FROM ROZRACHUNKI_2_FINANSE "
                                     "P WHERE P.FK_RZR = R.ID)")),
              QStringLiteral("0"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM FINANSE F WHERE F.RD_SUMA_WPLAT > F.KWOTA OR "
                                     "F.RD_SUMA_WPLAT <> (SELECT COALESCE(SUM(P.KWOTA), 0) FROM ROZRACHUNKI_2_FINANSE "
                                     "P WHERE P.FK_FNN = F.ID)")),
              QStringLiteral("0"));
}

// settled|to pay|status|last payment of a receivable in V_ROZRACHUNKI.
QString rzrState(DictionarySession &s, const QString &rzr)
{
    return s.value(QStringLiteral("SELECT CAST(SUMA_WPLAT AS NUMERIC(18,2)) || '|' || CAST(DO_ZAPLATY AS "
                                  "NUMERIC(18,2)) || '|' || STATUS || '|' || COALESCE(OSTATNIA_WPLATA, '-') FROM "
                                  "V_ROZRACHUNKI WHERE ID = ")
                   + rzr);
}

QString settledOf(DictionarySession &s, const QString &fnn)
{
    return s.value(QStringLiteral("SELECT CAST(RD_SUMA_WPLAT AS NUMERIC(18,2)) FROM FINANSE WHERE ID = ") + fnn);
}

QString freeOf(DictionarySession &s, const QString &fnn)
{
    TvynRecord out;
    EXPECT_EQ(sysdict::run(s, "P_FNN_WOLNA_KWOTA", {{"PI_ID_FNN", fnn}, {"PI_ID_RZR2FNN", "_@NULL"}}, &out),
              QStringLiteral("1"));
    return QString::number(out[QStringLiteral("PO_WOLNA_KWOTA")].toDouble(), 'f', 2);
}

QString count(DictionarySession &s, const char *table)
{
    return s.value(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table));
}

}   // namespace

// One scripted history of a sale invoice, its payments, refused settlements and its return to draft;
// after each step every settled sum equals the sum of its settlements.
TEST(SettlementRules, ScriptedHistory)
{
    DictionarySession s;
    stockdb::refusalsInPolish(s);
    const QString rkb = juneReport(s, "KRZ");

    const QString invoice = document(s, "FA", "100");
    ASSERT_EQ(approveDoc(s, invoice), QStringLiteral("1")) << s.messages().lastText().toStdString();
    const QString rzr = receivableOf(s, invoice);
    ASSERT_FALSE(rzr.isEmpty());
    EXPECT_EQ(s.value(QStringLiteral("SELECT R.KIERUNEK || '|' || IIF(R.DEW_KOD = E.KOD, 'kod', R.DEW_KOD) || '|' || "
                                     "R.DEW_DATA_WYSTAWIENIA || '|' || R.DEW_TERMIN_ZAPLATY || '|' || R.FK_KNT || '|' "
                                     "|| R.FK_WLT || '|' || R.FK_SZP || '|' || CAST(R.WARTOSC AS NUMERIC(18,2)) FROM "
                                     "ROZRACHUNKI R JOIN DOKUMENTY_EWIDENCJA E ON E.ID = R.FK_DEW_ WHERE R.ID = ")
                      + rzr),
              QStringLiteral("1|kod|2025-06-02|2025-06-16|")
                  + s.value(QStringLiteral("SELECT FK_KNT FROM "
                                           "DOKUMENTY_EWIDENCJA WHERE ID = ")
                            + invoice)
                  + QStringLiteral("|1|1|100.00"));
    EXPECT_EQ(rzrState(s, rzr), QStringLiteral("0.00|100.00|0|-"));
    expectSums(s);

    const QString a = operation(s, rkb, 1, "60", "2025-06-05");
    ASSERT_TRUE(s.run(settleSql(rzr, a, "60", "'2025-06-05'"))) << s.messages().lastText().toStdString();
    EXPECT_EQ(rzrState(s, rzr), QStringLiteral("60.00|40.00|0|2025-06-05"));
    EXPECT_EQ(settledOf(s, a), QStringLiteral("60"));
    expectSums(s);

    const QString b = operation(s, rkb, 1, "100", "2025-06-10");
    ASSERT_TRUE(s.run(settleSql(rzr, b, "40"))) << s.messages().lastText().toStdString();
    EXPECT_EQ(rzrState(s, rzr), QStringLiteral("100.00|0.00|1|2025-06-10"));
    EXPECT_EQ(freeOf(s, b), QStringLiteral("60.00"));
    expectSums(s);

    // The same pair again: the pair's key refuses it.
    s.messages().clear();
    EXPECT_FALSE(s.run(settleSql(rzr, b, "1")));
    EXPECT_EQ(s.messages().texts(),
              QStringList{QStringLiteral("Rekord o takich wartościach pól „rozrachunki”, „finanse” już istnieje.")});
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM ROZRACHUNKI_2_FINANSE WHERE FK_FNN = ") + b),
              QStringLiteral("1"));

    const QString other = byHand(s, 1, "50");
    const QString euro = byHand(s, 1, "50", 2);
    const QString payable = byHand(s, -1, "50");
    const QString bKod = s.value(QStringLiteral("SELECT KOD FROM FINANSE WHERE ID = ") + b);
    const struct
    {
        const char *name;
        QString rzr;
        const char *amount;
        QString text;
    } refused[] = {
        {"above the receivable", other, "70",
         QStringLiteral("Kwota rozliczenia przekracza kwotę pozostałą do zapłaty rozrachunku R/%1 (50,00).")
             .arg(other)},
        {"nothing", other, "0.00", QStringLiteral("Kwota rozliczenia musi być większa od zera.")},
        {"below zero", other, "-5", QStringLiteral("Kwota rozliczenia musi być większa od zera.")},
        {"PLN against EUR", euro, "5",
         QStringLiteral("Operacja finansowa i rozrachunek muszą mieć tę samą walutę i ten sam kierunek.")},
        {"a receipt against a payable", payable, "5",
         QStringLiteral("Operacja finansowa i rozrachunek muszą mieć tę samą walutę i ten sam kierunek.")},
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.name);
        const QString before = count(s, "ROZRACHUNKI_2_FINANSE");
        s.messages().clear();
        EXPECT_FALSE(s.run(settleSql(r.rzr, b, r.amount)));
        EXPECT_EQ(s.messages().texts(), QStringList{r.text});
        EXPECT_EQ(count(s, "ROZRACHUNKI_2_FINANSE"), before);
        EXPECT_EQ(freeOf(s, b), QStringLiteral("60.00"));
        expectSums(s);
    }
    ASSERT_TRUE(s.run(settleSql(other, b, "50"))) << s.messages().lastText().toStdString();
    EXPECT_EQ(freeOf(s, b), QStringLiteral("10.00"));

    // Above the operation's free amount: its own refusal, naming the operation and what is free.
    const QString third = byHand(s, 1, "100");
    s.messages().clear();
    EXPECT_FALSE(s.run(settleSql(third, b, "20")));
    EXPECT_EQ(
        s.messages().texts(),
        QStringList{
            QStringLiteral("Kwota rozliczenia przekracza wolną kwotę operacji finansowej %1 (10,00).").arg(bKod)});
    // Raising a saved settlement beyond the operation is refused too; lowering one always passes.
    s.messages().clear();
    const QString saved = s.value(QStringLiteral("SELECT ID FROM ROZRACHUNKI_2_FINANSE WHERE FK_RZR = ") + other);
    EXPECT_FALSE(s.run(QStringLiteral("UPDATE ROZRACHUNKI_2_FINANSE SET KWOTA = 61 WHERE ID = ") + saved));
    EXPECT_EQ(
        s.messages().texts(),
        QStringList{QStringLiteral("Kwota rozliczenia przekracza kwotę pozostałą do zapłaty rozrachunku R/%1 (50,00).")
                        .arg(other)});
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE FINANSE SET KWOTA = 80 WHERE ID = ") + b));
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE ROZRACHUNKI_2_FINANSE SET KWOTA = 40 WHERE ID = ") + saved))
        << s.messages().lastText().toStdString();
    EXPECT_EQ(settledOf(s, b), QStringLiteral("80"));
    expectSums(s);

    // Without a payment date: the operation's issue date.
    const QString c = operation(s, rkb, 1, "30", "2025-06-20");
    ASSERT_TRUE(s.run(
        QStringLiteral("INSERT INTO ROZRACHUNKI_2_FINANSE (FK_RZR, FK_FNN, KWOTA) VALUES (%1, %2, 30)").arg(third, c)))
        << s.messages().lastText().toStdString();
    EXPECT_EQ(s.value(QStringLiteral("SELECT DATA_WPLATY FROM ROZRACHUNKI_2_FINANSE WHERE FK_FNN = ") + c),
              QStringLiteral("2025-06-20"));
    expectSums(s);

    // A receipt that settles the invoice is not deleted; without its settlement it is.
    s.messages().clear();
    EXPECT_FALSE(s.run(QStringLiteral("DELETE FROM FINANSE WHERE ID = ") + a));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM FINANSE WHERE ID = ") + a), QStringLiteral("1"));
    EXPECT_FALSE(s.run(QStringLiteral("DELETE FROM ROZRACHUNKI WHERE ID = ") + rzr));
    EXPECT_EQ(s.messages().texts(),
              QStringList(2,
                          QStringLiteral("Nie można usunąć rekordu, ponieważ jest używany w ewidencji „rozrachunki 2 "
                                         "finanse”.")));
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM ROZRACHUNKI_2_FINANSE WHERE FK_FNN = ") + a));
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM FINANSE WHERE ID = ") + a)) << s.messages().lastText().toStdString();
    expectSums(s);

    // Back to draft: -522 while settled, then the receivable goes with the document.
    EXPECT_EQ(sysdict::run(s, "P_DEW_2TO1", {{"PI_DEW_ID", invoice}}), QStringLiteral("-522"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + invoice),
              QStringLiteral("2"));
    EXPECT_EQ(receivableOf(s, invoice), rzr);
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM ROZRACHUNKI_2_FINANSE WHERE FK_RZR = ") + rzr));
    EXPECT_EQ(sysdict::run(s, "P_DEW_2TO1", {{"PI_DEW_ID", invoice}}), QStringLiteral("1"));
    EXPECT_EQ(receivableOf(s, invoice), QString());
    expectSums(s);

    // Paid at approval: the receipt settles the receivable the approval made.
    const QString paid = document(s, "FA", "80");
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET ZALICZKA = 80 WHERE ID = ") + paid));
    ASSERT_EQ(approveDoc(s, paid), QStringLiteral("1"));
    TvynRecord out;
    ASSERT_EQ(
        sysdict::run(s, "P_FNN_FROM_DEW",
                     {{"PI_DEW_ID", paid}, {"PI_RKB_ID", rkb}, {"PI_DATA_WPLATY", "2025-06-03"}, {"PI_UZT_ID", "0"}},
                     &out),
        QStringLiteral("1"));
    EXPECT_EQ(rzrState(s, receivableOf(s, paid)), QStringLiteral("80.00|0.00|1|2025-06-03"));
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT FK_FNN FROM ROZRACHUNKI_2_FINANSE WHERE FK_RZR = ") + receivableOf(s, paid)),
        out[QStringLiteral("PO_FNN_ID")]);
    expectSums(s);

    // A purchase makes a payable; a sale of a negative value (a correction) a payable of its absolute value.
    const struct
    {
        const char *kind, *value;
        QString expected;
    } made[] = {
        {"FZ", "70", QStringLiteral("-1|70.00")},
        {"KFA", "-20", QStringLiteral("-1|20.00")},
        {"FZ", "-15", QStringLiteral("1|15.00")},
        {"PA", "30", QString()},   // a kind without receivables
    };
    for (const auto &m : made) {
        SCOPED_TRACE(m.kind);
        const QString dew = document(s, m.kind, m.value);
        ASSERT_EQ(approveDoc(s, dew), QStringLiteral("1")) << s.messages().lastText().toStdString();
        EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(KIERUNEK || '|' || CAST(WARTOSC AS NUMERIC(18,2))) FROM "
                                         "ROZRACHUNKI WHERE FK_DEW_ = ")
                          + dew),
                  m.expected);
    }
    expectSums(s);
}

// The list views on settlements: amounts by direction and in PLN at the row's rate, the partial mark
// and the delay of each payment.
TEST(SettlementRules, ViewsOverTheSettlements)
{
    DictionarySession s;
    const QString rkb = juneReport(s, "KRV");
    const QString euro = document(s, "FA", "100", 2, "4.30");
    const QString purchase = document(s, "FZ", "70");
    ASSERT_EQ(approveDoc(s, euro), QStringLiteral("1"));
    ASSERT_EQ(approveDoc(s, purchase), QStringLiteral("1"));
    const auto amounts = [&](const QString &dew) {
        return s.value(QStringLiteral("SELECT CAST(NALEZNOSC AS NUMERIC(18,2)) || '|' || CAST(NALEZNOSC_PLN AS "
                                      "NUMERIC(18,2)) || '|' || CAST(ZOBOWIAZANIE AS NUMERIC(18,2)) || '|' || "
                                      "CAST(ZOBOWIAZANIE_PLN AS NUMERIC(18,2)) || '|' || CAST(SALDO AS NUMERIC(18,2)) "
                                      "|| '|' || CAST(SALDO_PLN AS NUMERIC(18,2)) FROM V_ROZRACHUNKI WHERE FK_DEW_ = ")
                       + dew);
    };
    EXPECT_EQ(amounts(euro), QStringLiteral("100.00|430.00|0.00|0.00|100.00|430.00"));
    EXPECT_EQ(amounts(purchase), QStringLiteral("0.00|0.00|70.00|70.00|-70.00|-70.00"));

    const QString invoice = document(s, "FA", "100");
    ASSERT_EQ(approveDoc(s, invoice), QStringLiteral("1"));
    const QString rzr = receivableOf(s, invoice);
    const QString a = operation(s, rkb, 1, "60", "2025-06-05");
    const QString b = operation(s, rkb, 1, "100", "2025-06-20");
    ASSERT_TRUE(s.run(settleSql(rzr, a, "60", "'2025-06-05'")));
    ASSERT_TRUE(s.run(settleSql(rzr, b, "40", "'2025-06-20'")));
    // partial|delay|to pay|settled by the operation|its code and title columns present.
    const auto row = [&](const QString &fnn) {
        return s.value(QStringLiteral("SELECT CZESCIOWE || '|' || ZWLOKA || '|' || CAST(RZR_RD_DO_ZAPLATY AS "
                                      "NUMERIC(18,2)) || '|' || CAST(FNN_RD_SUMA_WPLAT AS NUMERIC(18,2)) || '|' || "
                                      "CAST(KWOTA AS NUMERIC(18,2)) || '|' || RZR_RD_SZP_KOD || '|' || "
                                      "IIF(FNN_KOD = 'OP/' || FK_FNN, 'kod', FNN_KOD) || '|' || FNN_DATA_WPLATY || "
                                      "'|' || RZR_TERMIN_ZAPLATY FROM V_ROZRACHUNKI_2_FINANSE WHERE FK_FNN = ")
                       + fnn);
    };
    EXPECT_EQ(row(a), QStringLiteral("1|0|0.00|60.00|60.00|GOTÓWKA|kod|2025-06-05|2025-06-16"));
    EXPECT_EQ(row(b), QStringLiteral("0|4|0.00|40.00|40.00|GOTÓWKA|kod|2025-06-20|2025-06-16"));
}

// The contractors' settlements list: its delay colours, corrections, shipment and default account; and
// the match of a receivable with the payment whose title holds the shipment's number.
TEST(SettlementRules, ContractorListAndPaymentMatch)
{
    DictionarySession s;
    const QString rkb = juneReport(s, "KRK");
    const QString rbn = stockdb::add(
        s, "G_RBN_ID",
        QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, REJESTR, KOD, NR_RACHUNKU, FK_KNT, DOMYSLNY) VALUES (%1, 0, "
                       "'KNT-RB', '11 2222', 1, 1)"));
    Q_UNUSED(rbn);
    // A receivable due that many days ago, with that allowed delay, paid in part or whole.
    const auto receivable = [&](int dueDaysAgo, int allowed, const char *paid) {
        const QString id = byHand(s, 1, "100");
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE ROZRACHUNKI SET DEW_TERMIN_ZAPLATY = DATEADD(%1 DAY TO CURRENT_DATE), "
                                         "DOPUSZCZALNA_ZWLOKA = %2 WHERE ID = %3")
                              .arg(-dueDaysAgo)
                              .arg(allowed)
                              .arg(id)));
        if (QLatin1String(paid) != QLatin1String("0")) {
            const QString fnn = operation(s, rkb, 1, paid, "2025-06-10");
            EXPECT_TRUE(s.run(settleSql(id, fnn, paid, "CURRENT_DATE"))) << s.messages().lastText().toStdString();
        }
        return id;
    };
    const struct
    {
        const char *name;
        int dueDaysAgo, allowed;
        const char *paid;
        const char *expected;   // STATUS_KOLOR|STATUS_ZWLOKA|STATUS_TEXT
    } colours[] = {
        {"not yet due", -3, 0, "0", "0|0|Nierozliczono"},
        {"settled", 10, 0, "100", "1|2|Rozliczono"},
        {"late within the allowed delay, paid in part", 5, 7, "40", "2|1|Częściowo"},
        {"late beyond it", 9, 7, "0", "3|2|Nierozliczono"},
    };
    for (const auto &c : colours) {
        SCOPED_TRACE(c.name);
        const QString id = receivable(c.dueDaysAgo, c.allowed, c.paid);
        EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS_KOLOR || '|' || STATUS_ZWLOKA || '|' || STATUS_TEXT || '|' || "
                                         "KNT_KOD || '|' || RBN_KOD_DOMYSLNY || '|' || RBN_NUMER_DOMYSLNY || '|' || "
                                         "JEST_KOREKTA || '|' || COALESCE(PRZ_NUMER, '-') FROM V_ROZRACHUNKI_KNT "
                                         "WHERE ID = ")
                          + id),
                  QString(QString::fromUtf8(c.expected) + u'|'
                          + s.value(QStringLiteral("SELECT KOD FROM KONTRAHENCI WHERE ID = 1"))
                          + QStringLiteral("|KNT-RB|11 2222|0|-")));
    }

    // A document with a correction and a shipment: both shown; the payment found by the number.
    const QString invoice = document(s, "FA", "100");
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_KNT = 1 WHERE ID = ") + invoice));
    ASSERT_EQ(approveDoc(s, invoice), QStringLiteral("1"));
    const QString rzr = receivableOf(s, invoice);
    const auto match = [&]() -> QString {
        TvynRecord out;
        const QString result = sysdict::run(s, "P_RZR_DOPASUJ_FNN", {{"PI_ID_RZR", rzr}}, &out);
        return result + u'|' + out[QStringLiteral("PO_FNN_ID")];
    };
    EXPECT_EQ(match(), QStringLiteral("-1311|0"));
    const QString prz = stockdb::add(
        s, "G_PRZ_ID", QStringLiteral("INSERT INTO PRZESYLKI (ID, NUMER, FK_KNT) VALUES (%1, 'PX-4711', 1)"));
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO PRZ_2_DEW (ID, FK_PRZ, FK_DEW) VALUES (NEXT VALUE FOR G_PRZ2DEW_ID, "
                                     "%1, %2)")
                          .arg(prz, invoice)));
    EXPECT_EQ(match(), QStringLiteral("-1312|0"));
    const auto titled = [&](int direction, const char *title, const char *day) {
        const QString id = operation(s, rkb, direction, "100", day);
        EXPECT_TRUE(
            s.run(QStringLiteral("UPDATE FINANSE SET NUMER_OBCY = '%1' WHERE ID = %2").arg(QLatin1String(title), id)));
        return id;
    };
    titled(-1, "Pobranie PX-4711", "2025-06-01");   // a disbursement: another direction
    titled(1, "Pobranie PX-47", "2025-06-01");      // another number
    const QString used = titled(1, "Pobranie px-4711", "2025-06-02");
    const QString later = titled(1, "Za PX-4711 i inne", "2025-06-08");
    const QString oldest = titled(1, "PX-4711", "2025-06-04");
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE FINANSE SET KWOTA = 5 WHERE ID = ") + used));
    ASSERT_TRUE(s.run(settleSql(byHand(s, 1, "5"), used, "5")));   // no free amount left
    EXPECT_EQ(match(), QStringLiteral("1|") + oldest);
    Q_UNUSED(later);

    const QString correction =
        stockdb::header(s, "KFA", QStringLiteral(", KOREKTA, FK_DEW_KORYGOWANY_"), QStringLiteral(", 1, ") + invoice);
    Q_UNUSED(correction);
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT JEST_KOREKTA || '|' || PRZ_NUMER FROM V_ROZRACHUNKI_KNT WHERE ID = ") + rzr),
        QStringLiteral("1|PX-4711"));
    EXPECT_EQ(sysdict::run(s, "P_RZR_DOPASUJ_FNN", {{"PI_ID_RZR", "-5"}}), QStringLiteral("-736"));
}

// Two workstations settle the last 10.00 of one payment against two receivables at once: one is saved,
// the other refused while the first holds the payment's row and by the amount after it commits.
TEST(SettlementRules, TwoWorkstationsSettleOnePayment)
{
    using Desk = FinanceDesk;
    Desk setup;
    const auto id = [&](const char *generator) {
        return setup.value(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)));
    };
    const QString b = id("G_FNN_ID");
    ASSERT_TRUE(setup.run(QStringLiteral("INSERT INTO FINANSE (ID, KIERUNEK, KOD, KWOTA, DATA_WYSTAWIENIA) VALUES "
                                         "(%1, 1, 'DWA/%1', 100, '2025-06-10')")
                              .arg(b)));
    QStringList rows;
    for (const char *value : {"90", "10", "10"}) {
        rows << id("G_RZR_ID");
        ASSERT_TRUE(setup.run(QStringLiteral("INSERT INTO ROZRACHUNKI (ID, KIERUNEK, DEW_KOD, WARTOSC, FK_SZP, FK_KNT, "
                                             "FK_WLT) VALUES (%1, 1, 'DWA/%1', %2, 1, 1, 1)")
                                  .arg(rows.last(), QLatin1String(value))));
    }
    ASSERT_TRUE(setup.run(settleSql(rows[0], b, "90")));
    setup.commit();

    Desk first;
    Desk second;
    ASSERT_TRUE(first.run(settleSql(rows[1], b, "10")));
    EXPECT_FALSE(second.run(settleSql(rows[2], b, "10")));
    EXPECT_TRUE(second.lockRefused()) << second.db.lastError().text.toStdString();
    ASSERT_TRUE(second.tr.rollback());
    first.commit();
    second.tr.start();
    EXPECT_FALSE(second.run(settleSql(rows[2], b, "10")));
    EXPECT_EQ(TvynFireBirdErrorCodes::odmowa(second.db.lastError()),
              QStringLiteral("Kwota rozliczenia przekracza wolną kwotę operacji finansowej DWA/%1 (0,00).").arg(b));
    ASSERT_TRUE(second.tr.rollback());

    Desk reader;
    EXPECT_EQ(reader.value(QStringLiteral("SELECT CAST(RD_SUMA_WPLAT AS NUMERIC(18,2)) || '|' || (SELECT COUNT(*) FROM "
                                          "ROZRACHUNKI_2_FINANSE WHERE FK_FNN = %1) FROM FINANSE WHERE ID = %1")
                               .arg(b)),
              QStringLiteral("100.00|2"));
    ASSERT_TRUE(reader.run(QStringLiteral("DELETE FROM ROZRACHUNKI_2_FINANSE WHERE FK_FNN = ") + b));
    ASSERT_TRUE(reader.run(QStringLiteral("DELETE FROM ROZRACHUNKI WHERE ID IN (%1)").arg(rows.join(u','))));
    ASSERT_TRUE(reader.run(QStringLiteral("DELETE FROM FINANSE WHERE ID = ") + b));
    reader.commit();
}
