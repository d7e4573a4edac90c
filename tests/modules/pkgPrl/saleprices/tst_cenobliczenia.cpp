// SPDX-License-Identifier: GPL-3.0-or-later
// The sale-price computation: the edge cases of the price form's table in both directions, the two
// margin warnings, and the database's computation agreeing with the form's to the grosz, over the
// table and 500 generated cases, and through P_CEN_OBLICZ_CENE_SPRZEDAZY on stored price rows.

#include "PrlTestSupport.h"
#include "Rounding.h"
#include "uCenObliczenia.h"

#include <random>

namespace {

using namespace prl_test;
using prl::TPodstawaCeny;

// Checks one calculation from two sides: prl::CenaZMarzy and prl::MarzaZCeny in C++, and the SQL
// functions and procedure that do the same work in the database. A price basis goes through
// wFormie() and wBazie(), which both return price and net as one text with two decimals, so a
// string comparison settles the case. Numbers enter the SQL through liczbaSql() with a decimal
// point and six places, so neither an exponent nor a locale's comma reaches the statement. The
// last test instead stores the settings in a price row and hands the procedure just the product
// and list ids.
QString liczbaSql(double x)
{
    return QString::number(x, 'f', 6);
}

// price|net of the database's computation, each to the grosz.
QString wBazie(const TPodstawaCeny &p, double marza)
{
    // The inner SELECT computes the price once as C and the outer one derives the net from that
    // unrounded C; the casts to two decimals apply to the output. The price function receives the
    // rate as it is, 0 included, while the net function gets 1 in place of 0.
    const QString sql = QStringLiteral(
        "SELECT CAST(C AS NUMERIC(18,2)) || '|' || CAST(F_CEN_NETTO_PLN(C, %3, %4, %5, IIF(%6 = 0, 1, %6)) AS "
        "NUMERIC(18,2)) FROM (SELECT F_CEN_CENA_Z_MARZY(%1, %2, %3, %4, %5, %6, %7, %8) AS C FROM RDB$DATABASE)");
    // The eight strings go in through one arg() call, so repeated markers such as %3 to %6 are
    // filled everywhere and inserted text is not scanned for markers again. Their order must
    // follow %1 to %8: purchase, margin, VAT, gross, base currency, rate, step, offset.
    return tekst(sql.arg(liczbaSql(p.zakup), liczbaSql(marza), liczbaSql(p.vat), QString::number(p.brutto ? 1 : 0),
                         QString::number(p.walutaPodstawowa ? 1 : 0), liczbaSql(p.kurs), liczbaSql(p.krok),
                         liczbaSql(p.offset)));
}

QString wFormie(const prl::TWynikCeny &w)
{
    // Rounding comes before formatting so that halves go away from zero; formatting the raw double
    // would leave a half to its binary representation and could differ from the database by a
    // grosz.
    return QString::number(vyn::rtl::roundHalfAway(w.cena, 2), 'f', 2) + u'|'
        + QString::number(vyn::rtl::roundHalfAway(w.netto, 2), 'f', 2);
}

// One row of the margin-to-price table; the same expected text is held against the form's and the
// database's result.
struct Przypadek
{
    const char *nazwa;
    TPodstawaCeny p;
    double marza;
    const char *wynik;   // price|net
};

// VAT defaults to 23, so a net case carries a rate as well and would show it if VAT leaked into a
// net price.
TPodstawaCeny podstawa(double zakup, bool brutto, bool podstawowa, double kurs, double krok, double offset,
                       double vat = 23)
{
    TPodstawaCeny p;
    p.zakup = zakup;
    p.brutto = brutto;
    p.walutaPodstawowa = podstawowa;
    p.kurs = kurs;
    p.krok = krok;
    p.offset = offset;
    p.vat = vat;
    return p;
}

const Przypadek kZMarzy[] = {
    {"net base list, margin 25, step 0.01", podstawa(10, false, true, 1, 0.01, 0), 25, "12.50|12.50"},
    {"step 1 rounds a half up, offset -0.01", podstawa(10, false, true, 1, 1, -0.01), 25, "12.99|12.99"},
    {"gross list adds VAT 23", podstawa(10, true, true, 1, 0.01, 0), 0, "12.30|10.00"},
    {"foreign list at 4.0", podstawa(10, false, false, 4, 0.01, 0), 0, "2.50|10.00"},
    {"a row rate of 0 counts as 1", podstawa(10, false, false, 0, 0.01, 0), 0, "10.00|10.00"},
    {"a rounding step of 0 counts as a grosz", podstawa(10, false, true, 1, 0, 0), 12.345, "11.23|11.23"},
};

TEST(CenObliczenia, CenaZMarzyWFormieIWBazie)
{
    aplikacja();
    for (const Przypadek &c : kZMarzy) {
        SCOPED_TRACE(c.nazwa);
        EXPECT_EQ(wFormie(prl::CenaZMarzy(c.p, c.marza)), QLatin1String(c.wynik));
        EXPECT_EQ(wBazie(c.p, c.marza), QLatin1String(c.wynik));
    }
}

TEST(CenObliczenia, MarzaZCeny)
{
    // The margin is the net's surplus over the purchase price in percent: (10 - 8) / 8 gives 25.
    // The gross case uses VAT 25 because 12.5 / 1.25 is exactly 10. A rate of 0 is not replaced by
    // 1 in this direction, so the net is 0 and the margin (0 - 8) / 8 = -100.
    const struct
    {
        const char *nazwa;
        TPodstawaCeny p;
        double cena;
        double marza, netto;
    } przypadki[] = {
        {"purchase 8, price 10", podstawa(8, false, true, 1, 0.01, 0), 10, 25, 10},
        {"no purchase price: margin 0", podstawa(0, false, true, 1, 0.01, 0), 10, 0, 10},
        {"gross price less its VAT part", podstawa(8, true, true, 1, 0.01, 0, 25), 12.5, 25, 10},
        {"foreign price at the rate", podstawa(8, false, false, 4, 0.01, 0), 2.5, 25, 10},
        {"a rate of 0 gives a net price of 0", podstawa(8, false, false, 0, 0.01, 0), 2.5, -100, 0},
        {"step and offset play no part", podstawa(8, false, true, 1, 10, 5), 10, 25, 10},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        const prl::TWynikCeny w = prl::MarzaZCeny(c.p, c.cena);
        EXPECT_DOUBLE_EQ(w.marza, c.marza);
        EXPECT_DOUBLE_EQ(vyn::rtl::roundHalfAway(w.netto, 2), c.netto);
        // The price must come back as entered, even with step 10 and offset 5.
        EXPECT_DOUBLE_EQ(w.cena, c.cena);
        // The database gets the net the form has just computed, so this compares the margin
        // formula alone and not the way from price to net.
        EXPECT_DOUBLE_EQ(wartoscZBazy(QStringLiteral("SELECT CAST(F_CEN_MARZA_Z_CENY(%1, %2) AS DOUBLE PRECISION) "
                                                     "FROM RDB$DATABASE")
                                          .arg(liczbaSql(w.netto), liczbaSql(c.p.zakup)))
                             .toDouble(),
                         c.marza);
    }
}

TEST(CenObliczenia, OstrzezeniaMarzy)
{
    // Both comparisons are strict, and a negative margin silences the other warning: -5 with a
    // minimum of 5 is reported as negative only, 5 with a minimum of 5 not at all.
    const struct
    {
        double marza, minimalna;
        bool ujemna, ponizej;
    } przypadki[] = {{-5, 5, true, false}, {3, 5, false, true},     {5, 5, false, false},
                     {0, 5, false, true},  {-0.01, 0, true, false}, {0, 0, false, false}};
    for (const auto &c : przypadki) {
        SCOPED_TRACE(std::to_string(c.marza) + " / " + std::to_string(c.minimalna));
        EXPECT_EQ(prl::MarzaUjemna(c.marza), c.ujemna);
        EXPECT_EQ(prl::MarzaPonizejMinimalnej(c.marza, c.minimalna), c.ponizej);
    }
}

TEST(CenObliczenia, BazaZgodnaZFormaDoGrosza)
{
    aplikacja();
    // The fixed seed repeats the same cases on each run with the same standard library. Adding,
    // removing or reordering a z() call shifts the values drawn after it.
    std::mt19937 los(20261229);
    const auto z = [&](int od, int dokad) { return std::uniform_int_distribution<int>(od, dokad)(los); };
    const double kroki[] = {0.01, 0.1, 1, 10, 0, 0.05};
    const double stawki[] = {0, 5, 8, 23};
    int rozne = 0;
    for (int i = 0; i < 500; ++i) {
        TPodstawaCeny p;
        // Purchase prices run up to 2000.00 in whole grosze; about a quarter get up to 0.0099
        // more, which the six places of liczbaSql() still carry.
        p.zakup = z(0, 200000) / 100.0 + (z(0, 3) == 0 ? z(0, 99) / 10000.0 : 0);
        p.vat = stawki[z(0, 3)];
        p.brutto = z(0, 2) == 0;
        p.walutaPodstawowa = z(0, 1) == 0;
        // About one case in ten has rate 0; the others lie between 0.1 and 6.
        p.kurs = z(0, 9) == 0 ? 0 : z(1000, 60000) / 10000.0;
        p.krok = kroki[z(0, 5)];
        p.offset = z(0, 2) == 0 ? 0 : z(-200, 200) / 100.0;
        const double marza = z(-5000, 30000) / 100.0;
        const QString forma = wFormie(prl::CenaZMarzy(p, marza));
        const QString baza = wBazie(p, marza);
        // The counter moves only on a mismatch, thanks to the short circuit. The first five are
        // printed with their inputs, and the rest still count towards the final check.
        if (forma != baza && ++rozne <= 5)
            ADD_FAILURE() << "case " << i << ": form " << forma.toStdString() << ", database " << baza.toStdString()
                          << " (purchase " << p.zakup << ", margin " << marza << ", VAT " << p.vat << ", gross "
                          << p.brutto << ", base " << p.walutaPodstawowa << ", rate " << p.kurs << ", step " << p.krok
                          << ", offset " << p.offset << ")";
    }
    EXPECT_EQ(rozne, 0);
}

TEST(CenObliczenia, ProceduraPrzeliczaWierszCeny)
{
    aplikacja();
    const int eur = waluta(QStringLiteral("EUR-OBL"), "4.0");
    const int netto = cennik(QStringLiteral("OBL-NETTO"));
    const int brutto = cennik(QStringLiteral("OBL-BRUTTO"), 1, 1);
    const int obcy = cennik(QStringLiteral("OBL-EUR"), eur);
    const int prd = produkt(QStringLiteral("OBL-1"), "10", "0", "23");
    const struct
    {
        const char *nazwa;
        int cnn;
        const char *ustawienia;
        const char *wynik;   // CENA_WALUTA|CENA
    } przypadki[] = {
        {"net, margin 25", netto, "KOREKTA = 25, ZAOKRAGLENIE = 0.01, \"OFFSET\" = 0", "12.50|12.50"},
        {"step 1, offset -0.01", netto, "KOREKTA = 25, ZAOKRAGLENIE = 1, \"OFFSET\" = -0.01", "12.99|12.99"},
        {"gross, VAT 23", brutto, "KOREKTA = 0, ZAOKRAGLENIE = 0.01, \"OFFSET\" = 0", "12.30|10.00"},
        {"foreign at 4.0", obcy, "KOREKTA = 0, ZAOKRAGLENIE = 0.01, \"OFFSET\" = 0", "2.50|10.00"},
        {"a step of 0", netto, "KOREKTA = 12.345, ZAOKRAGLENIE = 0, \"OFFSET\" = 0", "11.23|11.23"},
    };
    // Row id by list: three cases share the net list and therefore one row.
    std::map<int, int> wiersze;
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        if (!wiersze.count(c.cnn))
            wiersze[c.cnn] = cena(prd, c.cnn);
        // Each case sets all three settings, because the row still holds those of the case before.
        // OFFSET is quoted as it is an SQL keyword. The settings text is inserted first and
        // scanned again for %2, so it must not contain a percent marker.
        wykonaj(
            QStringLiteral("UPDATE CENY SET %1 WHERE ID = %2").arg(QLatin1String(c.ustawienia)).arg(wiersze[c.cnn]));
        wykonaj(QStringLiteral("EXECUTE PROCEDURE P_CEN_OBLICZ_CENE_SPRZEDAZY(%1, %2)").arg(prd).arg(c.cnn));
        // CENA_WALUTA is in the list's currency and CENA is the net in PLN, hence 2.50 and 10.00
        // for the list at 4.0.
        EXPECT_EQ(tekst(QStringLiteral("SELECT CAST(CENA_WALUTA AS NUMERIC(18,2)) || '|' || CAST(CENA AS "
                                       "NUMERIC(18,2)) FROM CENY WHERE ID = %1")
                            .arg(wiersze[c.cnn])),
                  QLatin1String(c.wynik));
    }
}

}   // namespace
