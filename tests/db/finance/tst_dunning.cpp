// SPDX-License-Identifier: GPL-3.0-or-later
// Dunning documents: their records and table layer, the positions the database writes when a demand
// or an interest note is inserted (selection, delay, payments, contractual and statutory interest),
// the header's kept sums and its views, the interest note's receivable, and the numbering of a kind
// from two workstations.

#include "FinanceDesk.h"
#include "StockDbSupport.h"
#include "TestDatabase.h"

using sysdict::key;
using sysdict::kindsUnder;

namespace {

// Contractor K with receivables R1..R4 in PLN and a register whose April report books the payments.
struct DunningDesk
{
    DictionarySession &s;
    QString knt;
    QString rkb;
    std::map<QString, QString> receivables;   // R1 -> key

    explicit DunningDesk(DictionarySession &session) : s(session)
    {
        knt = stockdb::add(s, "G_KNT_ID", QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD) VALUES (%1, 'WINIEN')"));
        const QString rbn =
            stockdb::add(s, "G_RBN_ID",
                         QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, KOD, RODZAJ, FK_KNT, FK_WLT) "
                                        "VALUES (%1, 'KWIN', 0, 2, 1)"));
        rkb = stockdb::add(s, "G_RKB_ID",
                           QStringLiteral("INSERT INTO RAPORTY_KB (ID, FK_RBN, KOD, DATA_WYSTAWIENIA, DATA_ZAMKNIECIA) "
                                          "VALUES (%1, ")
                               + rbn + QStringLiteral(", 'RK/WIN', '2025-04-01', '2025-04-30')"));
        receivable("R1", "1000", "2025-03-31");
        receivable("R2", "500", "2025-04-10");
        receivable("R3", "800", "2025-04-01");
        receivable("R4", "300", "2025-05-05");
        pay("R2", "200", "2025-04-20");
        pay("R3", "800", "2025-04-21");
    }

    void receivable(const char *code, const char *value, const char *due)
    {
        receivables[QLatin1String(code)] = stockdb::add(
            s, "G_RZR_ID",
            QStringLiteral("INSERT INTO ROZRACHUNKI (ID, KIERUNEK, DEW_KOD, DEW_DATA_WYSTAWIENIA, DEW_TERMIN_ZAPLATY, "
                           "WARTOSC, FK_SZP, FK_KNT, FK_WLT) VALUES (%1, 1, '")
                + QLatin1String(code) + QStringLiteral("', '2025-03-01', '") + QLatin1String(due)
                + QStringLiteral("', ") + QLatin1String(value) + QStringLiteral(", 1, ") + knt
                + QStringLiteral(", 1)"));
    }

    void pay(const char *code, const char *amount, const char *day)
    {
        const QString fnn = stockdb::add(
            s, "G_FNN_ID",
            QStringLiteral("INSERT INTO FINANSE (ID, FK_RKB, KIERUNEK, KOD, KWOTA, FK_KNT, DATA_WYSTAWIENIA) VALUES "
                           "(%1, ")
                + rkb + QStringLiteral(", 1, 'KP/%1', ") + QLatin1String(amount) + u',' + knt + QStringLiteral(", '")
                + QLatin1String(day) + QStringLiteral("')"));
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO ROZRACHUNKI_2_FINANSE (ID, FK_RZR, FK_FNN, DATA_WPLATY, KWOTA) "
                                         "VALUES (NEXT VALUE FOR G_RZR2FNN_ID, %1, %2, '%3', %4)")
                              .arg(receivables[QLatin1String(code)], fnn, QLatin1String(day), QLatin1String(amount))))
            << s.messages().lastText().toStdString();
    }

    // The statutory rates 11.25 % to 15 April and 13.25 % from 17 April, 16 April uncovered.
    bool statutoryRatesWithAGap()
    {
        return s.run(QStringLiteral("DELETE FROM ODSETKI_USTAWOWE"))
            && s.run(QStringLiteral("INSERT INTO ODSETKI_USTAWOWE (ID, DATA_OD, DATA_DO, STAWKA) VALUES "
                                    "(NEXT VALUE FOR G_OUS_ID, '2025-01-01', '2025-04-15', 11.25)"))
            && s.run(QStringLiteral("INSERT INTO ODSETKI_USTAWOWE (ID, DATA_OD, DATA_DO, STAWKA) VALUES "
                                    "(NEXT VALUE FOR G_OUS_ID, '2025-04-17', '2025-12-31', 13.25)"));
    }

    // A header of the kind ("PON" or "NOT") issued on 30 April, saved without number and code; its key.
    QString issue(const char *kind, int statutory, const char *rate, int minDelay, const char *minAmount, int all)
    {
        return stockdb::add(
            s, "G_DFN_ID",
            QStringLiteral("INSERT INTO DOKUMENTY_FINANSE (ID, FK_DKM, DATA_WYSTAWIENIA, FK_KNT, FK_WLT, "
                           "SPOSOB_NAL_ODSETEK, STOPA, MIN_ZWLOKA, MIN_KWOTA, PON_WSZYSTKIE) VALUES "
                           "(%1, (SELECT ID FROM DOKUMENTY WHERE KOD = '")
                + QLatin1String(kind) + QStringLiteral("'), '2025-04-30', ") + knt
                + QStringLiteral(", 1, %2, %3, %4, %5, %6)")
                      .arg(statutory)
                      .arg(QLatin1String(rate))
                      .arg(minDelay)
                      .arg(QLatin1String(minAmount))
                      .arg(all));
    }

    // The positions, "receivable days paid paid-on interest rate" joined by "; " in receivable order.
    QString positions(const QString &dfn)
    {
        return s.value(
            QStringLiteral("SELECT LIST(T, '; ') FROM (SELECT R.DEW_KOD || ' ' || P.ZWLOKA || ' ' || "
                           "CAST(P.KWOTA_WPLATY AS NUMERIC(18,2)) || ' ' || P.DATA_WPLATY || ' ' || "
                           "CAST(P.KWOTA_ODSETKI AS NUMERIC(18,2)) || ' ' || CAST(P.STOPA AS NUMERIC(18,2)) AS T "
                           "FROM DOKUMENTY_FINANSE_POZYCJE P JOIN ROZRACHUNKI R ON R.ID = P.FK_RZR "
                           "WHERE P.FK_DFN = %1 ORDER BY R.DEW_KOD)")
                .arg(dfn));
    }

    // The header's sums against its positions', and the list's amount due against the positions' view.
    void expectSums(const QString &dfn)
    {
        EXPECT_EQ(s.value(QStringLiteral("SELECT IIF(D.RD_KWOTA = COALESCE(SUM(P.KWOTA), 0) AND D.RD_KWOTA_ODSETKI = "
                                         "COALESCE(SUM(P.KWOTA_ODSETKI), 0) AND D.RD_KWOTA_WPLAT = "
                                         "COALESCE(SUM(P.KWOTA_WPLATY), 0), 1, 0) FROM DOKUMENTY_FINANSE D LEFT JOIN "
                                         "DOKUMENTY_FINANSE_POZYCJE P ON P.FK_DFN = D.ID WHERE D.ID = %1 GROUP BY "
                                         "D.RD_KWOTA, D.RD_KWOTA_ODSETKI, D.RD_KWOTA_WPLAT")
                              .arg(dfn)),
                  QStringLiteral("1"));
        EXPECT_EQ(s.value(QStringLiteral("SELECT DO_ZAPLATY FROM V_DOKUMENTY_FINANSE WHERE ID = ") + dfn),
                  s.value(QStringLiteral("SELECT COALESCE(SUM(DO_ZAPLATY), 0) FROM V_DOKUMENTY_FINANSE_POZYCJE WHERE "
                                         "FK_DFN = ")
                          + dfn));
    }
};

}   // namespace

// Where the records stand, their sizes, the procedure's parameters and the captions the Part names.
TEST(DunningRecords, SlotsSizesAndCaptions)
{
    for (const auto &[identifier, kinds] : {std::pair{"MI_DFN", "TV"}, {"MI_DFP", "TV"}, {"MI_DFNPRN", "V"}})
        EXPECT_EQ(kindsUnder(identifier), QLatin1String(kinds)) << identifier;
    sysdict::expectColumnCounts({
        {"DOKUMENTY_FINANSE", 19},
        {"DOKUMENTY_FINANSE_POZYCJE", 10},
        {"V_DOKUMENTY_FINANSE", 23},
        {"V_DOKUMENTY_FINANSE_POZYCJE", 13},
        {"V_DOKUMENTY_FINANSE_PRN", 21},
    });
    sysdict::expectParameters({{"P_DFN_GEN_RZR", "PO_RZR_ID PO_WYNIK PI_ID_DFN"}});
    const struct
    {
        const char *record, *column, *caption;
    } captions[] = {
        {"DOKUMENTY_FINANSE", "FK_DKM", "Fk_dkm"},
        {"DOKUMENTY_FINANSE", "DATA_WYSTAWIENIA", "Data_wystawienia"},
        {"DOKUMENTY_FINANSE", "SPOSOB_NAL_ODSETEK", "Sposob_nal_odsetek"},
        {"DOKUMENTY_FINANSE_POZYCJE", "KWOTA_WPLATY", "Kwota_wplaty"},
        {"V_DOKUMENTY_FINANSE", "DATA_WYSTAWIENIA", "Data wystawienia"},
        {"V_DOKUMENTY_FINANSE", "KOD", "Numer"},
        {"V_DOKUMENTY_FINANSE", "NUMER", "Numer"},
        {"V_DOKUMENTY_FINANSE_POZYCJE", "KWOTA_WPLATY", "Zapłacono"},
        {"V_DOKUMENTY_FINANSE_PRN", "DKM_PRN_KASJER", "DKM_PRN_KASJER"},
    };
    for (const auto &c : captions) {
        SCOPED_TRACE(std::string(c.record) + "." + c.column);
        const vyn::dict::Column *column = sysdict::columnOf(c.record, c.column);
        ASSERT_NE(column, nullptr);
        EXPECT_STREQ(column->caption, c.caption);
    }
}

// The edit form's saves: an empty issue date refused by its caption, a header without the sums and
// status the form never sends saved with the database's values.
TEST(DunningRecords, TableLayer)
{
    DictionarySession s;
    // A contractor of its own: what other tests of the program committed owes nothing to it.
    const QString knt =
        stockdb::add(s, "G_KNT_ID", QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD) VALUES (%1, 'PON-WARSTWA')"));
    const TvynRecord header = {{"FK_DKM", "34"},   {"KOD", "PON/WARSTWA"},      {"FK_KNT", knt}, {"NUMER", "1"},
                               {"FK_WLT", "1"},    {"SPOSOB_NAL_ODSETEK", "0"}, {"STOPA", "12"}, {"MIN_ZWLOKA", "0"},
                               {"MIN_KWOTA", "0"}, {"PON_WSZYSTKIE", "0"}};
    TvynRecord empty = header;
    empty[QStringLiteral("DATA_WYSTAWIENIA")] = sysdict::emptyValue(s, "DOKUMENTY_FINANSE", "DATA_WYSTAWIENIA");
    TvynRecord dated = header;
    dated[QStringLiteral("DATA_WYSTAWIENIA")] = QStringLiteral("2025-04-30");
    sysdict::expectInserts(
        s,
        {
            {"no issue date", "DOKUMENTY_FINANSE", "G_DFN_ID", empty, -102, "DATA_WYSTAWIENIA", "Data_wystawienia"},
            {"the form's columns only", "DOKUMENTY_FINANSE", "G_DFN_ID", dated, 1, nullptr},
        });
    EXPECT_EQ(s.value(QStringLiteral("SELECT RD_KWOTA || '|' || RD_KWOTA_ODSETKI || '|' || RD_KWOTA_WPLAT || '|' || "
                                     "STATUS FROM DOKUMENTY_FINANSE WHERE KOD = 'PON/WARSTWA'")),
              QStringLiteral("0.0000|0.0000|0.0000|0"));
}

// The table of the Part's history: contractor K, issue date 30 April, R1..R4, contractual 12 %.
TEST(DunningPositions, DemandsAndInterestNotes)
{
    DictionarySession s;
    stockdb::refusalsInPolish(s);
    DunningDesk k(s);
    // Statutory rates with 16 April uncovered.
    ASSERT_TRUE(k.statutoryRatesWithAGap());
    const struct
    {
        const char *name;
        const char *kind;
        int statutory, minDelay;
        const char *minAmount;
        int all;
        bool keep;   // a note stays for the next note to pass over; others are deleted after the check
        const char *positions;
    } cases[] = {
        // 1000 x 12 % x 30 / 365 = 9.86; 300 x 12 % x 20 / 365 = 1.97.
        {"demand", "PON", 0, 0, "0", 0, true, "R1 30 0.00 2025-04-30 9.86 12.00; R2 20 200.00 2025-04-20 1.97 12.00"},
        {"demand again", "PON", 0, 0, "0", 0, true, ""},
        {"demand again, all", "PON", 0, 0, "0", 1, true,
         "R1 30 0.00 2025-04-30 9.86 12.00; R2 20 200.00 2025-04-20 1.97 12.00"},
        {"demand beyond 25 days", "PON", 0, 25, "0", 1, true, "R1 30 0.00 2025-04-30 9.86 12.00"},
        // 200 x 12 % x 10 / 365 = 0.66; 800 x 12 % x 20 / 365 = 5.26.
        {"interest note", "NOT", 0, 0, "0", 0, false,
         "R2 10 200.00 2025-04-20 0.66 12.00; R3 20 800.00 2025-04-21 5.26 12.00"},
        // R3: 800 x (15 x 11.25 + 5 x 13.25) / 36500 = 5.15 (4.90 were 16 April charged nothing);
        // R2: 200 x (6 x 11.25 + 4 x 13.25) / 36500 = 0.66.
        {"statutory note", "NOT", 1, 0, "0", 0, false,
         "R2 10 200.00 2025-04-20 0.66 13.25; R3 20 800.00 2025-04-21 5.15 13.25"},
        {"note above R2's interest", "NOT", 0, 0, "1", 0, false, "R3 20 800.00 2025-04-21 5.26 12.00"},
        {"note beyond 15 days", "NOT", 0, 15, "0", 0, false, "R3 20 800.00 2025-04-21 5.26 12.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString dfn = k.issue(c.kind, c.statutory, c.statutory ? "0" : "12", c.minDelay, c.minAmount, c.all);
        EXPECT_EQ(k.positions(dfn), QLatin1String(c.positions));
        k.expectSums(dfn);
        if (!c.keep) {
            EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM DOKUMENTY_FINANSE WHERE ID = ") + dfn));
        }
    }
    // The views: a demand's position owes its unpaid part and interest, a note's its interest; what the
    // receivable lacks today; the rate as text.
    const QString demand = k.issue("PON", 0, "12", 0, "0", 1);
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(RZR_DEW_KOD || ' ' || DO_ZAPLATY || ' ' || POZOSTALO_DO_ZAPLATY, "
                                     "'; ') FROM (SELECT * FROM V_DOKUMENTY_FINANSE_POZYCJE WHERE FK_DFN = %1 ORDER "
                                     "BY RZR_DEW_KOD)")
                          .arg(demand)),
              QStringLiteral("R1 1009.8600 1000.0000; R2 301.9700 300.0000"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT SL_STOPA || '|' || DO_ZAPLATY || '|' || KNT_KOD || '|' || WLT_KOD FROM "
                                     "V_DOKUMENTY_FINANSE WHERE ID = ")
                      + demand),
              QStringLiteral("Umowne 12,00 %|1311.8300|WINIEN|PLN"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT DKM_NAZWA || '|' || KNT_KOD || '|' || DO_ZAPLATY || '|' || "
                                     "POZOSTALO_DO_ZAPLATY FROM V_DOKUMENTY_FINANSE_PRN WHERE ID = ")
                      + demand),
              s.value(QStringLiteral("SELECT NAZWA FROM DOKUMENTY WHERE KOD = 'PON'"))
                  + QStringLiteral("|WINIEN|1311.8300|1300.0000"));

    // The interest note's receivable: only from an approved note, once.
    const QString note = k.issue("NOT", 0, "12", 0, "0", 0);
    // R1: 1000 x (16 x 11.25 + 14 x 13.25) / 36500 = 10.01; R2: 300 x (6 x 11.25 + 14 x 13.25) / 36500 = 2.08.
    const QString statutory = k.issue("PON", 1, "0", 0, "0", 1);
    EXPECT_EQ(k.positions(statutory),
              QStringLiteral("R1 30 0.00 2025-04-30 10.01 13.25; R2 20 200.00 2025-04-20 2.08 13.25"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT SL_STOPA FROM V_DOKUMENTY_FINANSE WHERE ID = ") + statutory),
              QStringLiteral("Ustawowe"));
    TvynRecord out;
    EXPECT_EQ(sysdict::run(s, "P_DFN_GEN_RZR", {{"PI_ID_DFN", note}}), QStringLiteral("-1396")) << "a draft";
    EXPECT_EQ(sysdict::run(s, "P_DFN_GEN_RZR", {{"PI_ID_DFN", demand}}), QStringLiteral("-736")) << "a demand";
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE DOKUMENTY_FINANSE SET STATUS = 1 WHERE ID IN (%1, %2)").arg(note, demand)));
    EXPECT_EQ(sysdict::run(s, "P_DFN_GEN_RZR", {{"PI_ID_DFN", demand}}), QStringLiteral("-736"))
        << "an approved demand";
    EXPECT_EQ(sysdict::run(s, "P_DFN_GEN_RZR", {{"PI_ID_DFN", note}}, &out), QStringLiteral("1"));
    const QString rzr = out[QStringLiteral("PO_RZR_ID")];
    EXPECT_EQ(s.value(QStringLiteral("SELECT R.KIERUNEK || '|' || R.WARTOSC || '|' || IIF(R.DEW_KOD = D.KOD, 'kod', "
                                     "R.DEW_KOD) || '|' || R.DEW_DATA_WYSTAWIENIA || '|' || R.DEW_TERMIN_ZAPLATY || "
                                     "'|' || IIF(R.FK_SZP = S.SZP_GOTOWKA, 'gotówka', R.FK_SZP) || '|' || "
                                     "IIF(R.FK_KNT = D.FK_KNT AND R.FK_WLT = D.FK_WLT, 'ok', '?') FROM ROZRACHUNKI R "
                                     "JOIN DOKUMENTY_FINANSE D ON D.ID = R.NOTA_ODSETKOWA CROSS JOIN STALE_SYSTEMOWE S "
                                     "WHERE R.ID = ")
                      + rzr),
              QStringLiteral("1|5.9200|kod|2025-04-30|2025-04-30|gotówka|ok"));
    EXPECT_EQ(sysdict::run(s, "P_DFN_GEN_RZR", {{"PI_ID_DFN", note}}), QStringLiteral("-1395")) << "again";
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM ROZRACHUNKI WHERE NOTA_ODSETKOWA = ") + note),
              QStringLiteral("1"));
    // A position of the approved note stays; the draft's goes and its header's sums follow.
    EXPECT_FALSE(s.run(QStringLiteral("DELETE FROM DOKUMENTY_FINANSE_POZYCJE WHERE FK_DFN = ") + note));
    EXPECT_EQ(s.messages().lastText(), QStringLiteral("Nie można usunąć pozycji zatwierdzonego dokumentu."));
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM DOKUMENTY_FINANSE_POZYCJE WHERE FK_DFN = %1 AND FK_RZR = %2")
                          .arg(statutory, k.receivables[QStringLiteral("R1")])));
    k.expectSums(statutory);
    EXPECT_EQ(k.positions(statutory), QStringLiteral("R2 20 200.00 2025-04-20 2.08 13.25"));
}

// "Auto" numbers of one kind never repeat: codes follow the kind's format; a second workstation saving
// while the first holds the kind's lock is refused, and after the first commits takes the next number.
// An interest note over a receivable paid in several settlements: each settlement's interest over its
// own days late, summed; the last settlement's day and rate; settlements inside the delay allowed or
// after the issue date left out.
TEST(DunningPositions, ANoteOverSeveralSettlementsOfOneReceivable)
{
    DictionarySession s;
    DunningDesk k(s);
    ASSERT_TRUE(k.statutoryRatesWithAGap());
    k.receivable("R5", "1100", "2025-03-31");
    k.pay("R5", "300", "2025-04-05");
    k.pay("R5", "700", "2025-04-25");
    k.pay("R5", "100", "2025-05-10");
    const struct
    {
        const char *name;
        int statutory, minDelay;
        const char *positions;
    } cases[] = {
        // 300 x 12 % x 5 / 365 + 700 x 12 % x 25 / 365 = 0.49 + 5.75 = 6.25.
        {"contractual", 0, 0,
         "R2 10 200.00 2025-04-20 0.66 12.00; R3 20 800.00 2025-04-21 5.26 12.00; "
         "R5 25 1000.00 2025-04-25 6.25 12.00"},
        // 300 x 5 x 11.25 / 36500 + 700 x (16 x 11.25 + 9 x 13.25) / 36500 = 0.46 + 5.74 = 6.20.
        {"statutory", 1, 0,
         "R2 10 200.00 2025-04-20 0.66 13.25; R3 20 800.00 2025-04-21 5.15 13.25; "
         "R5 25 1000.00 2025-04-25 6.20 13.25"},
        // Only the settlement of 25 April is more than 10 days late: 700 x 12 % x 25 / 365 = 5.75.
        {"beyond 10 days", 0, 10, "R3 20 800.00 2025-04-21 5.26 12.00; R5 25 700.00 2025-04-25 5.75 12.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString dfn = k.issue("NOT", c.statutory, c.statutory ? "0" : "12", c.minDelay, "0", 0);
        EXPECT_EQ(k.positions(dfn), QLatin1String(c.positions));
        k.expectSums(dfn);
        EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM DOKUMENTY_FINANSE WHERE ID = ") + dfn));
    }
}

TEST(DunningPositions, NumberingFromTwoWorkstations)
{
    const QString insert = QStringLiteral("INSERT INTO DOKUMENTY_FINANSE (FK_DKM, DATA_WYSTAWIENIA, FK_KNT, FK_WLT) "
                                          "VALUES ((SELECT ID FROM DOKUMENTY WHERE KOD = 'PON'), '2031-01-15', 1, 1)");
    const QString numbers = QStringLiteral(
        "SELECT LIST(NUMER, ',') FROM (SELECT NUMER FROM DOKUMENTY_FINANSE WHERE DATA_WYSTAWIENIA = '2031-01-15' "
        "ORDER BY NUMER)");
    FinanceDesk first;
    FinanceDesk second;
    ASSERT_TRUE(first.run(insert));
    ASSERT_TRUE(first.run(insert));
    EXPECT_FALSE(second.run(insert)) << "the kind's lock is held";
    first.commit();
    second.rollback();
    ASSERT_TRUE(second.run(insert));
    second.commit();
    FinanceDesk third;
    EXPECT_EQ(third.value(numbers), QStringLiteral("1,2,3"));
    EXPECT_EQ(third.value(QStringLiteral("SELECT COUNT(DISTINCT KOD) FROM DOKUMENTY_FINANSE WHERE DATA_WYSTAWIENIA = "
                                         "'2031-01-15'")),
              QStringLiteral("3"));
    EXPECT_EQ(third.value(QStringLiteral("SELECT KOD FROM DOKUMENTY_FINANSE WHERE DATA_WYSTAWIENIA = '2031-01-15' AND "
                                         "NUMER = 1")),
              third.value(QStringLiteral("SELECT F_DKM_NUMER_TEKST(FORMAT, SEPARATOR, SYGNATURA, '', '2031-01-15', 1, "
                                         "NULL) FROM DOKUMENTY WHERE KOD = 'PON'")));
    ASSERT_TRUE(third.run(QStringLiteral("DELETE FROM DOKUMENTY_FINANSE WHERE DATA_WYSTAWIENIA = '2031-01-15'")));
    third.commit();
}
