// SPDX-License-Identifier: GPL-3.0-or-later
// Intrastat declarations: their records and table layer, the goods list the database builds from
// the approved intra-community invoices of a month (dispatches and arrivals, partial and correcting
// declarations, the low-value CN code), the declarations' and the report's views, and a declaration
// added in one transaction seen from another workstation.

#include "../finance/FinanceDesk.h"
#include "RecordTestSupport.h"
#include "StockDbSupport.h"
#include "TestDatabase.h"
#include "ZatwierdzonySql.h"

using sysdict::key;
using sysdict::kindsUnder;

namespace {

// EU contractor UE-DE, domestic contractor KRAJ, the CN code 8471 30 00 and two stock-kept products
// and a service.
struct IntrastatDesk
{
    DictionarySession &s;
    QString eu, domestic, p1, p2, service;

    explicit IntrastatDesk(DictionarySession &session) : s(session)
    {
        eu = stockdb::add(
            s, "G_KNT_ID",
            QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, NIP, NIP_KRAJ, KRAJ_STATUS) VALUES (%1, "
                           "'UE-DE', 'Odbiorca GmbH', '123456789', 'DE', 1)"));
        domestic =
            stockdb::add(s, "G_KNT_ID",
                         QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NIP_KRAJ, KRAJ_STATUS) VALUES (%1, 'KRAJ', "
                                        "'PL', 0)"));
        const QString kcn = stockdb::add(
            s, "G_KCN_ID", QStringLiteral("INSERT INTO KODY_CN (ID, KOD, OPIS) VALUES (%1, '8471 30 00', 'Maszyny')"));
        const QString columns = QStringLiteral(", KONTROLUJ_STAN, WAGA_JM_NETTO, KRAJ_POCHODZENIA, FK_KCN");
        p1 = sysdict::product(s, QStringLiteral("ISP-1"), columns, QStringLiteral(", 1, 2.5, 'CN', ") + kcn);
        p2 = sysdict::product(s, QStringLiteral("ISP-2"), columns, QStringLiteral(", 1, 0.25, 'PL', ") + kcn);
        service = sysdict::product(s, QStringLiteral("ISP-U"), QStringLiteral(", USLUGA, KONTROLUJ_STAN"),
                                   QStringLiteral(", 1, 0"));
    }

    // An approved document of the kind for the contractor, coded `code`, with lines (product, quantity,
    // net price); extra header columns and values after the date.
    QString invoice(const char *kind, const char *code, const QString &knt, const char *date,
                    std::initializer_list<std::tuple<QString, const char *, const char *>> lines,
                    const char *extra = "", const char *values = "")
    {
        const QString dew = stockdb::add(
            s, "G_DEW_ID",
            QStringLiteral(
                "INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA%1) "
                "SELECT %2, '%3', ID, 1, %4, 1, '%5'%6 FROM DOKUMENTY WHERE KOD = '%7'")
                .arg(QLatin1String(extra), QStringLiteral("%1"), QLatin1String(code), knt, QLatin1String(date),
                     QLatin1String(values), QLatin1String(kind)));
        for (const auto &[prd, quantity, price] : lines)
            stockdb::add(s, "G_DPZ_ID",
                         QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, "
                                        "ILOSC_JM, CENA_WALUTA, RABAT, CENA_BRUTTO) VALUES (%1, ")
                             + dew + u',' + prd + QStringLiteral(", 1, 'P', ") + QLatin1String(quantity) + u','
                             + QLatin1String(quantity) + u',' + QLatin1String(price) + QStringLiteral(", 0, 0)"));
        EXPECT_TRUE(s.run(vyn::test::ZatwierdzBezKsiegowania(dew))) << s.lastRefusal().toStdString();
        return dew;
    }

    // A declaration as the form saves it: type, month, partial number and the correcting flag.
    QString declaration(int type, const char *from, const char *to, int partial = 0, int correcting = 0)
    {
        return stockdb::add(
            s, "G_IEW_ID",
            QStringLiteral("INSERT INTO INTRASTAT_EWIDENCJA (ID, TYP, OD_DNIA, DO_DNIA, DATA_WYSTAWIENIA, "
                           "NUMER_DEKLARACJI, NUMER_WERSJI, DEKLARACJA_KORYGUJACA, KOD, FK_DKM) VALUES "
                           "(%1, '")
                + QString::number(type) + QStringLiteral("', '") + QLatin1String(from) + QStringLiteral("', '")
                + QLatin1String(to) + QStringLiteral("', '2025-05-05', ") + QString::number(partial)
                + QStringLiteral(", 0, ") + QString::number(correcting) + QStringLiteral(", '0', 0)"));
    }

    QString build(const QString &iew) { return sysdict::run(s, "P_INTRASTAT_SPECYFIKACJA", {{"PI_FK_IEW", iew}}); }

    // The items as the export reads them, by document and product.
    QString items(const QString &iew)
    {
        return s.value(
            QStringLiteral(
                "SELECT LIST(T, '; ') FROM (SELECT DEW_KOD || ' ' || PRD_KOD || ' ' || KCN_KOD || '|' || "
                "KCN_KOD_NIESFORMATOWANY || '|' || ILOSC || '|' || MASA_NETTO || '|' || MASA_NETTO_EXPORT || "
                "'|' || WARTOSC_NETTO || '|' || WARTOSC_NETTO_EXPORT || '|' || COALESCE(KOD_KRAJU_POCHODZENIA, "
                "'-') || '|' || KOD_KRAJU_WYSYLKI || '|' || KOD_TRANSAKCJI AS T FROM V_ISP_SZCZEGOLY WHERE "
                "FK_IEW = %1 ORDER BY DEW_KOD, PRD_KOD)")
                .arg(iew));
    }
};

const char *const kA1 = "A ISP-1 8471 30 00|84713000|4.0000|10.0000|10|400.0000|400|CN|DE|11";
const char *const kA2 = "A ISP-2 8471 30 00|84713000|10.0000|2.5000|3|123.5000|124|PL|DE|11";

}   // namespace

TEST(IntrastatRecords, SlotsSizesAndTableLayer)
{
    for (const auto &[identifier, kinds] : {std::pair{"MI_IEW", "TV"}, {"MI_ISPSZ", "V"}, {"MI_IEWRAP", "V"}})
        EXPECT_EQ(kindsUnder(identifier), QLatin1String(kinds)) << identifier;
    sysdict::expectColumnCounts({
        {"INTRASTAT_EWIDENCJA", 34},
        {"V_INTRASTAT_EWIDENCJA", 7},
        {"V_ISP_SZCZEGOLY", 24},
        {"V_INTRASTAT_RAPORT", 11},
    });
    sysdict::expectParameters({{"P_INTRASTAT_SPECYFIKACJA", "PO_WYNIK PI_FK_IEW"}});
    for (const auto &c : sysdict::record("INTRASTAT_EWIDENCJA").columns)
        EXPECT_FALSE(c.unique) << c.name;
    EXPECT_EQ(sysdict::columnOf("INTRASTAT_EWIDENCJA", "TYP")->type, vyn::dict::tText);
    EXPECT_NE(sysdict::columnOf("V_INTRASTAT_EWIDENCJA", "TYP")->type, vyn::dict::tText);

    DictionarySession s;
    const TvynRecord form = {{"TYP", "1"},
                             {"OD_DNIA", "2025-04-01"},
                             {"DO_DNIA", "2025-04-30"},
                             {"NUMER_DEKLARACJI", "0"},
                             {"NUMER_WERSJI", "0"},
                             {"DEKLARACJA_KORYGUJACA", "0"},
                             {"KOD", "0"},
                             {"FK_DKM", "0"},
                             {"UWAGI", "kwiecień"}};
    TvynRecord undated = form;
    undated[QStringLiteral("DATA_WYSTAWIENIA")] = sysdict::emptyValue(s, "INTRASTAT_EWIDENCJA", "DATA_WYSTAWIENIA");
    TvynRecord dated = form;
    dated[QStringLiteral("DATA_WYSTAWIENIA")] = QStringLiteral("2025-05-05");
    sysdict::expectInserts(
        s,
        {
            {"no date", "INTRASTAT_EWIDENCJA", "G_IEW_ID", undated, -102, "DATA_WYSTAWIENIA", "DATA_WYSTAWIENIA"},
            {"the form's columns", "INTRASTAT_EWIDENCJA", "G_IEW_ID", dated, 1, nullptr},
        });
    EXPECT_EQ(
        s.value(QStringLiteral(
            "SELECT IIF(E.FK_MGZ = S.MGZ_GLOWNY AND E.FK_KNT = S.KNT_NIEOKRESLONY AND E.FK_WLT = S.WLT_PODSTAWOWA "
            "AND E.FK_TKR = S.TKR_SYSTEMOWY, 'ok', '?') || '|' || E.RD_WLT_KOD || '|' || E.KWL_KURS || '|' || "
            "E.STATUS || E.EDYCJA || E.WARTOSC || E.STATUS_WYDRUKU FROM INTRASTAT_EWIDENCJA E CROSS JOIN "
            "STALE_SYSTEMOWE S WHERE E.UWAGI = 'kwiecień'")),
        QStringLiteral("ok|PLN|1.000000|000.00000"));
}

// The table of the Part's April: a dispatch of two products and a service to an EU contractor, an
// arrival, a dispatch to a domestic contractor and one dated 1 May.
TEST(IntrastatGoodsList, AprilDeclarations)
{
    DictionarySession s;
    IntrastatDesk d(s);
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE KONFIGURACJA SET IEW_WARTOSC_CN99500000 = 0")));
    const QString a =
        d.invoice("WDT", "A", d.eu, "2025-04-10", {{d.p1, "4", "100"}, {d.p2, "10", "12.35"}, {d.service, "1", "50"}},
                  ", DATA_WYWOZU, KURS_EURO", ", '2025-04-12', 4");
    d.invoice("WNT", "B", d.eu, "2025-04-15", {{d.p1, "2", "300"}}, ", KRAJ_WYSYLKI, KOD_TRANSAKCJI", ", 'FR', 21");
    d.invoice("WDT", "C", d.domestic, "2025-04-11", {{d.p1, "1", "100"}});
    d.invoice("WDT", "F", d.eu, "2025-05-01", {{d.p1, "1", "100"}});

    const QString dispatch = d.declaration(0, "2025-04-01", "2025-04-30");
    const QString arrival = d.declaration(1, "2025-04-01", "2025-04-30");
    const QString march = d.declaration(0, "2025-03-01", "2025-03-31");
    const struct
    {
        const char *name;
        QString iew;
        QString items;
    } cases[] = {
        {"dispatches of April", dispatch, QLatin1String(kA1) + QStringLiteral("; ") + QLatin1String(kA2)},
        {"arrivals of April", arrival,
         QStringLiteral("B ISP-1 8471 30 00|84713000|2.0000|5.0000|5|600.0000|600|CN|FR|21")},
        {"dispatches again", dispatch, QLatin1String(kA1) + QStringLiteral("; ") + QLatin1String(kA2)},
        {"a month without invoices", march, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(d.build(c.iew), c.iew);
        EXPECT_EQ(d.items(c.iew), c.items);
    }
    EXPECT_EQ(s.value(QStringLiteral("SELECT KCN_KOD_KWALIFIKACJA || '|' || KCN_OPIS || '|' || DEW_DATA_WYWOZU FROM "
                                     "V_ISP_SZCZEGOLY WHERE FK_IEW = %1 AND PRD_KOD = 'ISP-1'")
                          .arg(dispatch)),
              QStringLiteral("8471 30 00 Maszyny|Maszyny|2025-04-12"));
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT ROK || '|' || MIESIAC || '|' || NUMER || '|' || WARTOSC_FAKTUR || '|' || TYP "
                               "FROM V_INTRASTAT_EWIDENCJA WHERE ID = ")
                + dispatch),
        QStringLiteral("2025|4|2025/04/0/0|573.5000|0"));
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT LIST(ID || '|' || KNT_KOD || '|' || KNT_NIP_KRAJ || '|' || DEW_WARTOSC_NETTO "
                               "|| '|' || DEW_TRANSAKCJA_TROJSTRONNA_TXT, '; ') FROM V_INTRASTAT_RAPORT WHERE "
                               "KIERUNEK = -1 AND DEW_DATA BETWEEN '2025-04-01' AND '2025-04-30'")),
        a + QStringLiteral("|UE-DE|DE|573.5000|Nie"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(KNT_KOD || '|' || DEW_WARTOSC_NETTO) FROM V_INTRASTAT_RAPORT WHERE "
                                     "KIERUNEK = 1")),
              QStringLiteral("UE-DE|600.0000"));

    // A partial declaration after a new invoice takes only that invoice; a correcting one restates April;
    // a line below the low-value threshold (50 EUR; G's 80 PLN at 4 PLN, A's second line 123.50 PLN)
    // goes under 9950 00 00.
    d.invoice("WDT", "G", d.eu, "2025-04-20", {{d.p1, "1", "80"}}, ", KURS_EURO", ", 4");
    const QString partial = d.declaration(0, "2025-04-01", "2025-04-30", 1);
    EXPECT_EQ(d.build(partial), partial);
    EXPECT_EQ(d.items(partial), QStringLiteral("G ISP-1 8471 30 00|84713000|1.0000|2.5000|3|80.0000|80|CN|DE|11"));
    const QString correcting = d.declaration(0, "2025-04-01", "2025-04-30", 0, 1);
    EXPECT_EQ(d.build(correcting), correcting);
    EXPECT_EQ(d.items(correcting),
              QLatin1String(kA1) + QStringLiteral("; ") + QLatin1String(kA2)
                  + QStringLiteral("; G ISP-1 8471 30 00|84713000|1.0000|2.5000|3|80.0000|80|CN|DE|11"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE KONFIGURACJA SET IEW_WARTOSC_CN99500000 = 50")));
    EXPECT_EQ(d.build(correcting), correcting);
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(T, '; ') FROM (SELECT DEW_KOD || ' ' || PRD_KOD || ' ' || "
                                     "KCN_KOD_NIESFORMATOWANY AS T FROM V_ISP_SZCZEGOLY WHERE FK_IEW = %1 ORDER BY "
                                     "DEW_KOD, PRD_KOD)")
                          .arg(correcting)),
              QStringLiteral("A ISP-1 84713000; A ISP-2 99500000; G ISP-1 99500000"));

    // An unknown declaration: refused, nothing written.
    const QString before = s.value(QStringLiteral("SELECT COUNT(*) FROM INTRASTAT_SPECYFIKACJA"));
    EXPECT_EQ(d.build(QStringLiteral("987654321")), QStringLiteral("-736"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM INTRASTAT_SPECYFIKACJA")), before);
    // A deleted declaration takes its goods list with it.
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM INTRASTAT_EWIDENCJA WHERE ID = ") + correcting));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM INTRASTAT_SPECYFIKACJA WHERE FK_IEW = ") + correcting),
              QStringLiteral("0"));
}

// A line of a document without KURS_EURO (here in the base currency) is valued in euro at the euro's
// rate of its day of carriage, or the latest day before it; while no such rate exists, a declaration
// with the low-value threshold refuses naming the line, and one without the threshold goes on.
TEST(IntrastatGoodsList, ALineWithoutTheDocumentsEuroRateTakesTheRateOfItsDay)
{
    DictionarySession s;
    IntrastatDesk d(s);
    d.invoice("WDT", "H", d.eu, "2025-07-10", {{d.p1, "1", "180"}, {d.p2, "2", "300"}}, ", DATA_WYWOZU",
              ", '2025-07-14'");
    const QString euro =
        QStringLiteral("SELECT LIST(T, '; ') FROM (SELECT P.KOD || ' ' || S.KCN_KOD_NIESFORMATOWANY "
                       "|| ' ' || COALESCE(S.WARTOSC_EURO, '-') AS T FROM INTRASTAT_SPECYFIKACJA S JOIN "
                       "PRODUKTY P ON P.ID = S.FK_PRD WHERE S.FK_IEW = %1 ORDER BY P.KOD)");

    ASSERT_TRUE(s.run(QStringLiteral("UPDATE KONFIGURACJA SET IEW_WARTOSC_CN99500000 = 0")));
    const QString without = d.declaration(0, "2025-07-01", "2025-07-31");
    EXPECT_EQ(d.build(without), without);
    EXPECT_EQ(s.value(euro.arg(without)), QStringLiteral("ISP-1 84713000 -; ISP-2 84713000 -"));

    ASSERT_TRUE(s.run(QStringLiteral("UPDATE KONFIGURACJA SET IEW_WARTOSC_CN99500000 = 50")));
    const QString refused = d.declaration(0, "2025-07-01", "2025-07-31", 0, 1);   // correcting: restates July
    s.clearRefusals();
    EXPECT_NE(d.build(refused), refused);
    s.tech().ReportLastProcFailure();   // as a caller without words of its own tells it
    EXPECT_TRUE(s.lastRefusal().contains(QStringLiteral("dokumentu H nie ma wartości w euro")))
        << s.lastRefusal().toStdString();
    EXPECT_TRUE(s.lastRefusal().contains(QStringLiteral("2025-07-14"))) << s.lastRefusal().toStdString();
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM INTRASTAT_SPECYFIKACJA WHERE FK_IEW = ") + refused),
              QStringLiteral("0"));

    // Rates before, on and after the day of carriage: the 11th's (4.5) is the latest on or before the 14th.
    for (const char *rate : {"'2025-07-01', 4.0", "'2025-07-11', 4.5", "'2025-07-15', 5.0"})
        stockdb::add(s, "G_KWL_ID",
                     QStringLiteral("INSERT INTO KURSY_WALUT (ID, FK_WLT, FK_TKR, DATA, KURS) SELECT %1, WLT_EURO, "
                                    "TKR_SYSTEMOWY, ")
                         + QLatin1String(rate) + QStringLiteral(" FROM STALE_SYSTEMOWE"));
    EXPECT_EQ(d.build(refused), refused) << s.lastRefusal().toStdString();
    // 180 PLN / 4.5 = 40 EUR, below the 50 EUR threshold; 600 PLN / 4.5 = 133.3333 EUR.
    EXPECT_EQ(s.value(euro.arg(refused)), QStringLiteral("ISP-1 99500000 40.0000; ISP-2 84713000 133.3333"));
}

// Each direction takes the documents of its kind and of that kind's corrections, and no other kind.
TEST(IntrastatGoodsList, KindsAndTheirCorrections)
{
    DictionarySession s;
    IntrastatDesk d(s);
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE KONFIGURACJA SET IEW_WARTOSC_CN99500000 = 0")));
    const char *const kinds[][2] = {{"WDT", "A"}, {"KWDT", "K"}, {"WNT", "B"}, {"KWNT", "L"}};
    for (const auto &[kind, code] : kinds)
        d.invoice(kind, code, d.eu, "2025-06-10", {{d.p1, "1", "100"}});
    const QString line = QStringLiteral(" ISP-1 8471 30 00|84713000|1.0000|2.5000|3|100.0000|100|");
    const struct
    {
        int type;
        QString items;
    } cases[] = {
        {0, u'A' + line + QStringLiteral("CN|DE|11; K") + line + QStringLiteral("CN|DE|11")},
        {1, u'B' + line + QStringLiteral("CN|DE|11; L") + line + QStringLiteral("CN|DE|11")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        const QString iew = d.declaration(c.type, "2025-06-01", "2025-06-30");
        EXPECT_EQ(d.build(iew), iew);
        EXPECT_EQ(d.items(iew), c.items);
    }
}

// A declaration added with its goods list in one transaction, as the module adds it: another
// workstation sees neither until the commit, then the declaration with its period and number.
TEST(IntrastatGoodsList, AddedInOneTransaction)
{
    FinanceDesk adding;
    FinanceDesk other;
    const QString iew = adding.value(QStringLiteral("SELECT NEXT VALUE FOR G_IEW_ID FROM RDB$DATABASE"));
    ASSERT_TRUE(adding.run(QStringLiteral("INSERT INTO INTRASTAT_EWIDENCJA (ID, TYP, OD_DNIA, DO_DNIA, "
                                          "DATA_WYSTAWIENIA, NUMER_DEKLARACJI) VALUES (%1, '1', '2031-02-01', "
                                          "'2031-02-28', '2031-03-03', 2)")
                               .arg(iew)));
    EXPECT_EQ(adding.value(QStringLiteral("EXECUTE PROCEDURE P_INTRASTAT_SPECYFIKACJA(%1)").arg(iew)), iew);
    const QString row =
        QStringLiteral("SELECT ROK || '|' || MIESIAC || '|' || NUMER || '|' || WARTOSC_FAKTUR || '|' || "
                       "TYP FROM V_INTRASTAT_EWIDENCJA WHERE ID = ")
        + iew;
    EXPECT_EQ(other.value(row), QString());
    adding.commit();
    other.rollback();
    EXPECT_EQ(other.value(row), QStringLiteral("2031|2|2031/02/2/0|0.0000|1"));
    ASSERT_TRUE(other.run(QStringLiteral("DELETE FROM INTRASTAT_EWIDENCJA WHERE ID = ") + iew));
    other.commit();
}
