// SPDX-License-Identifier: GPL-3.0-or-later
// The database side of the line lists and VAT lines: the VAT summary a document's value writes, the
// receipt lines once per active price list with their batches, the issue lines with their packing.

#include "DpzTestSupport.h"

using namespace dpz_test;

namespace {

// The fixture adds SQL helpers to Dokumenty. Each test builds its own documents, changes lines
// with direct SQL, and reads tables and views back as text, so one string comparison can cover
// several columns.
class WidokiPozycji : public Dokumenty
{
protected:
    // Rounds to two decimals so that a comparison doesn't depend on the scale of the column. A
    // null value also comes out as "0.00", so this helper can't tell a missing value from a zero.
    static QString liczba(const QString &sql) { return QString::number(wartosc(sql).toDouble(), 'f', 2); }

    // The tests change lines behind the program's back, so they call this before they read
    // DOKUMENTY_VAT. The id goes into the statement text as it is, without quotes, so it must be a
    // number.
    static void przelicz(const QString &dew)
    {
        wykonaj(QStringLiteral("EXECUTE PROCEDURE P_DEW_WARTOSC(%1)").arg(dew));
    }

    // The sums of the document's lines at a rate, in the order of the VAT row's columns.
    static QString sumyLinii(const QString &dew, const QString &svt)
    {
        // Joining with || gives null as soon as one part is null, so a rate without lines yields
        // an empty string. The column order must stay the same as in wierszVat, because the two
        // strings are compared whole.
        return wartosc(QStringLiteral("SELECT SUM(RD__WN_WALUTA_SYSTEMOWA) || '|' || SUM(RD__WV) || '|' || SUM(RD__WB) "
                                      "|| '|' || SUM(RD__WN_WALUTA) || '|' || SUM(RD__WB_WALUTA) FROM "
                                      "DOKUMENTY_POZYCJE WHERE FK_DEW = %1 AND FK_SVT = %2")
                           .arg(dew, svt))
            .toString();
    }
    static QString wierszVat(const QString &dew, const QString &svt)
    {
        // DOKUMENT = 1 picks the rows that the recalculation writes. Without it the hand-made row
        // for the same document and rate, which has DOKUMENT = 0, could be returned as well.
        return wartosc(QStringLiteral("SELECT WARTOSC_NETTO || '|' || WARTOSC_VAT || '|' || WARTOSC_BRUTTO || '|' || "
                                      "WARTOSC_NETTO_WALUTA || '|' || WARTOSC_BRUTTO_WALUTA FROM DOKUMENTY_VAT "
                                      "WHERE FK_DEW = %1 AND FK_SVT = %2 AND DOKUMENT = 1")
                           .arg(dew, svt))
            .toString();
    }
};

// Runs one document through three recalculations: lines at two rates, a line moved between the
// rates, and no lines at all. A row with DOKUMENT = 0 goes along to show that the recalculation
// leaves it alone.
TEST_F(WidokiPozycji, PodsumowanieVatZPozycjiPrzyKazdymPrzeliczeniu)
{
    const QString dkm = rodzajDokumentu({.grupa = 0, .kierunek = -1});
    const QString dew = naglowek(dkm);
    const QString prd = produkt();
    // The id of this line is kept because the line later changes rate. The 3-unit line stays at
    // the first rate throughout, so its id isn't needed.
    const QString a = pozycja(dew, prd, QStringLiteral("2"));
    pozycja(dew, prd, QStringLiteral("3"));
    const QString c = pozycja(dew, prd, QStringLiteral("5"));
    // Moves the 5-unit line to the second rate, leaving 2 + 3 units at the first. The purchase
    // price set here feeds the WARTOSC_CENY_ZAKUPU check below.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET FK_SVT = 2, CENA_ZAKUPU = 4 WHERE ID = %1").arg(c));
    // A hand-made row outside the summary stays whatever happens.
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_VAT (ID, FK_DEW, FK_SVT, RD_SVT_KOD, DOKUMENT, WARTOSC_NETTO) "
                           "VALUES (NEXT VALUE FOR G_DVT_ID, %1, 1, '23%', 0, 99)")
                .arg(dew));
    przelicz(dew);
    // Three lines give two rows, as lines that share a rate are added into one. This count also
    // backs the loop below, where two empty strings would compare equal if both rows were absent.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_VAT WHERE FK_DEW = %1 AND DOKUMENT = 1").arg(dew))
                  .toInt(),
              2);
    for (const char *svt : {"1", "2"}) {
        SCOPED_TRACE(svt);
        EXPECT_EQ(wierszVat(dew, QLatin1String(svt)), sumyLinii(dew, QLatin1String(svt)));
    }
    // At 23 % there are 2 + 3 = 5 units worth 50.00 net, and 50.00 * 1.23 = 61.50.
    EXPECT_EQ(liczba(QStringLiteral("SELECT WARTOSC_BRUTTO FROM DOKUMENTY_VAT WHERE FK_DEW = %1 AND FK_SVT = 1 "
                                    "AND DOKUMENT = 1")
                         .arg(dew)),
              QStringLiteral("61.50"));
    // The purchase value is quantity times purchase price: 5 * 4 = 20.00.
    EXPECT_EQ(liczba(QStringLiteral("SELECT WARTOSC_CENY_ZAKUPU FROM DOKUMENTY_VAT WHERE FK_DEW = %1 AND FK_SVT = 2 "
                                    "AND DOKUMENT = 1")
                         .arg(dew)),
              QStringLiteral("20.00"));
    // The view adds the code of the rate. REJESTR is still 0 because the document's kind names no
    // register at this point.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT SVT_KOD || '|' || REJESTR FROM V_DOKUMENTY_VAT WHERE FK_DEW = %1 AND "
                                     "FK_SVT = 2 AND DOKUMENT = 1")
                          .arg(dew))
                  .toString(),
              QStringLiteral("8%|0"));

    // A line moved to 8 % moves its amounts; the kind now names a VAT register.
    wykonaj(QStringLiteral("INSERT INTO REJESTRY_VAT (ID, KOD) VALUES (NEXT VALUE FOR G_RVT_ID, 'RS')"));
    // MAX(ID) finds the register inserted just above, whose id came from the generator. The kind
    // changes after the document was made, so the new REJESTR value has to come from the next
    // recalculation.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET FK_RVT = (SELECT MAX(ID) FROM REJESTRY_VAT) WHERE ID = %1").arg(dkm));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET FK_SVT = 2 WHERE ID = %1").arg(a));
    przelicz(dew);
    for (const char *svt : {"1", "2"}) {
        SCOPED_TRACE(svt);
        EXPECT_EQ(wierszVat(dew, QLatin1String(svt)), sumyLinii(dew, QLatin1String(svt)));
    }
    // The 2-unit line has left this rate, so 3 units remain and the net value drops from 50.00 to
    // 30.00.
    EXPECT_EQ(liczba(QStringLiteral("SELECT WARTOSC_NETTO FROM DOKUMENTY_VAT WHERE FK_DEW = %1 AND FK_SVT = 1 "
                                    "AND DOKUMENT = 1")
                         .arg(dew)),
              QStringLiteral("30.00"));
    // The minimum covers both rates: a single row left at 0 would pull it down and fail the test.
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT MIN(REJESTR) FROM DOKUMENTY_VAT WHERE FK_DEW = %1 AND DOKUMENT = 1").arg(dew))
            .toInt(),
        1);
    // Two recalculations have run by now, and the hand-made row still holds its 99.
    EXPECT_EQ(
        liczba(
            QStringLiteral("SELECT SUM(WARTOSC_NETTO) FROM DOKUMENTY_VAT WHERE FK_DEW = %1 AND DOKUMENT = 0").arg(dew)),
        QStringLiteral("99.00"));

    // No lines left, no summary; deleting the document deletes its rows.
    wykonaj(QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1").arg(dew));
    // With no lines to add up, the recalculation has to remove the rows it wrote earlier, not
    // leave them with old amounts.
    przelicz(dew);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_VAT WHERE FK_DEW = %1 AND DOKUMENT = 1").arg(dew))
                  .toInt(),
              0);
    wykonaj(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(dew));
    // This count has no DOKUMENT filter, so it also proves that the hand-made row goes with its
    // document.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_VAT WHERE FK_DEW = %1").arg(dew)).toInt(), 0);
}

// V_DPZ_DS repeats a receipt line for each active price list, so a query about one line must also
// name FK_CNN to get a single row.
TEST_F(WidokiPozycji, LiniePrzyjeciaRazZKazdymAktywnymCennikiem)
{
    const QString dew = naglowek(rodzajDokumentu({.grupa = 0, .kierunek = 1}));
    // The gross and net unit weights differ, so the mass check further down can't pass with one of
    // them used twice.
    const QString prd = produkt(QStringLiteral(", WAGA_JM, WAGA_JM_NETTO"), QStringLiteral(", 2, 1.5"));
    const QString a = pozycja(dew, prd, QStringLiteral("4"));
    const QString b = pozycja(dew, prd, QStringLiteral("1"));
    const QString cennik = cennikTestowy(false);
    const QString nieaktywny = cennikTestowy(false);
    wykonaj(QStringLiteral("UPDATE CENNIKI SET NIEAKTYWNY = 1 WHERE ID = %1").arg(nieaktywny));
    // MATCHING makes this work whether or not a price row for this list and product exists
    // already. The two prices differ, 7 and 7.25, to show which column the view returns.
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA, CENA_WALUTA) VALUES "
                           "(NEXT VALUE FOR G_CEN_ID, %1, %2, 7, 7.25) MATCHING (FK_CNN, FK_PRD)")
                .arg(cennik, prd));
    // Both batches are tied to the first line. The second line has none and serves as the
    // counterexample at the end.
    for (const char *numer : {"N1", "N2"})
        wykonaj(QStringLiteral("INSERT INTO PARTIE (ID, NUMER_PARTII, FK_PRT_DPZ, RD_FK_PRT_PRD) VALUES "
                               "(NEXT VALUE FOR G_PRT_ID, '%1', %2, %3)")
                    .arg(QLatin1String(numer), a, prd));
    // The number of active lists is read from the database, since lists other than the two made
    // here may exist. Two lines then give 2 * aktywne rows.
    const int aktywne = wartosc(QStringLiteral("SELECT COUNT(*) FROM CENNIKI WHERE NIEAKTYWNY = 0")).toInt();
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM V_DPZ_DS WHERE FK_DEW = %1").arg(dew)).toInt(), 2 * aktywne);
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT COUNT(*) FROM V_DPZ_DS WHERE FK_DEW = %1 AND FK_CNN = %2").arg(dew, nieaktywny))
            .toInt(),
        0);
    // 7.25 is the CENA_WALUTA value, so the sale price doesn't come from CENA, which holds 7.
    EXPECT_EQ(
        liczba(QStringLiteral("SELECT CENA_SPRZEDAZY FROM V_DPZ_DS WHERE ID = %1 AND FK_CNN = %2").arg(a, cennik)),
        QStringLiteral("7.25"));
    // No price was entered here for list 1. The helper turns null into "0.00", so this check
    // accepts a null as well as a zero.
    EXPECT_EQ(liczba(QStringLiteral("SELECT CENA_SPRZEDAZY FROM V_DPZ_DS WHERE ID = %1 AND FK_CNN = 1").arg(a)),
              QStringLiteral("0.00"));
    // Four units weigh 4 * 2 = 8 gross and 4 * 1.5 = 6 net, together 14.00.
    EXPECT_EQ(
        liczba(QStringLiteral("SELECT MASA_BRUTTO + MASA_NETTO FROM V_DPZ_DS WHERE ID = %1 AND FK_CNN = 1").arg(a)),
        QStringLiteral("14.00"));
    const QString partie =
        wartosc(QStringLiteral("SELECT NUMERY_PARTII FROM V_DPZ_DS WHERE ID = %1 AND FK_CNN = 1").arg(a)).toString();
    // The test doesn't rely on the order in which the batch numbers are joined, so it accepts
    // both.
    EXPECT_TRUE(partie == QStringLiteral("N1, N2") || partie == QStringLiteral("N2, N1")) << partie.toStdString();
    // A line without batches gives null here, not an empty string.
    EXPECT_TRUE(
        wartosc(QStringLiteral("SELECT NUMERY_PARTII FROM V_DPZ_DS WHERE ID = %1 AND FK_CNN = 1").arg(b)).isNull());
}

// Compares a line that is partly packed and has a reserved batch with a line that has neither,
// both in the same issue document.
TEST_F(WidokiPozycji, LinieWydaniaZPakowaniemIRezerwacjamiPartii)
{
    const QString dew = naglowek(rodzajDokumentu({.grupa = 0, .kierunek = -1}));
    const QString prd = produkt();
    const QString wydana = pozycja(dew, prd, QStringLiteral("10"));
    const QString luzem = pozycja(dew, prd, QStringLiteral("3"));
    const QString paczki = naglowek(rodzajDokumentu({.grupa = 0, .kierunek = -1}));
    const QString karton = produkt();
    // The packaging lines belong to a second document. Their quantities, 2 and 1, are the numbers
    // of packages.
    const QString k1 = pozycja(paczki, karton, QStringLiteral("2"));
    const QString k2 = pozycja(paczki, karton, QStringLiteral("1"));
    // Links each packaging line, as the source, to the issued line. ILOSC is the number of units
    // packed: 6 in the first two packages and 2 in the third, 8 in all.
    for (const auto &[opakowanie, ilosc] : {std::pair{k1, "6"}, std::pair{k2, "2"}})
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE_POWIAZANIA (ID, FK_DPZ_ZRODLO, FK_DPZ_POWIAZANY, "
                               "TYP_POWIAZANIA, ILOSC_ZRODLO, ILOSC) VALUES (NEXT VALUE FOR G_DPZPW_ID, %1, %2, 16, "
                               "0, %3)")
                    .arg(opakowanie, wydana, QLatin1String(ilosc)));
    const QString partia = klucz("G_PRT_ID");
    wykonaj(
        QStringLiteral("INSERT INTO PARTIE (ID, NUMER_PARTII, RD_FK_PRT_PRD) VALUES (%1, 'R7', %2)").arg(partia, prd));
    wykonaj(QStringLiteral("UPDATE REZERWACJE SET FK_RZW_PRT = %1 WHERE ID = %2")
                .arg(partia, rezerwacja(wydana, QStringLiteral("1"))));
    // The package count is 2 + 1 = 3 and the average content is 8 / 3 = 2.6667. Because the
    // columns are joined as text, the four decimals are part of the expected value.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT ZAPAKOWANO || '|' || OPAKOWANIE_KOD || '|' || OPAKOWANIE_ILOSC || '|' || "
                                     "OPAKOWANIE_SREDNIA_ILOSC || '|' || ZAREZERWOWANE_PARTIE FROM V_DPZ_WD WHERE "
                                     "ID = %1")
                          .arg(wydana))
                  .toString(),
              QStringLiteral("0|P|3.0000|2.6667|R7"));   // 8 of 10 packed: not packed yet
    // A batch the line took (its approval's draw) is named beside the one reserved.
    const QString wzieta = klucz("G_PRT_ID");
    wykonaj(
        QStringLiteral("INSERT INTO PARTIE (ID, NUMER_PARTII, RD_FK_PRT_PRD) VALUES (%1, 'T3', %2)").arg(wzieta, prd));
    wykonaj(QStringLiteral("INSERT INTO PARTIE_DPZ (ID, FK_PRT, FK_DPZ, ILOSC) VALUES (NEXT VALUE FOR G_PDPZ_ID, %1, "
                           "%2, 2)")
                .arg(wzieta, luzem));
    // No reservation was made for this line, so T3 can come just from the PARTIE_DPZ row.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT ZAREZERWOWANE_PARTIE FROM V_DPZ_WD WHERE ID = %1").arg(luzem)).toString(),
              QStringLiteral("T3"));
    // COALESCE is needed because the packaging code is null for an unpacked line, and one null
    // would turn the whole joined string into null. The counts are zeros, not nulls.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT ZAPAKOWANO || '|' || OPAKOWANIE_ILOSC || '|' || OPAKOWANIE_SREDNIA_ILOSC "
                                     "|| '|' || COALESCE(OPAKOWANIE_KOD, '-') FROM V_DPZ_WD WHERE ID = %1")
                          .arg(luzem))
                  .toString(),
              QStringLiteral("0|0.0000|0.0000|-"));
}

// V_DEW_REJESTR should show a document when it is approved and its kind has a register. Each of
// the two counterexamples breaks just one of these conditions.
TEST_F(WidokiPozycji, RejestrVatZatwierdzonychDokumentowRodzajuZRejestrem)
{
    wykonaj(QStringLiteral("INSERT INTO REJESTRY_VAT (ID, KOD, KIERUNEK) VALUES (NEXT VALUE FOR G_RVT_ID, 'RZ', 1)"));
    const QString rejestr = wartosc(QStringLiteral("SELECT MAX(ID) FROM REJESTRY_VAT")).toString();
    const QString zakup = rodzajDokumentu({.grupa = 1, .kierunek = 1});
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET FK_RVT = %1 WHERE ID = %2").arg(rejestr, zakup));
    // Same group and direction as the other kind, so the missing FK_RVT is the one difference
    // between them.
    const QString bezRejestru = rodzajDokumentu({.grupa = 1, .kierunek = 1});
    const QString prd = produkt();
    // An approved purchase with two rates, a draft of the same kind, an approved one of a kind without a register.
    const auto dokument = [&](const QString &dkm, const char *status) {
        const QString dew = naglowek(dkm, QStringLiteral("NULL"), QLatin1String(status),
                                     QStringLiteral(", DOKUMENT_DATA_WPLYWU"), QStringLiteral(", '2026-03-05'"));
        pozycja(dew, prd, QStringLiteral("2"));
        const QString b = pozycja(dew, prd, QStringLiteral("1"));
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET FK_SVT = 2 WHERE ID = %1").arg(b));
        // Must come after the rate change above, so that the VAT rows are written for two rates
        // and not for one.
        przelicz(dew);
        return dew;
    };
    const QString zatwierdzony = dokument(zakup, "2");
    const QString szkic = dokument(zakup, "1");
    const QString inny = dokument(bezRejestru, "2");
    // Two rows for three documents: the approved one appears once per rate, the draft and the one
    // without a register not at all. The next check shows that both rows belong to the approved
    // one.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM V_DEW_REJESTR WHERE ID IN (%1, %2, %3)")
                          .arg(zatwierdzony, szkic, inny))
                  .toInt(),
              2);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM V_DEW_REJESTR WHERE ID = %1").arg(zatwierdzony)).toInt(), 2);
    // Each row carries its rate, the document's sums and the day it came in.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(DISTINCT DVT_RD_SVT_KOD || ':' || DVT_WARTOSC_NETTO || '/' || "
                                     "DVT_SUM_WARTOSC_NETTO || '/' || DVT_SUM_WARTOSC_BRUTTO || '/' || DATA_REJESTR "
                                     "|| '/' || DKM_KIERUNEK || '/' || JEST_REJESTR, ' ') FROM V_DEW_REJESTR WHERE "
                                     "ID = %1")
                          .arg(zatwierdzony))
                  .toString()
                  .split(u' ', Qt::SkipEmptyParts)
                  .size(),
              2);
    // DVT_SUM_ columns hold the sums of the whole document, repeated on each rate's row. They are
    // therefore compared with the sums over all lines, with no filter on the rate.
    EXPECT_EQ(
        wartosc(QStringLiteral("SELECT MIN(DVT_SUM_WARTOSC_NETTO) || '|' || MAX(DVT_SUM_WARTOSC_BRUTTO) || '|' || "
                               "MIN(DATA_REJESTR) || '|' || MIN(DKM_KIERUNEK) FROM V_DEW_REJESTR WHERE ID = %1")
                    .arg(zatwierdzony))
            .toString(),
        wartosc(QStringLiteral("SELECT SUM(RD__WN_WALUTA_SYSTEMOWA) || '|' || SUM(RD__WB) || '|2026-03-05|1' "
                               "FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1")
                    .arg(zatwierdzony))
            .toString());
}

}   // namespace
