// SPDX-License-Identifier: GPL-3.0-or-later
// What the database does for service orders: numbering, the staff rule, cloning, starting the
// execution, the recommended activities of an order and one order per failure report, run
// through the dictionary records as the order logic runs them.

#include "Convert.h"
#include "RecordTestSupport.h"
#include "TestDatabase.h"
#include "uvynTable.h"

#include <QDateTime>
#include <gtest/gtest.h>

using sysdict::run;

namespace {

// Marker text that a record value carries for SQL NULL. The tests use it to tell a column written
// as NULL from one left out of the record.
const QString kNull = QStringLiteral("_@NULL");

// Gives a full hour in March 2026 as text, so stamp(30, 22) is 30 March, 22:00. The day must be 1
// to 31 and the hour 0 to 23, as Qt makes an invalid date or time of anything else.
QString stamp(int day, int hour)
{
    return vyn::rtl::DateTimeToStr(QDateTime(QDate(2026, 3, day), QTime(hour, 0)));
}

// Rows written through the table records without the record layer's checks, as the order logic
// inserts a new order; each returns the new key.
class Rows
{
public:
    explicit Rows(DictionarySession &s) : m_s(s) {}

    // Draws the key from the generator before the insert and puts it in the record over any ID the
    // caller gave, so the key is known without reading the row back. The record is taken by value
    // and the caller's own stays as it was. Without `refused` a failed insert fails the test at
    // once. With it the failure is the caller's to judge: the field named by the insert is handed
    // over and the empty key tells that no row was added.
    QString add(const char *table, const char *generator, TvynRecord values, QString *refused = nullptr)
    {
        const QString id = sysdict::key(m_s, generator);
        values[QStringLiteral("ID")] = id;
        QString field;
        const int result = m_s.table(QLatin1String(table)).Insert(&values, field, false, false);
        if (refused)
            *refused = field;
        else if (result < 1)
            ADD_FAILURE() << "cannot add a row to " << table << " (" << field.toStdString() << ")";
        return result < 1 ? QString() : id;
    }

    QString object(const QString &code)
    {
        return add("MASZYNY", "G_MSZ_ID",
                   {{QStringLiteral("KOD"), code},
                    {QStringLiteral("RODZAJ"), QStringLiteral("0")},
                    {QStringLiteral("FK_KNT_PRODUCENT"), QStringLiteral("1")},
                    {QStringLiteral("FK_MSZ_WLT_CENA_ZAKUPU"), QStringLiteral("1")},
                    {QStringLiteral("FK_MSZ_WLT_WARTOSC"), QStringLiteral("1")}});
    }

    // The kind defaults to 1. The recommendation test passes 4 for a failure and 3 for a
    // follow-up, which the view there spells out as "konserwacja".
    QString activity(const QString &code, int kind = 1)
    {
        return add("DZIALANIA", "G_DZL_ID",
                   {{QStringLiteral("KOD"), code},
                    {QStringLiteral("OPIS"), code},
                    {QStringLiteral("RODZAJ"), QString::number(kind)}});
    }

    // The code also fills both name columns, so one word is enough to make an employee and to
    // recognise it in a result list.
    QString employee(const QString &code, bool inactive = false)
    {
        return add("PRACOWNICY", "G_PRC_ID",
                   {{QStringLiteral("KOD"), code},
                    {QStringLiteral("IMIE"), code},
                    {QStringLiteral("NAZWISKO"), code},
                    {QStringLiteral("NIEAKTYWNY"), inactive ? QStringLiteral("1") : QStringLiteral("0")}});
    }

    // The object and the kind are written after the caller's values and win over them. All other
    // columns, such as a status, a number or a report, go through `values`. Pass `refused` where
    // the database is expected to turn the order down, otherwise the refusal counts as a test
    // failure.
    QString order(const QString &object, int kind, TvynRecord values = {}, QString *refused = nullptr)
    {
        values[QStringLiteral("FK_SRW_MSZ")] = object;
        values[QStringLiteral("TYP")] = QString::number(kind);
        return add("SERWIS", "G_SRW_ID", values, refused);
    }

    // Ties an activity to an order and an object. As in `order`, the three links replace the same
    // columns in `values`, which is meant for results and planned data.
    QString orderActivity(const QString &order, const QString &object, const QString &activity, TvynRecord values = {})
    {
        values[QStringLiteral("FK_SDZ_SRW")] = order;
        values[QStringLiteral("FK_SDZ_DZL")] = activity;
        values[QStringLiteral("FK_SDZ_MSZ")] = object;
        return add("SERWIS_DZIALANIA", "G_SRWDZL_ID", values);
    }

    QString report(const QString &object, const QString &employee)
    {
        return add("SERWIS_ZGLOSZENIA", "G_SZG_ID",
                   {{QStringLiteral("FK_SZG_MSZ"), object}, {QStringLiteral("FK_SZG_PRC"), employee}});
    }

private:
    DictionarySession &m_s;
};

// Reads one column of an order back from the table, so a check sees what the database stored and
// not what the test wrote. Both arguments are pasted into the SQL text: `what` must be a column or
// expression of SERWIS, and an empty key from a refused insert would leave the statement without
// its right-hand side.
QString column(DictionarySession &s, const char *what, const QString &order)
{
    return s.value(QStringLiteral("SELECT %1 FROM SERWIS WHERE ID = %2").arg(QLatin1String(what), order));
}

}   // namespace

TEST(ServiceOrderDatabase, NumbersComeFromTheDatabaseIncreasingAndNeverTwice)
{
    QString object;
    // Declared outside the block because the number has to outlive the session that drew it.
    QString rolledBack;
    {
        DictionarySession s;
        Rows r(s);
        object = r.object(QStringLiteral("NUM-1"));
        const QString order = r.order(object, 0);
        rolledBack = column(s, "NUMER", order);
        EXPECT_EQ(column(s, "STATUS", order), QStringLiteral("0"));
    }   // rolled back: its number stays used

    DictionarySession s;
    Rows r(s);
    object = r.object(QStringLiteral("NUM-2"));
    // A number or status given by the writer is not the order's.
    const QString first =
        r.order(object, 1, {{QStringLiteral("NUMER"), QStringLiteral("999999")}, {QStringLiteral("STATUS"), kNull}});
    // Asks for the number that the rolled-back order had drawn, the likeliest one to be handed out
    // again if the database took the writer's value or reused gaps.
    const QString second = r.order(object, 2, {{QStringLiteral("NUMER"), rolledBack}});
    const int a = column(s, "NUMER", first).toInt();
    const int b = column(s, "NUMER", second).toInt();
    // The strict chain rolledBack < a < b makes all three numbers different. If the rolled-back
    // order had 41, the first order here must get 42 or more and the second more than that. A
    // number that cannot be read converts to 0, so two missing numbers fail the comparison as
    // well.
    EXPECT_GT(a, rolledBack.toInt());
    EXPECT_LT(a, 999999);
    EXPECT_GT(b, a);
    EXPECT_EQ(column(s, "STATUS", first), QStringLiteral("0"));
}

// Each kind of order looks at its own duty column of the object's employees: 0 at repairs, 1 at
// inspections, 2 at overhauls, 3 at upkeep. Every employee found is put on every activity of the
// order.
TEST(ServiceOrderDatabase, StaffGoToEveryActivityFromTheResponsibleActiveEmployeesOfTheObject)
{
    DictionarySession s;
    Rows r(s);
    const QString object = r.object(QStringLiteral("STAFF"));
    const QString other = r.object(QStringLiteral("STAFF-2"));
    struct Duty
    {
        const char *code;
        bool inactive;
        // The duty flags in the order of the kinds 0 to 3, written as they are to the ODP_
        // columns.
        const char *repairs, *inspections, *overhauls, *upkeep;
        // Assigns the employee to the second object, which none of the orders is for.
        bool elsewhere;
    };
    // Two rows can be chosen, and the other two each have one reason to be left out: NIEAKT holds
    // every duty but is inactive, INNY holds every duty but on another object. Nobody else has
    // upkeep, so kind 3 must find no one.
    const Duty duties[] = {
        {"NAP-PRZ", false, "1", "1", "0", "0", false},
        {"REM", false, "0", "0", "1", "0", false},
        {"NIEAKT", true, "1", "1", "1", "1", false},
        {"INNY", false, "1", "1", "1", "1", true},
    };
    for (const Duty &d : duties) {
        const QString employee = r.employee(QLatin1String(d.code), d.inactive);
        for (int twice = 0; twice < (d.elsewhere ? 1 : 2); ++twice)   // an employee listed twice counts once
            r.add("MASZYNY_PRACOWNICY", "G_MPR_ID",
                  {{QStringLiteral("FK_MPR_MSZ"), d.elsewhere ? other : object},
                   {QStringLiteral("FK_MPR_PRC"), employee},
                   {QStringLiteral("ODP_NAPRAWY"), QLatin1String(d.repairs)},
                   {QStringLiteral("ODP_PRZEGLADY"), QLatin1String(d.inspections)},
                   {QStringLiteral("ODP_REMONTY"), QLatin1String(d.overhauls)},
                   {QStringLiteral("ODP_KONSERWACJE"), QLatin1String(d.upkeep)}});
    }
    const QString first = r.activity(QStringLiteral("A1"));
    const QString second = r.activity(QStringLiteral("A2"));

    const struct
    {
        int kind;
        // A given kind takes the place of the order's own. The order of kind 2 run with "0" gets
        // NAP-PRZ instead of REM, and the order of kind 0 run with "3" gets nobody.
        const char *given;   // PI_RODZAJ_ID, left out when empty
        // Expected staff as "activity:employee", sorted and parted by spaces. Two activities with
        // one matching employee make two pairs.
        const char *pairs;
    } cases[] = {
        {0, "", "A1:NAP-PRZ A2:NAP-PRZ"},  {1, "", "A1:NAP-PRZ A2:NAP-PRZ"},
        {2, "", "A1:REM A2:REM"},          {3, "", ""},
        {2, "0", "A1:NAP-PRZ A2:NAP-PRZ"}, {0, "3", ""},
    };
    for (const auto &c : cases) {
        const QString order = r.order(object, c.kind);
        for (const QString &activity : {first, second})
            r.orderActivity(order, object, activity);
        TvynRecord in{{QStringLiteral("PI_SRW_ID"), order}};
        if (*c.given)
            in[QStringLiteral("PI_RODZAJ_ID")] = QLatin1String(c.given);
        // Both runs must return 1, also for the orders that end up without staff: finding nobody
        // is not an error.
        for (int times = 0; times < 2; ++times)   // a second run doubles nothing
            EXPECT_EQ(run(s, "P_SRW_PRZYDZIEL_PRACOWNIKOW", in), QStringLiteral("1"));
        // The inner query sorts before LIST joins the rows, so the text can be compared as a
        // whole. A doubled assignment would show as a repeated pair and fail. With no rows LIST
        // gives NULL, which has to read as the empty text expected for kind 3.
        EXPECT_EQ(
            s.value(QStringLiteral(
                        "SELECT LIST(T, ' ') FROM (SELECT D.KOD || ':' || P.KOD AS T FROM SERWIS_PRACOWNICY SP "
                        "JOIN SERWIS_DZIALANIA SD ON SD.ID = SP.FK_SPC_SDZ JOIN DZIALANIA D ON D.ID = SD.FK_SDZ_DZL "
                        "JOIN PRACOWNICY P ON P.ID = SP.FK_SPC_PRC WHERE SP.FK_SPC_SRW = %1 AND SP.STATUS = 0 "
                        "ORDER BY 1)")
                        .arg(order)),
            QLatin1String(c.pairs))
            << c.kind << " " << c.given;
    }
    // A negative key belongs to no order, and the procedure answers with its own negative code
    // instead of 1.
    EXPECT_EQ(run(s, "P_SRW_PRZYDZIEL_PRACOWNIKOW", {{QStringLiteral("PI_SRW_ID"), QStringLiteral("-5")}}),
              QStringLiteral("-911"));
}

// The pattern is filled with both plan and execution data, so that each column and each child row
// shows which side of the split it is on. It is then cloned with two offsets and every table is
// compared.
TEST(ServiceOrderDatabase, ACloneCopiesThePlanMovedByTheOffsetAndLeavesTheExecutionBehind)
{
    DictionarySession s;
    Rows r(s);
    const QString object = r.object(QStringLiteral("CLONE"));
    const QString worker = r.employee(QStringLiteral("W1"));
    const QString helper = r.employee(QStringLiteral("W2"));
    const QString report = r.report(object, worker);
    // Priority, remarks and the planned date must reach the copy. The status, the report, the
    // acceptance and execution dates and the receiving employee are set only so that their absence
    // in the copy means something; on a bare pattern those checks would pass by themselves.
    const QString pattern = r.order(object, 1,
                                    {{QStringLiteral("FK_SRW_SZG"), report},
                                     {QStringLiteral("STATUS"), QStringLiteral("2")},
                                     {QStringLiteral("PRIORYTET"), QStringLiteral("3")},
                                     {QStringLiteral("UWAGI"), QStringLiteral("co rok")},
                                     {QStringLiteral("DATA_PLANOWANA"), stamp(30, 22)},
                                     {QStringLiteral("DATA_PRZYJECIA"), stamp(1, 8)},
                                     {QStringLiteral("DATA_WYKONANIA"), stamp(31, 10)},
                                     {QStringLiteral("FK_SRW_PRC_ODEBRAL"), worker}});
    // Of these values the copy keeps GLOWNE 1, the planned date and the planned time 45. The
    // result 2 and the counter 120 go back to 0, DATA to NULL and REALIZACJA to 0.
    const QString done = r.orderActivity(pattern, object, r.activity(QStringLiteral("OIL")),
                                         {{QStringLiteral("WYKONANO"), QStringLiteral("2")},
                                          {QStringLiteral("DATA"), stamp(31, 9)},
                                          {QStringLiteral("GLOWNE"), QStringLiteral("1")},
                                          {QStringLiteral("DATA_PLANOWANA"), QStringLiteral("2026-03-30")},
                                          {QStringLiteral("CZAS_PLANOWANY"), QStringLiteral("45")},
                                          {QStringLiteral("STAN_LICZNIKA"), QStringLiteral("120")},
                                          {QStringLiteral("REALIZACJA"), QStringLiteral("1")}});
    // One row per status on the same activity. Only the worker's row with status 0 is expected in
    // the copy, the helper's with status 1 is not.
    for (const auto &[who, status] : {std::pair{worker, "0"}, std::pair{helper, "1"}})
        r.add("SERWIS_PRACOWNICY", "G_SPC_ID",
              {{QStringLiteral("FK_SPC_SRW"), pattern},
               {QStringLiteral("FK_SPC_PRC"), who},
               {QStringLiteral("FK_SPC_SDZ"), done},
               {QStringLiteral("STATUS"), QLatin1String(status)}});
    const QString part = sysdict::product(s, QStringLiteral("FILTR"));
    // The planned and the executed quantity differ on purpose: the copy must show 2 and 0, so a
    // mix-up of the columns would be seen.
    r.add("SERWIS_CZESCI", "G_SCZ_ID",
          {{QStringLiteral("FK_SCZ_SRW"), pattern},
           {QStringLiteral("FK_SCZ_PRD"), part},
           {QStringLiteral("ILOSC"), QStringLiteral("2")},
           {QStringLiteral("ILOSC_WYKONANA"), QStringLiteral("3")},
           {QStringLiteral("FK_SCZ_SDZ"), done}});
    const QString costType =
        r.add("SERWIS_SZCZEGOLY_TYPY", "G_SST_ID", {{QStringLiteral("KOD"), QStringLiteral("MAT")}});
    // The cost of 100 is marked 0 in RZECZYWISTY and is copied. The cost of 130 is marked 1 and
    // must stay with the pattern.
    for (const auto &[amount, actual] : {std::pair{"100", "0"}, std::pair{"130", "1"}})
        r.add("SERWIS_SZCZEGOLY", "G_SSZ_ID",
              {{QStringLiteral("FK_SSZ_SRW"), pattern},
               {QStringLiteral("FK_SSZ_SST"), costType},
               {QStringLiteral("KOSZT"), QLatin1String(amount)},
               {QStringLiteral("RZECZYWISTY"), QLatin1String(actual)},
               {QStringLiteral("FK_SSZ_SDZ"), done}});
    // Two stoppages on 30 March, 06:00 to 08:00 with RZECZYWISTY 0 and 09:00 to 11:00 with 1. As
    // with the costs, just the first belongs to the plan.
    for (const auto &[from, actual] : {std::pair{6, "0"}, std::pair{9, "1"}})
        r.add("SERWIS_PRZESTOJE", "G_SPS_ID",
              {{QStringLiteral("FK_SPS_SRW"), pattern},
               {QStringLiteral("DATA_OD"), stamp(30, from)},
               {QStringLiteral("DATA_DO"), stamp(30, from + 2)},
               {QStringLiteral("RZECZYWISTY"), QLatin1String(actual)}});
    r.add("SERWIS_CZASY", "G_SCS_ID",
          {{QStringLiteral("FK_SCS_SRW"), pattern},
           {QStringLiteral("FK_SCS_SDZ"), done},
           {QStringLiteral("FK_SCS_PRC"), worker},
           {QStringLiteral("CZAS"), QStringLiteral("50")}});

    // The offset of 26 hours crosses both midnight and the end of the month. The planned 30 March
    // 22:00 becomes 1 April 00:00 and the stoppage from 06:00 starts on 31 March at 08:00. The
    // activity has a date without an hour, so 30 March plus 26 hours is 31 March 02:00, of which
    // 31 March is kept.
    const struct
    {
        int hours;
        // In `header` the run "---" stands for acceptance date, execution date and report, joined
        // without separators. The two single dashes after it are the receiving employee and the
        // source order.
        const char *header, *activity, *downtime;
    } cases[] = {
        {0, "1|0|3|co rok|2026-03-30 22:00:00.0000|---|-|-", "0||1|2026-03-30|45|0|0",
         "2026-03-30 06:00:00.0000|2026-03-30 08:00:00.0000"},
        {26, "1|0|3|co rok|2026-04-01 00:00:00.0000|---|-|-", "0||1|2026-03-31|45|0|0",
         "2026-03-31 08:00:00.0000|2026-03-31 10:00:00.0000"},
    };
    // The same pattern is cloned in each round, so the dates expected in the second round also
    // need the first to have left the pattern unmoved.
    for (const auto &c : cases) {
        TvynRecord out;
        ASSERT_EQ(run(s, "P_SRW_KLONUJ",
                      {{QStringLiteral("PI_SRW_ID"), pattern},
                       {QStringLiteral("PI_OFFSET_GODZINY"), QString::number(c.hours)}},
                      &out),
                  QStringLiteral("1"));
        const QString copy = out[QStringLiteral("PO_SRW_ID")];
        ASSERT_GT(copy.toInt(), pattern.toInt());
        EXPECT_GT(column(s, "NUMER", copy).toInt(), column(s, "NUMER", pattern).toInt());
        // Joining with || gives NULL as soon as one part is NULL, so each column expected to be
        // empty is wrapped in COALESCE. The columns without it must be filled, or the whole text
        // is lost and the comparison fails.
        EXPECT_EQ(
            s.value(
                QStringLiteral(
                    "SELECT TYP || '|' || STATUS || '|' || PRIORYTET || '|' || UWAGI || '|' || DATA_PLANOWANA || '|' "
                    "|| COALESCE(DATA_PRZYJECIA, '-') || COALESCE(DATA_WYKONANIA, '-') || COALESCE(FK_SRW_SZG, '-') "
                    "|| '|' || COALESCE(FK_SRW_PRC_ODEBRAL, '-') || '|' || COALESCE(FK_SRW_SRW_ZRODLO, '-') "
                    "FROM SERWIS WHERE ID = ")
                + copy),
            QLatin1String(c.header))
            << c.hours;
        // The activity without its result, naming its original; the rows that plan it follow it.
        const QString activity = s.value(QStringLiteral("SELECT ID FROM SERWIS_DZIALANIA WHERE FK_SDZ_SRW = ") + copy);
        EXPECT_EQ(
            s.value(QStringLiteral(
                        "SELECT WYKONANO || '|' || COALESCE(DATA, '') || '|' || GLOWNE || '|' || DATA_PLANOWANA || '|' "
                        "|| CZAS_PLANOWANY || '|' || CAST(STAN_LICZNIKA AS INTEGER) || '|' || REALIZACJA "
                        "FROM SERWIS_DZIALANIA WHERE ID = ")
                    + activity),
            QLatin1String(c.activity));
        EXPECT_EQ(s.value(QStringLiteral("SELECT FK_SDZ_SDZ_ZRODLO FROM SERWIS_DZIALANIA WHERE ID = ") + activity),
                  done);
        // The row has to point at the copy's own activity, not at the pattern's. LIST would put a
        // comma between two rows, so an exact match also proves that there is just one; the next
        // three checks rely on this too.
        EXPECT_EQ(s.value(QStringLiteral(
                              "SELECT LIST(FK_SPC_PRC || ':' || STATUS || ':' || FK_SPC_SDZ) FROM SERWIS_PRACOWNICY "
                              "WHERE FK_SPC_SRW = ")
                          + copy),
                  QStringLiteral("%1:0:%2").arg(worker, activity));
        // The casts drop the decimals, which keeps the number of places in the quantity columns
        // out of the comparison.
        EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(CAST(ILOSC AS INTEGER) || ':' || CAST(ILOSC_WYKONANA AS INTEGER) "
                                         "|| ':' || FK_SCZ_SDZ) "
                                         "FROM SERWIS_CZESCI WHERE FK_SCZ_SRW = ")
                          + copy),
                  QStringLiteral("2:0:") + activity);
        EXPECT_EQ(
            s.value(QStringLiteral("SELECT LIST(CAST(KOSZT AS INTEGER) || ':' || RZECZYWISTY || ':' || FK_SSZ_SDZ) "
                                   "FROM SERWIS_SZCZEGOLY WHERE FK_SSZ_SRW = ")
                    + copy),
            QStringLiteral("100:0:") + activity);
        EXPECT_EQ(
            s.value(QStringLiteral("SELECT LIST(DATA_OD || '|' || DATA_DO) FROM SERWIS_PRZESTOJE WHERE FK_SPS_SRW = ")
                    + copy),
            QLatin1String(c.downtime));
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM SERWIS_CZASY WHERE FK_SCS_SRW = ") + copy),
                  QStringLiteral("0"));
    }
    // The view names the source order by its number once the caller links a copy to it.
    TvynRecord out;
    run(s, "P_SRW_KLONUJ",
        {{QStringLiteral("PI_SRW_ID"), pattern}, {QStringLiteral("PI_OFFSET_GODZINY"), QStringLiteral("1")}}, &out);
    // The clone leaves the link to its source order empty, as the last dash of `header` shows, so
    // it has to be set here before the view can resolve it.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE SERWIS SET FK_SRW_SRW_ZRODLO = %1 WHERE ID = %2")
                          .arg(pattern, out[QStringLiteral("PO_SRW_ID")])));
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT SRW_ZRODLO_NR FROM V_SERWIS WHERE ID = ") + out[QStringLiteral("PO_SRW_ID")]),
        column(s, "NUMER", pattern));

    // `out` still holds the key of the copy made above. The failing call must overwrite it with 0,
    // otherwise a caller that reads only the key would take the earlier copy for a new one.
    EXPECT_EQ(run(s, "P_SRW_KLONUJ",
                  {{QStringLiteral("PI_SRW_ID"), QStringLiteral("-5")},
                   {QStringLiteral("PI_OFFSET_GODZINY"), QStringLiteral("0")}},
                  &out),
              QStringLiteral("-701"));
    EXPECT_EQ(out[QStringLiteral("PO_SRW_ID")], QStringLiteral("0"));
}

// Only status 0 can start. It moves to 1 and gets the current time as acceptance date unless one
// is there already. From 1, 2 and 3 the call returns -241 and must leave both columns as they
// were.
TEST(ServiceOrderDatabase, ExecutingStartsOnlyAPlannedOrder)
{
    DictionarySession s;
    Rows r(s);
    const QString object = r.object(QStringLiteral("EXEC"));
    const struct
    {
        const char *status;
        bool accepted;
        const char *result;
        const char *after;   // status and whether the acceptance date is the given one (=), now (now) or none (-)
    } cases[] = {
        {"0", false, "1", "1|now"}, {"0", true, "1", "1|="},     {"1", false, "-241", "1|-"},
        {"2", true, "-241", "2|="}, {"3", false, "-241", "3|-"},
    };
    for (const auto &c : cases) {
        // Read from the database's clock, before the order exists, because the acceptance date
        // comes from the same clock. The test machine's own time may differ.
        const QString before = s.value(QStringLiteral("SELECT CURRENT_TIMESTAMP FROM RDB$DATABASE"));
        const QString order = r.order(object, 0,
                                      {{QStringLiteral("STATUS"), QLatin1String(c.status)},
                                       {QStringLiteral("DATA_PRZYJECIA"), c.accepted ? stamp(1, 8) : kNull}});
        EXPECT_EQ(run(s, "P_SRW_WYKONAJ", {{QStringLiteral("PI_SRW_ID"), order}}), QLatin1String(c.result)) << c.status;
        // The acceptance date is reduced to a sign so that a moving time can be compared. '?'
        // catches any other date, such as one before the call. The branches of the CASE have
        // different lengths and come back padded to the longest, so TRIM is needed to turn '-'
        // with two blanks into '-'.
        EXPECT_EQ(
            s.value(QStringLiteral(
                        "SELECT STATUS || '|' || TRIM(CASE WHEN DATA_PRZYJECIA IS NULL THEN '-' "
                        "WHEN DATA_PRZYJECIA = TIMESTAMP '2026-03-01 08:00:00' THEN '=' "
                        "WHEN DATA_PRZYJECIA >= TIMESTAMP '%1' THEN 'now' ELSE '?' END) FROM SERWIS WHERE ID = %2")
                        .arg(before, order)),
            QLatin1String(c.after))
            << c.status << " " << c.accepted;
    }
    // An unknown order has a code of its own, distinct from the -241 of an order in the wrong
    // status.
    EXPECT_EQ(run(s, "P_SRW_WYKONAJ", {{QStringLiteral("PI_SRW_ID"), QStringLiteral("-5")}}), QStringLiteral("-911"));
}

// An activity is recommended when its predecessor was executed with exactly the result named in
// the rule. What is recommended after the order's failure is listed whatever result its rule
// names.
TEST(ServiceOrderDatabase, RecommendedActivitiesFollowEachResultAndTheFailureOnce)
{
    DictionarySession s;
    Rows r(s);
    const QString object = r.object(QStringLiteral("REC"));
    const QString failure = r.activity(QStringLiteral("AWARIA"), 4);
    QStringList executed;   // one activity per result 0..3
    for (const char *code : {"WYN0", "WYN1", "WYN2", "WYN3"})
        executed << r.activity(QLatin1String(code));
    // After each executed activity, one follow-up per result 0..2; "PO-<activity>-<result>".
    const auto recommend = [&](const QString &after, const QString &code, int result) {
        // The follow-up is looked up by code first, so WSPOLNA, recommended from two places, is
        // one activity with two rules. Two activities of the same code would not test whether the
        // list removes duplicates.
        QString follow = s.value(QStringLiteral("SELECT ID FROM DZIALANIA WHERE KOD = '%1'").arg(code));
        if (follow.isEmpty())
            follow = r.activity(code, 3);
        r.add("DZIALANIA_ZALECANE", "G_DZC_ID",
              {{QStringLiteral("FK_DZC_DZL"), after},
               {QStringLiteral("FK_DZC_DZL_POWIAZANA"), follow},
               {QStringLiteral("STATUS"), QString::number(result)}});
    };
    // Makes twelve rules, so every executed activity also has follow-ups for results it did not
    // get. There is none for result 3.
    for (int a = 0; a < 4; ++a)
        for (int result = 0; result < 3; ++result)
            recommend(executed[a], QStringLiteral("PO-%1-%2").arg(a).arg(result), result);
    // The failure gets rules with results 2 and 0, and both are expected in the list below.
    recommend(failure, QStringLiteral("WSPOLNA"), 2);
    recommend(executed[1], QStringLiteral("WSPOLNA"), 1);   // recommended twice, listed once
    recommend(failure, QStringLiteral("PO-AWARII"), 0);

    const QString order = r.order(object, 0, {{QStringLiteral("FK_SRW_DZL_AWARIA"), failure}});
    // Activity number a gets result a. WYN0 brings PO-0-0, WYN1 brings PO-1-1 and WSPOLNA, WYN2
    // brings PO-2-2, and WYN3 with result 3 brings nothing.
    for (int a = 0; a < 4; ++a)
        r.orderActivity(order, object, executed[a], {{QStringLiteral("WYKONANO"), QString::number(a)}});
    const QString other = r.order(object, 1);
    // Uses an activity of the first order with another result. PO-2-1 must appear here and PO-2-2
    // must not, which shows that results are matched within their own order.
    r.orderActivity(other, object, executed[2], {{QStringLiteral("WYKONANO"), QStringLiteral("1")}});

    const auto listed = [&](const QString &o) {
        return s.value(QStringLiteral("SELECT LIST(KOD, ' ') FROM (SELECT KOD FROM V_DZIALANIA_ZALECANE_SERWIS "
                                      "WHERE FK_SZD_SRW = %1 ORDER BY KOD)")
                           .arg(o));
    };
    EXPECT_EQ(listed(order), QStringLiteral("PO-0-0 PO-1-1 PO-2-2 PO-AWARII WSPOLNA"));
    EXPECT_EQ(listed(other), QStringLiteral("PO-2-1"));
    EXPECT_EQ(s.value(QStringLiteral(
                  "SELECT RODZAJ || '|' || RODZAJ_TXT FROM V_DZIALANIA_ZALECANE_SERWIS WHERE KOD = 'WSPOLNA'")),
              QStringLiteral("3|konserwacja"));
}

TEST(ServiceOrderDatabase, OneOrderPerFailureReportAcrossWorkstations)
{
    // Two attachments with a transaction each stand for two workstations. A single session would
    // see its own uncommitted order and could not show the conflict.
    DictionarySession first(TestDatabase::instance().openAttachment());
    DictionarySession second(TestDatabase::instance().openAttachment());
    Rows a(first);
    Rows b(second);
    const QString object = a.object(QStringLiteral("UQ"));
    const QString report = a.report(object, a.employee(QStringLiteral("ZGL")));
    // The object and the report must be committed before the second attachment can refer to them.
    first.tech().CommitTrans();
    first.tech().StartTrans();

    // Both passed their checks; the first insert holds the report until it ends.
    ASSERT_FALSE(a.order(object, 0, {{QStringLiteral("FK_SRW_SZG"), report}}).isEmpty());
    // Passed as `refused`, so the expected refusals come back as an empty key and do not fail the
    // test inside `add`.
    QString field;
    EXPECT_TRUE(b.order(object, 0, {{QStringLiteral("FK_SRW_SZG"), report}}, &field).isEmpty());
    // Once the first order is committed, the second workstation starts a new transaction and tries
    // again. This time it meets a finished row, and the refusal must name the unique constraint.
    first.tech().CommitTrans();
    first.tech().StartTrans();
    second.tech().RollbackTrans();
    second.tech().StartTrans();
    // Drops the refusal of the first attempt, so the text checked below can come only from the
    // second.
    second.clearRefusals();
    EXPECT_TRUE(b.order(object, 0, {{QStringLiteral("FK_SRW_SZG"), report}}, &field).isEmpty());
    EXPECT_TRUE(second.lastRefusal().contains(QStringLiteral("UQ_SERWIS_FK_SRW_SZG")))
        << second.lastRefusal().toStdString();
    // Orders without a report are not limited.
    EXPECT_FALSE(b.order(object, 0).isEmpty());
    // Together with the order above this makes two without a report in one session, one with the
    // column left out and one with NULL written: NULLs do not collide in the unique constraint.
    EXPECT_FALSE(b.order(object, 0, {{QStringLiteral("FK_SRW_SZG"), kNull}}).isEmpty());
}
