// SPDX-License-Identifier: GPL-3.0-or-later
// The views of waybills, vehicles and routes: the loading states of a waybill's delivery-list lines
// and of the waybill itself through its whole life, the drivers and the units on waybills, and the
// shapes the vehicle and route lists show.

#include "OrdersDbSupport.h"
#include "TransportDbSupport.h"

#include <functional>

using namespace sysdict;

namespace {

// A line's loading status, issue document, its warehouse and the production status, as one text.
QString lineState(DictionarySession &s, const QString &lprsp)
{
    // In SQL, joining NULL to a text gives NULL, so the two columns that are empty until a line is
    // loaded go through COALESCE. A line waiting for its goods then reads like "2||<warehouse>|0",
    // with an empty second field, instead of losing the whole text.
    return s.value(QStringLiteral("SELECT STATUS_ZALADUNKU || '|' || COALESCE(DEW_KOD, '') || '|' || "
                                  "COALESCE(MGZ_KOD, '') || '|' || STATUS_PRODUKCJI FROM V_LPRPZ_STATUS_ZALADUNKU "
                                  "WHERE ID = ")
                   + lprsp);
}

// The waybill's loading status, percentage, STATUS2, its text and the number of lines.
QString waybillState(DictionarySession &s, const QString &lpe)
{
    // No column is wrapped in COALESCE here, so the tests also rely on the view never giving NULL
    // for these five. A waybill in status 0 must return an empty STATUS_TXT, as in "1|66|0||3"; a
    // NULL there would wipe out the other four fields too.
    return s.value(QStringLiteral("SELECT STATUS_ZALADUNKU || '|' || PROCENT_ZALADUNKU || '|' || STATUS2 || '|' || "
                                  "STATUS_TXT || '|' || ILOSC_POZYCJI FROM V_LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID = ")
                   + lpe);
}

// Puts one stock row straight into the table, without a receipt document. What a line can draw on
// is ILOSC less ILOSC_REZ: 12 with 2 reserved leaves 10 free.
void stock(DictionarySession &s, const QString &prd, const QString &mgz, const QString &ilosc,
           const QString &reserved = QStringLiteral("0"))
{
    // The first argument puts "%1" back in place of itself. The multi-argument arg fills its
    // markers in one pass, so the marker survives for stockdb::add to fill with the new row's ID,
    // while %2 to %5 take the real values.
    stockdb::add(s, "G_STN_ID",
                 QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC, ILOSC_REZ) VALUES (%1, %2, %3, %4, %5)")
                     .arg(QStringLiteral("%1"), prd, mgz, ilosc, reserved));
}

// Returns what stockdb::add gives back, which the callers use as the employee's ID. The code and
// surname are pasted between quotes as they stand, so neither may contain an apostrophe. Joining
// the text instead of calling arg leaves "%1" free for the ID.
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
    // The 10 free units are exactly what line a asks for, so the test sits on the boundary where
    // stock just suffices. The second product gets no stock row at all, which is why its line
    // starts in state 0.
    stock(s, stocked, QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("2"));
    const QString tsm = trpdb::vehicle(s, QStringLiteral("TSM-ZAL"));
    const QString lpe = trpdb::waybill(s, tsm);
    // Lines not yet issued are expected to show the code of warehouse 1. It is read from the table
    // so that the test does not depend on how that warehouse is called.
    const QString mgz = s.value(QStringLiteral("SELECT KOD FROM MAGAZYNY WHERE ID = 1"));
    // A waybill without lines must still have a row, with a percentage of 0 although there is no
    // line count to divide by.
    EXPECT_EQ(waybillState(s, lpe), QStringLiteral("0|0|1|Planowanie|0"));

    const QString a = trpdb::line(s, lpe, stocked, QStringLiteral("10"));
    const QString b = trpdb::line(s, lpe, missing, QStringLiteral("3"));
    // Both lines are loaded from this one document, so a single expected ending, with its code,
    // serves for both.
    const QString issue = stockdb::header(s, "WZ");
    const QString issueCode = s.value(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + issue);
    // The endings that follow the status digit in lineState. The final 0 is the production status
    // of a line with no production item. Prefixing a digit gives the full text, so u'2' + waiting
    // is "2||<warehouse>|0".
    const QString loaded = u'|' + issueCode + u'|' + mgz + QStringLiteral("|0");
    const QString waiting = QStringLiteral("||") + mgz + QStringLiteral("|0");
    // The steps build on each other and must run in this order. The expected texts are fixed when
    // the table is built, but the document items are created inside the lambdas, so nothing is
    // issued before its step. The percentage counts loaded lines, not quantities: 1 of 2 gives 50,
    // and line b, loaded with 2 of its 3, still counts as loaded and brings it to 100.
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
    // After departure and return the waybill's status overrides what each line had reached: a in
    // state 4 and b in state 8 both turn to 6, then to 7, while their document and warehouse stay.
    // The EXPECT checks let later steps run after a failure, and the trace names the step that
    // failed.
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        EXPECT_EQ(lineState(s, a), step.a);
        EXPECT_EQ(lineState(s, b), step.b);
        EXPECT_EQ(waybillState(s, lpe), step.waybill);
    }
    // A returned waybill with a line never loaded ends otherwise.
    trpdb::line(s, lpe, missing, QStringLiteral("1"));
    // Two of three lines are loaded, and 66.67 is cut to 66, not rounded up. The loading status
    // falls from 2 back to 1, and STATUS2 becomes 6 instead of 5 under the same text, so only the
    // number tells the two endings apart.
    EXPECT_EQ(waybillState(s, lpe), QStringLiteral("1|66|6|Zakończony|3"));
    // Status 0 has no text.
    trpdb::setStatus(s, lpe, 0);
    // Only STATUS2 and its text change with the waybill's status; the loading status, the
    // percentage and the line count still come from the lines.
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
    // Four units in warehouse 1 are the yardstick for the lines of this product: too few for the
    // line of 5, enough for the lines of 1.
    stock(s, prd, QStringLiteral("1"), QStringLiteral("4"));
    const QString tsm = trpdb::vehicle(s, QStringLiteral("TSM-ZAL-C"));
    const QString lpe = trpdb::waybill(s, tsm);
    const QString mgz = s.value(QStringLiteral("SELECT KOD FROM MAGAZYNY WHERE ID = 1"));
    const QString otherMgz = stockdb::warehouse(s, QStringLiteral("TRP-MGZ-2"));
    // The two empty strings stand where other tests pass extra columns and their values; they are
    // needed here only to reach the warehouse argument.
    const QString elsewhere = stockdb::header(s, "WZ", QString(), QString(), otherMgz);
    const QString elsewhereCode =
        s.value(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + elsewhere);

    const QString tooMuch = trpdb::line(s, lpe, prd, QStringLiteral("5"));
    const QString otherWarehouse = trpdb::line(s, lpe, prd, QStringLiteral("1"));
    // The line is loaded, yet reads 3 and not 4, because its document belongs to a warehouse other
    // than 1. The warehouse shown is then the document's own.
    trpdb::loadLine(s, otherWarehouse, stockdb::item(s, elsewhere, prd, QStringLiteral("1")));
    // The "0" fills the place of the order line, which this line does not have. With its
    // production item in status 2 the line reads 1, although the 4 units in stock would cover its
    // quantity of 1: production is looked at before stock.
    const QString unmade = trpdb::line(s, lpe, prd, QStringLiteral("1"), QStringLiteral("0"),
                                       trpdb::productionItem(s, trpdb::unit(s, prd, QStringLiteral("TRP-ZAL-N1")), 2));
    // With the production item in status 3 the stock decides again, and 1 wanted against 4 gives
    // state 2.
    const QString made = trpdb::line(s, lpe, prd, QStringLiteral("1"), QStringLiteral("0"),
                                     trpdb::productionItem(s, trpdb::unit(s, prd, QStringLiteral("TRP-ZAL-N2")), 3));
    // A product of its own is needed for state 0, since the other one has stock and a line of it
    // that falls short reads 5.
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
    // The lines do not depend on one another's result, so one pass at the end checks them, with
    // the case's description printed on failure.
    for (const auto &c : cases)
        EXPECT_EQ(lineState(s, c.line), c.state) << c.what;
}

TEST(WaybillViews, VehiclesRoutesAndStops)
{
    DictionarySession s;
    const QString driver = employee(s, QStringLiteral("TRP-KRW"), QStringLiteral("Kowalski"));
    const QString tsm = trpdb::vehicle(s, QStringLiteral("TSM-WID"));
    // ASSERT stops the test here, because without the driver each later comparison of the
    // vehicle's text would fail for the wrong reason.
    ASSERT_TRUE(s.run(
        QStringLiteral("UPDATE TABOR_SAMOCHODOWY SET FK_PRC_KIEROWCA_DOMYSLNY = %1 WHERE ID = %2").arg(driver, tsm)));
    // The driver's columns are joined without COALESCE, so this query suits only a vehicle that
    // has a default driver; the vehicle without one is read by a separate query below.
    const QString vehicle = QStringLiteral("SELECT TTS_KOD || '|' || PRC_KOD || '|' || PRC_NAZWISKO || '|' || "
                                           "STATUS_TXT FROM V_TABOR_SAMOCHODOWY WHERE ID = ")
        + tsm;
    const QString type = s.value(QStringLiteral("SELECT KOD FROM TYP_TABORU_SAMOCHODOWEGO WHERE ID = 1"));
    // The index is the STATUS value itself, so the order of the texts matters. They hold Polish
    // letters and are therefore turned into QString with fromUtf8.
    const char *texts[] = {"Dostępny", "W trasie", "Niedostępny"};
    for (int status = 0; status < 3; ++status) {
        ASSERT_TRUE(
            s.run(QStringLiteral("UPDATE TABOR_SAMOCHODOWY SET STATUS = %1 WHERE ID = %2").arg(status).arg(tsm)));
        EXPECT_EQ(s.value(vehicle), type + QStringLiteral("|TRP-KRW|Kowalski|") + QString::fromUtf8(texts[status]));
    }
    // Without a default driver the vehicle is still listed.
    const QString bare = trpdb::vehicle(s, QStringLiteral("TSM-WID-2"));
    // The dash appears only when a row comes back with no driver in it. If the view dropped
    // vehicles without a driver, there would be no row and no dash, so the two cases cannot be
    // confused.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COALESCE(PRC_KOD, '-') FROM V_TABOR_SAMOCHODOWY WHERE ID = ") + bare),
              QStringLiteral("-"));

    const QString trs = trpdb::route(s, QStringLiteral("TRS-WID"));
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE TRASY SET CZAS_PODROZY_DNI = 1, CZAS_PODROZY_GODZINY = 2, "
                                     "CZAS_PODROZY_MINUTY = 30 WHERE ID = ")
                      + trs));
    const QString mjs = trpdb::place(s, QStringLiteral("MJS-WID"));
    // This is the route's only stop, so its distance of 12.5 has to come back as the length of the
    // whole route.
    const QString tpz = trpdb::stop(s, trs, mjs, QStringLiteral("12.5"));
    // Days, hours and minutes are joined without separators: 1, 2 and 30 give "1230". The length
    // is multiplied by 10 and cast to an integer, so 12.5 is compared as 125 and the way decimals
    // are written plays no part.
    EXPECT_EQ(s.value(QStringLiteral("SELECT CZAS_TEXT || '|' || CZAS_DNI || CZAS_GODZINY || CZAS_MINUTY || '|' || "
                                     "CAST(DLUGOSC * 10 AS INTEGER) || '|' || SYSTEMOWY FROM V_TRASY WHERE ID = ")
                      + trs),
              QStringLiteral("1 dni 2 godz. 30 min.|1230|125|0"));
    // The other side of the flag: a route counts as a system one when TRS_ND in STALE_SYSTEMOWE
    // points to it, while the route made above shows 0.
    EXPECT_EQ(s.value(QStringLiteral("SELECT SYSTEMOWY FROM V_TRASY V JOIN STALE_SYSTEMOWE S ON S.TRS_ND = V.ID")),
              QStringLiteral("1"));
    // The distances go into SQL with a decimal point and come out with a comma and two decimals.
    // Zero keeps both decimals, and 1234.567 is rounded up to "1234,57" with no thousands
    // separator.
    const struct
    {
        const char *km, *text;
    } distances[] = {{"12.5", "12,50 km"}, {"0", "0,00 km"}, {"1234.567", "1234,57 km"}};
    for (const auto &d : distances) {
        ASSERT_TRUE(s.run(QStringLiteral("UPDATE TRASY_POZYCJE SET ODLEGLOSC_OD_POPRZEDNIKA = %1 WHERE ID = %2")
                              .arg(QLatin1String(d.km), tpz)));
        // The place and route codes are read together with the distance, so each pass also checks
        // that the row stays tied to its stop and its route.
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
    // A fixed code lets the expected texts below name the waybill literally.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE LISTY_PRZEWOZOWE_EWIDENCJA SET KOD = 'LPR/KRW/1' WHERE ID = ") + lpe));
    // Two drivers with the same surname share one waybill. Each is looked up by the ID of its own
    // link row, so the view must give one row per link and not one per waybill.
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
    // Four units cover the combinations: loaded directly, carried by a line's production item,
    // both at once, and neither.
    const QString byHand = trpdb::unit(s, prd, QStringLiteral("TRP-LPP-1"));
    trpdb::loaded(s, lpe, byHand);
    const QString throughLine = trpdb::unit(s, prd, QStringLiteral("TRP-LPP-2"));
    trpdb::line(s, lpe, prd, QStringLiteral("1"), QStringLiteral("0"), trpdb::productionItem(s, throughLine, 3));
    const QString both = trpdb::unit(s, prd, QStringLiteral("TRP-LPP-3"));
    trpdb::line(s, lpe, prd, QStringLiteral("1"), QStringLiteral("0"), trpdb::productionItem(s, both, 3));
    trpdb::loaded(s, lpe, both);
    const QString away = trpdb::unit(s, prd, QStringLiteral("TRP-LPP-4"));
    for (const QString &nsr : {byHand, throughLine, both}) {
        // The COUNT is the point for the unit planned both ways: it must appear once, not once per
        // route. The MINs only make the other columns legal beside an aggregate; with a single row
        // they return that row's own values.
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) || '|' || MIN(ID) || '|' || MIN(KOD) || '|' || MIN(STATUS) "
                                         "FROM V_LPP_LPE WHERE FK_NSR = ")
                          + nsr),
                  QStringLiteral("1|") + lpe + QStringLiteral("|LPR/KRW/1|Planowanie"))
            << nsr.toStdString();
    }
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_LPP_LPE WHERE FK_NSR = ") + away), QStringLiteral("0"));
    // ID in this view is the waybill's, so this counts its units: three, although the unit planned
    // both ways was entered twice.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_LPP_LPE WHERE ID = ") + lpe), QStringLiteral("3"));
}

// The register's counts follow every writer: a line moved to another waybill, its link removed with
// the issue document, a line deleted; a value written by hand is counted again.
TEST(WaybillViews, TheRegisterCountsFollowTheLines)
{
    DictionarySession s;
    // The bindings follow the order of the returned members: the product, the waybill that gets
    // the lines, and the one that starts empty.
    const auto [prd, lpe, other] = trpdb::twoWaybills(s, QStringLiteral("LICZ"));
    const QString a = trpdb::line(s, lpe, prd, QStringLiteral("1"));
    const QString b = trpdb::line(s, lpe, prd, QStringLiteral("1"));
    const QString issue = stockdb::header(s, "WZ");
    trpdb::loadLine(s, a, stockdb::item(s, issue, prd, QStringLiteral("1")));
    // The statements run one after another on the same rows. Moving the unloaded line leaves 1 of
    // 1 loaded on the first waybill, hence 100, and gives the second 0 of 1. The counts written by
    // hand, 7 lines with none loaded, must leave no trace in what is read afterwards. Deleting the
    // document takes the loaded line back to 0 of 1.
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
        // The first step has no statement and only checks the state prepared above. A refused
        // statement prints its message, converted so that GoogleTest shows it as text.
        if (!step.sql.isEmpty()) {
            EXPECT_TRUE(s.run(step.sql)) << s.lastRefusal().toStdString();
        }
        // Both waybills are read after each step, because a moved line has to leave one count and
        // enter the other, and the remaining steps must not disturb the waybill they do not
        // concern.
        EXPECT_EQ(waybillState(s, lpe), step.first);
        EXPECT_EQ(waybillState(s, other), step.second);
    }
}

namespace {

// Columns of one row of a view, each read as the program reads it, joined by '|' (NULL as "").
QString row(DictionarySession &s, const char *view, const QString &id, const QStringList &columns)
{
    // One query per column keeps a NULL from blanking its neighbours, as it would in a text joined
    // by SQL. The name goes into the SELECT unquoted, so an expression such as a COALESCE works as
    // well as a plain column.
    QStringList parts;
    for (const QString &c : columns)
        parts << s.value(QStringLiteral("SELECT %1 FROM %2 WHERE ID = %3").arg(c, QLatin1String(view), id));
    return parts.join(u'|');
}

// The name and tax number are derived from the code, so a test can tell whose data it sees:
// "ODB-LPP" gives "Firma ODB-LPP" and "ODB-LPP-NIP". The code must therefore be free of
// apostrophes.
QString contractor(DictionarySession &s, const QString &code)
{
    return stockdb::add(s, "G_KNT_ID",
                        QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, NIP) VALUES (%1, '") + code
                            + QStringLiteral("', 'Firma ") + code + QStringLiteral("', '") + code
                            + QStringLiteral("-NIP')"));
}

// A delivery-list line's availability: reserved, status, missing.
QString availability(DictionarySession &s, const QString &lprsp)
{
    // The reserved quantity is NULL-proofed in the query, so a line without reservations starts
    // with "0" and not with an empty field.
    return row(s, "V_LISTY_PRZEWOZOWE_SPECYFIKACJA", lprsp,
               {QStringLiteral("COALESCE(ILOSC_ZAREZERWOWANA, 0)"), QStringLiteral("STATUS_DOSTEPNOSCI"),
                QStringLiteral("ILOSC_BRAKUJACA")});
}

}   // namespace

// A unit made for an order item and a unit entered by hand, loaded on one waybill.
TEST(WaybillViews, TheLoadedUnitsOfAWaybill)
{
    DictionarySession s;
    // The extra columns and their values are appended to the lists of an INSERT, so both texts
    // start with a comma and must match in number and order.
    const QString prd =
        product(s, QStringLiteral("TRP-LPP"), QStringLiteral(", NAZWA, OPIS"), QStringLiteral(", 'Szafa', 'Dąb'"));
    const QString recipient = contractor(s, QStringLiteral("ODB-LPP"));
    // The recipient is made a different contractor from the one who orders, so that the KNT and
    // KNT2 columns cannot be swapped unnoticed.
    const QString zo = stockdb::header(s, "ZO", QStringLiteral(", FK_KNT2_, TYDZIEN, SERIA, DOKUMENT_KOD"),
                                       u", " + recipient + QStringLiteral(", 12, 'ZS', 'OBCY-7'"));
    const QString zsz = orddb::detail(s, orddb::line(s, zo, prd, QStringLiteral("2")));
    EXPECT_TRUE(
        s.run(QStringLiteral("UPDATE ZAMOWIENIA_SZCZEGOLY SET UWAGI_DO_PRODUKCJI = 'Lakier mat' WHERE ID = ") + zsz));
    const QString made = trpdb::unit(s, prd, QStringLiteral("TRP-LPP-1"));
    // The unit is tied both to the order's detail, which holds the production remarks, and to the
    // order document, which holds the series, week and contractors. The set number, mark and price
    // are the unit's own.
    EXPECT_TRUE(
        s.run(QStringLiteral("UPDATE NUMERY_SERYJNE SET FK_ZSZ = %1, FK_DEW_ZAMOWIENIE = %2, STATUS_PRODUKCJI = "
                             "3, NUMER_KOMPLETU = 4, KOMPLET_LP = 1, KOMPLET_ZNAK = '1/2', "
                             "CENA_SPRZEDAZY_NETTO = 150 WHERE ID = %3")
                  .arg(zsz, zo, made)));
    const QString byHand = trpdb::unit(s, prd, QStringLiteral("TRP-LPP-2"));
    const QString lpe = trpdb::waybill(s, trpdb::vehicle(s, QStringLiteral("TSM-LPP")));
    const QString first = trpdb::loaded(s, lpe, made);
    const QString second = trpdb::loaded(s, lpe, byHand);

    // The expected texts are matched by position, so adding or moving a column here means changing
    // both of them in the same place.
    const QStringList columns = {QStringLiteral("FK_LPE"),
                                 QStringLiteral("NUMER_SERYJNY"),
                                 QStringLiteral("STATUS_PRODUKCJI"),
                                 QStringLiteral("DEW_KOD"),
                                 QStringLiteral("DEW_SERIA"),
                                 QStringLiteral("DEW_DOKUMENT_KOD"),
                                 QStringLiteral("TYDZIEN_PRODUKCYJNY"),
                                 QStringLiteral("KNT_KOD"),
                                 QStringLiteral("KNT2_KOD"),
                                 QStringLiteral("KNT2_NAZWA"),
                                 QStringLiteral("KNT2_NIP"),
                                 QStringLiteral("PRD_KOD"),
                                 QStringLiteral("PRD_NAZWA"),
                                 QStringLiteral("PRD_OPIS"),
                                 QStringLiteral("UWAGI_DO_PRODUKCJI"),
                                 QStringLiteral("NUMER_KOMPLETU"),
                                 QStringLiteral("KOMPLET_ZNAK"),
                                 QStringLiteral("CENA_SPRZEDAZY_NETTO")};
    // The order was made without naming an orderer, and contractor 1 is the one expected in
    // KNT_KOD.
    const QString orderer = s.value(QStringLiteral("SELECT KOD FROM KONTRAHENCI WHERE ID = 1"));
    EXPECT_EQ(row(s, "V_LISTY_PRZEWOZOWE_POZYCJE", first, columns),
              lpe + QStringLiteral("|TRP-LPP-1|3|T/") + zo + QStringLiteral("|ZS|OBCY-7|12|") + orderer
                  + QStringLiteral("|ODB-LPP|Firma ODB-LPP|ODB-LPP-NIP|TRP-LPP|Szafa|Dąb|Lakier mat|4|1/2|150"));
    // Entered by hand: the product, no order.
    EXPECT_EQ(row(s, "V_LISTY_PRZEWOZOWE_POZYCJE", second, columns),
              lpe + QStringLiteral("|TRP-LPP-2|0||||0|||||TRP-LPP|Szafa|Dąb||0||0"));
    // For a unit without an order the missing keys read 0, not empty. The check above shows the
    // same split: numbers such as the week, set number and price become 0, while codes, names and
    // remarks stay empty.
    EXPECT_EQ(row(s, "V_LISTY_PRZEWOZOWE_POZYCJE", second,
                  {QStringLiteral("FK_DEW_ZAMOWIENIE"), QStringLiteral("FK_KNT"), QStringLiteral("FK_KNT2_")}),
              QStringLiteral("0|0|0"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_LISTY_PRZEWOZOWE_POZYCJE WHERE FK_LPE = ") + lpe),
              QStringLiteral("2"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_LISTY_PRZEWOZOWE_POZYCJE WHERE ID = -5")),
              QStringLiteral("0"));
}

// A line planned from an order line: its reservations, the loading warehouse's free stock, its
// realisation; and the line without a document item.
TEST(WaybillViews, TheAvailabilityOfABreakdownLine)
{
    DictionarySession s;
    const QString prd = orddb::keptProduct(s, QStringLiteral("TRP-DST"));
    orddb::received(s, prd, QStringLiteral("9"));
    const QString zo = stockdb::header(s, "ZO");
    const QString dpz = orddb::line(s, zo, prd, QStringLiteral("10"));
    orddb::approveOrder(s, zo);
    // Of the 9 received, 6 are now set aside for the order line and 3 remain free, the starting
    // point of the table below.
    const QString rzw = orddb::reserve(s, dpz, QStringLiteral("6"));
    const QString lpe = trpdb::waybill(s, trpdb::vehicle(s, QStringLiteral("TSM-DST")));
    const QString planned = trpdb::line(s, lpe, prd, QStringLiteral("10"), dpz);
    // Checked only after the last step, when the 10 received are taken: 2 wanted and nothing free
    // gives 2 missing. The status -1 marks a line with no document item. While it waits, its 2
    // units do not reduce what the planned line finds free.
    const QString free = trpdb::line(s, lpe, prd, QStringLiteral("2"));

    // What is missing is the line's quantity less its own reservation less the free stock, never
    // below 0 here: 10 - 6 - 3 = 1, and after one more receipt 10 - 6 - 4 = 0. The status
    // separates the ways to be covered: 2 needs free stock as well, 1 is reserved in full, and 0
    // is realised, even though the reserved figure still reads 10.
    const struct
    {
        const char *step;
        std::function<void()> act;
        const char *planned;   // reserved|status|missing
    } steps[] = {
        {"6 reserved, 3 free: 1 missing", [] {}, "6|3|1"},
        {"one more received: the free stock covers the rest", [&] { orddb::received(s, prd, QStringLiteral("1")); },
         "6|2|0"},
        {"10 reserved",
         [&] { EXPECT_TRUE(s.run(QStringLiteral("UPDATE REZERWACJE SET RZW_ILOSC = 10 WHERE ID = ") + rzw)); },
         "10|1|0"},
        {"the order line realised", [&] { orddb::realise(s, dpz, QStringLiteral("10")); }, "10|0|0"},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        EXPECT_EQ(availability(s, planned), QLatin1String(step.planned));
    }
    // Without a document item: nothing reserved, the line less the free stock (none left).
    EXPECT_EQ(availability(s, free), QStringLiteral("0|-1|2"));
}

// What a breakdown line shows of its order, issue, contractor, batch, unit and product.
TEST(WaybillViews, TheColumnsOfABreakdownLine)
{
    DictionarySession s;
    const QString prd = orddb::keptProduct(s, QStringLiteral("TRP-SPC"));
    // The values are per unit, and the view multiplies them by the line's planned quantity: 3
    // units give 36, 30 and 1.5. Gross, net and volume differ so that none can pass for another.
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE PRODUKTY SET WAGA_JM = 12, WAGA_JM_NETTO = 10, OBJETOSC = 0.5 WHERE ID = ")
                      + prd));
    const QString knt = contractor(s, QStringLiteral("KNT-SPC"));
    const QString other = contractor(s, QStringLiteral("ADR-SPC"));
    // The address belongs to another contractor than the one set on the line. The recipient's name
    // and city then come from the address, and the code and tax number from the address's owner.
    const QString adr = stockdb::add(s, "G_ADR_ID",
                                     QStringLiteral("INSERT INTO ADRESY (ID, FK_ADR_KNT, NAZWA, MIASTO) VALUES (%1, ")
                                         + other + QStringLiteral(", 'Magazyn odbiorcy', 'Łódź')"));
    const QString zo = stockdb::header(s, "ZO", QStringLiteral(", TYDZIEN"), QStringLiteral(", 9"));
    const QString zoCode = s.value(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + zo);
    const QString dpz = orddb::line(s, zo, prd, QStringLiteral("3"), QStringLiteral("20"));
    const QString zsz = orddb::detail(s, dpz);
    EXPECT_TRUE(
        s.run(QStringLiteral("UPDATE ZAMOWIENIA_SZCZEGOLY SET UWAGI_DO_PRODUKCJI = 'Bez uchwytów', NUMER_KOMPLETU = 5 "
                             "WHERE ID = ")
              + zsz));
    const QString lpe = trpdb::waybill(s, trpdb::vehicle(s, QStringLiteral("TSM-SPC")));
    const QString lpeCode = s.value(QStringLiteral("SELECT KOD FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID = ") + lpe);
    const QString ordered = trpdb::line(s, lpe, prd, QStringLiteral("3"), dpz);
    EXPECT_TRUE(s.run(
        QStringLiteral("UPDATE LISTY_PRZEWOZOWE_SPECYFIKACJA SET FK_LPRSP_KNT = %1 WHERE ID = %2").arg(knt, ordered)));
    const QString wz = stockdb::header(s, "WZ");
    const QString wzCode = s.value(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + wz);
    // Two of the planned 3 are issued, so DPZ_ILOSC reads 2 and NIEZGODNOSC 1; the lines never
    // loaded read empty and 0. The weights still follow the planned 3.
    trpdb::loadLine(s, ordered, stockdb::item(s, wz, prd, QStringLiteral("2")));
    const QString addressed = trpdb::line(s, lpe, prd, QStringLiteral("1"));
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE LISTY_PRZEWOZOWE_SPECYFIKACJA SET FK_LPRSP_KNT = %1, FK_LPRSP_ADR = %2 "
                                     "WHERE ID = %3")
                          .arg(knt, adr, addressed)));
    const QString nsr = trpdb::unit(s, prd, QStringLiteral("TRP-SPC-1"));
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE NUMERY_SERYJNE SET KOMPLET_ZNAK = '2/3' WHERE ID = ") + nsr));
    // This line gets neither an order line nor a contractor, so the serial number, production
    // status 4 and set mark can only come through its production item.
    const QString made =
        trpdb::line(s, lpe, prd, QStringLiteral("1"), QStringLiteral("0"), trpdb::productionItem(s, nsr, 4));

    // DEW_KOD is the issue document and DEW2_KOD the order. The order of the names fixes the order
    // of the fields in the expected texts.
    const QStringList columns = {QStringLiteral("KNT_KOD"),
                                 QStringLiteral("KNT2_KOD"),
                                 QStringLiteral("KNT2_NAZWA"),
                                 QStringLiteral("KNT2_MIASTO"),
                                 QStringLiteral("KNT2_NIP"),
                                 QStringLiteral("DEW_KOD"),
                                 QStringLiteral("DEW2_KOD"),
                                 QStringLiteral("TYDZIEN_PRODUKCYJNY"),
                                 QStringLiteral("DPZ_ILOSC"),
                                 QStringLiteral("NIEZGODNOSC"),
                                 QStringLiteral("UWAGI_DO_PRODUKCJI"),
                                 QStringLiteral("NUMER_KOMPLETU"),
                                 QStringLiteral("CENA_SPRZEDAZY_NETTO"),
                                 QStringLiteral("NUMER_SERYJNY"),
                                 QStringLiteral("STATUS_PRODUKCJI"),
                                 QStringLiteral("KOMPLET_ZNAK"),
                                 QStringLiteral("LPE_KOD"),
                                 QStringLiteral("WAGA_BRUTTO"),
                                 QStringLiteral("WAGA_NETTO"),
                                 QStringLiteral("OBJETOSC")};
    const struct
    {
        const char *what;
        QString line, expected;
    } cases[] = {
        {"planned from an order line, loaded with 2 of 3", ordered,
         QStringLiteral("KNT-SPC|KNT-SPC|Firma KNT-SPC||KNT-SPC-NIP|") + wzCode + u'|' + zoCode
             + QStringLiteral("|9|2|1|Bez uchwytów|5|20||0||") + lpeCode + QStringLiteral("|36|30|1,5")},
        {"with a delivery address", addressed,
         QStringLiteral("KNT-SPC|ADR-SPC|Magazyn odbiorcy|Łódź|ADR-SPC-NIP|||||0|||||0||") + lpeCode
             + QStringLiteral("|12|10|0,5")},
        {"of a production item", made,
         QStringLiteral("|||||||||0||||TRP-SPC-1|4|2/3|") + lpeCode + QStringLiteral("|12|10|0,5")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(row(s, "V_LISTY_PRZEWOZOWE_SPECYFIKACJA", c.line, columns), c.expected) << c.what;
    // The line was given a production item, not the unit itself, so the view has to follow that
    // item to find the unit.
    EXPECT_EQ(row(s, "V_LISTY_PRZEWOZOWE_SPECYFIKACJA", made, {QStringLiteral("FK_NSR")}), nsr);
    // Three lines must give three rows: the joins to orders, addresses and units may neither drop
    // a line nor repeat it.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT COUNT(*) FROM V_LISTY_PRZEWOZOWE_SPECYFIKACJA WHERE FK_LPRSP_LPE = ") + lpe),
        QStringLiteral("3"));
}

// A line of a batch: the batch's free quantity decides its loading and availability, and its
// number stands for the serial number.
TEST(WaybillViews, ALineOfABatch)
{
    DictionarySession s;
    const QString prd = orddb::keptProduct(s, QStringLiteral("TRP-PRT"));
    // The receipt returns the ID of its document item, and the batch is found as the one that item
    // created.
    const QString batch = s.value(QStringLiteral("SELECT ID FROM PARTIE WHERE FK_PRT_DPZ = ")
                                  + orddb::received(s, prd, QStringLiteral("5")));
    // An empty ID would leave the later statements without a value after "ID =", so the test ends
    // here instead.
    ASSERT_FALSE(batch.isEmpty());
    // With these 10 the product as a whole always has enough for the line of 4, so any shortage
    // below can only come from the batch.
    orddb::received(s, prd, QStringLiteral("10"));   // stock beside the batch
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE PARTIE SET NUMER_PARTII = 'B-7' WHERE ID = ") + batch));
    const QString lpe = trpdb::waybill(s, trpdb::vehicle(s, QStringLiteral("TSM-PRT")));
    const QString lprsp = trpdb::line(s, lpe, prd, QStringLiteral("4"));
    EXPECT_TRUE(s.run(
        QStringLiteral("UPDATE LISTY_PRZEWOZOWE_SPECYFIKACJA SET FK_LPRSP_PRT = %1 WHERE ID = %2").arg(batch, lprsp)));
    // Reads the loading status from one view and the missing quantity from another, so each check
    // shows that both react alike. The return type is spelled out so that the joined text is a
    // QString even where operator+ yields a QStringBuilder holding references to temporaries.
    const auto state = [&]() -> QString {
        return s.value(QStringLiteral("SELECT STATUS_ZALADUNKU FROM V_LPRPZ_STATUS_ZALADUNKU WHERE ID = ") + lprsp)
            + u'|'
            + row(s, "V_LISTY_PRZEWOZOWE_SPECYFIKACJA", lprsp,
                  {QStringLiteral("NUMER_PARTII"), QStringLiteral("NUMER_SERYJNY"), QStringLiteral("ILOSC_BRAKUJACA")});
    };
    EXPECT_EQ(state(), QStringLiteral("2|B-7|B-7|0")) << "5 free in the batch";
    const QString zo = stockdb::header(s, "ZO");
    const QString dpz = orddb::line(s, zo, prd, QStringLiteral("3"));
    orddb::approveOrder(s, zo);
    // The reservation names the batch, so it takes 3 of its 5. The line of 4 finds 2, which gives
    // state 5 and 2 missing.
    orddb::reserve(s, dpz, QStringLiteral("3"), batch);
    EXPECT_EQ(state(), QStringLiteral("5|B-7|B-7|2")) << "2 left in the batch, 10 beside it";
    // A blocked batch counts as having nothing free: the 2 units left in it no longer help, so the
    // state drops from 5 to 0 and the whole 4 are missing.
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE PARTIE SET PRT_BLOKADA = 1 WHERE ID = ") + batch));
    EXPECT_EQ(state(), QStringLiteral("0|B-7|B-7|4")) << "blocked";
}
