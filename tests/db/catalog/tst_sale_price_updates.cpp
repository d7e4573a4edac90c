// SPDX-License-Identifier: GPL-3.0-or-later
// The sale prices that follow a product's base purchase price, on the database the program creates:
// the proposals kept for approval or the prices changed at once, and their approval and rejection.

#include "RecordTestSupport.h"

using namespace sysdict;

namespace {

// A product bought at 10.00 with the 23 % sale rate, priced at a margin of 25 on an automatic net
// PLN list, an automatic gross PLN list, an automatic euro list (rate 4.0 since yesterday), an
// inactive automatic list, and the manual basic list at 20.00.
struct UpdatesFixture
{
    DictionarySession s;
    QString prd, net, gross, euro, inactive;

    explicit UpdatesFixture(bool approved)
    {
        const QString tkr = sysdict::key(s, "G_TKR_ID");
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO TYPY_KURSU (ID, KOD) VALUES (%1, 'AKTUALIZACJE')").arg(tkr)));
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO KURSY_WALUT (ID, FK_WLT, DATA, KURS, FK_TKR) VALUES (%1, 2, "
                                         "CURRENT_DATE - 1, 4, %2)")
                              .arg(sysdict::key(s, "G_KWL_ID"), tkr)));
        net = list("AUTO-NETTO", QStringLiteral("0, 1, 0"), QStringLiteral("1"));
        gross = list("AUTO-BRUTTO", QStringLiteral("1, 1, 0"), QStringLiteral("1"));
        euro = list("AUTO-EUR", QStringLiteral("0, 2, 0"), tkr);
        inactive = list("AUTO-NIEAKTYWNY", QStringLiteral("0, 1, 1"), QStringLiteral("1"));
        prd = sysdict::product(s, QStringLiteral("AKTUALIZOWANY"),
                               QStringLiteral(", BAZOWA_CENA_ZAKUPU, FK_SVT_SPRZEDAZ, ZMIANA_CENY_ZATWIERDZANA"),
                               QStringLiteral(", 10, 1, %1").arg(approved ? 1 : 0));
        EXPECT_TRUE(
            s.run(QStringLiteral("UPDATE CENY SET CENA_WALUTA = 20 WHERE FK_CNN = 1 AND FK_PRD = %1").arg(prd)));
    }
    // An automatic list at a margin of 25 ("BRUTTO, FK_WLT, NIEAKTYWNY" given); its key.
    QString list(const char *code, const QString &kind, const QString &rateType)
    {
        const QString id = sysdict::key(s, "G_CNN_ID");
        EXPECT_TRUE(s.run(QStringLiteral("INSERT INTO CENNIKI (ID, KOD, BRUTTO, FK_WLT, NIEAKTYWNY, FK_TKR, "
                                         "CENA_AKTUALIZOWANA, KOREKTA, ZAOKRAGLENIE) VALUES (%1, '%2', %3, %4, 1, 25, "
                                         "0.01)")
                              .arg(id, QLatin1String(code), kind, rateType)));
        return id;
    }
    bool purchase(const char *price, const char *documentLine = nullptr)
    {
        const QString update =
            QStringLiteral("UPDATE PRODUKTY SET BAZOWA_CENA_ZAKUPU = %1 WHERE ID = %2;").arg(QLatin1String(price), prd);
        if (!documentLine)
            return s.run(update.chopped(1));
        return s.run(QStringLiteral("EXECUTE BLOCK AS DECLARE Z INTEGER; BEGIN "
                                    "Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'ACS_FK_DPZ', '%1'); %2 END")
                         .arg(QLatin1String(documentLine), update));
    }
    // The product's prices CENA_WALUTA/CENA by list (net, gross, euro, inactive, basic).
    QString prices()
    {
        QStringList out;
        for (const QString &cnn : {net, gross, euro, inactive, QStringLiteral("1")})
            out << s.value(QStringLiteral("SELECT CAST(CENA_WALUTA AS NUMERIC(18,2)) || '/' || CAST(CENA AS "
                                          "NUMERIC(18,2)) FROM CENY WHERE FK_CNN = %1 AND FK_PRD = %2")
                               .arg(cnn, prd));
        return out.join(u' ');
    }
    // The product's pending rows: list code, net old > new, purchase old > new, reason, line, and the
    // view's proposal in the list's currency, by list key.
    QString pending()
    {
        return s.value(
            QStringLiteral("SELECT LIST(R, '; ') FROM (SELECT CNN_KOD || ' ' || CAST(RD_CENA_STARA AS NUMERIC(18,2)) "
                           "|| '>' || CAST(RD_CENA_NOWA AS NUMERIC(18,2)) || ' ' || CAST(RD_CENA_ZAKUPU_STARA AS "
                           "NUMERIC(18,2)) || '>' || CAST(RD_CENA_ZAKUPU_NOWA AS NUMERIC(18,2)) || ' ' || "
                           "PRZYCZYNA_ZMIANY_CENY || ' ' || FK_DPZ || ' ' || IIF(DATA_ZMIANY IS NULL, 'brak', 'czas') "
                           "|| ' ' || CAST(CENA_SPRZEDAZY_WALUTA AS NUMERIC(18,2)) AS R "
                           "FROM V_AKTUALIZACJA_CEN_SPRZEDAZY WHERE FK_PRD = %1 ORDER BY FK_CNN)")
                .arg(prd));
    }
    QString decide(const char *approve)
    {
        return sysdict::run(s, "P_ACS_ZATWIERDZ_ODRZUC",
                            {{"PI_ACS_ID", "0"}, {"PI_PRD_ID", prd}, {"PI_ZATWIERDZ", QLatin1String(approve)}});
    }
};

const char *const kStart = "12.50/12.50 15.38/12.50 3.13/12.52 12.50/12.50 20.00/20.00";

}   // namespace

TEST(SalePriceUpdates, APurchasePriceChangeProposesOrChangesAutomaticPrices)
{
    struct Case
    {
        const char *name;
        bool approved;   // ZMIANA_CENY_ZATWIERDZANA
        std::vector<const char *> purchases;
        const char *line;      // the document line the posting names, or none
        const char *prices;    // after the changes
        const char *pending;   // the pending rows after the changes
    };
    const Case cases[] = {
        {"approved changes keep the prices and propose",
         true,
         {"12"},
         nullptr,
         kStart,
         "AUTO-NETTO 12.50>15.00 10.00>12.00 2 0 czas 15.00; AUTO-BRUTTO 12.50>15.00 10.00>12.00 2 0 czas 18.45; "
         "AUTO-EUR 12.52>15.00 10.00>12.00 2 0 czas 3.75"},
        {"a newer change replaces the older proposal",
         true,
         {"11", "12"},
         nullptr,
         kStart,
         "AUTO-NETTO 12.50>15.00 11.00>12.00 2 0 czas 15.00; AUTO-BRUTTO 12.50>15.00 11.00>12.00 2 0 czas 18.45; "
         "AUTO-EUR 12.52>15.00 11.00>12.00 2 0 czas 3.75"},
        {"a posting names its document line",
         true,
         {"12"},
         "77",
         kStart,
         "AUTO-NETTO 12.50>15.00 10.00>12.00 1 77 czas 15.00; AUTO-BRUTTO 12.50>15.00 10.00>12.00 1 77 czas 18.45; "
         "AUTO-EUR 12.52>15.00 10.00>12.00 1 77 czas 3.75"},
        {"without approval the automatic prices change at once",
         false,
         {"12"},
         nullptr,
         "15.00/15.00 18.45/15.00 3.75/15.00 12.50/12.50 20.00/20.00",
         ""},
        {"the same purchase price changes nothing", true, {"10"}, nullptr, kStart, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        UpdatesFixture f(c.approved);
        ASSERT_EQ(f.prices(), QLatin1String(kStart));
        for (const char *p : c.purchases)
            ASSERT_TRUE(f.purchase(p, c.line));
        EXPECT_EQ(f.prices(), QLatin1String(c.prices));
        EXPECT_EQ(f.pending(), QLatin1String(c.pending));
        // At most one pending row per price; none for a manual price or an inactive list.
        EXPECT_EQ(f.s.value(QStringLiteral("SELECT COUNT(*) FROM (SELECT FK_CEN FROM AKTUALIZACJA_CEN_SPRZEDAZY "
                                           "GROUP BY FK_CEN HAVING COUNT(*) > 1)")),
                  QStringLiteral("0"));
    }
}

TEST(SalePriceUpdates, ApprovalGivesTheProposalAndRejectionKeepsThePrice)
{
    {
        SCOPED_TRACE("approve");
        UpdatesFixture f(true);
        ASSERT_TRUE(f.purchase("12"));
        EXPECT_EQ(f.decide("1"), QStringLiteral("1"));
        EXPECT_EQ(f.prices(), QStringLiteral("15.00/15.00 18.45/15.00 3.75/15.00 12.50/12.50 20.00/20.00"));
        EXPECT_EQ(f.pending(), QString());
        // The automatic rows keep their margin: the proposal came from it.
        EXPECT_EQ(f.s.value(QStringLiteral("SELECT LIST(DISTINCT CAST(KOREKTA AS NUMERIC(18,2))) FROM CENY WHERE "
                                           "FK_PRD = %1 AND FK_CNN IN (%2, %3, %4)")
                                .arg(f.prd, f.net, f.gross, f.euro)),
                  QStringLiteral("25.00"));
    }
    {
        SCOPED_TRACE("reject");
        UpdatesFixture f(true);
        ASSERT_TRUE(f.purchase("12"));
        EXPECT_EQ(f.decide("0"), QStringLiteral("1"));
        EXPECT_EQ(f.prices(), QLatin1String(kStart));
        EXPECT_EQ(f.pending(), QString());
    }
}
