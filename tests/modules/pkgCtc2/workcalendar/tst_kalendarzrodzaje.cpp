// SPDX-License-Identifier: GPL-3.0-or-later
// The scheduler frame's calendar kinds: the view and query text of each kind and filter state,
// and the rows those queries give on the database (a machine alone, with its related machines,
// every machine of the variant; an employee's calendar; the days of one or of all templates).

#include "SzablonyTestSupport.h"
#include "uKalendarzRodzaje.h"

using namespace kps_test;
using kalendarz::RodzajKalendarza;
using kalendarz::TFiltr;
using kalendarz::Zapytanie;

namespace {

// Inserts the machine without naming an ID and reads the key back by KOD, so a code must be unique
// in MASZYNY. The product goes into the SQL unquoted: "NULL" leaves FK_MSZ_PRT null, "1" sets it
// to key 1.
QString maszyna(const QString &kod, const char *produkt)
{
    wykonaj(QStringLiteral("INSERT INTO MASZYNY (KOD, FK_MSZ_PRT) VALUES ('%1', %2)").arg(kod, QLatin1String(produkt)));
    return tekst(QStringLiteral("SELECT ID FROM MASZYNY WHERE KOD = '%1'").arg(kod));
}

// Gives the machine one service order. The key is the text that maszyna() returned and goes in
// unquoted; the planned date is the same for every order, as the tests tell the rows apart by
// machine.
void zlecenie(const QString &msz)
{
    wykonaj(QStringLiteral("INSERT INTO SERWIS (ID, FK_SRW_MSZ, DATA_PLANOWANA) VALUES (%1, %2, '2024-09-02')")
                .arg(nastepny("G_SRW_ID"), msz));
}

// The objects of the rows the query gives, in key order, as their codes.
QString obiekty(const QString &sql)
{
    // The query under test becomes a derived table, so it has to give an MSZ_ID column. The RDZ-
    // prefix keeps out machines that other data brought in, and COALESCE turns the null LIST of no
    // rows into an empty text. Nothing removes duplicates, so a machine returned twice shows
    // twice.
    return tekst(QStringLiteral("SELECT COALESCE(LIST(KOD, ','), '') FROM (SELECT M.KOD FROM (") + sql
                 + QStringLiteral(") V JOIN MASZYNY M ON M.ID = V.MSZ_ID WHERE M.KOD LIKE 'RDZ-%' ORDER BY M.KOD)"));
}

}   // namespace

// Checks text only, character for character, so the doubled and leading spaces in the expected
// queries count. Codes are case-sensitive: "srw" finds no view, just as "XYZ" does.
TEST(KalendarzRodzaje, EachKindItsViewAndQueryText)
{
    const struct
    {
        const char *typ;
        const char *widok;
        bool czasowe;
        const char *zapytanie;   // null: the query is kept
    } przypadki[] = {
        {"SRW", "V_SERWIS_KALENDARZ", false, " select * from V_SERWIS_KALENDARZ WHERE  FK_MSZ_PRT IS NULL "},
        {"ZPR", "V_ZPR_KALENDARZ", false, " select * from V_ZPR_KALENDARZ "},
        {"ECZ", "V_ECZ_KALENDARZ", true, " select * from V_ECZ_KALENDARZ "},
        {"PRC", "V_KND_PRC", false, nullptr},
        {"", "", false, nullptr},
        {"XYZ", "", false, nullptr},
        {"srw", "", false, nullptr},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.typ);
        const kalendarz::TRodzaj &r = RodzajKalendarza(QLatin1String(c.typ));
        EXPECT_STREQ(r.widok, c.widok);
        EXPECT_EQ(r.czasowe, c.czasowe);
        // A default filter has no variant and no machine, which for SRW still adds the condition
        // FK_MSZ_PRT IS NULL.
        const std::optional<QString> q = Zapytanie(r, TFiltr{});
        EXPECT_EQ(q.has_value(), c.zapytanie != nullptr);
        // EXPECT_EQ lets the loop go on after a mismatch, so both sides are tested again before
        // the optional is dereferenced and the null text is read.
        if (q && c.zapytanie) {
            EXPECT_EQ(*q, QLatin1String(c.zapytanie));
        }
    }
    // An empty and an unknown code have the same empty view and both keep the query; the rodzaj
    // field is what tells them apart.
    EXPECT_EQ(RodzajKalendarza(QString()).rodzaj, kalendarz::Rodzaj::Brak);
    EXPECT_EQ(RodzajKalendarza(QStringLiteral("XYZ")).rodzaj, kalendarz::Rodzaj::Inny);

    TFiltr serwis;
    // The variant turns the product condition round, from IS NULL to IS NOT NULL.
    serwis.wariant = QStringLiteral("SERWIS");
    // The variant "SERWIS" has no machine filter: its picker stays at 0.
    EXPECT_EQ(Zapytanie(RodzajKalendarza(QStringLiteral("SRW")), serwis),
              QStringLiteral(" select * from V_SERWIS_KALENDARZ WHERE  FK_MSZ_PRT IS NOT NULL "));
    TFiltr jedna;
    // A nonzero machine key adds its own condition in front of the product condition.
    jedna.maszyna = 7;
    EXPECT_EQ(Zapytanie(RodzajKalendarza(QStringLiteral("SRW")), jedna),
              QStringLiteral(" SELECT * FROM V_SERWIS_KALENDARZ WHERE MSZ_ID = 7 AND  FK_MSZ_PRT IS NULL "));
    // With related machines the condition takes machine 7 or any machine that MASZYNY_POWIAZANIA
    // lists under it. The outer parentheses matter: AND binds tighter than OR, so without them the
    // product condition would apply to machine 7 alone.
    jedna.powiazane = true;
    EXPECT_EQ(Zapytanie(RodzajKalendarza(QStringLiteral("SRW")), jedna),
              QStringLiteral("SELECT * FROM V_SERWIS_KALENDARZ VS  WHERE ( VS.MSZ_ID IN ( SELECT "
                             "MPW.FK_MPW_MSZ_POWIAZANA FROM MASZYNY_POWIAZANIA MPW WHERE MPW.FK_MPW_MSZ = 7 )  OR "
                             "VS.MSZ_ID = 7) AND  FK_MSZ_PRT IS NULL "));
}

// Without an employee the template's text decides: empty keeps the query, "Wszystkie" takes the
// days of all templates, and another text adds the template's key, as KPS-A does with 5. With an
// employee the query takes the employee's own days, and those of the employee's template when one
// is given.
TEST(KalendarzRodzaje, TheWorkCalendarsQueries)
{
    const kalendarz::TRodzaj &prc = RodzajKalendarza(QStringLiteral("PRC"));
    const struct
    {
        // The employee's keys are texts, unlike the int key of the chosen template, so they can
        // hold something that is no number. In the last row "9 OR 1=1" becomes 0 and "4; DROP"
        // leaves the template condition out altogether.
        const char *pracownik, *szablonPracownika, *tekstSzablonu;
        int szablon;
        const char *zapytanie;
    } przypadki[] = {
        {"", "", "", 0, nullptr},
        {"", "", "Wszystkie", 0, "SELECT * FROM V_KND_PRC WHERE FK_PRC IS NULL"},
        {"", "", "KPS-A", 5, "SELECT * FROM V_KND_PRC WHERE FK_PRC IS NULL AND FK_KPS = 5"},
        {"9", "4", "", 0, "SELECT * FROM V_KND_PRC WHERE FK_KPS = 4 OR FK_PRC = 9"},
        {"9", "", "", 0, "SELECT * FROM V_KND_PRC WHERE FK_PRC = 9"},
        // Keys from the parameters go into the text only as integers.
        {"9 OR 1=1", "4; DROP", "", 0, "SELECT * FROM V_KND_PRC WHERE FK_PRC = 0"},
    };
    for (const auto &c : przypadki) {
        // The first row has a null query, and the trace needs a text to print.
        SCOPED_TRACE(c.zapytanie ? c.zapytanie : "kept");
        TFiltr f;
        f.pracownik = QLatin1String(c.pracownik);
        f.szablonPracownika = QLatin1String(c.szablonPracownika);
        f.tekstSzablonu = QLatin1String(c.tekstSzablonu);
        f.szablon = c.szablon;
        const std::optional<QString> q = Zapytanie(prc, f);
        EXPECT_EQ(q.has_value(), c.zapytanie != nullptr);
        if (q && c.zapytanie) {
            EXPECT_EQ(*q, QLatin1String(c.zapytanie));
        }
    }
}

// Runs the service queries on real rows: three machines without a product and one with it, each
// with one order.
TEST_F(Crm, KalendarzZlecenSerwisowychMaszynyIPowiazanych)
{
    const QString a = maszyna(QStringLiteral("RDZ-A"), "NULL");
    const QString b = maszyna(QStringLiteral("RDZ-B"), "NULL");
    const QString c = maszyna(QStringLiteral("RDZ-C"), "NULL");
    // The only machine with a product, so it appears under the variant "SERWIS" and in no other
    // row of the table.
    const QString p = maszyna(QStringLiteral("RDZ-P"), "1");
    for (const QString &m : {a, b, c, p})
        zlecenie(m);
    // The link is stored one way, from A to B. That is why A with its related machines gives A and
    // B, while B with its related machines gives B alone.
    wykonaj(QStringLiteral("INSERT INTO MASZYNY_POWIAZANIA (ID, FK_MPW_MSZ, FK_MPW_MSZ_POWIAZANA) VALUES (%1, %2, %3)")
                .arg(nastepny("G_MPW_ID"), a, b));
    const kalendarz::TRodzaj &srw = RodzajKalendarza(QStringLiteral("SRW"));
    const struct
    {
        const char *wariant;
        QString maszyna;
        bool powiazane;
        const char *obiekty;
    } przypadki[] = {
        {"SERWIS", QString(), false, "RDZ-P"},
        {"", QString(), false, "RDZ-A,RDZ-B,RDZ-C"},
        {"", a, true, "RDZ-A,RDZ-B"},
        {"", a, false, "RDZ-A"},
        {"", b, true, "RDZ-B"},
    };
    for (const auto &k : przypadki) {
        SCOPED_TRACE(std::string(k.wariant) + "/" + k.maszyna.toStdString() + "/" + (k.powiazane ? "1" : "0"));
        TFiltr f;
        f.wariant = QLatin1String(k.wariant);
        // A null QString converts to 0, the filter's value for no chosen machine.
        f.maszyna = k.maszyna.toInt();
        f.powiazane = k.powiazane;
        // The optional is dereferenced unchecked, which holds because SRW gives a query in each
        // filter state used here.
        EXPECT_EQ(obiekty(*Zapytanie(srw, f)), QLatin1String(k.obiekty));
    }
}
