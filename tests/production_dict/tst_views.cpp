// SPDX-License-Identifier: GPL-3.0-or-later
// The production views: their records in the slots of their identifiers, and what the database
// views deliver over one order written through the real tables (two items, the first with three
// stages of which one is finished and one started, a period of work with its quantity and an open
// start of work, an assignment of an employee).
#include "ProdDictSupport.h"
#include "TestDatabase.h"
#include "uAppInterface.h"
#include "uvynRefreshData.h"
#include "uvynView.h"
#include "Convert.h"
#include "FbQuery.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace vynSqlGlobal;

class Views : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { proddict::application(); }
};

TEST_F(Views, EveryViewStandsInItsSlotWithItsColumnsAndKey)
{
    struct Slot
    {
        int slot;
        const char *identifier;
        const char *name;
        std::size_t columns;
    };
    const Slot slots[] = {
        {71, "MI_EPR", "V_ETAPY_PRODUKCJI", 31},
        {250, "MI_EPRMSZ", "V_EPR_MASZYNY", 33},
        {172, "MI_EPRPRC", "V_EPR_PRACOWNICY", 37},
        {34, "MI_ECZ", "V_ETAPY_CZASY", 18},
        {463, "MI_ECZ2", "V_ETAPY_CZASY_2", 12},
        {508, "MI_KLNRCP", "V_ETAPY_CZASY_KALENDARZ", 24},
        {53, "MI_EIL", "V_ETAPY_ILOSCI", 13},
        {156, "MI_DPZRPR", "V_DPZ_RPR", 30},
        {410, "MI_DEWZPRPZ", "V_DEW_ZPRPZ_PRODUKCJA", 8},
        {30, "MI_ZPR", "V_ZLECENIE_PRODUKCYJNE", 19},
        {69, "MI_ZPRPZ", "V_ZLECENIE_PRODUKCYJNE_POZYCJE", 65},
        {436, "MI_ZPRPZPPR", "V_ZPRPZ_PPR", 2},
        {419, "MI_ZPRPZSUR", "V_ZPRPZ_SUROWCE", 19},
        {46, "MI_ZPRTRM", "V_ZPR_TRM", 4},
        {184, "MI_ZSR", "V_ZUZYCIE_SUROWCOW", 23},
        {275, "MI_ZSRPRC", "V_ZSR_PRC", 41},
        {319, "MI_ZSRPRD", "V_ZSR_PRD", 27},
        {433, "MI_ZSRZM", "V_ZSR_ZM", 20},
        {322, "MI_ODP", "V_ODPADY", 7},
        {231, "MI_PRCPRD", "V_PRACOWNICY_PRODUKCJA", 11},
        {232, "MI_PRCETP", "V_PRACOWNICY_ETAPY_PRODUKCJI", 62},
        {381, "MI_PPR", "V_PRZYDZIAL_PRACOWNIKOW", 12},
        {233, "MI_ZPRPRC", "V_ZPR_PRACOWNICY", 32},
        {278, "MI_GANTT_EPR", "V_GANTT_EPR", 8},
        {279, "MI_GANTT_EPW", "V_GANTT_EPW", 4},
        {494, "MI_GLBECZ", "V_RCP", 67},
        {382, "MI_TRMPRD", "V_TRM_PRODUKTY", 25},
        {465, "MI_TRMEPR", "V_TRM_EPR", 29},
        {205, "MI_RPRPRDPRDBAZ", "V_RPRPRD_PRDBAZ", 13},
        {202, "MI_RPRPRDPRD", "V_RPRPRD_PRD", 5},
        {203, "MI_RPRPRDPRC", "V_RPRPRD_PRC", 8},
        {204, "MI_RPRPRDSRW", "V_RPRPRD_SRW", 19},
    };
    for (const Slot &s : slots) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(AppIF->IConst(QLatin1String(s.identifier)), s.slot);
        const TvynView *view = AppIF->Views.Val(s.slot);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->getName(), QLatin1String(s.name));
        const vyn::dict::Record &r = sysdict::record(s.name);
        EXPECT_EQ(r.columns.size(), s.columns);
        EXPECT_EQ(QLatin1String(r.columns.front().name), view->getPrimaryKey());
        for (const vyn::dict::Column &c : r.columns)
            EXPECT_TRUE(view->FieldExists(QLatin1String(c.name))) << c.name;
    }
    EXPECT_EQ(AppIF->Views.Val(204)->getPrimaryKey(), QStringLiteral("FK_PRD"));
    // V_RCP is the only record of its identifier.
    EXPECT_EQ(sysdict::kindsUnder("MI_GLBECZ"), QStringLiteral("V"));
    // The registration and terminal views flag none of their 121 columns.
    std::size_t unflagged = 0;
    for (const char *name : {"V_RCP", "V_TRM_PRODUKTY", "V_TRM_EPR"})
        for (const vyn::dict::Column &c : sysdict::record(name).columns)
            unflagged += !c.required && !c.unique;
    EXPECT_EQ(unflagged, 121u);
}

TEST_F(Views, CaptionsAndTypesAsTheRecordsGiveThem)
{
    struct Caption
    {
        const char *identifier;
        const char *column;
        const char *caption;
    };
    const Caption captions[] = {
        {"MI_EPR", "EPR_KOD", "Nazwa etapu"},
        {"MI_EPRMSZ", "EPR_KOD", "Etap"},
        {"MI_EPRPRC", "EPR_KOD", "Etap"},
        {"MI_ECZ", "EPR_KOD", "Etap"},
        {"MI_DPZRPR", "EPR_KOD", "Etap"},
        {"MI_EPR", "DATA_ROZPOCZECIA", "DATA_ROZPOCZECIA"},
        {"MI_EPR", "DATA_ROZPOCZECIA_TEXT", "Rozpoczęto"},
        {"MI_EPRMSZ", "ZPR_KOD", "Nr zlecenia produkcyjnego"},
        {"MI_EPRPRC", "ZPR_KOD", "Nr zlecenia"},
        {"MI_EPRMSZ", "FK_GPC", ""},
        {"MI_ECZ", "DATA_START", "Rozpoczęto"},
        {"MI_ECZ2", "DATA_START", "DATA_START"},
        {"MI_ECZ2", "PRC_KOD", "Pracownik"},
        {"MI_KLNRCP", "PRC_KOD", "PRC_KOD"},
        {"MI_KLNRCP", "FK_OTC", "FK_OTC"},
        {"MI_ECZ", "FK_OTC", ""},
        {"MI_DEWZPRPZ", "DEW_DATA_EWEDENCJI", "Data ewidencji"},
        {"MI_DEWZPRPZ", "DEW_DATA_EWIDENCJI", ""},
        {"MI_DPZRPR", "ILOSC", "Ilość"},
        {"MI_DPZRPR", "ILOSC_DO_REZERWACJI", "Ilość"},
        {"MI_ZPRPZ", "NUMER_WEWNETRZNY", "Nr wewenętrzny zlecenia prod."},
        {"MI_ZPR", "STATUS_TEXT", "Status"},
        {"MI_ZSRPRC", "PRC_IMIE", "Imie"},
        {"MI_RPRPRDPRC", "DATA", "Data zakończenia"},
        {"MI_RPRPRDPRD", "DATA", "DATA"},
        {"MI_RPRPRDPRDBAZ", "DATA", "Data"},
        {"MI_RPRPRDPRD", "ZPRPZ", "Ilość"},
        {"MI_RPRPRDPRDBAZ", "ZPRPZ", "Liczba pozycji"},   // a list shows it: mended from its field name
        {"MI_TRMPRD", "EPR_ROZPOCZETO", "EPR_ROZPOCZETO"},
        {"MI_TRMEPR", "EPR_ROZPOCZETY", "EPR_ROZPOCZETY"},
    };
    for (const Caption &c : captions)
        EXPECT_EQ(AppIF->Views.Val(AppIF->IConst(QLatin1String(c.identifier)))->getDescription(QLatin1String(c.column)),
                  QString::fromUtf8(c.caption))
            << c.identifier << "." << c.column;

    const auto type = [](const char *record, const char *column) {
        for (const vyn::dict::Column &c : sysdict::record(record).columns)
            if (QLatin1String(c.name) == QLatin1String(column))
                return int(c.type);
        return -1;
    };
    for (const char *view : {"V_EPR_MASZYNY", "V_EPR_PRACOWNICY"}) {
        EXPECT_EQ(type(view, "PLANOWANA_DATA_ROZPOCZECIA"), dbfText) << view;
        EXPECT_EQ(type(view, "PLANOWANA_DATA_ZAKONCZENIA"), dbfDate) << view;
    }
    EXPECT_EQ(type("V_ETAPY_CZASY_KALENDARZ", "DATA_PRZYPOMNIENIA"), dbfText);
    EXPECT_EQ(type("V_ETAPY_CZASY_KALENDARZ", "DATA_START_FILTR"), dbfDate);
    EXPECT_EQ(type("V_ETAPY_CZASY_KALENDARZ", "DATA_START"), dbfDateTime);
}

// Conditions are written by the type of their column: an integer unquoted, a date in the engine's
// format.
TEST_F(Views, ConditionsAndKeyLookupsFollowTheRecordsTypes)
{
    DictionarySession s;
    TvynView &lines = s.view(QStringLiteral("V_DPZ_RPR"));
    const TvynRecord item{{QStringLiteral("FK_ZSR_ZPRPZ"), QStringLiteral("17")}};
    const QString onItem = lines.MakeWhere(&item, QString());
    EXPECT_TRUE(onItem.contains(QStringLiteral("17")) && !onItem.contains(QStringLiteral("'17'")))
        << onItem.toStdString();

    TvynView &documents = s.view(QStringLiteral("V_DEW_ZPRPZ_PRODUKCJA"));
    const TvynRecord issued{{QStringLiteral("DEW_DATA_WYSTAWIENIA"), vyn::rtl::DateToStr(QDate(2026, 3, 1))}};
    const QString onDay = documents.MakeWhere(&issued, QString());
    EXPECT_TRUE(onDay.contains(QStringLiteral("2026")) && !onDay.contains(u':')) << onDay.toStdString();
}

// One order of two items; the first with three stages (LP 1 finished, 2 started and registering
// work time, 3 waiting), a period of work on stage 1 with its quantity, an open start on stage 2, and
// an assignment of the employee to stage 1.
struct Order
{
    DictionarySession &s;
    std::map<QString, QString> keys = proddict::productionRows(s, QStringLiteral("ZP-WID"));
    QString product = sysdict::product(s, QStringLiteral("WYR-WID"));
    QString employee = proddict::add(
        s, "G_PRC_ID",
        QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, IMIE, NAZWISKO) VALUES (%1, 'PRC-WID', 'Jan', 'Nowak')"));
    QString order = keys.at(QStringLiteral("@ZPR"));
    QString item = keys.at(QStringLiteral("@ZPRPZ"));
    QString second = proddict::add(
        s, "G_ZPRPZ_ID",
        QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC) VALUES (%1, ")
            + order + QStringLiteral(", 'P/2', 4)"));
    QString finished = keys.at(QStringLiteral("@EPR"));
    QString started = stage(2, QStringLiteral("ROZPOCZETY, REJESTRUJ_CZAS_PRACY, DATA_ROZPOCZECIA_OPERACJI"),
                            QStringLiteral("1, 1, '2026-03-02 08:00:00'"));
    QString waiting = stage(3, QStringLiteral("REJESTRUJ_CZAS_PRACY"), QStringLiteral("1"));
    QString period = keys.at(QStringLiteral("@ECZ"));
    QString open = registration(started, 0, QStringLiteral("'2026-03-02 08:00:00'"), QStringLiteral("NULL"));
    QString quantity = proddict::add(
        s, "G_EIL_ID",
        QStringLiteral("INSERT INTO ETAPY_ILOSCI (ID, FK_EIL_ECZ, ILOSC, DATA, FK_EIL_CZN) "
                       "VALUES (%1, ")
            + period + QStringLiteral(", 4, '2026-03-01 12:00:00', ") + keys.at(QStringLiteral("@CZN")) + u')');
    QString assignment = proddict::add(
        s, "G_PPR_ID",
        QStringLiteral(
            "INSERT INTO PRZYDZIAL_PRACOWNIKOW (ID, FK_PPR_PRC, FK_PPR_EPR, FK_PPR_ZPRPZ, FK_PPR_ZPR) VALUES "
            "(%1, ")
            + employee + u',' + finished + u',' + item + u',' + order + u')');

    explicit Order(DictionarySession &session) : s(session)
    {
        // The first item makes the product by its recipe, 10 of it; stage 1 finished them, 4 of them in
        // a period of work of the employee.
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE RECEPTURY SET FK_PRD = %1 WHERE ID = %2")
                              .arg(product, keys.at(QStringLiteral("@RCP")))));
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_ZPRPZ_RCP = %1 WHERE ID = %2")
                              .arg(keys.at(QStringLiteral("@RCP")), item)));
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET LP = 1, ROZPOCZETY = 1, ZAKONCZONY = 1, "
                                         "ILOSC_ZAKONCZONA = 10, REJESTRUJ_CZAS_PRACY = 1, "
                                         "DATA_ROZPOCZECIA_OPERACJI = '2026-03-01 08:00:00', "
                                         "DATA_ZAKONCZENIA_OPERACJI = '2026-03-01 12:30:00' WHERE ID = ")
                          + finished));
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE ETAPY_CZASY SET FK_ECZ_PRC = %1, RODZAJ_OPERACJI = 1, ILOSC = 4, "
                                         "CZAS = 4.5, DATA_START = '2026-03-01 08:00:00', "
                                         "DATA_STOP = '2026-03-01 12:30:00' WHERE ID = %2")
                              .arg(employee, period)));
    }

    QString stage(int lp, const QString &columns, const QString &values)
    {
        return proddict::add(
            s, "G_EPR_ID",
            QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD, LP, %1) VALUES (%2, "
                           "%3, 1, 'E-%4', %4, %5)")
                .arg(columns, QStringLiteral("%1"), item, QString::number(lp), values));
    }

    QString registration(const QString &epr, int kind, const QString &start, const QString &stop)
    {
        return proddict::add(
            s, "G_ECZ_ID",
            QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_EPR, FK_ECZ_ZPRPZ, FK_ECZ_ZPR, "
                           "RODZAJ_OPERACJI, DATA_START, DATA_STOP) VALUES (%1, %2, %3, %4, %5, %6, %7, %8)")
                .arg(QStringLiteral("%1"), employee, epr, item, order, QString::number(kind), start, stop));
    }

    // A material of that base purchase price with its stock row in warehouse 1, and a line of the
    // item's issue of materials for it; the line's key.
    QString material(const char *code, const char *price, const char *stock, const char *quantity)
    {
        const QString prd = sysdict::product(s, QLatin1String(code), QStringLiteral(", BAZOWA_CENA_ZAKUPU"),
                                             QStringLiteral(", ") + QLatin1String(price));
        proddict::add(s, "G_STN_ID",
                      QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (%1, ") + prd + u", 1, "
                          + QLatin1String(stock) + u')');
        return line(keys.at(QStringLiteral("@RSP")), prd, quantity);
    }

    QString line(const QString &dew, const QString &prd, const char *quantity)
    {
        return proddict::add(
            s, "G_DPZ_ID",
            QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, "
                           "ILOSC_JM, CENA_ZAKUPU) VALUES (%1, ")
                + dew + u',' + prd + QStringLiteral(", 1, 'P', ") + QLatin1String(quantity) + u','
                + QLatin1String(quantity) + QStringLiteral(", 1)"));
    }

    // A consumption row of the item on stage 1 for the document line.
    QString usage(const QString &dpz, const char *recipe, const char *used, const char *flags = "1, 0")
    {
        return proddict::add(s, "G_ZSR_ID",
                             QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_ZSR_ZPRPZ, FK_ZSR_EPR, FK_DPZ, "
                                            "ILOSC_RECEPTURA, ILOSC_ZUZYTA, RECEPTURA, ZAMIENNIK) VALUES (%1, ")
                                 + item + u',' + finished + u',' + dpz + u',' + QLatin1String(recipe) + u','
                                 + QLatin1String(used) + u',' + QLatin1String(flags) + u')');
    }

    // The rows of a query, each row's columns joined by ':' and the rows by '|'.
    QString rows(const QString &sql)
    {
        return s.value(QStringLiteral("SELECT LIST(R, '|') FROM (") + sql + QStringLiteral(")"));
    }
};

TEST_F(Views, StagesCarryTheirStateProgressAndAgreementOfQuantities)
{
    DictionarySession s;
    Order o(s);
    EXPECT_EQ(
        o.rows(QStringLiteral("SELECT LP || ':' || STATUS || ':' || POSTEP_ETAPU || ':' || ZGODNOSC_ILOSCI || ':' "
                              "|| OTC_KOD || ':' || COALESCE(DATA_ZAKONCZENIA_TEXT, '-') || ':' || ZPRPZ_STATUS "
                              "AS R FROM V_ETAPY_PRODUKCJI WHERE FK_ZPRPZ = %1 ORDER BY LP")
                   .arg(o.item)),
        QStringLiteral("1:2:100:0:%1:2026-03-01 12:30:1|2:1:0:1:%1:-:1|3:0:0:1:%1:-:1")
            .arg(s.value(QStringLiteral("SELECT KOD FROM OPERACJA_TECHNOLOGICZNA WHERE ID = 1"))));
    // The status described, and the stage's own rate, work time and norm for the stage form.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET STAWKA = 12.5, CZAS_PRACY = 1.25, NORMA_CZASOWA = 2 "
                                     "WHERE ID = ")
                      + o.waiting));
    EXPECT_EQ(o.rows(QStringLiteral("SELECT LP || ':' || STATUS_TEXT || ':' || STAWKA || ':' || CZAS || ':' || "
                                    "NORMA_CZASOWA AS R FROM V_ETAPY_PRODUKCJI WHERE FK_ZPRPZ = %1 ORDER BY LP")
                         .arg(o.item)),
              QString::fromUtf8("1:Zakończony:0.0000:0.0000:0.0000|2:Rozpoczęty:0.0000:0.0000:0.0000|"
                                "3:Oczekuje:12.5000:1.2500:2.0000"));
    // A finished quantity the registrations do not reach disagrees; the progress never passes 100 (the
    // database refuses a finished quantity above the item's).
    EXPECT_FALSE(s.run(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET ILOSC_ZAKONCZONA = 12 WHERE ID = ") + o.finished));
    s.clearRefusals();
    EXPECT_EQ(s.value(QStringLiteral("SELECT POSTEP_ETAPU || ':' || ZGODNOSC_ILOSCI FROM V_ETAPY_PRODUKCJI WHERE ID = ")
                      + o.finished),
              QStringLiteral("100:0"));
    // The item's progress, the share of its stages finished, as K3's function gives it.
    EXPECT_EQ(s.value(QStringLiteral("SELECT '' || F_ZPRPZ_POSTEP(%1) FROM RDB$DATABASE").arg(o.item)),
              QStringLiteral("33.3333"));

    // The stages without an employee: stage 1 is assigned, 2 and 3 are not; the second item has none.
    EXPECT_EQ(o.rows(QStringLiteral("SELECT ID || ':' || ILOSC_ETAPOW_BEZ_PRACOWNIKOW AS R FROM V_ZPRPZ_PPR "
                                    "WHERE ID IN (%1, %2) ORDER BY ID")
                         .arg(o.item, o.second)),
              QStringLiteral("%1:2|%2:0").arg(o.item, o.second));
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET FK_PRC = %1 WHERE ID = %2").arg(o.employee, o.waiting)));
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT COUNT(*) FROM V_ZPRPZ_PPR WHERE ILOSC_ETAPOW_BEZ_PRACOWNIKOW > 0 AND ID IN "
                               "(%1, %2)")
                    .arg(o.item, o.second)),
        QStringLiteral("1"));

    // The chart: a task per stage on its item, a link per pair of consecutive stages.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_GANTT_EPR WHERE CONDITION_FIELD = ") + o.item),
              QStringLiteral("3"));
    EXPECT_EQ(o.rows(QStringLiteral("SELECT CURR || ':' || PREV AS R FROM V_GANTT_EPW WHERE CONDITION_FIELD = %1 "
                                    "ORDER BY CURR")
                         .arg(o.item)),
              QStringLiteral("%1:%2|%3:%1").arg(o.started, o.finished, o.waiting));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

TEST_F(Views, WorkTimeRegisterRowsAreStartsStopsAndQuantities)
{
    DictionarySession s;
    Order o(s);
    // The period of work as its start (0) and its stop (1) under its own key, the open registration as
    // its start alone, the period's quantity as a row of kind 2 under its own negated key.
    EXPECT_EQ(o.rows(QStringLiteral("SELECT ID || ':' || RODZAJ_OPERACJI || ':' || COALESCE(EIL_ID, 0) || ':' || ILOSC "
                                    "|| ':' || COALESCE(CZYNNOSCI_KOD, '-') || ':' || PRC_KOD || ':' || CZAS_OPERACJI "
                                    "AS R FROM V_ETAPY_CZASY WHERE FK_ECZ_ZPRPZ = %1 ORDER BY RODZAJ_OPERACJI, "
                                    "CZAS_OPERACJI")
                         .arg(o.item)),
              QStringLiteral("%2:0:0:0.0000:-:PRC-WID:2026-03-01 08:00:00.0000|"
                             "%1:0:0:0.0000:-:PRC-WID:2026-03-02 08:00:00.0000|"
                             "%2:1:0:4.0000:-:PRC-WID:2026-03-01 12:30:00.0000|"
                             "-%3:2:%3:4.0000:CZ-BAZA:PRC-WID:2026-03-01 12:00:00.0000")
                  .arg(o.open, o.period, o.quantity));

    // One worker is at work on the item now, counted as the item logic counts.
    TvynView &second = s.view(QStringLiteral("V_ETAPY_CZASY_2"));
    const QString atWork =
        QStringLiteral(" WHERE FK_ECZ_ZPRPZ = %1 AND DATA_STOP IS NULL AND EPR_REJESTRUJ_CZAS_PRACY = 1");
    EXPECT_EQ(second.RecordCount(atWork.arg(o.item), &s.tech()), 1);
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) || ':' || MIN(PRC_IMIE_NAZWISKO) FROM V_ETAPY_CZASY_2 WHERE "
                                     "FK_ECZ_ZPRPZ = ")
                      + o.item),
              QStringLiteral("2:Jan Nowak"));

    // The calendar: time registrations only, the open one running until now, with the stage's operation.
    EXPECT_EQ(o.rows(QStringLiteral("SELECT ID || ':' || FK_OTC || ':' || DATA_START_FILTR || ':' || "
                                    "IIF(DATA_STOP_FILTR = CURRENT_DATE, 'dzis', DATA_STOP_FILTR) || ':' || "
                                    "DATA_PRZYPOMNIENIA || ':' || TYP AS R FROM V_ETAPY_CZASY_KALENDARZ "
                                    "WHERE FK_ECZ_ZPRPZ = %1 ORDER BY DATA_START")
                         .arg(o.item)),
              QStringLiteral("%1:1:2026-03-01:2026-03-01::0|%2:1:2026-03-02:dzis::0").arg(o.period, o.open));

    // A quantity registration with the columns of its time registration.
    EXPECT_EQ(s.value(QStringLiteral("SELECT FK_EIL_ECZ || ':' || FK_ECZ_EPR || ':' || PRC_KOD || ':' || DATA_STOP "
                                     "FROM V_ETAPY_ILOSCI WHERE ID = ")
                      + o.quantity),
              QStringLiteral("%1:%2:PRC-WID:2026-03-01 12:30:00.0000").arg(o.period, o.finished));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

TEST_F(Views, TerminalsListAssignmentsAndStagesWithTheirRegistrationState)
{
    DictionarySession s;
    Order o(s);
    // One row per assignment, keyed by it, with its stage.
    EXPECT_EQ(o.rows(QStringLiteral("SELECT ID || ':' || EPR_ID || ':' || FK_ZPRPZ || ':' || PPR_STATUS || ':' || "
                                    "ECZ_ILOSC || ':' || ILOSC_POZOSTALA || ':' || PRD_KOD || ':' || PRC_IMIE_NAZWISKO "
                                    "AS R FROM V_TRM_PRODUKTY WHERE FK_ZPR = %1")
                         .arg(o.order)),
              QStringLiteral("%1:%2:%3:4:4.0000:0.0000:WYR-WID:Jan Nowak").arg(o.assignment, o.finished, o.item));

    // One row per stage, keyed by it: finished, open work, waiting; a stage that registers no work
    // time does not apply.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET REJESTRUJ_CZAS_PRACY = 0 WHERE ID = ") + o.waiting));
    EXPECT_EQ(o.rows(QStringLiteral("SELECT ID || ':' || EPR_ID || ':' || EPR_STATUS || ':' || PPR_STATUS || ':' || "
                                    "ECZ_ILOSC_ROZPOCZETYCH || ':' || ILOSC_POZOSTALA || ':' || PRD_ID AS R "
                                    "FROM V_TRM_EPR WHERE FK_ZPRPZ = %1 ORDER BY EPR_ID")
                         .arg(o.item)),
              QStringLiteral("%1:%1:2:4:0:0.0000:%4|%2:%2:1:1:1:10.0000:%4|%3:%3:0:5:0:10.0000:%4")
                  .arg(o.finished, o.started, o.waiting, o.product));
    // Work stopped on the started stage: it waits for the next start.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ETAPY_CZASY SET DATA_STOP = '2026-03-02 09:00:00' WHERE ID = ") + o.open));
    EXPECT_EQ(s.value(QStringLiteral("SELECT PPR_STATUS FROM V_TRM_EPR WHERE ID = ") + o.started), QStringLiteral("2"));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

TEST_F(Views, MaterialLinesCarryTheirReservationsStockAndShortage)
{
    DictionarySession s;
    Order o(s);
    // A material reserved from a batch: 3 of a stock of 10; another unreserved, 8 of a stock of 5.
    const QString reservedLine = o.material("SUR-REZ", "2.5", "10", "3");
    const QString receipt = proddict::document(s, "PZ");
    const QString batch = proddict::add(
        s, "G_PRT_ID",
        QStringLiteral("INSERT INTO PARTIE (ID, NUMER_PARTII, RD_FK_PRT_PRD, PRT_ILOSC, FK_PRT_DPZ) SELECT %1, 'B-1', "
                       "FK_PRD, 10, %2 FROM DOKUMENTY_POZYCJE WHERE ID = %3")
            .arg(QStringLiteral("%1"),
                 o.line(receipt,
                        s.value(QStringLiteral("SELECT FK_PRD FROM DOKUMENTY_POZYCJE WHERE ID = ") + reservedLine),
                        "10"),
                 reservedLine));
    proddict::add(
        s, "G_RZW_ID",
        QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC, FK_RZW_PRT) VALUES (%1, %2, 3, %3)")
            .arg(QStringLiteral("%1"), reservedLine, batch));
    const QString openLine = o.material("SUR-BRAK", "2", "5", "8");
    const QString reserved = o.usage(reservedLine, "3", "3");
    const QString open = o.usage(openLine, "6", "8");

    EXPECT_EQ(o.rows(QStringLiteral("SELECT ID || ':' || TYP_REZERWACJI || ':' || STATUS_REZERWACJI || ':' || "
                                    "ILOSC_ZAREZERWOWANA || ':' || ILOSC_DO_REZERWACJI || ':' || STAN || ':' || "
                                    "ILOSC_BRAK || ':' || WARTOSC_BAZOWA_BRAK || ':' || COALESCE(ZAREZERWOWANE_PARTIE, "
                                    "'-') || ':' || MGZ_KOD || ':' || EPR_KOD || ':' || FK_ZPR AS R FROM V_DPZ_RPR "
                                    "WHERE FK_ZSR_ZPRPZ = %1 ORDER BY ID")
                         .arg(o.item)),
              QStringLiteral("%1:2:2:3.0000:0.0000:7.0000:0.0000:0.0000:B-1:%3:E-BAZA:%4|"
                             "%2:0:0:0.0000:8.0000:5.0000:3.0000:6.0000:-:%3:E-BAZA:%4")
                  .arg(reserved, open, s.value(QStringLiteral("SELECT KOD FROM MAGAZYNY WHERE ID = 1")), o.order));
    // What the documents plug-in sums before it issues raw materials, for the chosen items.
    TvynView &lines = s.view(QStringLiteral("V_DPZ_RPR"));
    const auto shortage = [&](const QString &items) {
        QString sum;
        lines.SelectFieldWhere(sum, QStringLiteral("COALESCE( SUM( ILOSC_BRAK ), 0 )"),
                               QStringLiteral(" WHERE FK_ZSR_ZPRPZ IN (%1)").arg(items), &s.tech());
        return sum;
    };
    EXPECT_EQ(shortage(o.item + u',' + o.second).toDouble(), 3.0);
    EXPECT_EQ(shortage(o.second).toDouble(), 0.0);

    // The consumption rows: the change against the recipe, its sign, the kind and the value.
    EXPECT_EQ(o.rows(QStringLiteral("SELECT ID || ':' || ILOSC_ROZNICA || ':' || ILOSC_ZMIANA || ':' || ILOSC_STATUS "
                                    "|| ':' || STATUS || ':' || WARTOSC_SUROWCA || ':' || PRD_KOD AS R FROM "
                                    "V_ZUZYCIE_SUROWCOW WHERE FK_ZSR_ZPRPZ = %1 ORDER BY ID")
                         .arg(o.item)),
              QStringLiteral("%1:0.0000:0.0000:0:0:7.5000:SUR-REZ|%2:2.0000:33.3333:1:0:16.0000:SUR-BRAK")
                  .arg(reserved, open));
    // A substitute, and a component beyond the recipe of none by the recipe, changes by 0.
    const QString extra = o.usage(openLine, "0", "1", "0, 0");
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ZUZYCIE_SUROWCOW SET ZAMIENNIK = 1 WHERE ID = ") + open));
    EXPECT_EQ(o.rows(QStringLiteral("SELECT STATUS || ':' || ILOSC_ZMIANA AS R FROM V_ZUZYCIE_SUROWCOW WHERE ID IN "
                                    "(%1, %2) ORDER BY ID")
                         .arg(open, extra)),
              QStringLiteral("1:33.3333|2:0.0000"));

    // The waste of the recipe, by its product's code.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO ODPADY (FK_ODP_RCP, FK_ODP_PRD, ILOSC) SELECT %1, FK_PRD, 0.5 FROM "
                                     "DOKUMENTY_POZYCJE WHERE ID = %2")
                          .arg(o.keys.at(QStringLiteral("@RCP")), openLine)));
    EXPECT_EQ(s.value(QStringLiteral("SELECT KOD || ':' || ILOSC FROM V_ODPADY WHERE FK_ODP_RCP = ")
                      + o.keys.at(QStringLiteral("@RCP"))),
              QStringLiteral("SUR-BRAK:0.5000"));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

TEST_F(Views, DocumentsOfAnItemAndOrdersWithTheirFigures)
{
    DictionarySession s;
    Order o(s);
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO DOKUMENTY_PRODUKCJA (FK_ZPRPZ, FK_DEW_ROZCHOD, FK_DEW_PRZYCHOD) "
                                     "VALUES (%1, %2, %3)")
                          .arg(o.item, o.keys.at(QStringLiteral("@RSP")), o.keys.at(QStringLiteral("@RPR")))));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_DEW_PRC = %1 WHERE ID = %2")
                          .arg(o.employee, o.keys.at(QStringLiteral("@RSP")))));
    EXPECT_EQ(o.rows(QStringLiteral("SELECT ID || ':' || DEW_STATUS || ':' || COALESCE(PRC_KOD, '-') AS R FROM "
                                    "V_DEW_ZPRPZ_PRODUKCJA WHERE FK_D2Z_ZPRPZ = %1 ORDER BY ID")
                         .arg(o.item)),
              QStringLiteral("%1:0:PRC-WID|%2:0:-")
                  .arg(o.keys.at(QStringLiteral("@RSP")), o.keys.at(QStringLiteral("@RPR"))));
    // A condition on the issue date finds both documents of that day.
    TvynView &documents = s.view(QStringLiteral("V_DEW_ZPRPZ_PRODUKCJA"));
    const TvynRecord onDay{{QStringLiteral("FK_D2Z_ZPRPZ"), o.item},
                           {QStringLiteral("DEW_DATA_WYSTAWIENIA"), vyn::rtl::DateToStr(QDate(2026, 3, 1))}};
    EXPECT_EQ(documents.RecordCount(documents.MakeWhere(&onDay, QString()), &s.tech()), 2);

    // The order: its items' first start and last finish, its status as text and the net value of
    // the customer order its items name (once for two items).
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_ZPRPZ_DEW_ZAMOWIENIE = %1, "
                                     "DATA_ROZPOCZECIA = IIF(ID = %2, '2026-03-02', '2026-03-05'), DATA_ZAKONCZENIA = "
                                     "IIF(ID = %2, '2026-03-09', NULL) WHERE FK_ZPR = %3")
                          .arg(o.keys.at(QStringLiteral("@ZO")), o.item, o.order)));
    proddict::add(s, "G_DPZ_ID",
                  QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                                 "CENA_WALUTA) VALUES (%1, %2, %3, 1, 'W', 2, 2, 50)")
                      .arg(QStringLiteral("%1"), o.keys.at(QStringLiteral("@ZO")), o.product));
    const QString value = s.value(QStringLiteral("SELECT RD_WARTOSC_NETTO FROM DOKUMENTY_EWIDENCJA WHERE ID = ")
                                  + o.keys.at(QStringLiteral("@ZO")));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE SET STATUS = 2 WHERE ID = ") + o.order));
    EXPECT_EQ(s.value(QStringLiteral("SELECT DATA_ROZPOCZECIA || ':' || DATA_ZAKONCZENIA || ':' || STATUS_TEXT || ':' "
                                     "|| WARTOSC_SPRZEDAZY_NETTO FROM V_ZLECENIE_PRODUKCYJNE WHERE ID = ")
                      + o.order),
              QStringLiteral("2026-03-02:2026-03-09:Produkcja rozpoczęta:100.0000"));
    EXPECT_EQ(value.toDouble(), 100.0);

    // The order's employees, and the employee's figures: a row for no order and one for this order.
    EXPECT_EQ(s.value(QStringLiteral("SELECT ID || ':' || FK_PRC || ':' || STATUS FROM V_ZPR_TRM WHERE ZPR_KOD = "
                                     "'ZP-WID'")),
              QStringLiteral("%1:%2:2").arg(o.assignment, o.employee));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET NORMA_CZASOWA = 1.5, STAWKA_ZA_AKORD = 12 WHERE ID = ")
                      + o.finished));
    EXPECT_EQ(o.rows(QStringLiteral("SELECT FK_ZPR || ':' || ILOSC_PRODUKTOW || ':' || NORMA_CZASOWA || ':' || "
                                    "STAWKA_ZA_AKORD AS R FROM V_PRACOWNICY_PRODUKCJA WHERE ID = %1 ORDER BY FK_ZPR")
                         .arg(o.employee)),
              QStringLiteral("0:0:0.0000:0.0000|%1:1:1.5000:12.0000").arg(o.order));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

// Finished production on two days: both items of the order made of one product, each using the same
// material (by the recipe 2 and 3, used 3 each) and the second also a material beyond the recipe;
// the employee's work at a rate of 20.
struct Reports : Order
{
    QString material =
        sysdict::product(s, QStringLiteral("SUR-RAP"), QStringLiteral(", BAZOWA_CENA_ZAKUPU"), QStringLiteral(", 2"));
    QString extra = sysdict::product(s, QStringLiteral("SUR-EXTRA"));

    explicit Reports(DictionarySession &session) : Order(session)
    {
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = IIF(ID = %1, 3, 4), "
                                         "FK_ZPRPZ_RCP = %2, DATA_ZAKONCZENIA = IIF(ID = %1, '2026-03-09', "
                                         "'2026-03-20') WHERE FK_ZPR = %3")
                              .arg(item, keys.at(QStringLiteral("@RCP")), order)));
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE PRACOWNICY SET STAWKA = 20 WHERE ID = ") + employee));
        registration(finished, 1, QStringLiteral("'2026-03-19 08:00:00'"), QStringLiteral("'2026-03-19 10:00:00'"));
        EXPECT_TRUE(s.run(QStringLiteral("UPDATE ETAPY_CZASY SET CZAS = 2 WHERE DATA_START = '2026-03-19 08:00:00'")));
        use(item, material, "2", "3");
        use(second, material, "3", "3");
        use(second, extra, "0", "1");
    }

    void use(const QString &zprpz, const QString &prd, const char *recipe, const char *used)
    {
        proddict::add(s, "G_ZSR_ID",
                      QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_ZSR_ZPRPZ, FK_DPZ, ILOSC_RECEPTURA, "
                                     "ILOSC_ZUZYTA, RECEPTURA, FK_ZSR_SRC) VALUES (%1, %2, 0, %3, %4, 1, %5)")
                          .arg(QStringLiteral("%1"), zprpz, QLatin1String(recipe), QLatin1String(used), source(prd)));
    }

    // A component of the recipe for that product.
    QString source(const QString &prd)
    {
        return proddict::add(
            s, "G_SRC_ID",
            QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, FK_PRD_SKLADNIK, ILOSC) VALUES "
                           "(%1, %2, %3, 1)")
                .arg(QStringLiteral("%1"), keys.at(QStringLiteral("@RCP")), prd));
    }

    // The condition keeping a view's rows to this order's (committed runs of other cases stay in the
    // database), by the view's own column.
    QString own(const QString &view) const
    {
        if (view == u"V_RPRPRD_SRW")
            return QStringLiteral("ZPR_KOD = 'ZP-WID'");
        if (view == u"V_RPRPRD_PRC")
            return QStringLiteral("ID = ") + employee;
        return QStringLiteral("ZPRPZ IN (SELECT ID FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_ZPR = %1)").arg(order);
    }

    // The report's statement over its view (its rows of this order): the group columns and aggregates,
    // and the period's bounds on the date column where they are given.
    QString report(const QStringList &groups, const QStringList &aggregates, const QString &view, const QString &date,
                   const QString &from, const QString &to)
    {
        QStringList where{own(view)};
        if (!from.isEmpty())
            where << QStringLiteral("%1 >= '%2'").arg(date, from);
        if (!to.isEmpty())
            where << QStringLiteral("%1 <= '%2'").arg(date, to);
        const QString joined = QStringLiteral(" || ':' || ");
        return rows(QStringLiteral("SELECT %1 || ':' || %2 AS R FROM %3 WHERE %4 GROUP BY %5 ORDER BY 1")
                        .arg(groups.join(joined), aggregates.join(joined), view, where.join(QStringLiteral(" AND ")),
                             groups.join(QStringLiteral(", "))));
    }
};

TEST_F(Views, ReportsGroupTheirRowsByMaterialEmployeeAndProduct)
{
    DictionarySession s;
    Reports r(s);
    const QStringList materials{QStringLiteral("PRD_KOD"), QStringLiteral("JM_SYMBOL")};
    const QStringList sums{QStringLiteral("COALESCE(SUM(ILOSC_RECEPTURA), 0)"),
                           QStringLiteral("COALESCE(SUM(ILOSC_ZUZYTA), 0)"),
                           QStringLiteral("COALESCE(SUM(WARTOSC_SUROWCA), 0)"),
                           QStringLiteral("CAST(IIF(COALESCE(SUM(ILOSC_RECEPTURA), 0) = 0, 0, (SUM(ILOSC_ZUZYTA) - "
                                          "SUM(ILOSC_RECEPTURA)) * 100 / SUM(ILOSC_RECEPTURA)) AS NUMERIC(15,4))")};
    const QStringList employees{QStringLiteral("ID"), QStringLiteral("PRC_KOD"), QStringLiteral("PRC_NAZWISKO"),
                                QStringLiteral("PRC_IMIE")};
    const QStringList work{QStringLiteral("SUM(KOSZT)"), QStringLiteral("SUM(CZAS)")};
    const QString srw = QStringLiteral("V_RPRPRD_SRW");
    const QString day = QStringLiteral("ZPRPZ_DATA_ZAKONCZENIA");
    // Without dates every row; a material of no recipe quantity changes by 0.
    EXPECT_EQ(r.report(materials, sums, srw, day, QString(), QString()),
              QStringLiteral("SUR-EXTRA:szt.:0.0000:1.0000:0.0000:0.0000|SUR-RAP:szt.:5.0000:6.0000:12.0000:20.0000"));
    // One bound alone applies.
    EXPECT_EQ(r.report(materials, sums, srw, day, QStringLiteral("2026-03-10"), QString()),
              QStringLiteral("SUR-EXTRA:szt.:0.0000:1.0000:0.0000:0.0000|SUR-RAP:szt.:3.0000:3.0000:6.0000:0.0000"));
    EXPECT_EQ(r.report(materials, sums, srw, day, QString(), QStringLiteral("2026-03-10")),
              QStringLiteral("SUR-RAP:szt.:2.0000:3.0000:6.0000:50.0000"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(DISTINCT FK_PRD) || ':' || COUNT(*) FROM V_RPRPRD_SRW WHERE ZPR_KOD "
                                     "= 'ZP-WID'")),
              QStringLiteral("2:3"));
    // A lookup by the record's key compares the raw material.
    QString code;
    EXPECT_GT(s.view(srw).SelectFieldPk(code, QStringLiteral("PRD_KOD"), r.extra, &s.tech()), 0);
    EXPECT_EQ(code, QStringLiteral("SUR-EXTRA"));

    // One line per employee with the sums of finished work's cost and time.
    EXPECT_EQ(r.report(employees, work, QStringLiteral("V_RPRPRD_PRC"), QStringLiteral("DATA"), QString(), QString()),
              QStringLiteral("%1:PRC-WID:Nowak:Jan:130.0000:6.5000").arg(r.employee));
    EXPECT_EQ(r.report(employees, work, QStringLiteral("V_RPRPRD_PRC"), QStringLiteral("DATA"),
                       QStringLiteral("2026-03-10"), QString()),
              QStringLiteral("%1:PRC-WID:Nowak:Jan:40.0000:2.0000").arg(r.employee));

    // One line per product made, counting its finished items.
    for (const char *view : {"V_RPRPRD_PRD", "V_RPRPRD_PRDBAZ"})
        EXPECT_EQ(r.report({QStringLiteral("ID"), QStringLiteral("KOD")}, {QStringLiteral("COUNT(ZPRPZ)")},
                           QLatin1String(view), QStringLiteral("DATA"), QString(), QString()),
                  QStringLiteral("%1:WYR-WID:2").arg(r.product))
            << view;
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT '' || SUM(ZPRPZ_ILOSC) FROM V_RPRPRD_PRDBAZ WHERE DATA <= '2026-03-10' AND ID = ")
                      + r.product),
              QStringLiteral("10.0000"));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

// The finished-production rows read the base product's, groups' and family's names through
// subqueries; they equal the rows of the joins they replace, over items made by a recipe, by a serial
// number, by a serial number naming no product or a missing one, and an item not finished.
TEST_F(Views, FinishedProductionRowsEqualTheJoinsTheyReplace)
{
    DictionarySession s;
    Reports r(s);
    for (const char *sql :
         {"INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD) VALUES (9701, 'GPU-WID')",
          "INSERT INTO RODZINA (ID, KOD) VALUES (9702, 'RDZ-WID')",
          "INSERT INTO RODZINA_ELEMENTY (ID, KOD) VALUES (9703, 'REL-WID')",
          "INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD) VALUES (9711, 'NS-EXTRA', @EXTRA)",
          "INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD) VALUES (9712, 'NS-ZERO', 0)",
          "INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD) VALUES (9713, 'NS-GONE', 987654)",
          "UPDATE PRODUKTY SET FK_PRD_BAZOWY = @MATERIAL, FK_GPU = 9701, FK_RDZ = 9702, FK_REL = 9703 "
          "WHERE ID = @PRODUCT"}) {
        const QString statement = QString::fromLatin1(sql)
                                      .replace(QStringLiteral("@EXTRA"), r.extra)
                                      .replace(QStringLiteral("@MATERIAL"), r.material)
                                      .replace(QStringLiteral("@PRODUCT"), r.product);
        ASSERT_TRUE(s.run(statement)) << sql;
    }
    const std::pair<const char *, const char *> items[] = {{"9711", "4"}, {"9712", "3"}, {"9713", "3"}, {"0", "2"}};
    for (const auto &[serial, status] : items) {
        const QString id = proddict::add(
            s, "G_ZPRPZ_ID",
            QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC, FK_NSR) "
                           "VALUES (%1, %2, 'P/S', 2, %3)")
                .arg(QStringLiteral("%1"), r.order, QLatin1String(serial)));
        ASSERT_TRUE(s.run(
            QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = %1, DATA_ZAKONCZENIA = "
                           "'2026-03-21', FK_ZPRPZ_RCP = %2 WHERE ID = %3")
                .arg(QLatin1String(status),
                     qstrcmp(status, "2") == 0 ? r.keys.at(QStringLiteral("@RCP")) : QStringLiteral("NULL"), id)));
    }
    const QString columns = QStringLiteral(
        "SELECT X.ZPRPZ || ':' || X.ID || ':' || X.KOD || ':' || COALESCE(X.NAZWA, '-') || ':' || COALESCE(X.OPIS, "
        "'-') || ':' || X.DATA || ':' || COALESCE(X.KOD_PRD_BAZ, '-') || ':' || COALESCE(X.NAZWA_PRD_BAZ, '-') || ':' "
        "|| COALESCE(X.GPRD_KOD, '-') || ':' || COALESCE(X.GPU_KOD, '-') || ':' || COALESCE(X.RDZ_KOD, '-') || ':' || "
        "COALESCE(X.REL_KOD, '-') || ':' || X.ZPRPZ_ILOSC AS R FROM ");
    const QString joins = QStringLiteral(
        "(SELECT P.ID, P.KOD, P.NAZWA, P.OPIS, I.ID AS ZPRPZ, I.DATA_ZAKONCZENIA AS DATA, B.KOD AS KOD_PRD_BAZ, "
        "B.NAZWA AS NAZWA_PRD_BAZ, G.KOD AS GPRD_KOD, U.KOD AS GPU_KOD, R.KOD AS RDZ_KOD, E.KOD AS REL_KOD, "
        "I.ZPRPZ_ILOSC FROM ZLECENIE_PRODUKCYJNE_POZYCJE I "
        "LEFT JOIN RECEPTURY RC ON RC.ID = I.FK_ZPRPZ_RCP "
        "LEFT JOIN NUMERY_SERYJNE N ON N.ID = I.FK_NSR AND I.FK_NSR > 0 "
        "LEFT JOIN PRODUKTY P ON P.ID = COALESCE(RC.FK_PRD, NULLIF(N.FK_PRD, 0)) "
        "LEFT JOIN PRODUKTY B ON B.ID = P.FK_PRD_BAZOWY LEFT JOIN GRUPA_PRODUKTOWA G ON G.ID = P.FK_GPR "
        "LEFT JOIN GRUPY_PRODUKTOW_UZYTKOWNIKA U ON U.ID = P.FK_GPU LEFT JOIN RODZINA R ON R.ID = P.FK_RDZ "
        "LEFT JOIN RODZINA_ELEMENTY E ON E.ID = P.FK_REL WHERE I.STATUS IN (3, 4) AND P.ID IS NOT NULL) X");
    // The rows of this order's items (committed runs of other cases stay in the database).
    const QString own = QStringLiteral(" WHERE X.") + r.own(QStringLiteral("V_RPRPRD_PRDBAZ"));
    const QString joined = r.rows(columns + joins + own + QStringLiteral(" ORDER BY X.ZPRPZ"));
    EXPECT_EQ(r.rows(columns + QStringLiteral("V_RPRPRD_PRDBAZ X") + own + QStringLiteral(" ORDER BY X.ZPRPZ")),
              joined);
    // Not vacuous: the two recipe items with every name, the serial number's item; no other.
    EXPECT_EQ(joined.count(u'|'), 2) << joined.toStdString();
    EXPECT_TRUE(joined.contains(QStringLiteral(":SUR-RAP:"))
                && joined.contains(QStringLiteral(":GPU-WID:RDZ-WID:REL-WID:")))
        << joined.toStdString();
    EXPECT_TRUE(joined.contains(QStringLiteral(":SUR-EXTRA:"))) << joined.toStdString();
    // The product view and the by-key grouping give the same counts.
    EXPECT_EQ(r.rows(QStringLiteral("SELECT X.ID || ':' || COUNT(*) AS R FROM V_RPRPRD_PRDBAZ X") + own
                     + QStringLiteral(" GROUP BY X.ID ORDER BY X.ID")),
              r.rows(QStringLiteral("SELECT X.ID || ':' || COUNT(*) AS R FROM ") + joins + own
                     + QStringLiteral(" GROUP BY X.ID ORDER BY X.ID")));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

// The product reports grouped by the product's key with the texts read after give the rows of the
// grouping over the texts themselves: products sharing a description, names equal but for the case
// (one group under a case-blind collation were the key not grouped), a product without texts, a
// description of the column's full width; items outside the period and unfinished ones left out.
TEST_F(Views, ProductReportsGroupedByTheKeyEqualTheGroupingOverTheirTexts)
{
    DictionarySession s;
    Reports r(s);
    const QString wide = QString(999, QChar(0x0105)) + u'Z';
    const QString same = QStringLiteral("Opis wspólny");
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE PRODUKTY SET NAZWA = 'Śruba', OPIS = '%1' WHERE ID = %2").arg(same, r.product)));
    struct Made
    {
        const char *code;
        QString texts;   // NAZWA, OPIS
        int finished;    // items of March
    };
    const Made made[] = {
        {"WYR-B", QStringLiteral("'śruba', '%1'").arg(same), 2},
        {"WYR-C", QStringLiteral("NULL, NULL"), 1},
        {"WYR-D", QStringLiteral("'Nakrętka', '%1'").arg(wide), 3},
    };
    int serial = 9800;
    for (const Made &m : made) {
        const QString id =
            sysdict::product(s, QLatin1String(m.code), QStringLiteral(", NAZWA, OPIS"), QStringLiteral(", ") + m.texts);
        ASSERT_TRUE(
            s.run(QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD) VALUES (%1, 'NS-%1', %2)")
                      .arg(QString::number(++serial), id)));
        // The finished items of March, then one finished in April and one not finished.
        const QList<std::pair<const char *, const char *>> items =
            QList<std::pair<const char *, const char *>>(m.finished, {"4", "'2026-03-21'"})
            + QList<std::pair<const char *, const char *>>{{"3", "'2026-04-02'"}, {"2", "NULL"}};
        for (const auto &[status, day] : items) {
            const QString item = proddict::add(
                s, "G_ZPRPZ_ID",
                QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC, "
                               "FK_NSR) VALUES (%1, %2, 'P/R', 1, %3)")
                    .arg(QStringLiteral("%1"), r.order, QString::number(serial)));
            ASSERT_TRUE(s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = %1, DATA_ZAKONCZENIA = "
                                             "%2 WHERE ID = %3")
                                  .arg(QLatin1String(status), QLatin1String(day), item)));
        }
    }
    struct Case
    {
        const char *view;
        const char *names;   // the product's texts under the view's column names
        const char *expected;
    };
    const Case cases[] = {
        {"V_RPRPRD_PRDBAZ", "PRODUKTY", "WYR-WID:Opis wspólny:2|WYR-B:Opis wspólny:2|WYR-C:-:1|WYR-D:"},
        {"V_RPRPRD_PRD", "(SELECT ID, KOD, NAZWA AS OPIS FROM PRODUKTY)",
         "WYR-WID:Śruba:2|WYR-B:śruba:2|WYR-C:-:1|WYR-D:Nakrętka:3"},
    };
    const auto statement = [&s](const Case &c, bool byKey) {
        vyn::fb::FbQuery query(s.tech().getTransaction(), QString());
        TvynRefreshData refresh;
        refresh.MainDb = &s.tech();
        refresh.MainQuery = &query;
        refresh.SetView(&s.view(QLatin1String(c.view)));
        refresh.GroupBy = QStringLiteral("ID, KOD, OPIS");
        refresh.SelectAggs = QStringLiteral("COUNT(ZPRPZ) AS ZPRPZ");
        if (byKey) {
            refresh.GroupKeys = QStringLiteral("ID");
            refresh.GroupNames = QLatin1String(c.names);
        }
        refresh.Conditions.emplace(
            QStringLiteral("DATA"),
            TvynDbWhereConditions(woGreaterOrEqual, vyn::rtl::DateToStr(QDate(2026, 3, 1)), QString(), false, false));
        refresh.Conditions.emplace(
            QStringLiteral("DATA"),
            TvynDbWhereConditions(woLessOrEqual, vyn::rtl::DateToStr(QDate(2026, 3, 31)), QString(), false, false));
        refresh.DoRefresh(-1);
        EXPECT_TRUE(query.isActive()) << refresh.ShowSql().toStdString();
        return refresh.ShowSql();
    };
    for (const Case &c : cases) {
        const QString keyed = statement(c, true);
        EXPECT_TRUE(keyed.contains(QStringLiteral(" GROUP BY ID)"))) << keyed.toStdString();
        const auto rows = [&r](const QString &sql) {
            return r.rows(QStringLiteral("SELECT KOD || ':' || COALESCE(OPIS, '-') || ':' || ZPRPZ AS R FROM (") + sql
                          + QStringLiteral(") ORDER BY ID"));
        };
        const QString plain = rows(statement(c, false));
        EXPECT_EQ(rows(keyed), plain) << c.view;
        QString expected = QString::fromUtf8(c.expected);
        if (expected.endsWith(u':'))
            expected += wide + QStringLiteral(":3");
        EXPECT_EQ(plain, expected) << c.view;
    }
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

// The stage, worker and consumption views show an item with the line of its customer order: the
// line's detail (set number, notes for production) through the item's serial number, the order and
// its contractors; an item without a serial number shows no order. Every view keeps one row per key.
TEST_F(Views, StageWorkerAndConsumptionViewsShowTheCustomerOrdersLine)
{
    DictionarySession s;
    Order o(s);
    const QString zo = o.keys.at(QStringLiteral("@ZO"));
    const QString line = o.line(zo, o.product, "10");
    const QString zsz = proddict::add(
        s, "G_ZSZ_ID",
        QStringLiteral("INSERT INTO ZAMOWIENIA_SZCZEGOLY (ID, FK_DPZ, NUMER_KOMPLETU, UWAGI_DO_PRODUKCJI, "
                       "KONFIGURACJA) VALUES (%1, ")
            + line + QStringLiteral(", 7, 'Uwagi ZSZ', 'Konf')"));
    const QString nsr = proddict::add(
        s, "G_NSR_ID",
        QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_ZSZ, FK_DEW_ZAMOWIENIE, FK_PRD, "
                       "KOMPLET_LP, KOMPLET_ZNAK) VALUES (%1, 'SN-WID', ")
            + zsz + u',' + zo + u',' + o.product + QStringLiteral(", 2, 'B')"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_NSR = %1, STATUS = 2 WHERE ID = %2")
                          .arg(nsr, o.item)));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET FK_PRC_ZAKONCZENIE = %1 WHERE ID = %2")
                          .arg(o.employee, o.finished)));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE SET PLANOWANA_DATA_ROZPOCZECIA = '2020-01-01', "
                                     "PLANOWANA_DATA_ZAKONCZENIA = '2020-01-31' WHERE ID = ")
                      + o.order));
    const QString other =
        proddict::add(s, "G_PRC_ID", QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD) VALUES (%1, 'PRC-WID-2')"));
    const QString second = proddict::add(
        s, "G_PPR_ID",
        QStringLiteral("INSERT INTO PRZYDZIAL_PRACOWNIKOW (ID, FK_PPR_PRC, FK_PPR_EPR, FK_PPR_ZPRPZ, FK_PPR_ZPR) "
                       "VALUES (%1, ")
            + other + u',' + o.started + u',' + o.item + u',' + o.order + u')');
    const QString usage = o.usage(o.material("SUR-WID", "2", "50", "3"), "3", "4");
    const QString dew = s.value(QStringLiteral("SELECT KOD || ':' || COALESCE(KNT_KOD, '') FROM DOKUMENTY_EWIDENCJA "
                                               "WHERE ID = ")
                                + zo);

    // The stages of the item: the line's set, its notes, the serial number's place in the set; late
    // while unfinished, the order's planned finish having passed.
    const QString order = QStringLiteral("NUMER_SERYJNY || ':' || STATUS || ':' || NUMER_KOMPLETU || ':' || KOMPLET_LP "
                                         "|| ':' || KOMPLET_ZNAK || ':' || UWAGI_DO_PRODUKCJI || ':' || DEW_KOD || ':' "
                                         "|| COALESCE(KNT_KOD, '') || ':' || PRD_KOD || ':' || STATUS_OPOZNIENIA || "
                                         "':' || PLANOWANA_DATA_ROZPOCZECIA");
    const QString expected = QStringLiteral("SN-WID:2:7:2:B:Uwagi ZSZ:%1:WYR-WID:%2:2020-01-01").arg(dew);
    EXPECT_EQ(o.rows(QStringLiteral("SELECT ") + order
                     + QStringLiteral(" AS R FROM V_EPR_MASZYNY WHERE FK_ZPRPZ = %1 ORDER BY ID").arg(o.item)),
              QStringList({expected.arg(0), expected.arg(1), expected.arg(1)}).join(u'|'));
    EXPECT_EQ(o.rows(QStringLiteral("SELECT ") + order
                     + QStringLiteral(" || ':' || POSTEP_PRODUKCJI AS R FROM "
                                      "V_EPR_PRACOWNICY WHERE ID = ")
                     + o.finished),
              expected.arg(0) + QStringLiteral(":33.3333"));

    // The stage list of workers: the stage's worker from its assignment, none for a stage without one.
    EXPECT_EQ(
        o.rows(QStringLiteral("SELECT EPR_KOD || ':' || FK_PRC || ':' || COALESCE(PRC_KOD, '-') || ':' || "
                              "ILOSC_DO_ZAKONCZENIA || ':' || NUMER_KOMPLETU || ':' || UWAGI_DO_PRODUKCJI "
                              "|| ':' || ILOSC AS R FROM V_PRACOWNICY_ETAPY_PRODUKCJI WHERE FK_ZPRPZ = %1 "
                              "ORDER BY ID")
                   .arg(o.item)),
        QStringLiteral("E-BAZA:%1:PRC-WID:0.0000:7:Uwagi ZSZ:10.0000|E-2:%2:PRC-WID-2:10.0000:7:Uwagi ZSZ:10.0000|"
                       "E-3:0:-:10.0000:7:Uwagi ZSZ:10.0000")
            .arg(o.employee, other));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_PRACOWNICY_ETAPY_PRODUKCJI WHERE FK_PRC = ") + other),
              QStringLiteral("1"));

    // The production list of workers: one row per assignment, with the worker of the stage before.
    EXPECT_EQ(
        o.rows(QStringLiteral(
                   "SELECT ID || ':' || PRC_KOD || ':' || EPR_ZAKONCZONY || ':' || "
                   "COALESCE(PRC_KOD_POPRZEDNI, '-') || ':' || NUMER_KOMPLETU || ':' || COALESCE(DEW_DOKUMENT_KOD, '') "
                   "|| ':' || PLANOWANA_DATA_ZAKONCZENIA AS R FROM V_ZPR_PRACOWNICY WHERE FK_ZPRPZ = "
                   "%1 ORDER BY ID")
                   .arg(o.item)),
        QStringLiteral("%1:PRC-WID:1:-:7:%3:2020-01-31|%2:PRC-WID-2:0:PRC-WID:7:%3:2020-01-31")
            .arg(o.assignment, second,
                 s.value(QStringLiteral("SELECT COALESCE(DOKUMENT_KOD, '') FROM DOKUMENTY_EWIDENCJA WHERE ID = ")
                         + zo)));

    // Consumption per employee: the material against the item's product, the finishing worker, the set.
    EXPECT_EQ(s.value(QStringLiteral("SELECT PRD_KOD || ':' || PRD_PRD_KOD || ':' || PRC_KOD || ':' || PRC_IMIE || "
                                     "':' || ILOSC_ROZNICA || ':' || WARTOSC_SUROWCA || ':' || ZSZ_NUMER_KOMPLETU || "
                                     "':' || ZSZ_UWAGI_DO_PRODUKCJI || ':' || NSR_NUMER_SERYJNY || ':' || "
                                     "NSR_KOMPLET_ZNAK || ':' || ZPRPZ_STATUS || ':' || ZPR_ID FROM V_ZSR_PRC WHERE "
                                     "ID = ")
                      + usage),
              QStringLiteral("SUR-WID:WYR-WID:PRC-WID:Jan:1.0000:8.0000:7:Uwagi ZSZ:SN-WID:B:2:") + o.order);

    // The item list: the waybill that carries the unit, the remark mark, the completion date's mark.
    const QString tsm = proddict::add(
        s, "G_TSM_ID", QStringLiteral("INSERT INTO TABOR_SAMOCHODOWY (ID, KOD, FK_TTS) VALUES (%1, 'TSM-WID', 1)"));
    const QString lpe =
        proddict::add(s, "G_LPE_ID",
                      QStringLiteral("INSERT INTO LISTY_PRZEWOZOWE_EWIDENCJA (ID, FK_DKM, FK_TSM, FK_TRS, FK_MGZ, KOD, "
                                     "NUMER_WEWNETRZNY) SELECT %1, ID, ")
                          + tsm + QStringLiteral(", 1, 1, 'LP-WID', 'W-7' FROM DOKUMENTY WHERE KOD = 'LPR'"));
    proddict::add(s, "G_LPP_ID",
                  QStringLiteral("INSERT INTO LISTY_PRZEWOZOWE_POZYCJE (ID, FK_LPE, FK_NSR) VALUES (%1, ") + lpe + u','
                      + nsr + u')');
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET UWAGI = 'pilne' WHERE ID = ") + o.item));
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET TERMIN_REALIZACJI = '2020-02-01' WHERE ID = ") + zo));
    const QString items = QStringLiteral(
        "SELECT ID || ':' || COALESCE(LPREW_KOD, '-') || ':' || COALESCE(LPREW_NUMER_WEWNETRZNY, '-') || ':' || "
        "UWAGI_STATUS || ':' || STATUS_TERMINU_REALIZACJI || ':' || COALESCE(NUMER_KOMPLETU, 0) || ':' || "
        "COALESCE(KONFIGURACJA, '-') || ':' || COALESCE(DEW_KOD, '-') || ':' || POSTEP_PRODUKCJI || ':' || ILOSC AS R "
        "FROM V_ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_ZPR = %1 ORDER BY ID");
    EXPECT_EQ(o.rows(items.arg(o.order)),
              QStringLiteral("%1:LP-WID:W-7:1:2:7:Konf:%3:33.3333:10.0000|%2:-:-:0:0:0:-:-:0.0000:4.0000")
                  .arg(o.item, o.second, dew.section(u':', 0, 0)));
    // A ready item carries no date mark.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 3 WHERE ID = ") + o.item));
    EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS_TERMINU_REALIZACJI FROM V_ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = ")
                      + o.item),
              QStringLiteral("0"));

    // The second item has no serial number: no order, no set.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) || ':' || COUNT(FK_DEW) || ':' || MAX(NUMER_KOMPLETU) FROM "
                                     "V_ZPRPZ_ZAMOWIENIE WHERE ID = ")
                      + o.second),
              QStringLiteral("1:0:0"));

    // The item list reads the item's order, product, serial number and customer order from the same
    // tables as V_ZPRPZ_ZAMOWIENIE (led by the items): the same values on every item, one row each.
    const std::pair<const char *, const char *> zZamowienia[] = {
        {"FK_ZPR", "FK_ZPR"},
        {"ZPR_PLANOWANA_DATA_ROZPOCZECIA", "ZPR_PLANOWANA_DATA_ROZPOCZECIA"},
        {"ZPR_PLANOWANA_DATA_ZAKONCZENIA", "ZPR_PLANOWANA_DATA_ZAKONCZENIA"},
        {"FK_NSR", "FK_NSR"},
        {"NUMER_SERYJNY", "NUMER_SERYJNY"},
        {"DATA_WYSTAWIENIA", "ZPR_DATA_WYSTAWIENIA"},
        {"KOD", "ZPR_KOD"},
        {"NUMER_WEWNETRZNY", "ZPR_NUMER_WEWNETRZNY"},
        {"FK_PRD", "FK_PRD"},
        {"PRD_KOD", "PRD_KOD"},
        {"PRD_NAZWA", "PRD_NAZWA"},
        {"PRD_OPIS", "PRD_OPIS"},
        {"PRD_FK_GPR", "PRD_FK_GPR"},
        {"STATUS", "STATUS"},
        {"FK_DEW", "FK_DEW"},
        {"DEW_KOD", "DEW_KOD"},
        {"DEW_NUMER_ZAMOWIENIA", "DEW_DOKUMENT_KOD"},
        {"KNT_KOD", "KNT_KOD"},
        {"KNT_NAZWA", "KNT_NAZWA"},
        {"KNT2_KOD", "KNT2_KOD"},
        {"KNT2_NAZWA", "KNT2_NAZWA"},
        {"NUMER_KOMPLETU", "NUMER_KOMPLETU"},
        {"KOMPLET_LP", "KOMPLET_LP"},
        {"KOMPLET_ZNAK", "KOMPLET_ZNAK"},
        {"UWAGI_DO_PRODUKCJI", "UWAGI_DO_PRODUKCJI"},
        {"KONFIGURACJA", "KONFIGURACJA"},
        {"TERMIN_REALIZACJI", "TERMIN_REALIZACJI"},
        {"JM", "JM"},
        {"FK_RCP", "FK_RCP"},
        {"RCP_KOD", "RCP_KOD"},
    };
    QStringList rozne;
    for (const auto &[pozycje, zamowienie] : zZamowienia)
        rozne << QStringLiteral("V.%1 IS DISTINCT FROM Q.%2").arg(QLatin1String(pozycje), QLatin1String(zamowienie));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_ZLECENIE_PRODUKCYJNE_POZYCJE V JOIN V_ZPRPZ_ZAMOWIENIE Q "
                                     "ON Q.ID = V.ID WHERE ")
                      + rozne.join(QStringLiteral(" OR "))),
              QStringLiteral("0"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_ZLECENIE_PRODUKCYJNE_POZYCJE")),
              s.value(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE")));
    EXPECT_EQ(s.value(QStringLiteral("SELECT FK_DEW || ':' || NUMER_KOMPLETU || ':' || KONFIGURACJA || ':' || RCP_KOD "
                                     "FROM V_ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = ")
                      + o.item)
                  .count(u':'),
              3)
        << "the item compared carries an order, a set, a configuration and a recipe";
    for (const char *view : {"V_EPR_MASZYNY", "V_EPR_PRACOWNICY", "V_PRACOWNICY_ETAPY_PRODUKCJI", "V_ZPR_PRACOWNICY",
                             "V_ZSR_PRC", "V_ZPRPZ_ZAMOWIENIE", "V_ZLECENIE_PRODUKCYJNE_POZYCJE"})
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) - COUNT(DISTINCT ID) FROM ") + QLatin1String(view)),
                  QStringLiteral("0"))
            << view;
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

// A stage's worker in the workers' stage view is kept with the stage: its own worker, else the
// worker of its first assignment, else 0, through every change of the stage and its assignments.
TEST_F(Views, StageWorkerFollowsItsOwnWorkerAndItsAssignments)
{
    DictionarySession s;
    Order o(s);
    const QString other =
        proddict::add(s, "G_PRC_ID", QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD) VALUES (%1, 'PRC-WID-3')"));
    const auto assign = [&](const QString &worker, const QString &stage) {
        return proddict::add(s, "G_PPR_ID",
                             QStringLiteral("INSERT INTO PRZYDZIAL_PRACOWNIKOW (ID, FK_PPR_PRC, FK_PPR_EPR, "
                                            "FK_PPR_ZPRPZ, FK_PPR_ZPR) VALUES (%1, ")
                                 + worker + u',' + stage + u',' + o.item + u',' + o.order + u')');
    };
    const auto firstAssigned = [&](const QString &stage) {
        return s.value(QStringLiteral("SELECT COALESCE(MIN(FK_PPR_PRC), 0) FROM PRZYDZIAL_PRACOWNIKOW WHERE ID = "
                                      "(SELECT MIN(ID) FROM PRZYDZIAL_PRACOWNIKOW WHERE FK_PPR_EPR = %1)")
                           .arg(stage));
    };
    // The view's worker of a stage, and that its stored worker is the function's.
    const auto worker = [&](const QString &stage) {
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM ETAPY_PRODUKCJI WHERE ID = %1 AND FK_PRC_BIEZACY "
                                         "= COALESCE(F_EPR_PRACOWNIK(ID, FK_PRC), 0)")
                              .arg(stage)),
                  QStringLiteral("1"))
            << stage.toStdString();
        return s.value(QStringLiteral("SELECT FK_PRC FROM V_PRACOWNICY_ETAPY_PRODUKCJI WHERE ID = ") + stage);
    };
    const QString &stage = o.waiting;
    EXPECT_EQ(worker(stage), QStringLiteral("0"));
    const QString first = assign(other, stage);
    EXPECT_EQ(worker(stage), other);
    const QString later = assign(o.employee, stage);
    EXPECT_EQ(worker(stage), other);
    ASSERT_TRUE(s.run(QStringLiteral("DELETE FROM PRZYDZIAL_PRACOWNIKOW WHERE ID = ") + first));
    EXPECT_EQ(worker(stage), o.employee);
    // Moved to another stage: this one has none left, the other keeps its first assignment's worker.
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE PRZYDZIAL_PRACOWNIKOW SET FK_PPR_EPR = %1 WHERE ID = %2").arg(o.started, later)));
    EXPECT_EQ(worker(stage), QStringLiteral("0"));
    EXPECT_EQ(worker(o.started), firstAssigned(o.started));
    const QString moved = assign(other, stage);
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE PRZYDZIAL_PRACOWNIKOW SET FK_PPR_PRC = %1 WHERE ID = %2").arg(o.employee, moved)));
    EXPECT_EQ(worker(stage), o.employee);
    // The stage's own worker comes first, and the stage's own assignments follow it.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET FK_PRC = %1 WHERE ID = %2").arg(other, stage)));
    EXPECT_EQ(worker(stage), other);
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET FK_PRC = 0 WHERE ID = ") + stage));
    EXPECT_EQ(worker(stage), firstAssigned(stage));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_PRACOWNICY_ETAPY_PRODUKCJI WHERE FK_PRC = ") + other),
              QStringLiteral("0"));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

// The employees' figures per order are kept by the writers of assignments and stages: after each
// write the kept rows equal the sums over the assignments, and the employee's rows show them.
TEST_F(Views, WorkerOrderTotalsFollowEveryWritePath)
{
    DictionarySession s;
    Order o(s);
    const QString other =
        proddict::add(s, "G_PRC_ID", QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD) VALUES (%1, 'PRC-WID-4')"));
    const QString order2 = proddict::add(s, "G_ZPR_ID",
                                         QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, "
                                                        "KOD) SELECT %1, 1, ID, 1, 'ZP-WID-2' FROM DOKUMENTY WHERE "
                                                        "KOD = 'ZPR'"));
    const auto assign = [&](const QString &worker, const QString &stage) {
        return proddict::add(s, "G_PPR_ID",
                             QStringLiteral("INSERT INTO PRZYDZIAL_PRACOWNIKOW (ID, FK_PPR_PRC, FK_PPR_EPR, "
                                            "FK_PPR_ZPRPZ, FK_PPR_ZPR) VALUES (%1, ")
                                 + worker + u',' + stage + u',' + o.item + u',' + o.order + u')');
    };
    const auto run = [&](const QString &sql) { EXPECT_TRUE(s.run(sql)) << sql.toStdString(); };
    // The kept rows that differ from the sums over the assignments (either side missing or another figure).
    const auto kept = [&](const char *step) {
        EXPECT_EQ(s.value(QStringLiteral(
                      "SELECT COUNT(*) FROM PRZYDZIAL_PRACOWNIKOW_SUMY T FULL JOIN (SELECT A.FK_PPR_PRC AS P, "
                      "A.FK_PPR_ZPR AS Z, COUNT(DISTINCT E.FK_ZPRPZ) AS I, SUM(E.NORMA_CZASOWA) AS N, "
                      "SUM(E.STAWKA_ZA_AKORD) AS R FROM PRZYDZIAL_PRACOWNIKOW A JOIN ETAPY_PRODUKCJI E ON E.ID = "
                      "A.FK_PPR_EPR GROUP BY 1, 2) F ON F.P = T.FK_PRC AND F.Z = T.FK_ZPR WHERE T.FK_PRC IS NULL OR "
                      "F.P IS NULL OR T.ILOSC_PRODUKTOW <> F.I OR T.NORMA_CZASOWA <> F.N OR T.STAWKA_ZA_AKORD <> F.R")),
                  QStringLiteral("0"))
            << step;
    };
    const auto figures = [&](const QString &worker) {
        return o.rows(QStringLiteral("SELECT FK_ZPR || ':' || ILOSC_PRODUKTOW || ':' || NORMA_CZASOWA || ':' || "
                                     "STAWKA_ZA_AKORD AS R FROM V_PRACOWNICY_PRODUKCJA WHERE ID = %1 ORDER BY FK_ZPR")
                          .arg(worker));
    };
    kept("the fixture's assignment");
    run(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET NORMA_CZASOWA = 1.5, STAWKA_ZA_AKORD = 12 WHERE ID = ")
        + o.finished);
    run(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET NORMA_CZASOWA = 2, STAWKA_ZA_AKORD = 3 WHERE ID = ") + o.started);
    kept("stage figures changed");
    EXPECT_EQ(figures(o.employee), QStringLiteral("0:0:0.0000:0.0000|%1:1:1.5000:12.0000").arg(o.order));

    // A second stage of the same item: one item still, the sums of both stages.
    const QString second = assign(o.employee, o.started);
    kept("a second assignment");
    EXPECT_EQ(figures(o.employee), QStringLiteral("0:0:0.0000:0.0000|%1:1:3.5000:15.0000").arg(o.order));
    // The stage moved to another item: two items.
    run(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET FK_ZPRPZ = %1 WHERE ID = %2").arg(o.second, o.started));
    kept("a stage moved to another item");
    EXPECT_EQ(figures(o.employee), QStringLiteral("0:0:0.0000:0.0000|%1:2:3.5000:15.0000").arg(o.order));
    // The assignment moved to another stage, to another worker, to another order.
    run(QStringLiteral("UPDATE PRZYDZIAL_PRACOWNIKOW SET FK_PPR_EPR = %1 WHERE ID = %2").arg(o.waiting, second));
    kept("an assignment moved to another stage");
    EXPECT_EQ(figures(o.employee), QStringLiteral("0:0:0.0000:0.0000|%1:1:1.5000:12.0000").arg(o.order));
    run(QStringLiteral("UPDATE PRZYDZIAL_PRACOWNIKOW SET FK_PPR_PRC = %1 WHERE ID = %2").arg(other, second));
    kept("an assignment moved to another worker");
    EXPECT_EQ(figures(other), QStringLiteral("0:0:0.0000:0.0000|%1:1:0.0000:0.0000").arg(o.order));
    run(QStringLiteral("UPDATE PRZYDZIAL_PRACOWNIKOW SET FK_PPR_ZPR = %1 WHERE ID = %2").arg(order2, second));
    kept("an assignment moved to another order");
    EXPECT_EQ(figures(other), QStringLiteral("0:0:0.0000:0.0000|%1:1:0.0000:0.0000").arg(order2));
    // A change the figures do not depend on writes nothing wrong.
    run(QStringLiteral("UPDATE PRZYDZIAL_PRACOWNIKOW SET ZAKONCZONO = 1 WHERE ID = ") + second);
    run(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET KOD = 'E-INNY' WHERE ID = ") + o.waiting);
    kept("other columns changed");
    // The stage's own worker makes the planner's assignment; the unspecified worker removes it.
    run(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET FK_PRC = %1 WHERE ID = %2").arg(other, o.started));
    kept("the stage's own worker");
    run(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET FK_PRC = 0 WHERE ID = ") + o.started);
    kept("the stage's own worker cleared");
    // Deleted: no row is left for a worker and order without assignments.
    run(QStringLiteral("DELETE FROM PRZYDZIAL_PRACOWNIKOW WHERE ID = ") + second);
    kept("an assignment deleted");
    EXPECT_EQ(figures(other), QStringLiteral("0:0:0.0000:0.0000"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM PRZYDZIAL_PRACOWNIKOW_SUMY WHERE FK_PRC = ") + other),
              QStringLiteral("0"));
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

// The views whose tables are not all built yet wait on db/PENDING.md, each naming what it waits for.
TEST_F(Views, WaitingViewsNameTheirMissingTablesAndSubsystem)
{
    QFile file(TestDatabase::scriptRoot() + QStringLiteral("/PENDING.md"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::map<QString, QString> waiting;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QStringList cells = line.split(u'|');
        if (cells.size() == 5 && cells[2].trimmed() == QStringLiteral("view"))
            waiting[cells[1].trimmed()] = cells[3].trimmed();
    }
    // No production view waits any more; the views that still wait (other subsystems') say why.
    for (const auto &[view, reason] : waiting)
        EXPECT_FALSE(reason.isEmpty()) << view.toStdString();
    // The views this batch writes wait no more.
    for (const char *view : {"V_ETAPY_PRODUKCJI", "V_DPZ_RPR", "V_ZLECENIE_PRODUKCYJNE", "V_TRM_EPR", "V_RPRPRD_SRW",
                             "V_ZSR_PRD", "V_PRZYDZIAL_PRACOWNIKOW", "V_ZPRPZ_SUROWCE", "V_EPR_MASZYNY",
                             "V_EPR_PRACOWNICY", "V_PRACOWNICY_ETAPY_PRODUKCJI", "V_ZPR_PRACOWNICY", "V_ZSR_PRC",
                             "V_ZLECENIE_PRODUKCYJNE_POZYCJE", "V_ZSR_ZM", "V_RCP"})
        EXPECT_EQ(waiting.count(QLatin1String(view)), 0u) << view;
}

}   // namespace
