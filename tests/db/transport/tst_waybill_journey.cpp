// SPDX-License-Identifier: GPL-3.0-or-later
// A waybill's departure in the database: its refusals by status, vehicle and date with nothing
// written, the values it stores (NULL where none is given), the vehicle's status following its
// waybills out and back, and two workstations departing two waybills of one vehicle at once.

#include "TestDatabase.h"
#include "TransportDbSupport.h"

namespace {

const char *const kNull = "NULL";

// The departure as the program calls it: dates and times as SQL literals ('…' or NULL).
int depart(DictionarySession &s, const QString &lpe, const char *date = "'2026-03-02'", const char *time = "'07:30:00'",
           const char *back = "'2026-03-04'", const char *backTime = "'18:00:00'", const char *remark = "'Wyjazd rano'")
{
    return s
        .value(QStringLiteral("EXECUTE BLOCK RETURNS (R INTEGER) AS BEGIN EXECUTE PROCEDURE P_LPREW_1TO2(%1, %2, "
                              "%3, %4, %5, %6) RETURNING_VALUES :R; SUSPEND; END")
                   .arg(lpe, QLatin1String(date), QLatin1String(time), QLatin1String(back), QLatin1String(backTime),
                        QLatin1String(remark)))
        .toInt();
}

QString journey(DictionarySession &s, const QString &lpe)
{
    const QString pola = QStringLiteral("DATA_WYJAZDU GODZINA_WYJAZDU PLANOWANA_DATA_POWROTU PLANOWANA_GODZINA_POWROTU "
                                        "UWAGI_WYJAZD");
    QString sql = QStringLiteral("SELECT STATUS");
    for (const QString &p : pola.split(u' '))
        sql += QStringLiteral(" || '|' || COALESCE(CAST(%1 AS VARCHAR(500)), '')").arg(p);
    return s.value(sql + QStringLiteral(" FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID = ") + lpe);
}

QString vehicleStatus(DictionarySession &s, const QString &tsm)
{
    return s.value(QStringLiteral("SELECT STATUS FROM TABOR_SAMOCHODOWY WHERE ID = ") + tsm);
}

void setVehicle(DictionarySession &s, const QString &tsm, int status)
{
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE TABOR_SAMOCHODOWY SET STATUS = %1 WHERE ID = %2").arg(status).arg(tsm)));
}

}   // namespace

TEST(WaybillJourney, DepartureStoresItsValuesAndPutsTheVehicleOnTheRoad)
{
    DictionarySession s(TestDatabase::instance().openAttachment());
    const QString tsm = trpdb::vehicle(s, QStringLiteral("TSM-WYJAZD"));
    const QString lpe = trpdb::waybill(s, tsm);
    EXPECT_EQ(depart(s, lpe), lpe.toInt());
    EXPECT_EQ(journey(s, lpe), QStringLiteral("2|2026-03-02|07:30:00.0000|2026-03-04|18:00:00.0000|Wyjazd rano"));
    EXPECT_EQ(vehicleStatus(s, tsm), QStringLiteral("1"));

    // The planned return left out is stored as none.
    const QString tsm2 = trpdb::vehicle(s, QStringLiteral("TSM-WYJAZD-2"));
    const QString bez = trpdb::waybill(s, tsm2);
    EXPECT_EQ(depart(s, bez, "'2026-03-05'", kNull, kNull, kNull, kNull), bez.toInt());
    EXPECT_EQ(journey(s, bez), QStringLiteral("2|2026-03-05||||"));
}

TEST(WaybillJourney, RefusalsWriteNothing)
{
    DictionarySession s(TestDatabase::instance().openAttachment());
    const struct
    {
        const char *name;
        int status;
        int otherStatus;   // another waybill of the vehicle; -1 none
        const char *date;
        int expected;
    } cases[] = {
        {"departed", 2, -1, "'2026-03-02'", -857},
        {"returned", 3, -1, "'2026-03-02'", -857},
        {"status 0", 0, -1, "'2026-03-02'", -861},
        {"vehicle on the road", 1, 2, "'2026-03-02'", -862},
        {"no departure date", 1, -1, kNull, -863},
        // the vehicle's other waybills below or past the road do not hold it
        {"other planned", 1, 1, "'2026-03-02'", 0},
        {"other returned", 1, 3, "'2026-03-02'", 0},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString tsm = trpdb::vehicle(s, QStringLiteral("TSM-ODMOWA-%1").arg(++n));
        if (c.otherStatus >= 0)
            trpdb::waybill(s, tsm, c.otherStatus);
        const QString lpe = trpdb::waybill(s, tsm, c.status);
        const QString vehicleBefore = vehicleStatus(s, tsm);
        const QString before = journey(s, lpe);
        const int result = depart(s, lpe, c.date);
        if (c.expected == 0) {
            EXPECT_EQ(result, lpe.toInt());
            continue;
        }
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(journey(s, lpe), before);
        EXPECT_EQ(vehicleStatus(s, tsm), vehicleBefore);
    }
    EXPECT_EQ(depart(s, QStringLiteral("987654321")), -856);
}

TEST(WaybillJourney, TheVehicleFollowsItsWaybills)
{
    DictionarySession s(TestDatabase::instance().openAttachment());
    const QString tsm = trpdb::vehicle(s, QStringLiteral("TSM-POWROT"));
    const QString a = trpdb::waybill(s, tsm);
    const QString b = trpdb::waybill(s, tsm);
    ASSERT_EQ(depart(s, a), a.toInt());
    // A second waybill on the road beside it (written past the departure's refusal).
    trpdb::setStatus(s, b, 2);
    EXPECT_EQ(vehicleStatus(s, tsm), QStringLiteral("1"));
    trpdb::setStatus(s, a, 3);
    EXPECT_EQ(vehicleStatus(s, tsm), QStringLiteral("1")) << "b is still on the road";
    trpdb::setStatus(s, b, 3);
    EXPECT_EQ(vehicleStatus(s, tsm), QStringLiteral("0"));

    // Marked unavailable while on the road: the return keeps the mark.
    const QString c = trpdb::waybill(s, tsm);
    ASSERT_EQ(depart(s, c), c.toInt());
    setVehicle(s, tsm, 2);
    trpdb::setStatus(s, c, 3);
    EXPECT_EQ(vehicleStatus(s, tsm), QStringLiteral("2"));

    // A vehicle marked unavailable can depart: on the road, then available after the return.
    const QString d = trpdb::waybill(s, tsm);
    ASSERT_EQ(depart(s, d), d.toInt());
    EXPECT_EQ(vehicleStatus(s, tsm), QStringLiteral("1"));
    trpdb::setStatus(s, d, 3);
    EXPECT_EQ(vehicleStatus(s, tsm), QStringLiteral("0"));
}

TEST(WaybillJourney, TwoWorkstationsDepartingOneVehicle)
{
    DictionarySession first(TestDatabase::instance().openAttachment());
    DictionarySession second(TestDatabase::instance().openAttachment());
    const QString tsm = trpdb::vehicle(first, QStringLiteral("TSM-DWA-WYDANIE"));
    const QString a = trpdb::waybill(first, tsm);
    const QString b = trpdb::waybill(first, tsm);
    ASSERT_TRUE(first.tech().CommitTrans());
    first.tech().StartTrans();

    EXPECT_EQ(depart(first, a), a.toInt());
    EXPECT_EQ(depart(second, b), -862) << "the vehicle is held by the first departure";
    EXPECT_EQ(depart(second, a), -857) << "the waybill is held by the first departure";
    EXPECT_EQ(journey(second, b).section(u'|', 0, 0), QStringLiteral("1"));
    ASSERT_TRUE(first.tech().CommitTrans());
    first.tech().StartTrans();
    EXPECT_EQ(depart(second, b), -862) << "a is on the road";
    EXPECT_EQ(vehicleStatus(second, tsm), QStringLiteral("1"));
    second.tech().RollbackTrans();
    second.tech().StartTrans();
}
