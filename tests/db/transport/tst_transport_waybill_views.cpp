// SPDX-License-Identifier: GPL-3.0-or-later
// The views of waybills, vehicles and routes: the loading states of a waybill's delivery-list lines
// and of the waybill itself through its whole life, the drivers and the units on waybills, and the
// shapes the vehicle and route lists show.

#include "TransportDbSupport.h"

#include <functional>

using namespace sysdict;

namespace {

// A line's loading status, issue document, its warehouse and the production status, as one text.
QString lineState(DictionarySession &s, const QString &lprsp)
{
    return s.value(QStringLiteral("SELECT STATUS_ZALADUNKU || '|' || COALESCE(DEW_KOD, '') || '|' || "
                                  "COALESCE(MGZ_KOD, '') || '|' || STATUS_PRODUKCJI FROM V_LPRPZ_STATUS_ZALADUNKU "
                                  "WHERE ID = ")
                   + lprsp);
}

// The waybill's loading status, percentage, STATUS2, its text and the number of lines.
QString waybillState(DictionarySession &s, const QString &lpe)
{
    return s.value(QStringLiteral("SELECT STATUS_ZALADUNKU || '|' || PROCENT_ZALADUNKU || '|' || STATUS2 || '|' || "
                                  "STATUS_TXT || '|' || ILOSC_POZYCJI FROM V_LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID = ")
                   + lpe);
}

void stock(DictionarySession &s, const QString &prd, const QString &mgz, const QString &ilosc,
           const QString &reserved = QStringLiteral("0"))
{
    stockdb::add(s, "G_STN_ID",
                 QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC, ILOSC_REZ) VALUES (%1, %2, %3, %4, %5)")
                     .arg(QStringLiteral("%1"), prd, mgz, ilosc, reserved));
}

QString employee(DictionarySession &s, const QString &code, const QString &surname)
{
    return stockdb::add(s, "G_PRC_ID",
                        QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, IMIE, NAZWISKO) VALUES (%1, '") + code
                            + QStringLiteral("', 'Jan', '") + surname + QStringLiteral("')"));
}

}   // namespace

// One waybill from planning to its return: each step's line states, then the waybill's.
TEST(WaybillViews, LoadingStatesOverAWaybillsLife)
{
    DictionarySession s;
    const QString stocked = product(s, QStringLiteral("TRP-ZAL-A"));
    const QString missing = product(s, QStringLiteral("TRP-ZAL-B"));
    stock(s, stocked, QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("2"));
    const QString tsm = trpdb::vehicle(s, QStringLiteral("TSM-ZAL"));
    const QString lpe = trpdb::waybill(s, tsm);
    const QString mgz = s.value(QStringLiteral("SELECT KOD FROM MAGAZYNY WHERE ID = 1"));
    EXPECT_EQ(waybillState(s, lpe), QStringLiteral("0|0|1|Planowanie|0"));

    const QString a = trpdb::line(s, lpe, stocked, QStringLiteral("10"));
    const QString b = trpdb::line(s, lpe, missing, QStringLiteral("3"));
    const QString issue = stockdb::header(s, "WZ");
    const QString issueCode = s.value(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + issue);
    const QString loaded = u'|' + issueCode + u'|' + mgz + QStringLiteral("|0");
    const QString waiting = QStringLiteral("||") + mgz + QStringLiteral("|0");
    const struct
    {
        const char *step;
        std::function<void()> act;
        QString a, b, waybill;
    } steps[] = {
        {"two lines, stock for the first (10 of 10 free)", [] {}, u'2' + waiting, u'0' + waiting,
         QStringLiteral("0|0|1|Planowanie|2")},
        {"the first loaded whole",
         [&] { trpdb::loadLine(s, a, stockdb::item(s, issue, stocked, QStringLiteral("10"))); }, u'4' + loaded,
         u'0' + waiting, QStringLiteral("1|50|2|Rozpoczęto załadunek|2")},
        {"the second loaded in part",
         [&] { trpdb::loadLine(s, b, stockdb::item(s, issue, missing, QStringLiteral("2"))); }, u'4' + loaded,
         u'8' + loaded, QStringLiteral("2|100|3|Załadunek zakończony|2")},
        {"departure", [&] { trpdb::setStatus(s, lpe, 2); }, u'6' + loaded, u'6' + loaded,
         QStringLiteral("2|100|4|W trasie|2")},
        {"return", [&] { trpdb::setStatus(s, lpe, 3); }, u'7' + loaded, u'7' + loaded,
         QStringLiteral("2|100|5|Zakończony|2")},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        EXPECT_EQ(lineState(s, a), step.a);
        EXPECT_EQ(lineState(s, b), step.b);
        EXPECT_EQ(waybillState(s, lpe), step.waybill);
    }
    // A returned waybill with a line never loaded ends otherwise.
    trpdb::line(s, lpe, missing, QStringLiteral("1"));
    EXPECT_EQ(waybillState(s, lpe), QStringLiteral("1|66|6|Zakończony|3"));
    // Status 0 has no text.
    trpdb::setStatus(s, lpe, 0);
    EXPECT_EQ(waybillState(s, lpe), QStringLiteral("1|66|0||3"));
    // A key that matches nothing gives no row.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID = -5")),
              QStringLiteral("0"));
}

// The single line states the waybill's life above does not reach.
TEST(WaybillViews, ALinesOtherLoadingStates)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("TRP-ZAL-C"));
    stock(s, prd, QStringLiteral("1"), QStringLiteral("4"));
    const QString tsm = trpdb::vehicle(s, QStringLiteral("TSM-ZAL-C"));
    const QString lpe = trpdb::waybill(s, tsm);
    const QString mgz = s.value(QStringLiteral("SELECT KOD FROM MAGAZYNY WHERE ID = 1"));
    const QString otherMgz = stockdb::warehouse(s, QStringLiteral("TRP-MGZ-2"));
    const QString elsewhere = stockdb::header(s, "WZ", QString(), QString(), otherMgz);
    const QString elsewhereCode =
        s.value(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + elsewhere);

    const QString tooMuch = trpdb::line(s, lpe, prd, QStringLiteral("5"));
    const QString otherWarehouse = trpdb::line(s, lpe, prd, QStringLiteral("1"));
    trpdb::loadLine(s, otherWarehouse, stockdb::item(s, elsewhere, prd, QStringLiteral("1")));
    const QString unmade = trpdb::line(s, lpe, prd, QStringLiteral("1"), QStringLiteral("0"),
                                       trpdb::productionItem(s, trpdb::unit(s, prd, QStringLiteral("TRP-ZAL-N1")), 2));
    const QString made = trpdb::line(s, lpe, prd, QStringLiteral("1"), QStringLiteral("0"),
                                     trpdb::productionItem(s, trpdb::unit(s, prd, QStringLiteral("TRP-ZAL-N2")), 3));
    const QString noStock = product(s, QStringLiteral("TRP-ZAL-D"));
    const QString none = trpdb::line(s, lpe, noStock, QStringLiteral("1"));

    const struct
    {
        const char *what;
        QString line, state;
    } cases[] = {
        {"some stock, not enough", tooMuch, QStringLiteral("5||") + mgz + QStringLiteral("|0")},
        {"issued from another warehouse", otherWarehouse,
         QStringLiteral("3|") + elsewhereCode + QStringLiteral("|TRP-MGZ-2|0")},
        {"its production item in status 2", unmade, QStringLiteral("1||") + mgz + QStringLiteral("|2")},
        {"its production item ready, stock for it", made, QStringLiteral("2||") + mgz + QStringLiteral("|3")},
        {"no stock row", none, QStringLiteral("0||") + mgz + QStringLiteral("|0")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lineState(s, c.line), c.state) << c.what;
}

TEST(WaybillViews, VehiclesRoutesAndStops)
{
    DictionarySession s;
    const QString driver = employee(s, QStringLiteral("TRP-KRW"), QStringLiteral("Kowalski"));
    const QString tsm = trpdb::vehicle(s, QStringLiteral("TSM-WID"));
    ASSERT_TRUE(s.run(
        QStringLiteral("UPDATE TABOR_SAMOCHODOWY SET FK_PRC_KIEROWCA_DOMYSLNY = %1 WHERE ID = %2").arg(driver, tsm)));
    const QString vehicle = QStringLiteral("SELECT TTS_KOD || '|' || PRC_KOD || '|' || PRC_NAZWISKO || '|' || "
                                           "STATUS_TXT FROM V_TABOR_SAMOCHODOWY WHERE ID = ")
        + tsm;
    const QString type = s.value(QStringLiteral("SELECT KOD FROM TYP_TABORU_SAMOCHODOWEGO WHERE ID = 1"));
    const char *texts[] = {"Dostępny", "W trasie", "Niedostępny"};
    for (int status = 0; status < 3; ++status) {
        ASSERT_TRUE(
            s.run(QStringLiteral("UPDATE TABOR_SAMOCHODOWY SET STATUS = %1 WHERE ID = %2").arg(status).arg(tsm)));
        EXPECT_EQ(s.value(vehicle), type + QStringLiteral("|TRP-KRW|Kowalski|") + QString::fromUtf8(texts[status]));
    }
    // Without a default driver the vehicle is still listed.
    const QString bare = trpdb::vehicle(s, QStringLiteral("TSM-WID-2"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COALESCE(PRC_KOD, '-') FROM V_TABOR_SAMOCHODOWY WHERE ID = ") + bare),
              QStringLiteral("-"));

    const QString trs = trpdb::route(s, QStringLiteral("TRS-WID"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE TRASY SET CZAS_PODROZY_DNI = 1, CZAS_PODROZY_GODZINY = 2, "
                                     "CZAS_PODROZY_MINUTY = 30 WHERE ID = ")
                      + trs));
    const QString mjs = trpdb::place(s, QStringLiteral("MJS-WID"));
    const QString tpz = trpdb::stop(s, trs, mjs, QStringLiteral("12.5"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT CZAS_TEXT || '|' || CZAS_DNI || CZAS_GODZINY || CZAS_MINUTY || '|' || "
                                     "CAST(DLUGOSC * 10 AS INTEGER) || '|' || SYSTEMOWY FROM V_TRASY WHERE ID = ")
                      + trs),
              QStringLiteral("1 dni 2 godz. 30 min.|1230|125|0"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT SYSTEMOWY FROM V_TRASY V JOIN STALE_SYSTEMOWE S ON S.TRS_ND = V.ID")),
              QStringLiteral("1"));
    const struct
    {
        const char *km, *text;
    } distances[] = {{"12.5", "12,50 km"}, {"0", "0,00 km"}, {"1234.567", "1234,57 km"}};
    for (const auto &d : distances) {
        ASSERT_TRUE(s.run(QStringLiteral("UPDATE TRASY_POZYCJE SET ODLEGLOSC_OD_POPRZEDNIKA = %1 WHERE ID = %2")
                              .arg(QLatin1String(d.km), tpz)));
        EXPECT_EQ(s.value(QStringLiteral("SELECT ODLEGLOSC_OD_POPRZEDNIKA_TXT || '|' || MJS_KOD || '|' || TRS_KOD "
                                         "FROM V_TRASY_POZYCJE WHERE ID = ")
                          + tpz),
                  QString::fromUtf8(d.text) + QStringLiteral("|MJS-WID|TRS-WID"))
            << d.km;
    }
}

TEST(WaybillViews, DriversAndUnitsOnWaybills)
{
    DictionarySession s;
    const QString tsm = trpdb::vehicle(s, QStringLiteral("TSM-KRW"));
    const QString lpe = trpdb::waybill(s, tsm);
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE LISTY_PRZEWOZOWE_EWIDENCJA SET KOD = 'LPR/KRW/1' WHERE ID = ") + lpe));
    for (const char *code : {"TRP-KRW-1", "TRP-KRW-2"}) {
        const QString prc = employee(s, QLatin1String(code), QStringLiteral("Nowak"));
        const QString row =
            stockdb::add(s, "G_LPE2PRC_ID",
                         QStringLiteral("INSERT INTO LPE_2_PRC (ID, FK_LPE, FK_PRC) VALUES (%1, %2, %3)")
                             .arg(QStringLiteral("%1"), lpe, prc));
        EXPECT_EQ(s.value(QStringLiteral("SELECT PRC_ID || '|' || PRC_KOD || '|' || LPE_ID || '|' || LPE_KOD "
                                         "FROM V_KIEROWCY_LPE WHERE ID = ")
                          + row),
                  prc + u'|' + QLatin1String(code) + u'|' + lpe + QStringLiteral("|LPR/KRW/1"));
    }

    // Units planned each way, and one both loaded and carried by a line's production item.
    const QString prd = product(s, QStringLiteral("TRP-LPP"));
    const QString byHand = trpdb::unit(s, prd, QStringLiteral("TRP-LPP-1"));
    trpdb::loaded(s, lpe, byHand);
    const QString throughLine = trpdb::unit(s, prd, QStringLiteral("TRP-LPP-2"));
    trpdb::line(s, lpe, prd, QStringLiteral("1"), QStringLiteral("0"), trpdb::productionItem(s, throughLine, 3));
    const QString both = trpdb::unit(s, prd, QStringLiteral("TRP-LPP-3"));
    trpdb::line(s, lpe, prd, QStringLiteral("1"), QStringLiteral("0"), trpdb::productionItem(s, both, 3));
    trpdb::loaded(s, lpe, both);
    const QString away = trpdb::unit(s, prd, QStringLiteral("TRP-LPP-4"));
    for (const QString &nsr : {byHand, throughLine, both}) {
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) || '|' || MIN(ID) || '|' || MIN(KOD) || '|' || MIN(STATUS) "
                                         "FROM V_LPP_LPE WHERE FK_NSR = ")
                          + nsr),
                  QStringLiteral("1|") + lpe + QStringLiteral("|LPR/KRW/1|Planowanie"))
            << nsr.toStdString();
    }
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_LPP_LPE WHERE FK_NSR = ") + away), QStringLiteral("0"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_LPP_LPE WHERE ID = ") + lpe), QStringLiteral("3"));
}

// The register's counts follow every writer: a line moved to another waybill, its link removed with
// the issue document, a line deleted; a value written by hand is counted again.
TEST(WaybillViews, TheRegisterCountsFollowTheLines)
{
    DictionarySession s;
    const auto [prd, lpe, other] = trpdb::twoWaybills(s, QStringLiteral("LICZ"));
    const QString a = trpdb::line(s, lpe, prd, QStringLiteral("1"));
    const QString b = trpdb::line(s, lpe, prd, QStringLiteral("1"));
    const QString issue = stockdb::header(s, "WZ");
    trpdb::loadLine(s, a, stockdb::item(s, issue, prd, QStringLiteral("1")));
    const struct
    {
        const char *what;
        QString sql, first, second;
    } steps[] = {
        {"one of two loaded", QString(), QStringLiteral("1|50|2|Rozpoczęto załadunek|2"),
         QStringLiteral("0|0|1|Planowanie|0")},
        {"the unloaded line moved",
         QStringLiteral("UPDATE LISTY_PRZEWOZOWE_SPECYFIKACJA SET FK_LPRSP_LPE = %1 WHERE ID = %2").arg(other, b),
         QStringLiteral("2|100|3|Załadunek zakończony|1"), QStringLiteral("0|0|1|Planowanie|1")},
        {"counts written by hand",
         QStringLiteral("UPDATE LISTY_PRZEWOZOWE_EWIDENCJA SET RD_ILOSC_POZYCJI = 7, RD_ILOSC_ZALADOWANYCH = 0, "
                        "RD_STATUS2 = 6 WHERE ID = ")
             + lpe,
         QStringLiteral("2|100|3|Załadunek zakończony|1"), QStringLiteral("0|0|1|Planowanie|1")},
        {"the issue document deleted", QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + issue,
         QStringLiteral("0|0|1|Planowanie|1"), QStringLiteral("0|0|1|Planowanie|1")},
        {"the moved line deleted", QStringLiteral("DELETE FROM LISTY_PRZEWOZOWE_SPECYFIKACJA WHERE ID = ") + b,
         QStringLiteral("0|0|1|Planowanie|1"), QStringLiteral("0|0|1|Planowanie|0")},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.what);
        if (!step.sql.isEmpty()) {
            EXPECT_TRUE(s.run(step.sql)) << s.messages().lastText().toStdString();
        }
        EXPECT_EQ(waybillState(s, lpe), step.first);
        EXPECT_EQ(waybillState(s, other), step.second);
    }
}
