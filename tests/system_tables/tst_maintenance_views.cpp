// SPDX-License-Identifier: GPL-3.0-or-later
// The maintenance view records and what the views deliver over rows written through the table
// records on the database the program creates.

#include "Convert.h"
#include "DictionaryBuild.h"
#include "DictionarySession.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace vyn::dict;

namespace {

// Looks the record up by its exact name and hands back a reference, so callers never meet a null.
// A misspelt name ends the whole test program through qFatal, since a function returning a
// reference has nothing to return after a mere test failure.
const Record &record(const char *name)
{
    const Record *r = sysdict::findRecord(QLatin1String(name));
    if (!r)
        qFatal("no dictionary record %s", name);
    return *r;
}

const QString kNull = QStringLiteral("_@NULL");

// Gives a time in March 2026 as text in the run-time library's format. The minutes are added to
// the full hour as seconds, so they may pass 59: stamp(3, 10, 60) is 11:00 on the 3rd, whereas
// QTime(10, 60) would be an invalid time.
QString stamp(int day, int hour, int minute)
{
    return vyn::rtl::DateTimeToStr(QDateTime(QDate(2026, 3, day), QTime(hour, 0)).addSecs(minute * 60));
}

// Rows written through the table records (no required or unique check: the database's defaults
// fill the columns left out). Each returns the new key.
class Fixture
{
public:
    // Keeps only a reference to the session, so the session must outlive the fixture. Each test
    // declares the session first and the fixture after it, which also destroys them in the right
    // order.
    explicit Fixture(DictionarySession &s) : m_s(s) {}

    // Draws a key from the generator, stores it under ID and inserts the row. The values arrive by
    // copy, so the caller's map stays as it was. A failed insert is reported without stopping the
    // test and yields an empty key, so callers whose later steps depend on the key may want to
    // assert on it.
    QString add(const char *table, const char *generator, TvynRecord values)
    {
        // RDB$DATABASE holds exactly one row in Firebird, so the SELECT advances the sequence once
        // and gives one number.
        const QString id = m_s.value(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)));
        // The assignment replaces any ID the caller passed, so the returned key is the one that
        // was written.
        values[QStringLiteral("ID")] = id;
        QString field;
        // A result below 1 counts as a failure. The field variable is handed to the insert and
        // printed in the message to help find the column at fault.
        if (m_s.table(QLatin1String(table)).Insert(&values, field, false, false) < 1) {
            ADD_FAILURE() << "cannot add a row to " << table << " (" << field.toStdString() << ")";
            return QString();
        }
        return id;
    }

    // An object produced by contractor 1 (NIEOKREŚLONY) with its value in currency 2 (EUR).
    QString object(const QString &code, int kind, TvynRecord values = {})
    {
        // Code and kind are assigned and so win over the same names in the map, while try_emplace
        // further down leaves a producer or currency given by the caller untouched.
        values[QStringLiteral("KOD")] = code;
        values[QStringLiteral("RODZAJ")] = QString::number(kind);
        values.try_emplace(QStringLiteral("FK_KNT_PRODUCENT"), QStringLiteral("1"));
        values.try_emplace(QStringLiteral("FK_MSZ_WLT_CENA_ZAKUPU"), QStringLiteral("1"));
        values.try_emplace(QStringLiteral("FK_MSZ_WLT_WARTOSC"), QStringLiteral("2"));
        return add("MASZYNY", "G_MSZ_ID", values);
    }

    // The code is written to OPIS as well, so a test needs to pick only one text per activity. The
    // kind number decides the text the views show, for example 1 gives "przegląd".
    QString activity(const QString &code, int kind)
    {
        return add("DZIALANIA", "G_DZL_ID",
                   {{QStringLiteral("KOD"), code}, {QStringLiteral("OPIS"), code}, {QStringLiteral("RODZAJ"), QString::number(kind)}});
    }

    // Object and type are set by the arguments whatever the map holds. NUMER is 1 unless the
    // caller supplies it, as the calendar check does with 12.
    QString order(const QString &object, int type, TvynRecord values = {})
    {
        values[QStringLiteral("FK_SRW_MSZ")] = object;
        values[QStringLiteral("TYP")] = QString::number(type);
        values.try_emplace(QStringLiteral("NUMER"), QStringLiteral("1"));
        return add("SERWIS", "G_SRW_ID", values);
    }

private:
    // Not owned; the session is a local variable of the test that made the fixture.
    DictionarySession &m_s;
};

} // namespace

TEST(MaintenanceViewRecords, CaptionsAndFlagsAsTheRecordsGiveThem)
{
    // Only dictionary records are read in this test, so it needs no fixture and writes no rows.
    DictionarySession s;
    TvynView &machines = s.view(QStringLiteral("V_MASZYNY"));
    EXPECT_EQ(machines.getDescription(QStringLiteral("FK_LNE")), QStringLiteral("Nazwa lini produkcyjnej"));
    EXPECT_EQ(machines.getDescription(QStringLiteral("NUMER_INW")), QStringLiteral("Numer inwentarzowy"));
    // A column the record lacks gives an empty caption and no error. Qt treats a null and an empty
    // string as equal, so this check does not tell the two apart.
    EXPECT_EQ(machines.getDescription(QStringLiteral("TEMP_TXT")), QString());
    // The record holds its names exactly as written, letter case included.
    const TvynFieldMap columns = fieldMap(record("V_MASZYNY").columns);
    EXPECT_EQ(columns.count(QStringLiteral("kod")), 0u);
    EXPECT_EQ(columns.count(QStringLiteral("TEMP_TXT")), 0u);
    // Captions belong to the view and not to the column name: NUMER_INW reads differently here
    // than in V_MASZYNY, so a lookup by column alone would mix them up.
    TvynView &buildings = s.view(QStringLiteral("V_MSZ_BUDYNKI"));
    EXPECT_EQ(buildings.getDescription(QStringLiteral("KOD_NAZWA")), QStringLiteral("BUDYNEK"));
    EXPECT_EQ(buildings.getDescription(QStringLiteral("NUMER_INW")), QStringLiteral("Numer ewidencyjny gruntów"));

    // Under MI_DZL the view and the table caption the cost differently.
    EXPECT_EQ(s.view(QStringLiteral("V_DZIALANIA")).getDescription(QStringLiteral("KOSZT")),
              QStringLiteral("Koszt wykonania [PLN]"));
    // Both records carry the same identifier, so the identifier alone cannot tell which caption
    // applies; the record's name has to be part of the lookup.
    EXPECT_STREQ(record("V_DZIALANIA").identifier.text, record("DZIALANIA").identifier.text);
    const TvynFieldMap table = fieldMap(record("DZIALANIA").columns);
    // Asserted, not just expected, because the next line calls at with this key and must not run
    // when the column is missing.
    ASSERT_EQ(table.count(QStringLiteral("KOSZT")), 1u);
    EXPECT_EQ(table.at(QStringLiteral("KOSZT")).Description, QStringLiteral("Domyślny koszt"));

    // The names are gathered in the record's own column order, so the comparison fixes the order
    // of the required columns as well as the set.
    QStringList required;
    for (const Column &c : record("V_MSZ_GPRD").columns)
        if (c.required)
            required << QLatin1String(c.name);
    EXPECT_EQ(required, QStringList({QStringLiteral("ID"), QStringLiteral("KOD"), QStringLiteral("FK_KNT_PRODUCENT"),
                                     QStringLiteral("UZT_ID"), QStringLiteral("DOPUSZCZENIE_UDT"), QStringLiteral("WYCOFANA")}));

    // What is expected of one view: its identifier and its number of columns. The kind and the key
    // are the same for all the entries and are checked in the loop.
    struct Spot
    {
        const char *view;
        const char *identifier;
        std::size_t columns;
    };
    // The counts are exact, so adding or removing a column in one of these records means changing
    // its number here too.
    const Spot spots[] = {{"V_MASZYNY", "MI_MSZ", 52},         {"V_MSZ_BUDYNKI", "MI_MSZ_BUDYNKI", 51},
                          {"V_MASZYNY_SERWIS", "MI_MSZSRW", 60}, {"V_MSZ_2_PRD", "MI_M2P", 27},
                          {"V_MSZ_TREE", "MI_MSZ_TREE", 6},     {"V_DZIALANIA_AWARIE", "MI_DZLZAL", 8},
                          {"V_LICZNIKI", "MI_LCZ", 16},         {"V_DPZFAK_MSZ", "MI_DPZFAKMSZ", 15}};
    for (const Spot &spot : spots) {
        // Adds the view's name to any failure message of this round; without it a wrong count
        // would not say which view it came from.
        SCOPED_TRACE(spot.view);
        const Record &r = record(spot.view);
        EXPECT_EQ(r.kind, RecordKind::View);
        EXPECT_STREQ(r.identifier.text, spot.identifier);
        EXPECT_STREQ(r.key, "ID");
        EXPECT_EQ(r.columns.size(), spot.columns);
    }
}

TEST(MaintenanceViews, ObjectsWithTheirLinksKindsAndWorkCentres)
{
    // Several queries below read a whole view without a filter. Their expected lists hold only
    // while the session sees no objects besides those written here.
    DictionarySession s;
    Fixture f(s);
    const QString centre = f.add("GNIAZDA_PRODUKCYJNE", "G_GPRD_ID", {{QStringLiteral("KOD"), QStringLiteral("GN-1")}});
    const QString type = f.add("TYPY_MASZYN", "G_TMS_ID", {{QStringLiteral("NAZWA"), QStringLiteral("Tokarka")}});
    // An empty key would go straight into FK_GPRD of the machine and make the later differences
    // hard to read, so the test stops here.
    ASSERT_FALSE(centre.isEmpty());
    // M1 is the only object with a type, a work centre and a service firm. The four others leave
    // these out, which checks that the view still delivers rows whose links are null.
    const QString machine = f.object(QStringLiteral("M1"), 0,
                                     {{QStringLiteral("NAZWA"), QStringLiteral("Tokarka CNC")},
                                      {QStringLiteral("FK_GPRD"), centre},
                                      {QStringLiteral("FK_TMS"), type},
                                      {QStringLiteral("FK_MSZ_KNT_SERWISANT"), QStringLiteral("2")}});
    // Kinds 0 to 4 appear once each and in key order, so the list built below shows the text of
    // every kind: maszyna, osprzęt, narzędzie, budynek, inne.
    f.object(QStringLiteral("O1"), 1);
    f.object(QStringLiteral("N1"), 2);
    f.object(QStringLiteral("B1"), 3, {{QStringLiteral("NAZWA"), QStringLiteral("Hala")}});
    // The withdrawal date is what keeps I1 out of the count of 3 and out of the list of free
    // objects, which asks for WYCOFANA = 0.
    f.object(QStringLiteral("I1"), 4, {{QStringLiteral("DATA_WYCOFANIA"), vyn::rtl::DateToStr(QDate(2026, 1, 1))}});

    // Code, kind text, work centre flag, producer, service firm, owner (none) and currencies.
    EXPECT_EQ(s.value(QStringLiteral(
                  "SELECT LIST(KOD || ':' || RODZAJ_TXT || ':' || GPRD_JEST || ':' || COALESCE(GPRD_KOD, '-') || ':' "
                  "|| KNT_KOD || ':' || COALESCE(SERWISANT_KOD, '-') || ':' || COALESCE(WLASCICIEL_KOD, '-') || ':' "
                  "|| WLT_KOD_CENA_ZAKUPU || '/' || WLT_KOD_WARTOSC, ' ') "
                  "FROM (SELECT * FROM V_MASZYNY ORDER BY ID)")),
              QStringLiteral("M1:maszyna:1:GN-1:NIEOKREŚLONY:FIRMA:-:PLN/EUR O1:osprzęt:0:-:NIEOKREŚLONY:-:-:PLN/EUR "
                             "N1:narzędzie:0:-:NIEOKREŚLONY:-:-:PLN/EUR B1:budynek:0:-:NIEOKREŚLONY:-:-:PLN/EUR "
                             "I1:inne:0:-:NIEOKREŚLONY:-:-:PLN/EUR"));
    // KOD_NAZWA joins code and name with " - ". The key can be appended to the SQL text unquoted
    // because it is a number drawn from a sequence.
    EXPECT_EQ(s.value(QStringLiteral("SELECT TMS_NAZWA || '|' || KOD_NAZWA FROM V_MASZYNY WHERE ID = ") + machine),
              QStringLiteral("Tokarka|M1 - Tokarka CNC"));
    // Of the five objects, B1 drops out by its kind 3 and I1 by its date, leaving M1, O1 and N1.
    // None of them has a parent, as no row sets FK_MSZ_PRT.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_MASZYNY WHERE FK_MSZ_PRT IS NULL AND RODZAJ <> 3 "
                                     "AND DATA_WYCOFANIA IS NULL")),
              QStringLiteral("3"));

    // The view has to pick the building out of the five objects by itself; the query adds no
    // condition on the kind.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(KOD_NAZWA || '|' || RODZAJ) FROM V_MSZ_BUDYNKI")), QStringLiteral("B1 - Hala|3"));
    // The machine list's mode for a work centre: the objects still free.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(KOD, ',') FROM (SELECT KOD FROM V_MSZ_GPRD WHERE GPRD_JEST = 0 "
                                     "AND WYCOFANA = 0 ORDER BY ID)")),
              QStringLiteral("O1,N1,B1"));
}

TEST(MaintenanceViews, TreeNodesAndLinksUnderTheirViewNames)
{
    DictionarySession s;
    Fixture f(s);
    // One machine group and one line are enough to give two of the branches a child node. The
    // branch of kinds needs no rows of its own.
    const QString group = f.add("GRUPY_MASZYN", "G_GMS_ID", {{QStringLiteral("NAZWA"), QStringLiteral("Prasy")}});
    const QString line = f.add("LINIE", "G_LNE_ID", {{QStringLiteral("KOD"), QStringLiteral("L-1")}});

    // The four roots have a null parent. COALESCE is needed because joining a null with || would
    // make the whole text null, and LIST would then skip the node. Sorting by KEY_FIELD fixes the
    // order.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(KEY_FIELD || '<' || COALESCE(PARENT_FIELD, '') || ':' || KOD, ' ') "
                                     "FROM (SELECT * FROM V_MSZ_TREE WHERE PARENT_FIELD IS NULL ORDER BY KEY_FIELD)")),
              QStringLiteral("GMS<:Grupy obiektów LNE<:Linie produkcyjne RDZ<:Rodzaje obiektów TMS<:Typy obiektów"));
    // A child's key is its parent's key followed by the row's ID, so group 7 would be GMS7. The
    // branch is part of the condition because the IDs come from different tables and can repeat
    // between branches.
    EXPECT_EQ(s.value(QStringLiteral("SELECT KEY_FIELD || '<' || PARENT_FIELD || ':' || KOD || ':' || MAIN_INDEX "
                                     "FROM V_MSZ_TREE WHERE PARENT_FIELD = 'GMS' AND ID = ") + group),
              QStringLiteral("GMS%1<GMS:Prasy:MI_GMS").arg(group));
    // This branch is read without an ID, so the line added above has to be the only one in it.
    EXPECT_EQ(s.value(QStringLiteral("SELECT KEY_FIELD || ':' || KOD || ':' || MAIN_INDEX FROM V_MSZ_TREE "
                                     "WHERE PARENT_FIELD = 'LNE'")),
              QStringLiteral("LNE%1:L-1:MI_LNE").arg(line));
    // A kind node stands for its code + 1.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(ID || '=' || KOD, ',') FROM (SELECT ID, KOD FROM V_MSZ_TREE "
                                     "WHERE PARENT_FIELD = 'RDZ' ORDER BY ID)")),
              QStringLiteral("1=maszyna,2=osprzęt,3=narzędzie,4=budynek,5=inne"));
    // The key keeps the kind code itself while the ID is shifted by one: node 1 is RDZ0 and stands
    // for kind 0, maszyna.
    EXPECT_EQ(s.value(QStringLiteral("SELECT KEY_FIELD FROM V_MSZ_TREE WHERE PARENT_FIELD = 'RDZ' AND ID = 1")),
              QStringLiteral("RDZ0"));

    const QString a = f.object(QStringLiteral("A"), 0);
    // Only the second object has a name, so MSZ_KOD and MSZ_NAZWA can match only if the view takes
    // them from the linked object and not from the first one.
    const QString b = f.object(QStringLiteral("B"), 0, {{QStringLiteral("NAZWA"), QStringLiteral("Druga")}});
    const QString link = f.add("MASZYNY_POWIAZANIA", "G_MPW_ID",
                               {{QStringLiteral("FK_MPW_MSZ"), a}, {QStringLiteral("FK_MPW_MSZ_POWIAZANA"), b}});
    // The view renames a column: what the table stores in FK_MPW_MSZ_POWIAZANA is read here as
    // FK_MPW_MSZ_ZAMIENNIK.
    EXPECT_EQ(s.value(QStringLiteral("SELECT FK_MPW_MSZ || '>' || FK_MPW_MSZ_ZAMIENNIK || ':' || MSZ_KOD || ':' || MSZ_NAZWA "
                                     "FROM V_MASZYNY_POWIAZANIA WHERE ID = ") + link),
              QStringLiteral("%1>%2:B:Druga").arg(a, b));
}

TEST(MaintenanceViews, FailuresAssignedToObjectsCountTheirReports)
{
    DictionarySession s;
    Fixture f(s);
    const QString a = f.object(QStringLiteral("A"), 0);
    const QString b = f.object(QStringLiteral("B"), 0);
    // Kind 4 is what the view of failures selects. The activity of kind 1 on the next line is the
    // counterexample and must not show up there.
    const QString failure = f.activity(QStringLiteral("AW-1"), 4);
    const QString inspection = f.activity(QStringLiteral("PR-1"), 1);
    const QString onA = f.add("MASZYNY_DZIALANIA", "G_MDZ_ID", {{QStringLiteral("FK_MDZ_MSZ"), a}, {QStringLiteral("FK_MDZ_DZL"), failure}});
    const QString onB = f.add("MASZYNY_DZIALANIA", "G_MDZ_ID", {{QStringLiteral("FK_MDZ_MSZ"), b}, {QStringLiteral("FK_MDZ_DZL"), failure}});
    // Assigns the inspection to an object that also has the failure, so a view that ignored the
    // kind would deliver a third row.
    f.add("MASZYNY_DZIALANIA", "G_MDZ_ID", {{QStringLiteral("FK_MDZ_MSZ"), a}, {QStringLiteral("FK_MDZ_DZL"), inspection}});
    // Two reports for the first object and one for the second, all for the same failure. The
    // counts 2 and 1 show that reports are counted per object; counted by failure alone, both rows
    // would say 3.
    for (const QString &object : {a, a, b})
        f.add("SERWIS_ZGLOSZENIA", "G_SZG_ID",
              {{QStringLiteral("FK_SZG_MSZ"), object}, {QStringLiteral("FK_SZG_PRC"), QStringLiteral("1")},
               {QStringLiteral("FK_SZG_DZL"), failure}});

    // One row per assignment of a failure, keyed by the assignment.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(ID || ':' || FK_MDZ_MSZ || ':' || DZL_KOD || ':' || DZL_RODZAJ || ':' || ILOSC, ' ') "
                                     "FROM (SELECT * FROM V_DZIALANIA_AWARIE ORDER BY ID)")),
              QStringLiteral("%1:%2:AW-1:4:2 %3:%4:AW-1:4:1").arg(onA, a, onB, b));
    // The inspection is left out of the failure view but remains in the general one, with its kind
    // 1 shown as text.
    EXPECT_EQ(s.value(QStringLiteral("SELECT RODZAJ_TXT FROM V_DZIALANIA WHERE ID = ") + inspection), QStringLiteral("przegląd"));
}

TEST(MaintenanceViews, MetersCountFromTheirLastResetAndLinesSumTheirWorkTime)
{
    DictionarySession s;
    Fixture f(s);
    const QString object = f.object(QStringLiteral("A"), 0);
    // The links and codes set here come back as text in the rows below: unit 1 as SZTUKA and kind
    // 1 as Niekasowalny.
    const QString meter = f.add("LICZNIKI", "G_LCZ_ID",
                                {{QStringLiteral("FK_LCZ_MSZ"), object}, {QStringLiteral("KOD"), QStringLiteral("MTH")},
                                 {QStringLiteral("FK_LCZ_JM"), QStringLiteral("1")}, {QStringLiteral("RODZAJ"), QStringLiteral("1")}});
    // Adds one entry at 8:00 on the given day of March and returns its key. Entries count as
    // ordinary readings unless "1" is passed for the reset.
    const auto reading = [&](int day, const char *quantity, const char *reset = "0") {
        return f.add("LICZNIKI_WPISY", "G_LWP_ID",
                     {{QStringLiteral("FK_LWP_LCZ"), meter}, {QStringLiteral("DATA"), stamp(day, 8, 0)},
                      {QStringLiteral("STAN"), QLatin1String(quantity)}, {QStringLiteral("ZEROWANIE"), QLatin1String(reset)}});
    };
    // Kept as one query because it runs before and after the reset. The casts drop the decimals. A
    // null in any column makes the whole text null, so it suits only a meter that already has two
    // entries.
    const QString meterRow = QStringLiteral("SELECT CAST(STAN AS INTEGER) || '|' || CAST(ODCZYT_OSTATNI AS INTEGER) || '|' "
                                            "|| EXTRACT(DAY FROM DATA) || '|' || CAST(ODCZYT_POPRZEDNI AS INTEGER) || '|' "
                                            "|| EXTRACT(DAY FROM DATA_POPRZEDNIA) || '|' || RODZAJ_TXT || '|' || JM_KOD "
                                            "FROM V_LICZNIKI WHERE ID = ") + meter;
    // A meter without entries has the state 0 but no last reading. COALESCE turns that null into
    // -1, which also keeps the joined text from becoming null.
    EXPECT_EQ(s.value(QStringLiteral("SELECT CAST(STAN AS INTEGER) || '|' || COALESCE(CAST(ODCZYT_OSTATNI AS INTEGER), -1) FROM V_LICZNIKI "
                                     "WHERE ID = ") + meter),
              QStringLiteral("0|-1"));
    // Each entry is an amount added to the meter and not its position: 100 + 40 + 25 gives the
    // state 165, although the numbers fall from day to day.
    reading(2, "100");
    reading(3, "40");
    const QString third = reading(4, "25");
    // State 165, last reading 25 on the 4th, the one before it 40 on the 3rd.
    EXPECT_EQ(s.value(meterRow), QStringLiteral("165|25|4|40|3|Niekasowalny|SZTUKA"));
    // The entries view carries the running total up to each entry: 100, then 100 + 40 = 140, then
    // 140 + 25 = 165.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(CAST(STAN_BIEZACY AS INTEGER), ',') FROM (SELECT STAN_BIEZACY "
                                     "FROM V_LICZNIKI_WPISY WHERE FK_LWP_LCZ = %1 ORDER BY ID)").arg(meter)),
              QStringLiteral("100,140,165"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT MSZ_KOD || '|' || LCZ_KOD FROM V_LICZNIKI_WPISY WHERE ID = ") + third),
              QStringLiteral("A|MTH"));

    // A reset starts the count again.
    reading(5, "0", "1");
    reading(6, "7");
    // The earlier 165 no longer counts: 0 from the reset plus 7 gives 7. The reset is still an
    // entry, so it appears as the previous reading, 0 on the 5th.
    EXPECT_EQ(s.value(meterRow), QStringLiteral("7|7|6|0|5|Niekasowalny|SZTUKA"));

    const QString line = f.add("LINIE", "G_LNE_ID", {{QStringLiteral("KOD"), QStringLiteral("L-1")}});
    // A line without entries must read 0 and not null; the same query runs again after two entries
    // and gives 480 + 150 = 630.
    EXPECT_EQ(s.value(QStringLiteral("SELECT CAST(STAN_LICZNIKA AS INTEGER) FROM V_LINIE WHERE ID = ") + line), QStringLiteral("0"));
    for (const char *minutes : {"480", "150"})
        f.add("LINIE_WPISY", "G_LWS_ID", {{QStringLiteral("FK_LWS_LNE"), line}, {QStringLiteral("ILOSC"), QLatin1String(minutes)}});
    EXPECT_EQ(s.value(QStringLiteral("SELECT CAST(STAN_LICZNIKA AS INTEGER) FROM V_LINIE WHERE ID = ") + line), QStringLiteral("630"));
}

TEST(MaintenanceViews, WeeklyFailureIndicatorsOfAnObject)
{
    DictionarySession s;
    Fixture f(s);
    const QString line = f.add("LINIE", "G_LNE_ID", {{QStringLiteral("KOD"), QStringLiteral("L-1")}});
    // The link to the line is what lets the weekly row show L-1 beside the object's code.
    const QString object = f.object(QStringLiteral("A"), 0, {{QStringLiteral("FK_MSZ_LNE"), line}});
    // Type 0 is the repair whose downtimes count as failures; type 1 on the next line is an
    // inspection whose downtime must be left out.
    const QString repair = f.order(object, 0);
    const QString inspection = f.order(object, 1);
    // Writes a downtime that starts on the full hour and lasts the given minutes. The end comes
    // from stamp, which accepts 60 and rolls into the next hour. Passing "0" as the last argument
    // marks a downtime that is not an actual one.
    const auto downtime = [&](const QString &order, int day, int fromHour, int minutes, const char *actual = "1") {
        f.add("SERWIS_PRZESTOJE", "G_SPS_ID",
              {{QStringLiteral("FK_SPS_SRW"), order}, {QStringLiteral("DATA_OD"), stamp(day, fromHour, 0)},
               {QStringLiteral("DATA_DO"), stamp(day, fromHour, minutes)}, {QStringLiteral("RZECZYWISTY"), QLatin1String(actual)}});
    };
    // Week of Monday 2 March 2026: two failures of 60 and 30 minutes (Tuesday, Sunday); neither
    // a planned downtime nor an inspection counts; a failure of the next week has a row of its own.
    downtime(repair, 3, 10, 60);
    // Sunday the 8th is the last day of the week that starts on the 2nd, so this row checks the
    // upper edge of the week.
    downtime(repair, 8, 12, 30);
    downtime(repair, 4, 10, 45, "0");
    downtime(inspection, 5, 10, 50);
    // Monday the 9th is the first day of the following week and must not add to the figures of the
    // first.
    downtime(repair, 9, 6, 20);

    const QString week = QStringLiteral("FROM V_MSZ_ANALIZY_TYGODNIE WHERE DATA_OKRES = '2026-03-02'");
    // A week has 7 * 24 * 60 = 10080 minutes. Downtime is 60 + 30 = 90, so 9990 remain as work
    // time. Over two failures this gives 90 / 2 = 45 for MTTR, 9990 / 2 = 4995 for MTTF and 10080
    // / 2 = 5040 for MTBF.
    EXPECT_EQ(s.value(QStringLiteral("SELECT MSZ_KOD || '|' || LNE_KOD || '|' || CAST(CZAS_PRZESTOJU AS INTEGER) || '|' "
                                     "|| CAST(CZAS_PRACY AS INTEGER) || '|' || CAST(ILOSC_ZDARZEN AS INTEGER) || '|' "
                                     "|| CAST(MTTR AS INTEGER) || '|' || CAST(MTTF AS INTEGER) || '|' || CAST(MTBF AS INTEGER) ")
                      + week),
              QStringLiteral("A|L-1|90|9990|2|45|4995|5040"));
    // The indicator is downtime as a percentage of the week: 90 * 100 / 10080, about 0.893. The e0
    // makes the literal a floating-point number, since an integer division would give 0, and the
    // tolerance allows for rounding.
    EXPECT_EQ(s.value(QStringLiteral("SELECT IIF(ABS(WSP_AWARYJNOSCI - 9000e0 / 10080) < 1e-9, 1, 0) ") + week), QStringLiteral("1"));
    // Only the two weeks with a counted failure have a row, and each is labelled with its Monday.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(DATA_OKRES || '=' || CAST(ILOSC_ZDARZEN AS INTEGER), ',') FROM "
                                     "(SELECT * FROM V_MSZ_ANALIZY_TYGODNIE ORDER BY DATA_OKRES)")),
              QStringLiteral("2026-03-02=2,2026-03-09=1"));
}

TEST(MaintenanceViews, PartsWithStockCalendarEventsAndRecommendations)
{
    DictionarySession s;
    Fixture f(s);
    const QString object = f.object(QStringLiteral("A"), 0);
    const QString part = f.add("PRODUKTY", "G_PRD_ID", {{QStringLiteral("KOD"), QStringLiteral("P-1")}, {QStringLiteral("CZESC"), QStringLiteral("1")}});
    // The stock rows and the link to the object all refer to this part, so going on without its
    // key would only add follow-on failures.
    ASSERT_FALSE(part.isEmpty());
    // Two stock rows of the same part and warehouse, 3 and 4.5, so the view has to add them up to
    // 7.5.
    for (const char *quantity : {"3", "4.5"})
        f.add("STANY", "G_STN_ID", {{QStringLiteral("FK_PRD"), part}, {QStringLiteral("FK_MGZ"), QStringLiteral("1")},
                                    {QStringLiteral("ILOSC"), QLatin1String(quantity)}});
    const QString link = f.add("MSZ_2_PRD", "G_M2P_ID", {{QStringLiteral("FK_M2P_MSZ"), object}, {QStringLiteral("FK_M2P_PRD"), part}});
    // Multiplying by ten before the cast keeps the half: 7.5 becomes 75, and the check does not
    // depend on how many decimals the column prints.
    EXPECT_EQ(s.value(QStringLiteral("SELECT PRD_KOD || '|' || CAST(STAN * 10 AS INTEGER) || '|' || JM_SYMBOL || '|' "
                                     "|| PRD_CZESC || '|' || PRD_USLUGA || '|' || MSZ_KOD FROM V_MSZ_2_PRD WHERE ID = ")
                      + link),
              QStringLiteral("P-1|75|szt.|1|0|A"));
    // The ID in this view is the key of the link, not of the machine; the machine's key is in
    // FK_MSZ.
    EXPECT_EQ(s.value(QStringLiteral("SELECT ID || '|' || FK_MSZ FROM V_M2P_MASZYNY WHERE FK_M2P_PRD = ") + part),
              QStringLiteral("%1|%2").arg(link, object));

    // This order serves three checks: its planned date puts it in the calendar, and the performed
    // activity and the time entry below both refer to it.
    const QString order = f.order(object, 1, {{QStringLiteral("NUMER"), QStringLiteral("12")},
                                              {QStringLiteral("DATA_PLANOWANA"), stamp(10, 8, 0)}});
    // The caption is built from the type text, the order number and the object's code. The planned
    // time of 8:00 is dropped, and start and finish fall on the same day.
    EXPECT_EQ(s.value(QStringLiteral("SELECT CAPTION || '|' || LABEL_COLOR || '|' || START_DATE || '|' || FINISH_DATE "
                                     "|| '|' || MSZ_ID || '|' || MI FROM V_MASZYNY_KALENDARZ WHERE ID = ") + order),
              QStringLiteral("przegląd 12: A|8453888|2026-03-10|2026-03-10|%1|367").arg(object));

    // After a performed inspection with a negative result: the follow-ups of results 0 and 2.
    const QString inspection = f.activity(QStringLiteral("PR"), 1);
    // The three follow-ups have different kinds and codes, so the final list shows by code which
    // ones were chosen and by text that their kinds were resolved.
    const QString always = f.activity(QStringLiteral("ZAWSZE"), 3);
    const QString onFailure = f.activity(QStringLiteral("NAPRAWA"), 0);
    const QString onSuccess = f.activity(QStringLiteral("NIGDY"), 2);
    const QString recommended = f.add("DZIALANIA_ZALECANE", "G_DZC_ID",
                                      {{QStringLiteral("FK_DZC_DZL"), inspection}, {QStringLiteral("FK_DZC_DZL_POWIAZANA"), always},
                                       {QStringLiteral("STATUS"), QStringLiteral("0")}});
    f.add("DZIALANIA_ZALECANE", "G_DZC_ID", {{QStringLiteral("FK_DZC_DZL"), inspection}, {QStringLiteral("FK_DZC_DZL_POWIAZANA"), onFailure},
                                             {QStringLiteral("STATUS"), QStringLiteral("2")}});
    // Status 1 does not match the result 2 recorded below, so this follow-up is the one that must
    // be missing from the list.
    f.add("DZIALANIA_ZALECANE", "G_DZC_ID", {{QStringLiteral("FK_DZC_DZL"), inspection}, {QStringLiteral("FK_DZC_DZL_POWIAZANA"), onSuccess},
                                             {QStringLiteral("STATUS"), QStringLiteral("1")}});
    // KOD is that of the recommended activity, not of the inspection it belongs to. RODZAJ is
    // already text in this view, while V_MASZYNY delivers a number under the same name.
    EXPECT_EQ(s.value(QStringLiteral("SELECT KOD || '|' || RODZAJ || '|' || STATUS FROM V_DZIALANIA_ZALECANE WHERE ID = ") + recommended),
              QStringLiteral("ZAWSZE|konserwacja|0"));
    // Ties the inspection to the order and the object and marks it as performed. Its key is needed
    // for the time entry, which carries the result.
    const QString done = f.add("SERWIS_DZIALANIA", "G_SRWDZL_ID",
                               {{QStringLiteral("FK_SDZ_SRW"), order}, {QStringLiteral("FK_SDZ_DZL"), inspection},
                                {QStringLiteral("FK_SDZ_MSZ"), object}, {QStringLiteral("WYKONANO"), QStringLiteral("1")}});
    // WYNIK 2 is the result the recommendations are matched against; CZAS 30 is read back by the
    // last check.
    f.add("SERWIS_CZASY", "G_SCS_ID", {{QStringLiteral("FK_SCS_SRW"), order}, {QStringLiteral("FK_SCS_SDZ"), done},
                                       {QStringLiteral("FK_SCS_PRC"), QStringLiteral("1")}, {QStringLiteral("CZAS"), QStringLiteral("30")},
                                       {QStringLiteral("WYNIK"), QStringLiteral("2")}});
    // Status 0 applies whatever the result and status 2 matches it, so two of the three follow-ups
    // are delivered.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(KOD || ':' || RODZAJ_TXT, ',') FROM (SELECT * FROM V_DZIALANIA_ZALECANE_SERWIS "
                                     "WHERE FK_SZD_SRW = %1 ORDER BY ID)").arg(order)),
              QStringLiteral("ZAWSZE:konserwacja,NAPRAWA:naprawa"));
    // Read without a condition, because the single time entry above is the only row expected. It
    // gathers texts from the object, the activity and the order in one row.
    EXPECT_EQ(s.value(QStringLiteral("SELECT CZAS || '|' || MSZ_KOD || '|' || DZL_KOD || '|' || SRW_TYP_TXT || '|' || MSZ_RODZAJ_TXT "
                                     "|| '|' || SRW_NUMER FROM V_MASZYNY_ANALIZA_CZASOW")),
              QStringLiteral("30|A|PR|przegląd|maszyna|12"));
}
