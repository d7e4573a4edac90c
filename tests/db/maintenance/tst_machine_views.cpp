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

// Looks the record up by its exact name. A missing one ends the whole run through qFatal, because
// the function returns a reference and has nothing to refer to; callers need no null check.
const Record &record(const char *name)
{
    const Record *r = sysdict::findRecord(QLatin1String(name));
    if (!r)
        qFatal("no dictionary record %s", name);
    return *r;
}

// Marks a column as explicitly NULL. In a record it differs from leaving the column out, since a
// present entry also stops Fixture::object from putting in its own default.
const QString kNull = QStringLiteral("_@NULL");

// A moment in March 2026 as the text the table layer takes. Minutes are added to the full hour, so
// they may pass 59: stamp(3, 10, 60) is 3 March, 11:00. The hour itself must stay within 0 to 23.
QString stamp(int day, int hour, int minute)
{
    return vyn::rtl::DateTimeToStr(QDateTime(QDate(2026, 3, day), QTime(hour, 0)).addSecs(minute * 60));
}

// Rows written through the table records (no required or unique check: the database's defaults
// fill the columns left out). Each returns the new key.
class Fixture
{
public:
    // Keeps a reference, so the session must be declared before the fixture and outlive it, as it
    // is in the tests below.
    explicit Fixture(DictionarySession &s) : m_s(s) {}

    // The record is taken by value, so the ID set here does not reach the caller's map and one
    // record can serve several calls.
    QString add(const char *table, const char *generator, TvynRecord values)
    {
        // The generator's name is an SQL identifier and cannot be a bound value, so it is pasted
        // into the text. The key is known before the insert and can be returned without reading
        // the row back.
        const QString id =
            m_s.value(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)));
        // Overwrites any ID the caller may have put in, so the key returned is the key written.
        values[QStringLiteral("ID")] = id;
        QString field;
        // A fixture's stock row is written as the ledger would: under its mark.
        m_s.tech().ModSql(QStringLiteral("EXECUTE BLOCK AS DECLARE Z VARCHAR(255); BEGIN "
                                         "Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', '1'); END"));
        // The result is kept rather than tested at once, so that the mark is removed first whether
        // or not the insert worked. A mark left behind would also cover later writes of the same
        // transaction, since it lives in the USER_TRANSACTION context; setting it to NULL removes
        // it.
        const bool dodany = m_s.table(QLatin1String(table)).Insert(&values, field, false, false) >= 1;
        m_s.tech().ModSql(QStringLiteral("EXECUTE BLOCK AS DECLARE Z VARCHAR(255); BEGIN "
                                         "Z = RDB$SET_CONTEXT('USER_TRANSACTION', 'STN_KSIEGA', NULL); END"));
        // ADD_FAILURE records the failure but lets the test go on, and the caller gets an empty
        // key. Tests that paste the key into SQL check it with ASSERT_FALSE where a clear stop is
        // worth having.
        if (!dodany) {
            ADD_FAILURE() << "cannot add a row to " << table << " (" << field.toStdString() << ")";
            return QString();
        }
        return id;
    }

    // An object produced by contractor 1 (NIEOKREŚLONY) with its value in currency 2 (EUR).
    QString object(const QString &code, int kind, TvynRecord values = {})
    {
        // Code and kind come from the arguments and replace what the map holds. The three links
        // below use try_emplace, so a value given by the caller stays, the null marker included.
        // The two currencies differ, so a view that mixed up price and value would show it.
        values[QStringLiteral("KOD")] = code;
        values[QStringLiteral("RODZAJ")] = QString::number(kind);
        values.try_emplace(QStringLiteral("FK_KNT_PRODUCENT"), QStringLiteral("1"));
        values.try_emplace(QStringLiteral("FK_MSZ_WLT_CENA_ZAKUPU"), QStringLiteral("1"));
        values.try_emplace(QStringLiteral("FK_MSZ_WLT_WARTOSC"), QStringLiteral("2"));
        return add("MASZYNY", "G_MSZ_ID", values);
    }

    QString activity(const QString &code, int kind)
    {
        // The description repeats the code, so a view column that delivers the description, such
        // as DZL_GLOWNA_OPIS, can be checked against the code.
        return add("DZIALANIA", "G_DZL_ID",
                   {{QStringLiteral("KOD"), code},
                    {QStringLiteral("OPIS"), code},
                    {QStringLiteral("RODZAJ"), QString::number(kind)}});
    }

    QString order(const QString &object, int type, TvynRecord values = {})
    {
        // NUMER is left out, so the database numbers the order; tests that need the number in an
        // expected text read it with number().
        values[QStringLiteral("FK_SRW_MSZ")] = object;
        values[QStringLiteral("TYP")] = QString::number(type);
        return add("SERWIS", "G_SRW_ID", values);
    }

    // The number the database gave the order.
    QString number(const QString &order)
    {
        // Expects the key of an existing order: it is appended to the condition as it stands, and
        // an empty key would leave the statement unfinished.
        return m_s.value(QStringLiteral("SELECT NUMER FROM SERWIS WHERE ID = ") + order);
    }

private:
    DictionarySession &m_s;
};

}   // namespace

TEST(MaintenanceViewRecords, CaptionsAndFlagsAsTheRecordsGiveThem)
{
    DictionarySession s;
    // The captions are asked of the view object, while the names are checked in the record it is
    // built from. The two differ in how they treat an unknown name.
    TvynView &machines = s.view(QStringLiteral("V_MASZYNY"));
    EXPECT_EQ(machines.getDescription(QStringLiteral("FK_LNE")), QStringLiteral("Nazwa lini produkcyjnej"));
    EXPECT_EQ(machines.getDescription(QStringLiteral("NUMER_INW")), QStringLiteral("Numer inwentarzowy"));
    // A name the record does not hold, as the count of TEMP_TXT below shows, answers an empty
    // caption and no error.
    EXPECT_EQ(machines.getDescription(QStringLiteral("TEMP_TXT")), QString());
    // The record holds its names exactly as written, letter case included.
    const TvynFieldMap columns = fieldMap(record("V_MASZYNY").columns);
    EXPECT_EQ(columns.count(QStringLiteral("kod")), 0u);
    EXPECT_EQ(columns.count(QStringLiteral("TEMP_TXT")), 0u);
    TvynView &buildings = s.view(QStringLiteral("V_MSZ_BUDYNKI"));
    EXPECT_EQ(buildings.getDescription(QStringLiteral("KOD_NAZWA")), QStringLiteral("BUDYNEK"));
    // The same column has another caption in V_MASZYNY, so captions belong to the view and cannot
    // be shared by column name.
    EXPECT_EQ(buildings.getDescription(QStringLiteral("NUMER_INW")), QStringLiteral("Numer ewidencyjny gruntów"));

    // Under MI_DZL the view and the table caption the cost differently.
    EXPECT_EQ(s.view(QStringLiteral("V_DZIALANIA")).getDescription(QStringLiteral("KOSZT")),
              QStringLiteral("Koszt wykonania [PLN]"));
    // The view and its table share one identifier but not the caption of KOSZT, so the identifier
    // alone does not tell which caption applies.
    EXPECT_STREQ(record("V_DZIALANIA").identifier.text, record("DZIALANIA").identifier.text);
    const TvynFieldMap table = fieldMap(record("DZIALANIA").columns);
    // ASSERT guards the at() below, which would throw for a missing key.
    ASSERT_EQ(table.count(QStringLiteral("KOSZT")), 1u);
    EXPECT_EQ(table.at(QStringLiteral("KOSZT")).Description, QStringLiteral("Domyślny koszt"));

    // The names are gathered in the order of the record, so the comparison checks the order of the
    // required columns as well as the set.
    QStringList required;
    for (const Column &c : record("V_MSZ_GPRD").columns)
        if (c.required)
            required << QLatin1String(c.name);
    EXPECT_EQ(required,
              QStringList({QStringLiteral("ID"), QStringLiteral("KOD"), QStringLiteral("FK_KNT_PRODUCENT"),
                           QStringLiteral("UZT_ID"), QStringLiteral("DOPUSZCZENIE_UDT"), QStringLiteral("WYCOFANA")}));

    // One expected view record: its identifier and its number of columns. The loop also checks
    // that the record is a view and that its key is ID.
    struct Spot
    {
        const char *view;
        const char *identifier;
        std::size_t columns;
    };
    // The three views over MASZYNY have identifiers of their own and differ in size, 52, 51 and 60
    // columns, so a mix-up between them cannot pass unseen.
    const Spot spots[] = {{"V_MASZYNY", "MI_MSZ", 52},           {"V_MSZ_BUDYNKI", "MI_MSZ_BUDYNKI", 51},
                          {"V_MASZYNY_SERWIS", "MI_MSZSRW", 60}, {"V_MSZ_2_PRD", "MI_M2P", 27},
                          {"V_MSZ_TREE", "MI_MSZ_TREE", 6},      {"V_DZIALANIA_AWARIE", "MI_DZLZAL", 8},
                          {"V_LICZNIKI", "MI_LCZ", 16},          {"V_DPZFAK_MSZ", "MI_DPZFAKMSZ", 15}};
    for (const Spot &spot : spots) {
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
    DictionarySession s;
    Fixture f(s);
    // The work centre and the type are written before the object, because its record carries their
    // keys.
    const QString centre = f.add("GNIAZDA_PRODUKCYJNE", "G_GPRD_ID", {{QStringLiteral("KOD"), QStringLiteral("GN-1")}});
    const QString type = f.add("TYPY_MASZYN", "G_TMS_ID", {{QStringLiteral("NAZWA"), QStringLiteral("Tokarka")}});
    ASSERT_FALSE(centre.isEmpty());
    // This object alone has a work centre, a type and a service firm; the others leave them empty.
    // The list below thus shows both a filled link and the '-' of an empty one.
    const QString machine = f.object(QStringLiteral("M1"), 0,
                                     {{QStringLiteral("NAZWA"), QStringLiteral("Tokarka CNC")},
                                      {QStringLiteral("FK_GPRD"), centre},
                                      {QStringLiteral("FK_TMS"), type},
                                      {QStringLiteral("FK_MSZ_KNT_SERWISANT"), QStringLiteral("2")}});
    // One object of every further kind, 1 to 4, so the texts osprzęt, narzędzie, budynek and inne
    // all appear. The building has a name for the check of V_MSZ_BUDYNKI, and the last object
    // carries a withdrawal date.
    f.object(QStringLiteral("O1"), 1);
    f.object(QStringLiteral("N1"), 2);
    f.object(QStringLiteral("B1"), 3, {{QStringLiteral("NAZWA"), QStringLiteral("Hala")}});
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
    // KOD_NAZWA joins code and name with " - ", here "M1" and "Tokarka CNC".
    EXPECT_EQ(s.value(QStringLiteral("SELECT TMS_NAZWA || '|' || KOD_NAZWA FROM V_MASZYNY WHERE ID = ") + machine),
              QStringLiteral("Tokarka|M1 - Tokarka CNC"));
    // Five objects stand in the table. The building drops out by its kind and I1 by its withdrawal
    // date, which leaves M1, O1 and N1.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_MASZYNY WHERE FK_MSZ_PRT IS NULL AND RODZAJ <> 3 "
                                     "AND DATA_WYCOFANIA IS NULL")),
              QStringLiteral("3"));

    // The view has no condition here, so the single row shows that it picks the kind 3 by itself.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(KOD_NAZWA || '|' || RODZAJ) FROM V_MSZ_BUDYNKI")),
              QStringLiteral("B1 - Hala|3"));
    // The machine list's mode for a work centre: the objects still free.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(KOD, ',') FROM (SELECT KOD FROM V_MSZ_GPRD WHERE GPRD_JEST = 0 "
                                     "AND WYCOFANA = 0 ORDER BY ID)")),
              QStringLiteral("O1,N1,B1"));
}

// The producer, service firm, seller and owner, each read once per object by its link, give what a
// look-up of each column by the link gives: one row per object, whichever links are set or empty.
TEST(MaintenanceViews, ContractorsOfAnObjectAreTheRowsItsLinksName)
{
    // The view's text is compared with one built from subqueries on MASZYNY, and then with a
    // written one. The first comparison shows that both ways agree, the second that they do not
    // agree on something wrong.
    DictionarySession s;
    Fixture f(s);
    // A third contractor besides 1 and 2 lets one object have a different one behind its producer,
    // its service firm and its owner.
    const QString owner = f.add("KONTRAHENCI", "G_KNT_ID",
                                {{QStringLiteral("KOD"), QStringLiteral("KNT-W")},
                                 {QStringLiteral("NAZWA"), QStringLiteral("Właściciel sp. z o.o.")}});
    ASSERT_FALSE(owner.isEmpty());
    // Producer, service firm, seller, owner of each object.
    const QStringList links[] = {
        {QStringLiteral("1"), QStringLiteral("2"), owner, owner},
        {kNull, kNull, kNull, kNull},
        {QStringLiteral("2"), kNull, QStringLiteral("1"), kNull},
        {kNull, owner, kNull, QStringLiteral("2")},
    };
    // The columns, the values in links and the prefixes further down are matched by position. A
    // change of order in one of them must be made in all three.
    const QString columns[] = {QStringLiteral("FK_KNT_PRODUCENT"), QStringLiteral("FK_MSZ_KNT_SERWISANT"),
                               QStringLiteral("FK_MSZ_KNT_SPRZEDAWCA"), QStringLiteral("FK_MSZ_KNT_WLASCICIEL")};
    int n = 0;
    for (const QStringList &object : links) {
        TvynRecord values;
        // All four links are set, some to the null marker. As the key is then present, object()
        // does not put in its own producer, and an empty producer really goes to the table.
        for (int i = 0; i < 4; ++i)
            values[columns[i]] = object.at(i);
        // The counter gives the codes K1 to K4 in the order of links, and the ascending keys make
        // ORDER BY M.ID list them in the same order.
        ASSERT_FALSE(f.object(QStringLiteral("K%1").arg(++n), 0, values).isEmpty());
    }
    // The shape of both queries: %1 takes the columns to join and %2 the source. Both sources are
    // given the alias M, so the ordering and the code in front read the same over the view and
    // over the table.
    const QString looked =
        QStringLiteral("SELECT LIST(R, ' ') FROM (SELECT M.KOD || ':' || %1 AS R FROM %2 ORDER BY M.ID)");
    // Writes the SQL for one contractor as code/name. Without COALESCE an empty link would turn
    // the row's text NULL, and LIST leaves NULL values out, so the object would vanish from the
    // result.
    const auto text = [](const QString &code, const QString &name) {
        return QStringLiteral("COALESCE(%1, '-') || '/' || COALESCE(%2, '-')").arg(code, name);
    };
    QStringList viewColumns, lookups;
    const char *prefixes[] = {"KNT", "SERWISANT", "SPRZEDAWCA", "WLASCICIEL"};
    // Each pass adds one contractor to both lists, so the two queries end up with the same columns
    // in the same places.
    for (int i = 0; i < 4; ++i) {
        const QString prefix = QLatin1String(prefixes[i]);
        viewColumns << text(QStringLiteral("M.") + prefix + QStringLiteral("_KOD"),
                            QStringLiteral("M.") + prefix + QStringLiteral("_NAZWA"));
        // The %1 stays open after the link's column is appended. It is filled twice below, with
        // KOD and with NAZWA, which gives two subqueries over the same link.
        const QString lookup = QStringLiteral("(SELECT K.%1 FROM KONTRAHENCI K WHERE K.ID = M.") + columns[i] + u')';
        lookups << text(lookup.arg(QStringLiteral("KOD")), lookup.arg(QStringLiteral("NAZWA")));
    }
    // Four pieces are joined with a colon between them, so the empty contractors of K2 appear as
    // "-/-" and no place is lost.
    const QString fromView =
        s.value(looked.arg(viewColumns.join(QStringLiteral(" || ':' || ")), QStringLiteral("V_MASZYNY M")));
    // A difference here would mean that the view took a contractor through another link than the
    // one its column prefix stands for.
    EXPECT_EQ(fromView, s.value(looked.arg(lookups.join(QStringLiteral(" || ':' || ")), QStringLiteral("MASZYNY M"))));
    // An empty producer is the undetermined contractor (the table's default).
    EXPECT_EQ(fromView,
              QStringLiteral("K1:NIEOKREŚLONY/Kontrahent nieokreślony:FIRMA/Nasza firma:KNT-W/Właściciel sp. "
                             "z o.o.:KNT-W/Właściciel sp. z o.o. K2:NIEOKREŚLONY/Kontrahent nieokreślony:-/-:-/"
                             "-:-/- K3:FIRMA/Nasza firma:-/-:NIEOKREŚLONY/Kontrahent nieokreślony:-/- "
                             "K4:NIEOKREŚLONY/Kontrahent nieokreślony:KNT-W/Właściciel sp. z o.o.:-/-:FIRMA/"
                             "Nasza firma"));
    // Two objects name the same contractor in more than one role or share it with another object,
    // and still there are four rows, so the joins multiply nothing.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_MASZYNY")), QStringLiteral("4"));
    // The count view: the same rows with the same own columns.
    const QString own = QStringLiteral(
        "SELECT LIST(ID || ':' || KOD || ':' || RODZAJ || ':' || GPRD_JEST || ':' || KOD_NAZWA || ':' || "
        "COALESCE(FK_MSZ_KNT_WLASCICIEL, 0) || ':' || COALESCE(FK_LNE, 0) || ':' || COALESCE(RD_NAZWA_SORT, '-'), ' ') "
        "FROM (SELECT * FROM %1 ORDER BY ID)");
    // The same statement runs over both views, and COALESCE keeps objects with empty links in the
    // list, so a missing or extra row shows as a difference.
    EXPECT_EQ(s.value(own.arg(QStringLiteral("V_MASZYNY_LICZBA"))), s.value(own.arg(QStringLiteral("V_MASZYNY"))));
    // The equality above would also hold for two empty lists; the count excludes that.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_MASZYNY_LICZBA")), QStringLiteral("4"));
}

TEST(MaintenanceViews, TreeNodesAndLinksUnderTheirViewNames)
{
    DictionarySession s;
    Fixture f(s);
    // A group and a line are enough to give the two branches a child each. The branch of kinds
    // needs no rows written here.
    const QString group = f.add("GRUPY_MASZYN", "G_GMS_ID", {{QStringLiteral("NAZWA"), QStringLiteral("Prasy")}});
    const QString line = f.add("LINIE", "G_LNE_ID", {{QStringLiteral("KOD"), QStringLiteral("L-1")}});

    // Root nodes are those without a parent. They are sorted by their key, hence GMS, LNE, RDZ,
    // TMS, and an empty parent prints as nothing after the "<".
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(KEY_FIELD || '<' || COALESCE(PARENT_FIELD, '') || ':' || KOD, ' ') "
                                     "FROM (SELECT * FROM V_MSZ_TREE WHERE PARENT_FIELD IS NULL ORDER BY KEY_FIELD)")),
              QStringLiteral("GMS<:Grupy obiektów LNE<:Linie produkcyjne RDZ<:Rodzaje obiektów TMS<:Typy obiektów"));
    // A child's key is the key of its branch followed by the row's ID: group 7 would be GMS7 under
    // GMS. The prefix keeps a group and a line with equal IDs apart within one tree. MAIN_INDEX
    // names the identifier of the record behind the node.
    EXPECT_EQ(s.value(QStringLiteral("SELECT KEY_FIELD || '<' || PARENT_FIELD || ':' || KOD || ':' || MAIN_INDEX "
                                     "FROM V_MSZ_TREE WHERE PARENT_FIELD = 'GMS' AND ID = ")
                      + group),
              QStringLiteral("GMS%1<GMS:Prasy:MI_GMS").arg(group));
    // No ID is given in the condition, so the one row also shows that the branch holds the line
    // written above and nothing else.
    EXPECT_EQ(s.value(QStringLiteral("SELECT KEY_FIELD || ':' || KOD || ':' || MAIN_INDEX FROM V_MSZ_TREE "
                                     "WHERE PARENT_FIELD = 'LNE'")),
              QStringLiteral("LNE%1:L-1:MI_LNE").arg(line));
    // A kind node stands for its code + 1.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(ID || '=' || KOD, ',') FROM (SELECT ID, KOD FROM V_MSZ_TREE "
                                     "WHERE PARENT_FIELD = 'RDZ' ORDER BY ID)")),
              QStringLiteral("1=maszyna,2=osprzęt,3=narzędzie,4=budynek,5=inne"));
    // The key keeps the plain code while ID is one higher: the kind maszyna has the code 0, the
    // key RDZ0 and the ID 1. Code that goes from a node to RODZAJ by way of ID must take one off.
    EXPECT_EQ(s.value(QStringLiteral("SELECT KEY_FIELD FROM V_MSZ_TREE WHERE PARENT_FIELD = 'RDZ' AND ID = 1")),
              QStringLiteral("RDZ0"));

    // The first object gets no name and the second does, so the name in the link row can come only
    // from the linked object.
    const QString a = f.object(QStringLiteral("A"), 0);
    const QString b = f.object(QStringLiteral("B"), 0, {{QStringLiteral("NAZWA"), QStringLiteral("Druga")}});
    // The table calls the linked object FK_MPW_MSZ_POWIAZANA, while the view delivers it as
    // FK_MPW_MSZ_ZAMIENNIK. Code that moves between the two has to change the name.
    const QString link = f.add("MASZYNY_POWIAZANIA", "G_MPW_ID",
                               {{QStringLiteral("FK_MPW_MSZ"), a}, {QStringLiteral("FK_MPW_MSZ_POWIAZANA"), b}});
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT FK_MPW_MSZ || '>' || FK_MPW_MSZ_ZAMIENNIK || ':' || MSZ_KOD || ':' || MSZ_NAZWA "
                               "FROM V_MASZYNY_POWIAZANIA WHERE ID = ")
                + link),
        QStringLiteral("%1>%2:B:Druga").arg(a, b));
}

TEST(MaintenanceViews, FailuresAssignedToObjectsCountTheirReports)
{
    DictionarySession s;
    Fixture f(s);
    // Two objects share one failure, so the count of reports has to go by object and failure
    // together, not by failure alone.
    const QString a = f.object(QStringLiteral("A"), 0);
    const QString b = f.object(QStringLiteral("B"), 0);
    // Kind 4 is a failure and kind 1 an inspection; the view is to list the first and leave out
    // the second.
    const QString failure = f.activity(QStringLiteral("AW-1"), 4);
    const QString inspection = f.activity(QStringLiteral("PR-1"), 1);
    // The keys of the two assignments are kept because the view's ID is the assignment's key, not
    // the activity's.
    const QString onA = f.add("MASZYNY_DZIALANIA", "G_MDZ_ID",
                              {{QStringLiteral("FK_MDZ_MSZ"), a}, {QStringLiteral("FK_MDZ_DZL"), failure}});
    const QString onB = f.add("MASZYNY_DZIALANIA", "G_MDZ_ID",
                              {{QStringLiteral("FK_MDZ_MSZ"), b}, {QStringLiteral("FK_MDZ_DZL"), failure}});
    // This assignment must not appear in the result, although its object is listed there with the
    // failure.
    f.add("MASZYNY_DZIALANIA", "G_MDZ_ID",
          {{QStringLiteral("FK_MDZ_MSZ"), a}, {QStringLiteral("FK_MDZ_DZL"), inspection}});
    // Object a stands twice in the list, which gives it two reports against one for b. The
    // expected text ends its two entries with 2 and 1.
    for (const QString &object : {a, a, b})
        f.add("SERWIS_ZGLOSZENIA", "G_SZG_ID",
              {{QStringLiteral("FK_SZG_MSZ"), object},
               {QStringLiteral("FK_SZG_PRC"), QStringLiteral("1")},
               {QStringLiteral("FK_SZG_DZL"), failure}});

    // One row per assignment of a failure, keyed by the assignment.
    EXPECT_EQ(s.value(QStringLiteral(
                  "SELECT LIST(ID || ':' || FK_MDZ_MSZ || ':' || DZL_KOD || ':' || DZL_RODZAJ || ':' || ILOSC, ' ') "
                  "FROM (SELECT * FROM V_DZIALANIA_AWARIE ORDER BY ID)")),
              QStringLiteral("%1:%2:AW-1:4:2 %3:%4:AW-1:4:1").arg(onA, a, onB, b));
    // The kind is given as text in V_DZIALANIA; the inspection of kind 1 reads przegląd.
    EXPECT_EQ(s.value(QStringLiteral("SELECT RODZAJ_TXT FROM V_DZIALANIA WHERE ID = ") + inspection),
              QStringLiteral("przegląd"));
}

TEST(MaintenanceViews, MetersCountFromTheirLastResetAndLinesSumTheirWorkTime)
{
    DictionarySession s;
    Fixture f(s);
    const QString object = f.object(QStringLiteral("A"), 0);
    // Kind 1 is the one shown as Niekasowalny, and unit 1 gives the code SZTUKA at the end of the
    // rows compared below.
    const QString meter = f.add("LICZNIKI", "G_LCZ_ID",
                                {{QStringLiteral("FK_LCZ_MSZ"), object},
                                 {QStringLiteral("KOD"), QStringLiteral("MTH")},
                                 {QStringLiteral("FK_LCZ_JM"), QStringLiteral("1")},
                                 {QStringLiteral("RODZAJ"), QStringLiteral("1")}});
    // Adds a reading at 8:00 on the given day of March 2026 and returns its key. STAN holds the
    // amount since the reading before, not the meter's total, and a reset is a reading with
    // ZEROWANIE set to 1.
    const auto reading = [&](int day, const char *quantity, const char *reset = "0") {
        return f.add("LICZNIKI_WPISY", "G_LWP_ID",
                     {{QStringLiteral("FK_LWP_LCZ"), meter},
                      {QStringLiteral("DATA"), stamp(day, 8, 0)},
                      {QStringLiteral("STAN"), QLatin1String(quantity)},
                      {QStringLiteral("ZEROWANIE"), QLatin1String(reset)}});
    };
    // The statement ends with the meter's key and is run twice, before and after the reset. Its
    // columns are the total, the last reading and its day, the reading before it and its day, then
    // the texts of kind and unit.
    const QString meterRow =
        QStringLiteral("SELECT CAST(STAN AS INTEGER) || '|' || CAST(ODCZYT_OSTATNI AS INTEGER) || '|' "
                       "|| EXTRACT(DAY FROM DATA) || '|' || CAST(ODCZYT_POPRZEDNI AS INTEGER) || '|' "
                       "|| EXTRACT(DAY FROM DATA_POPRZEDNIA) || '|' || RODZAJ_TXT || '|' || JM_KOD "
                       "FROM V_LICZNIKI WHERE ID = ")
        + meter;
    // A meter without readings still has its row: the total is 0, while the last reading is NULL
    // and is turned into -1 so that the two can be told apart.
    EXPECT_EQ(
        s.value(
            QStringLiteral(
                "SELECT CAST(STAN AS INTEGER) || '|' || COALESCE(CAST(ODCZYT_OSTATNI AS INTEGER), -1) FROM V_LICZNIKI "
                "WHERE ID = ")
            + meter),
        QStringLiteral("0|-1"));
    // The days rise with the keys, so the order by date and the order of writing agree in these
    // checks.
    reading(2, "100");
    reading(3, "40");
    const QString third = reading(4, "25");
    // The total is 100 + 40 + 25 = 165. The last reading is 25 on the 4th, the one before it 40 on
    // the 3rd.
    EXPECT_EQ(s.value(meterRow), QStringLiteral("165|25|4|40|3|Niekasowalny|SZTUKA"));
    // Every reading carries the total up to and including itself: 100, then 140, then 165.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(CAST(STAN_BIEZACY AS INTEGER), ',') FROM (SELECT STAN_BIEZACY "
                                     "FROM V_LICZNIKI_WPISY WHERE FK_LWP_LCZ = %1 ORDER BY ID)")
                          .arg(meter)),
              QStringLiteral("100,140,165"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT MSZ_KOD || '|' || LCZ_KOD FROM V_LICZNIKI_WPISY WHERE ID = ") + third),
              QStringLiteral("A|MTH"));

    // A reset starts the count again.
    reading(5, "0", "1");
    // The first reading after the reset; together with the reset's own 0 it makes the new total.
    reading(6, "7");
    // The earlier 165 no longer counts, so the total is 0 + 7. The reset row is still a reading:
    // it appears as the previous one, 0 on the 5th.
    EXPECT_EQ(s.value(meterRow), QStringLiteral("7|7|6|0|5|Niekasowalny|SZTUKA"));

    // A line adds up its entries without any reset. Before the first entry its sum is 0 and not
    // NULL.
    const QString line = f.add("LINIE", "G_LNE_ID", {{QStringLiteral("KOD"), QStringLiteral("L-1")}});
    EXPECT_EQ(s.value(QStringLiteral("SELECT CAST(STAN_LICZNIKA AS INTEGER) FROM V_LINIE WHERE ID = ") + line),
              QStringLiteral("0"));
    for (const char *minutes : {"480", "150"})
        f.add("LINIE_WPISY", "G_LWS_ID",
              {{QStringLiteral("FK_LWS_LNE"), line}, {QStringLiteral("ILOSC"), QLatin1String(minutes)}});
    // 480 + 150 = 630 minutes.
    EXPECT_EQ(s.value(QStringLiteral("SELECT CAST(STAN_LICZNIKA AS INTEGER) FROM V_LINIE WHERE ID = ") + line),
              QStringLiteral("630"));
}

TEST(MaintenanceViews, WeeklyFailureIndicatorsOfAnObject)
{
    DictionarySession s;
    Fixture f(s);
    // The line is linked through FK_MSZ_LNE, the column from which the weekly view takes LNE_KOD.
    const QString line = f.add("LINIE", "G_LNE_ID", {{QStringLiteral("KOD"), QStringLiteral("L-1")}});
    const QString object = f.object(QStringLiteral("A"), 0, {{QStringLiteral("FK_MSZ_LNE"), line}});
    // The two orders differ only in type, 0 for a repair and 1 for an inspection, so a difference
    // in counting comes from the type.
    const QString repair = f.order(object, 0);
    const QString inspection = f.order(object, 1);
    // Adds a downtime that starts on the full hour and lasts the given minutes; a full 60 runs
    // into the next hour through stamp. The last argument tells actual from planned and defaults
    // to actual.
    const auto downtime = [&](const QString &order, int day, int fromHour, int minutes, const char *actual = "1") {
        f.add("SERWIS_PRZESTOJE", "G_SPS_ID",
              {{QStringLiteral("FK_SPS_SRW"), order},
               {QStringLiteral("DATA_OD"), stamp(day, fromHour, 0)},
               {QStringLiteral("DATA_DO"), stamp(day, fromHour, minutes)},
               {QStringLiteral("RZECZYWISTY"), QLatin1String(actual)}});
    };
    // Week of Monday 2 March 2026: two failures of 60 and 30 minutes (Tuesday, Sunday); neither
    // a planned downtime nor an inspection counts; a failure of the next week has a row of its own.
    downtime(repair, 3, 10, 60);
    // 8 March is the Sunday that closes the week begun on Monday the 2nd, so this row checks its
    // upper edge.
    downtime(repair, 8, 12, 30);
    // Planned, so its 45 minutes must stay out of the sum, which would otherwise be 135.
    downtime(repair, 4, 10, 45, "0");
    // An actual downtime, but of an inspection order. It tests the order's type apart from the
    // planned flag.
    downtime(inspection, 5, 10, 50);
    // 9 March is a Monday and opens the next week, one day after the last failure of the week
    // before.
    downtime(repair, 9, 6, 20);

    // DATA_OKRES is the Monday of the week, so this condition picks one row. Both statements below
    // end with it.
    const QString week = QStringLiteral("FROM V_MSZ_ANALIZY_TYGODNIE WHERE DATA_OKRES = '2026-03-02'");
    // The downtime is 60 + 30 = 90 minutes in 2 events. A week has 10080 minutes, which leaves
    // 9990 of work. The mean repair time is 90 / 2 = 45, the mean time to failure 9990 / 2 = 4995,
    // and the mean time between failures 10080 / 2 = 5040, the sum of the two.
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT MSZ_KOD || '|' || LNE_KOD || '|' || CAST(CZAS_PRZESTOJU AS INTEGER) || '|' "
                          "|| CAST(CZAS_PRACY AS INTEGER) || '|' || CAST(ILOSC_ZDARZEN AS INTEGER) || '|' "
                          "|| CAST(MTTR AS INTEGER) || '|' || CAST(MTTF AS INTEGER) || '|' || CAST(MTBF AS INTEGER) ")
                      + week),
              QStringLiteral("A|L-1|90|9990|2|45|4995|5040"));
    // The failure rate is a percentage: 100 * 90 / 10080, about 0.89. It is compared within a
    // small tolerance because it is a floating-point value, and the exponent in 9000e0 keeps the
    // expected side from integer division.
    EXPECT_EQ(s.value(QStringLiteral("SELECT IIF(ABS(WSP_AWARYJNOSCI - 9000e0 / 10080) < 1e-9, 1, 0) ") + week),
              QStringLiteral("1"));
    // Two rows and no more: a week without a counted failure has none, and the last downtime does
    // not raise the first week's count.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(DATA_OKRES || '=' || CAST(ILOSC_ZDARZEN AS INTEGER), ',') FROM "
                                     "(SELECT * FROM V_MSZ_ANALIZY_TYGODNIE ORDER BY DATA_OKRES)")),
              QStringLiteral("2026-03-02=2,2026-03-09=1"));
}

TEST(MaintenanceViews, PartsWithStockCalendarEventsAndRecommendations)
{
    DictionarySession s;
    Fixture f(s);
    const QString object = f.object(QStringLiteral("A"), 0);
    // CZESC set to 1 marks the product as a part, and the view is expected to hand the flag on as
    // PRD_CZESC.
    const QString part =
        f.add("PRODUKTY", "G_PRD_ID",
              {{QStringLiteral("KOD"), QStringLiteral("P-1")}, {QStringLiteral("CZESC"), QStringLiteral("1")}});
    ASSERT_FALSE(part.isEmpty());
    // The stock of the part in two warehouses (one row per product and warehouse).
    for (const auto &[warehouse, quantity] : {std::pair{"1", "3"}, std::pair{"10", "4.5"}})
        f.add("STANY", "G_STN_ID",
              {{QStringLiteral("FK_PRD"), part},
               {QStringLiteral("FK_MGZ"), QLatin1String(warehouse)},
               {QStringLiteral("ILOSC"), QLatin1String(quantity)}});
    // The key of the link is what V_MSZ_2_PRD and V_M2P_MASZYNY both use as ID.
    const QString link =
        f.add("MSZ_2_PRD", "G_M2P_ID", {{QStringLiteral("FK_M2P_MSZ"), object}, {QStringLiteral("FK_M2P_PRD"), part}});
    // The stock is summed over both warehouses, 3 + 4.5 = 7.5, and multiplied by 10 to keep its
    // fraction through the cast: 75.
    EXPECT_EQ(s.value(QStringLiteral("SELECT PRD_KOD || '|' || CAST(STAN * 10 AS INTEGER) || '|' || JM_SYMBOL || '|' "
                                     "|| PRD_CZESC || '|' || PRD_USLUGA || '|' || MSZ_KOD FROM V_MSZ_2_PRD WHERE ID = ")
                      + link),
              QStringLiteral("P-1|75|szt.|1|0|A"));
    // The way back from a part to the objects that use it, so the condition is on the product and
    // the answer is the object.
    EXPECT_EQ(s.value(QStringLiteral("SELECT ID || '|' || FK_MSZ FROM V_M2P_MASZYNY WHERE FK_M2P_PRD = ") + part),
              QStringLiteral("%1|%2").arg(link, object));

    // An order of type 1 with a planned moment and no execution, the simplest case of a calendar
    // event.
    const QString order = f.order(object, 1, {{QStringLiteral("DATA_PLANOWANA"), stamp(10, 8, 0)}});
    // Without an execution the event starts and ends on the planned day, and the time 8:00 is
    // dropped. The caption puts together the text of the type, the order's number and the object's
    // code; the number is read from the database because the database gave it.
    EXPECT_EQ(s.value(QStringLiteral("SELECT CAPTION || '|' || LABEL_COLOR || '|' || START_DATE || '|' || FINISH_DATE "
                                     "|| '|' || MSZ_ID || '|' || MI FROM V_MASZYNY_KALENDARZ WHERE ID = ")
                      + order),
              QStringLiteral("przegląd %1: A|8453888|2026-03-10|2026-03-10|%2|367").arg(f.number(order), object));
    // Executed two days later it spans to that day; without a planned day it is no event.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE SERWIS SET DATA_WYKONANIA = TIMESTAMP '2026-03-12 15:00:00' WHERE ID = ")
                      + order));
    // The start stays on the planned day and the finish moves to the day of execution, again
    // without its time of 15:00.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT START_DATE || '|' || FINISH_DATE FROM V_MASZYNY_KALENDARZ WHERE ID = ") + order),
        QStringLiteral("2026-03-10|2026-03-12"));
    // The day of execution is still set at this point, so the missing event shows that the planned
    // day alone decides whether there is one.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE SERWIS SET DATA_PLANOWANA = NULL WHERE ID = ") + order));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_MASZYNY_KALENDARZ WHERE ID = ") + order),
              QStringLiteral("0"));
    // Both dates go back to where they were, since the recommendations below use the same order.
    // The stamp is pasted as a quoted text that the database reads as a timestamp.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE SERWIS SET DATA_WYKONANIA = NULL, DATA_PLANOWANA = '") + stamp(10, 8, 0)
                      + QStringLiteral("' WHERE ID = ") + order));

    // After an inspection executed with a negative result (2): only the follow-up of that result.
    const QString inspection = f.activity(QStringLiteral("PR"), 1);
    const QString always = f.activity(QStringLiteral("NIEOKR"), 3);
    const QString onFailure = f.activity(QStringLiteral("NAPRAWA"), 0);
    const QString onSuccess = f.activity(QStringLiteral("POZYT"), 2);
    // STATUS says after which result the follow-up is recommended. The three rows take 0, 2 and 1,
    // so all but one must be dropped once the inspection has ended with 2.
    const QString recommended = f.add("DZIALANIA_ZALECANE", "G_DZC_ID",
                                      {{QStringLiteral("FK_DZC_DZL"), inspection},
                                       {QStringLiteral("FK_DZC_DZL_POWIAZANA"), always},
                                       {QStringLiteral("STATUS"), QStringLiteral("0")}});
    f.add("DZIALANIA_ZALECANE", "G_DZC_ID",
          {{QStringLiteral("FK_DZC_DZL"), inspection},
           {QStringLiteral("FK_DZC_DZL_POWIAZANA"), onFailure},
           {QStringLiteral("STATUS"), QStringLiteral("2")}});
    f.add("DZIALANIA_ZALECANE", "G_DZC_ID",
          {{QStringLiteral("FK_DZC_DZL"), inspection},
           {QStringLiteral("FK_DZC_DZL_POWIAZANA"), onSuccess},
           {QStringLiteral("STATUS"), QStringLiteral("1")}});
    // RODZAJ is a text in this view, konserwacja for kind 3, while the table's column of that name
    // is a number.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT KOD || '|' || RODZAJ || '|' || STATUS FROM V_DZIALANIA_ZALECANE WHERE ID = ")
                + recommended),
        QStringLiteral("NIEOKR|konserwacja|0"));
    // WYKONANO is the result of the activity within the order, and 2 is the negative one that the
    // recommendations are matched against.
    const QString done = f.add("SERWIS_DZIALANIA", "G_SRWDZL_ID",
                               {{QStringLiteral("FK_SDZ_SRW"), order},
                                {QStringLiteral("FK_SDZ_DZL"), inspection},
                                {QStringLiteral("FK_SDZ_MSZ"), object},
                                {QStringLiteral("WYKONANO"), QStringLiteral("2")}});
    // The time entry serves the last check of this test. It carries the activity's row in the
    // order, from which the view can reach the activity, the object and the order.
    f.add("SERWIS_CZASY", "G_SCS_ID",
          {{QStringLiteral("FK_SCS_SRW"), order},
           {QStringLiteral("FK_SCS_SDZ"), done},
           {QStringLiteral("FK_SCS_PRC"), QStringLiteral("1")},
           {QStringLiteral("CZAS"), QStringLiteral("30")},
           {QStringLiteral("WYNIK"), QStringLiteral("2")}});
    // The follow-up of status 2 is left. The one of status 0 does not come along as a general
    // recommendation, and the positive one, status 1, does not match.
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT LIST(KOD || ':' || RODZAJ_TXT, ',') FROM (SELECT * FROM V_DZIALANIA_ZALECANE_SERWIS "
                          "WHERE FK_SZD_SRW = %1 ORDER BY ID)")
                          .arg(order)),
              QStringLiteral("NAPRAWA:naprawa"));
    // There is no condition because the session holds a single time entry. The row gathers texts
    // from the object, the activity and the order around its 30 minutes.
    EXPECT_EQ(s.value(QStringLiteral(
                  "SELECT CZAS || '|' || MSZ_KOD || '|' || DZL_KOD || '|' || SRW_TYP_TXT || '|' || MSZ_RODZAJ_TXT "
                  "|| '|' || SRW_NUMER FROM V_MASZYNY_ANALIZA_CZASOW")),
              QStringLiteral("30|A|PR|przegląd|maszyna|") + f.number(order));
}

// ---- service orders, failure reports, notifications, calendars and product views ----------------

TEST(ServiceOrderViewRecords, OrderAndCaptionsAsTheRecordsGiveThem)
{
    DictionarySession s;
    const TvynFieldMap orders = fieldMap(record("V_SERWIS").columns);
    // ASSERT stops an empty map here, before begin() and rbegin() are read below.
    ASSERT_EQ(orders.size(), 57u);
    // The field map is sorted by name, so its first and last entries are the alphabetical ends and
    // not the first and last columns of the record.
    EXPECT_EQ(orders.begin()->first, QStringLiteral("AWR_OPIS"));
    EXPECT_EQ(orders.rbegin()->first, QStringLiteral("ZAKRES"));
    TvynView &view = s.view(QStringLiteral("V_SERWIS"));
    // This column has an empty caption, unlike TYP below, whose caption repeats its own name.
    EXPECT_EQ(view.getDescription(QStringLiteral("CZAS_REALIZACJI")), QString());
    EXPECT_EQ(view.getDescription(QStringLiteral("STATUS")), QStringLiteral("Status"));
    EXPECT_EQ(view.getDescription(QStringLiteral("STATUS_TXT")), QStringLiteral("Status"));
    EXPECT_EQ(view.getDescription(QStringLiteral("TYP")), QStringLiteral("TYP"));

    // Conditions on the day and on the planned timestamp are written each by its own type.
    const QDate day(2026, 3, 10);
    // The two fields stand for the same moment: SRW_DATA_PLANOWANA is the day and DATA_PLANOWANA
    // the day with its time. Each record names one of them, so every condition has a single field
    // in it.
    const TvynRecord onDay{{QStringLiteral("SRW_DATA_PLANOWANA"), vyn::rtl::DateToStr(day)}};
    const TvynRecord onStamp{{QStringLiteral("DATA_PLANOWANA"), stamp(10, 8, 0)}};
    // The texts are kept, as they are checked here for their form and later run against the
    // database.
    const QString dayWhere = view.MakeWhere(&onDay, QString());
    const QString stampWhere = view.MakeWhere(&onStamp, QString());
    // A colon could come only from a time of day, so its absence shows that the day was written as
    // a plain date. The whole condition is printed when the check fails.
    EXPECT_FALSE(dayWhere.contains(QLatin1Char(':'))) << dayWhere.toStdString();
    EXPECT_TRUE(stampWhere.contains(QStringLiteral("08:00"))) << stampWhere.toStdString();
    // The same pair of checks on the reports, where SZG_DATA is the day and DATA the full time.
    TvynView &reports = s.view(QStringLiteral("V_SERWIS_ZGLOSZENIA"));
    const TvynRecord onReportDay{{QStringLiteral("SZG_DATA"), vyn::rtl::DateToStr(day)}};
    const TvynRecord onReportStamp{{QStringLiteral("DATA"), stamp(10, 8, 0)}};
    const QString reportDayWhere = reports.MakeWhere(&onReportDay, QString());
    const QString reportStampWhere = reports.MakeWhere(&onReportStamp, QString());
    EXPECT_FALSE(reportDayWhere.contains(QLatin1Char(':'))) << reportDayWhere.toStdString();
    EXPECT_TRUE(reportStampWhere.contains(QStringLiteral("08:00"))) << reportStampWhere.toStdString();
    // Each condition finds the row of that day and time.
    Fixture f(s);
    // The rows are written only now, after the conditions were made; MakeWhere needs no data.
    const QString object = f.object(QStringLiteral("M0"), 0);
    f.order(object, 1, {{QStringLiteral("DATA_PLANOWANA"), stamp(10, 8, 0)}});
    // The report's time equals the one in the condition to the second, which the comparison by
    // timestamp needs.
    f.add("SERWIS_ZGLOSZENIA", "G_SZG_ID",
          {{QStringLiteral("FK_SZG_MSZ"), object},
           {QStringLiteral("FK_SZG_PRC"), QStringLiteral("1")},
           {QStringLiteral("DATA"), stamp(10, 8, 0)}});
    // The count proves that the database accepts the condition and reads the date as 10 March,
    // something a check of the text cannot show.
    EXPECT_EQ(view.RecordCount(dayWhere), 1);
    EXPECT_EQ(view.RecordCount(stampWhere), 1);
    EXPECT_EQ(reports.RecordCount(reportDayWhere), 1);
    EXPECT_EQ(reports.RecordCount(reportStampWhere), 1);

    // The variants: required keys, and KPR10 ordered between KPR1 and KPR2.
    QStringList required;
    for (const Column &c : record("V_PRODUKTY_EGZEMPLARZE").columns)
        if (c.required)
            required << QLatin1String(c.name);
    // The expected names follow the order of the record, where KPR10 comes after KPR9. The sorted
    // map below orders the same names differently.
    QStringList expected{QStringLiteral("ID"), QStringLiteral("FK_PRD_SZABLON"), QStringLiteral("PEG_ID")};
    for (int i = 1; i <= 10; ++i)
        expected << QStringLiteral("KPR%1").arg(i);
    expected << QStringLiteral("PRD_KOD");
    EXPECT_EQ(required, expected);
    // A map sorted by text puts KPR10 right after KPR1, since "KPR1" is its beginning and "0"
    // sorts before the longer names that differ at "2". Code that walks the map must not take the
    // neighbours for consecutive numbers.
    const TvynFieldMap variants = fieldMap(record("V_PRODUKTY_EGZEMPLARZE").columns);
    auto kpr1 = variants.find(QStringLiteral("KPR1"));
    // Stepping on from end() would be undefined, so a missing KPR1 must stop the test here.
    ASSERT_NE(kpr1, variants.end());
    // Each check moves the iterator on by one, so the two lines depend on their order.
    EXPECT_EQ((++kpr1)->first, QStringLiteral("KPR10"));
    EXPECT_EQ((++kpr1)->first, QStringLiteral("KPR2"));

    // One expected view of the service group; key columns are not checked in this table.
    struct Spot
    {
        const char *view;
        const char *identifier;
        std::size_t columns;
    };
    // V_SERWIS_PRACOWNICY and V_SPC_PRACOWNICY have similar names but separate identifiers and
    // sizes, 8 and 26 columns.
    const Spot spots[] = {{"V_SERWIS_DZIALANIA", "MI_SRWDZL", 34}, {"V_SERWIS_PRACOWNICY", "MI_SPC", 8},
                          {"V_SPC_PRACOWNICY", "MI_SPCPRC", 26},   {"V_SERWIS_CZASY", "MI_SCS", 16},
                          {"V_SERWIS_CZESCI", "MI_SCZ", 12},       {"V_SERWIS_SZCZEGOLY", "MI_SSZ", 17},
                          {"V_SERWIS_ZGLOSZENIA", "MI_SZG", 28},   {"V_POWIADOMIENIA", "MI_PWD", 17},
                          {"V_PWD_KALENDARZ", "MI_PWDKLN", 12},    {"V_SZG_KALENDARZ", "MI_SZGKLN", 13},
                          {"V_PRODUKTY_DZIALANIA", "MI_PDZ", 8},   {"V_PRODUKTY_EGZEMPLARZE", "MI_PEG", 27}};
    for (const Spot &spot : spots) {
        SCOPED_TRACE(spot.view);
        const Record &r = record(spot.view);
        EXPECT_EQ(r.kind, RecordKind::View);
        EXPECT_STREQ(r.identifier.text, spot.identifier);
        EXPECT_EQ(r.columns.size(), spot.columns);
    }
}

TEST(MaintenanceProcedureRecords, ParametersAndWhatAFailedRunLeaves)
{
    const Record &variant = record("P_PRD_EGZEMPLARZ_ID");
    EXPECT_STREQ(variant.identifier.text, "SPI_P_PRD_EGZEMPLARZ_ID");
    // ASSERT because the parameters are read by index right below.
    ASSERT_EQ(variant.params.size(), 25u);
    // The outputs stand first and PO_WYNIK, the result, leads them. The loop further down expects
    // the same place for it in the other procedures.
    EXPECT_STREQ(variant.params[0].name, "PO_WYNIK");
    EXPECT_STREQ(variant.params[1].name, "PO_NOWY");
    int inputs = 0;
    // Counting the inputs separately from the size checks the directions: 25 parameters less the 2
    // outputs make 23.
    for (const Param &p : variant.params)
        inputs += p.direction == pIn ? 1 : 0;
    EXPECT_EQ(inputs, 23);
    for (const char *name : {"P_DPL_GENERUJ", "P_DZL_KLONUJ", "P_LWP_SPRAWDZ", "P_PRT_GENERUJ_MSZ", "P_PWD_GENERUJ",
                             "P_PWD_GENERUJ_MSZ", "P_SCS_SPRAWDZ", "P_SCZ_SPRAWDZ_WYDANIE_CZESCI", "P_SCZ_WYDAJ_CZESCI",
                             "P_SDZ_PRZYDZIEL_CZESCI", "P_SDZ_ZMIEN_DATY", "P_SRW_KLONUJ", "P_SRW_PRZYDZIEL_KOSZTY",
                             "P_SRW_PRZYDZIEL_PRACOWNIKOW", "P_SRW_WYKONAJ"}) {
        const Record &r = record(name);
        // An empty list would make params[0] invalid, hence ASSERT.
        ASSERT_FALSE(r.params.empty()) << name;
        EXPECT_STREQ(r.params[0].name, "PO_WYNIK") << name;
        EXPECT_EQ(QLatin1String(r.identifier.text), QStringLiteral("SPI_") + QLatin1String(name));
    }

    // Until its caller creates it, a run fails in the database: the result stays -1. The issue of
    // parts exists: an order key left out answers 0. The object of a batch exists: for an unknown
    // batch it answers 0 and no object, whatever the caller's map held.
    DictionarySession s;
    TvynRecord out;
    // No parameters are passed, and the answer -1 is the state of a run that did not take place.
    EXPECT_EQ(s.execute(QStringLiteral("P_LWP_SPRAWDZ"), {}, &out), -1);
    // The whole map is compared, so a failed run must leave the result entry and nothing besides.
    EXPECT_EQ(out, (TvynRecord{{QStringLiteral("PO_WYNIK"), QStringLiteral("-1")}}));
    EXPECT_EQ(s.execute(QStringLiteral("P_SCZ_WYDAJ_CZESCI"), {}, &out), 0);
    // The 77 is there to be overwritten: a run that answered 0 but left the old entry in place
    // would hand the caller a wrong object.
    TvynRecord object{{QStringLiteral("PO_MSZ_ID"), QStringLiteral("77")}};
    EXPECT_EQ(s.execute(QStringLiteral("P_PRT_GENERUJ_MSZ"),
                        {{QStringLiteral("PI_PRT_ID"), QStringLiteral("-1")},
                         {QStringLiteral("PI_ZLECENIA"), QStringLiteral("0")},
                         {QStringLiteral("PI_TYP_ZLECENIA"), QStringLiteral("0")}},
                        &object),
              0);
    // The inputs are not copied into the map; it holds the two outputs, and the object's key went
    // from 77 to 0.
    EXPECT_EQ(object,
              (TvynRecord{{QStringLiteral("PO_WYNIK"), QStringLiteral("0")},
                          {QStringLiteral("PO_MSZ_ID"), QStringLiteral("0")}}));
}

namespace {

// An employee with a first name, surname and hourly rate; its key.
QString employee(Fixture &f, const char *code, const char *name, const char *surname, const char *rate)
{
    // The names are decoded as UTF-8 because they may hold Polish letters, while code and rate are
    // plain ASCII. The rate is per hour, and the costs further down follow from it.
    return f.add("PRACOWNICY", "G_PRC_ID",
                 {{QStringLiteral("KOD"), QLatin1String(code)},
                  {QStringLiteral("IMIE"), QString::fromUtf8(name)},
                  {QStringLiteral("NAZWISKO"), QString::fromUtf8(surname)},
                  {QStringLiteral("STAWKA"), QLatin1String(rate)}});
}

}   // namespace

TEST(ServiceOrderViews, SumsTextsAndLinksOfAnOrder)
{
    DictionarySession s;
    Fixture f(s);
    // Line, place, group and type are written first and linked to the object, so the order's view
    // can reach them only by way of the object.
    const QString line =
        f.add("LINIE", "G_LNE_ID",
              {{QStringLiteral("KOD"), QStringLiteral("L-1")}, {QStringLiteral("NAZWA"), QStringLiteral("Linia 1")}});
    const QString place = f.add("LOKALIZACJE_MASZYN", "G_LMS_ID", {{QStringLiteral("KOD"), QStringLiteral("HALA-A")}});
    const QString group = f.add("GRUPY_MASZYN", "G_GMS_ID", {{QStringLiteral("NAZWA"), QStringLiteral("Prasy")}});
    const QString type = f.add("TYPY_MASZYN", "G_TMS_ID", {{QStringLiteral("NAZWA"), QStringLiteral("Hydrauliczna")}});
    const QString object = f.object(QStringLiteral("M1"), 0,
                                    {{QStringLiteral("NAZWA"), QStringLiteral("Prasa")},
                                     {QStringLiteral("FK_MSZ_LNE"), line},
                                     {QStringLiteral("FK_MSZ_LMS"), place},
                                     {QStringLiteral("FK_GMS"), group},
                                     {QStringLiteral("FK_TMS"), type}});
    // Rates of 60 and 30 an hour make 1 and 0.5 a minute, which keeps the expected costs whole or
    // at one half.
    const QString anna = employee(f, "AK", "Anna", "Kowalska", "60");
    const QString jan = employee(f, "JN", "Jan", "Nowak", "30");
    const QString failure = f.activity(QStringLiteral("AW"), 4);
    // The report names the employee who made it and the failure it concerns; both come back
    // through the order, as PRC_KOD_ZGLOSIL and in the report's own view.
    const QString report = f.add("SERWIS_ZGLOSZENIA", "G_SZG_ID",
                                 {{QStringLiteral("FK_SZG_MSZ"), object},
                                  {QStringLiteral("FK_SZG_PRC"), jan},
                                  {QStringLiteral("NUMER"), QStringLiteral("5")},
                                  {QStringLiteral("DATA"), stamp(2, 7, 30)},
                                  {QStringLiteral("OPIS"), QStringLiteral("Wyciek oleju")},
                                  {QStringLiteral("FK_SZG_DZL"), failure}});
    // This order has every link and date set. Between its acceptance on the 2nd at 8:00 and its
    // execution on the 3rd at 12:30 lie 28.5 hours, the 1710 minutes expected below.
    const QString order = f.order(object, 0,
                                  {{QStringLiteral("FK_SRW_SZG"), report},
                                   {QStringLiteral("STATUS"), QStringLiteral("2")},
                                   {QStringLiteral("FK_SRW_PRC_ODEBRAL"), anna},
                                   {QStringLiteral("FK_SRW_PRC_PRZYJAL"), jan},
                                   {QStringLiteral("FK_SRW_DZL_AWARIA"), failure},
                                   {QStringLiteral("DATA_PRZYJECIA"), stamp(2, 8, 0)},
                                   {QStringLiteral("DATA_PLANOWANA"), stamp(3, 9, 0)},
                                   {QStringLiteral("DATA_WYKONANIA"), stamp(3, 12, 30)}});
    // The counterpart with no rows of its own, used for the zero sums and the delay.
    const QString bare = f.order(object, 3);

    const QString repair = f.activity(QStringLiteral("WYM"), 0);
    const QString check = f.activity(QStringLiteral("KON"), 1);
    // Adds an activity to the full order with the result 1, shown as Pozytywny. The flag GLOWNE
    // marks the main one, whose description the order's view shows.
    const auto orderActivity = [&](const QString &activity, const char *main, const char *planned) {
        return f.add("SERWIS_DZIALANIA", "G_SRWDZL_ID",
                     {{QStringLiteral("FK_SDZ_SRW"), order},
                      {QStringLiteral("FK_SDZ_DZL"), activity},
                      {QStringLiteral("FK_SDZ_MSZ"), object},
                      {QStringLiteral("GLOWNE"), QLatin1String(main)},
                      {QStringLiteral("CZAS_PLANOWANY"), QLatin1String(planned)},
                      {QStringLiteral("WYKONANO"), QStringLiteral("1")}});
    };
    // The planned times 90 and 30 add up to the order's 120 minutes, and the main activity is this
    // one, so WYM is expected as its description.
    const QString first = orderActivity(repair, "1", "90");
    const QString second = orderActivity(check, "0", "30");
    // Adds minutes of one employee to one activity of the order; the cost is not given and has to
    // follow from the rate.
    const auto time = [&](const QString &who, const QString &activity, const char *minutes) {
        f.add("SERWIS_CZASY", "G_SCS_ID",
              {{QStringLiteral("FK_SCS_SRW"), order},
               {QStringLiteral("FK_SCS_SDZ"), activity},
               {QStringLiteral("FK_SCS_PRC"), who},
               {QStringLiteral("CZAS"), QLatin1String(minutes)}});
    };
    // The four entries make 60 + 40 + 50 + 20 = 170 minutes for the order. The first activity has
    // 150 of them, at a cost of 60 * 1 + 90 * 0.5 = 105.
    time(anna, first, "60");
    time(jan, first, "40");
    // A second entry of the same employee on the same activity. His 40 + 50 = 90 minutes exceed
    // the 60 of the other one, so the longest time per employee is 90, which no single entry
    // shows.
    time(jan, first, "50");
    time(jan, second, "20");
    // Both are assigned to the first activity alone, although one of them also has time on the
    // second. The staff views go by assignment, so they list WYM twice and KON not at all.
    for (const QString &who : {anna, jan})
        f.add("SERWIS_PRACOWNICY", "G_SPC_ID",
              {{QStringLiteral("FK_SPC_SRW"), order},
               {QStringLiteral("FK_SPC_PRC"), who},
               {QStringLiteral("FK_SPC_SDZ"), first}});
    const QString part =
        f.add("PRODUKTY", "G_PRD_ID",
              {{QStringLiteral("KOD"), QStringLiteral("USZ-1")}, {QStringLiteral("CZESC"), QStringLiteral("1")}});
    // The part row belongs to the order and, through FK_SCZ_SDZ, to its first activity, from which
    // the view takes DZL_KOD.
    const QString partRow = f.add("SERWIS_CZESCI", "G_SCZ_ID",
                                  {{QStringLiteral("FK_SCZ_SRW"), order},
                                   {QStringLiteral("FK_SCZ_PRD"), part},
                                   {QStringLiteral("ILOSC"), QStringLiteral("2")},
                                   {QStringLiteral("FK_SCZ_SDZ"), first}});
    const QString costType =
        f.add("SERWIS_SZCZEGOLY_TYPY", "G_SST_ID", {{QStringLiteral("KOD"), QStringLiteral("MAT")}});
    // One actual cost and one planned. The order's cost is the actual 120.5 plus the staff's 60 +
    // 55, that is 235.5, while the planned cost is the 100 alone.
    for (const auto &[amount, actual] : {std::pair{"120.5", "1"}, std::pair{"100", "0"}})
        f.add("SERWIS_SZCZEGOLY", "G_SSZ_ID",
              {{QStringLiteral("FK_SSZ_SRW"), order},
               {QStringLiteral("FK_SSZ_SST"), costType},
               {QStringLiteral("KOSZT"), QLatin1String(amount)},
               {QStringLiteral("RZECZYWISTY"), QLatin1String(actual)},
               {QStringLiteral("FK_SSZ_PRD"), part},
               {QStringLiteral("FK_SSZ_SDZ"), first}});
    // The actual downtime of 45 minutes and the planned one of 15 go into separate columns. Their
    // lengths differ, so a swap would show.
    for (const auto &[from, minutes, actual] : {std::tuple{9, 45, "1"}, std::tuple{14, 15, "0"}})
        f.add("SERWIS_PRZESTOJE", "G_SPS_ID",
              {{QStringLiteral("FK_SPS_SRW"), order},
               {QStringLiteral("DATA_OD"), stamp(3, from, 0)},
               {QStringLiteral("DATA_DO"), stamp(3, from, minutes)},
               {QStringLiteral("RZECZYWISTY"), QLatin1String(actual)}});

    // The text ends at "ID = ", and the key of either order is appended. The columns taken from a
    // report are wrapped in COALESCE because an order without a report would otherwise give no
    // text at all.
    const QString row = QStringLiteral(
        "SELECT CAST(KOSZT * 10 AS INTEGER) || '|' || CAST(KOSZT_PLAN AS INTEGER) || '|' || CZAS || '|' "
        "|| CZAS_PLAN || '|' || CZAS_PRZESTOJU_RZECZYWISTY || '|' || CZAS_PRZESTOJU_PLANOWANY || '|' "
        "|| TYP_TXT || '|' || STATUS_TXT || '|' || OPOZNIENIE || '|' || COALESCE(DZL_GLOWNA_OPIS, '-') "
        "|| '|' || MSZ_KOD || '|' || LNE_KOD || '|' || LMS_KOD || '|' || GMS_NAZWA || '|' || TMS_NAZWA "
        "|| '|' || MSZ_RODZAJ_TXT || '|' || COALESCE(SZG_NUMER, '-') || '|' || COALESCE(SZG_DATA, '-') "
        "|| '|' || COALESCE(SZG_OPIS, '-') || '|' || COALESCE(PRC_KOD_ZGLOSIL, '-') FROM V_SERWIS WHERE ID = ");
    // The report's number is the database's next one, however many reports other cases made.
    const QString numer = s.value(QStringLiteral("SELECT NUMER FROM SERWIS_ZGLOSZENIA WHERE ID = ") + report);
    // An empty number would make the expected text below pointless, so it is checked by itself.
    EXPECT_FALSE(numer.isEmpty());
    // The cost 235.5 appears as 2355 after the multiplication by 10. The delay is 0 although the
    // work was done after its planned time, because the order is already executed.
    EXPECT_EQ(
        s.value(row + order),
        QStringLiteral("2355|100|170|120|45|15|naprawa|Wykonano|0|WYM|M1|L-1|HALA-A|Prasy|Hydrauliczna|maszyna|%1|"
                       "2026-03-02 07:30:00.0000|Wyciek oleju|JN")
            .arg(numer));
    // The two employees are written in different name orders: surname first for the one who
    // collected, first name first for the one who accepted. Code that compares the two columns
    // cannot expect one form.
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT PRC_ODEBRAL_KOD || '|' || PRC_ODEBRAL_IMIE_NAZWISKO || '|' || PRC_PRZYJAL_KOD || '|' "
                          "|| PRC_PRZYJAL_IMIE_NAZWISKO || '|' || CZAS_REALIZACJI || '|' || AWR_OPIS || '|' "
                          "|| SRW_DATA_PLANOWANA FROM V_SERWIS WHERE ID = ")
                      + order),
              QStringLiteral("AK|Kowalska Anna|JN|Jan Nowak|1710|AW|2026-03-03"));
    // An order without any rows: one row, zero sums, no report.
    EXPECT_EQ(s.value(row + bare),
              QStringLiteral("0|0|0|0|0|0|konserwacja|Planowane|0|-|M1|L-1|HALA-A|Prasy|Hydrauliczna|maszyna|-|-|-|-"));
    // An open order past its planned time is late.
    ASSERT_TRUE(
        s.run(QStringLiteral("UPDATE SERWIS SET DATA_PLANOWANA = TIMESTAMP '2020-01-01 08:00:00' WHERE ID = ") + bare));
    // The bare order has the status Planowane and a planned time in 2020, so the result does not
    // depend on the day the test runs.
    EXPECT_EQ(s.value(QStringLiteral("SELECT OPOZNIENIE FROM V_SERWIS WHERE ID = ") + bare), QStringLiteral("1"));

    // The order's activities with their times, costs and staff.
    EXPECT_EQ(s.value(QStringLiteral(
                          "SELECT SDZ_TXT || '|' || CZAS_RZECZYWISTY || '|' || CZAS_RZECZYWISTY_MAX || '|' "
                          "|| CAST(KOSZT_PRACOWNIKOW AS INTEGER) || '|' || PRACOWNICY_PRZYDZIELENI || '|' || SRW_NUMER "
                          "FROM V_SERWIS_DZIALANIA WHERE ID = ")
                      + first),
              QStringLiteral("Pozytywny|150|90|105|AK, JN|") + f.number(order));
    // One row per employee and activity, each with the employee's own minutes.
    EXPECT_EQ(s.value(QStringLiteral(
                  "SELECT LIST(PRC_KOD || ':' || PRC_NAZWISKO_IMIE || ':' || DZL_KOD || ':' || CZAS_RZECZYWISTY, ' ') "
                  "FROM (SELECT * FROM V_SPC_PRACOWNICY ORDER BY PRC_KOD)")),
              QStringLiteral("AK:Kowalska Anna:WYM:60 JN:Nowak Jan:WYM:90"));
    // The listing by assignment: one row per employee of this order, each with the activity it was
    // made for.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT LIST(PRC_KOD || ':' || DZL_KOD, ' ') FROM (SELECT * FROM V_SERWIS_PRACOWNICY "
                               "WHERE FK_SPC_SRW = %1 ORDER BY PRC_KOD)")
                    .arg(order)),
        QStringLiteral("AK:WYM JN:WYM"));
    // The cost of an entry is its minutes times the hourly rate over 60: at 30 an hour, 40, 50 and
    // 20 minutes cost 20, 25 and 10. The entries are not merged, even for one activity.
    EXPECT_EQ(
        s.value(QStringLiteral(
                    "SELECT LIST(CAST(KOSZT AS INTEGER) || ':' || DZL_KOD, ' ') FROM (SELECT * FROM V_SERWIS_CZASY "
                    "WHERE FK_SCS_PRC = %1 ORDER BY ID)")
                    .arg(jan)),
        QStringLiteral("20:WYM 25:WYM 10:KON"));
    // Actual and planned costs both appear, told apart by RZECZYWISTY. The object's key is the
    // same in both rows, so one argument fills both places of %1.
    EXPECT_EQ(s.value(QStringLiteral(
                  "SELECT LIST(SST_KOD || ':' || RZECZYWISTY || ':' || SRW_TYP_TXT || ':' || PRD_KOD || ':' || DZL_KOD "
                  "|| ':' || FK_SRW_MSZ, ' ') FROM (SELECT * FROM V_SERWIS_SZCZEGOLY ORDER BY ID)")),
              QStringLiteral("MAT:1:naprawa:USZ-1:WYM:%1 MAT:0:naprawa:USZ-1:WYM:%1").arg(object));

    // The part's stock available follows STANY of the parts warehouse.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE MAGAZYNY SET MAGAZYN_CZESCI = 1 WHERE ID = 1")));
    // The statement is kept because it runs twice, before and after the stock is written, and only
    // the quantity may change in between.
    const QString partRowSql =
        QStringLiteral("SELECT PRD_KOD || '|' || JM_SYMBOL || '|' || CAST(STN_ILOSC * 10 AS INTEGER) || '|' || DZL_KOD "
                       "FROM V_SERWIS_CZESCI WHERE ID = ")
        + partRow;
    // Without a stock row the quantity is 0 and the part's row still appears; a NULL would have
    // made the whole text empty.
    EXPECT_EQ(s.value(partRowSql), QStringLiteral("USZ-1|szt.|0|WYM"));
    // The stock goes to warehouse 1, the one just marked as the parts warehouse, with 1.5 of the 5
    // reserved.
    f.add("STANY", "G_STN_ID",
          {{QStringLiteral("FK_PRD"), part},
           {QStringLiteral("FK_MGZ"), QStringLiteral("1")},
           {QStringLiteral("ILOSC"), QStringLiteral("5")},
           {QStringLiteral("ILOSC_REZ"), QStringLiteral("1.5")}});
    // The quantity is the full 5, times 10, so the reserved 1.5 is not taken off.
    EXPECT_EQ(s.value(partRowSql), QStringLiteral("USZ-1|szt.|50|WYM"));

    // The report with the order made from it.
    EXPECT_EQ(
        s.value(QStringLiteral(
                    "SELECT SRW_NUMER || '|' || SRW_STATUS || '|' || DZL_KOD || '|' || PRC_KOD || '|' || SZG_DATA "
                    "|| '|' || LMS_KOD FROM V_SERWIS_ZGLOSZENIA WHERE ID = ")
                + report),
        f.number(order) + QStringLiteral("|2|AW|JN|2026-03-02|HALA-A"));
}

TEST(ServiceOrderViews, CalendarEventsOfNotificationsAndReportsAndProductActivities)
{
    DictionarySession s;
    Fixture f(s);
    // The line reaches the notification's view through the object, so the object is linked to it
    // here.
    const QString line = f.add("LINIE", "G_LNE_ID", {{QStringLiteral("KOD"), QStringLiteral("L-2")}});
    const QString object =
        f.object(QStringLiteral("M2"), 0,
                 {{QStringLiteral("NAZWA"), QStringLiteral("Piec")}, {QStringLiteral("FK_MSZ_LNE"), line}});
    const QString inspection = f.activity(QStringLiteral("PRZ"), 1);
    // STATUS is left out, so the database's default applies, and with it the notification counts
    // as open in the calendar check.
    const QString notice = f.add("POWIADOMIENIA", "G_PWD_ID",
                                 {{QStringLiteral("FK_PWD_DZL"), inspection},
                                  {QStringLiteral("FK_PWD_MSZ"), object},
                                  {QStringLiteral("DATA"), stamp(12, 6, 0)},
                                  {QStringLiteral("UWAGI"), QStringLiteral("co miesiąc")}});
    // The late hour, 22:15, shows that the calendar keeps the report's own day and does not move
    // to the next one.
    const QString report = f.add("SERWIS_ZGLOSZENIA", "G_SZG_ID",
                                 {{QStringLiteral("FK_SZG_MSZ"), object},
                                  {QStringLiteral("FK_SZG_PRC"), QStringLiteral("1")},
                                  {QStringLiteral("DATA"), stamp(13, 22, 15)}});
    const QString numer =
        s.value(QStringLiteral("SELECT NUMER FROM SERWIS_ZGLOSZENIA WHERE ID = ") + report);   // from its generator

    // The kind appears both as text and as number, przegląd and 1, and the description is PRZ
    // because the fixture writes the code there.
    EXPECT_EQ(
        s.value(
            QStringLiteral(
                "SELECT RODZAJ_CZYNNOSCI || '|' || MSZ_KOD || '|' || DZL_OPIS || '|' || LNE_KOD || '|' || DZL_RODZAJ "
                "|| '|' || FK_PWD_MSZ FROM V_POWIADOMIENIA WHERE ID = ")
            + notice),
        QStringLiteral("przegląd|M2|PRZ|L-2|1|%1").arg(object));
    // With a count of 1 the MIN functions simply hand over the values of that row, so the number
    // of events and their content are checked by one statement.
    EXPECT_EQ(s.value(QStringLiteral(
                  "SELECT COUNT(*) || '|' || MIN(ID) || '|' || MIN(MSZ_ID) || '|' || MIN(START_DATE) || '|' "
                  "|| MIN(FINISH_DATE) || '|' || MIN(LABEL_COLOR) || '|' || MIN(CAPTION) FROM V_PWD_KALENDARZ")),
              QStringLiteral("1|%1|%2|2026-03-12|2026-03-12|12632256|przegląd: PRZ - M2").arg(notice, object));
    // A closed notification is no event.
    ASSERT_TRUE(s.run(QStringLiteral("UPDATE POWIADOMIENIA SET STATUS = 1 WHERE ID = ") + notice));
    // A status of 1 closes the notification; the row itself stays in the table and leaves only the
    // calendar.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_PWD_KALENDARZ")), QStringLiteral("0"));
    // The report's event has another colour and caption than a notification: the caption holds the
    // report's number, then code and name of the object. The number was read back beforehand, as
    // it comes from a generator.
    EXPECT_EQ(s.value(QStringLiteral(
                  "SELECT COUNT(*) || '|' || MIN(ID) || '|' || MIN(MSZ_ID) || '|' || MIN(START_DATE) || '|' "
                  "|| MIN(LABEL_COLOR) || '|' || MIN(MI) || '|' || MIN(CAPTION) FROM V_SZG_KALENDARZ")),
              QStringLiteral("1|%1|%2|2026-03-13|65535|368|awaria %3: M2 - Piec").arg(report, object, numer));

    // The hints read by key through the records.
    TvynRecord hint;
    // The answer 1 is the number of rows read. ASSERT stops the test before the fields are looked
    // up in a record that was not filled.
    ASSERT_EQ(s.view(QStringLiteral("V_POWIADOMIENIA")).SelectRecordPk(&hint, notice, true), 1);
    EXPECT_EQ(hint[QStringLiteral("RODZAJ_CZYNNOSCI")], QStringLiteral("przegląd"));
    ASSERT_EQ(s.view(QStringLiteral("V_SERWIS_ZGLOSZENIA")).SelectRecordPk(&hint, report, true), 1);
    // The same record is used for a second read, so the values checked here must come from the
    // report and not from the notification read before.
    EXPECT_EQ(hint[QStringLiteral("NUMER")] + hint[QStringLiteral("MSZ_KOD")], numer + QStringLiteral("M2"));

    // A unit of its own, in small letters, so its text cannot be mistaken for the Miesiąc that the
    // database already has.
    const QString unit = f.add("OKRESY_JEDNOSTKI", "G_OJD_ID", {{QStringLiteral("NAZWA"), QStringLiteral("miesiąc")}});
    const QString productActivity = f.add("PRODUKTY_DZIALANIA", "G_PDZ_ID",
                                          {{QStringLiteral("FK_PDZ_PRD"), QStringLiteral("1")},
                                           {QStringLiteral("KOD"), QStringLiteral("SMAR")},
                                           {QStringLiteral("FK_PDZ_OJD"), unit},
                                           {QStringLiteral("CO_ILE_OKRESOW"), QStringLiteral("3")}});
    // The view adds the unit's name as JEDNOSTKA_CZASU to the columns of the row; three periods of
    // a month are the interval.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT KOD || '|' || FK_PDZ_OJD || '|' || CO_ILE_OKRESOW || '|' || JEDNOSTKA_CZASU "
                               "FROM V_PRODUKTY_DZIALANIA WHERE ID = ")
                + productActivity),
        QStringLiteral("SMAR|%1|3|miesiąc").arg(unit));
}

TEST(ProductVariants, TheProcedureAnswersAnExistingVariantAndMakesOneOtherwise)
{
    DictionarySession s;
    Fixture f(s);
    // The template is an ordinary product. Its code and name reappear in the variant, the code
    // with the variant's key behind it.
    const QString tpl =
        f.add("PRODUKTY", "G_PRD_ID",
              {{QStringLiteral("KOD"), QStringLiteral("STOL")}, {QStringLiteral("NAZWA"), QStringLiteral("Stół")}});
    // The two categories are given by their symbols, from which the procedure makes the variant's
    // description.
    const QString oak = f.add("KATEGORIE_PRODUKTOW", "G_KPR_ID", {{QStringLiteral("SYMBOL"), QStringLiteral("DAB")}});
    const QString steel =
        f.add("KATEGORIE_PRODUKTOW", "G_KPR_ID", {{QStringLiteral("SYMBOL"), QStringLiteral("STAL")}});
    // The recipe belongs to the template and is one of the values by which variants are told
    // apart.
    const QString recipe = f.add("RECEPTURY", "G_RCP_ID",
                                 {{QStringLiteral("FK_PRD"), tpl},
                                  {QStringLiteral("KOD"), QStringLiteral("R1")},
                                  {QStringLiteral("FK_TPR"), QStringLiteral("1")}});
    // Runs the procedure with fixed features and a free template and recipe, so a change in the
    // answer comes from these two. Places 1 and 7 are filled and the ones between are left out,
    // which shows whether a category keeps its place.
    const auto variant = [&](const QString &templ, const QString &rcp, TvynRecord *out) {
        return s.execute(QStringLiteral("P_PRD_EGZEMPLARZ_ID"),
                         {{QStringLiteral("PI_PRD_SZABLON"), templ},
                          {QStringLiteral("PI_KPR1"), oak},
                          {QStringLiteral("PI_KPR7"), steel},
                          {QStringLiteral("PI_RCP_ID"), rcp},
                          {QStringLiteral("PI_UZT_ID"), QStringLiteral("1")},
                          {QStringLiteral("PI_ZM2"), QStringLiteral("czerwony")}},
                         out);
    };

    TvynRecord out;
    // The procedure answers with the product key of the variant, so a positive number is a key and
    // 0 or less means there is none.
    const int made = variant(tpl, recipe, &out);
    ASSERT_GT(made, 0);
    // The variant is a product of its own and not the template handed back.
    EXPECT_NE(QString::number(made), tpl);
    EXPECT_EQ(out[QStringLiteral("PO_NOWY")], QStringLiteral("1"));
    // The description lists the symbols in the order of their places and then the free text after
    // a comma. The code is the template's with the new key appended, so %1 is filled with that
    // key.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT KOD || '|' || NAZWA || '|' || OPIS || '|' || PRODUKT_DEFINIOWALNY_EGZEMPLARZ "
                               "FROM PRODUKTY WHERE ID = %1")
                    .arg(made)),
        QStringLiteral("STOL-%1|Stół|DAB STAL, czerwony|1").arg(made));
    // The same values answer the same variant; another recipe makes another.
    EXPECT_EQ(variant(tpl, recipe, &out), made);
    // PO_NOWY goes from 1 to 0: the existing variant was found and nothing was made.
    EXPECT_EQ(out[QStringLiteral("PO_NOWY")], QStringLiteral("0"));
    // The recipe 0 stands for none. It differs from the first recipe, so a new product arises, and
    // its key is higher because the keys rise.
    const int other = variant(tpl, QStringLiteral("0"), &out);
    EXPECT_GT(other, made);
    EXPECT_EQ(out[QStringLiteral("PO_NOWY")], QStringLiteral("1"));

    // One view row per variant, keyed by the variant's product, with the codes in their places.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM V_PRODUKTY_EGZEMPLARZE WHERE FK_PRD_SZABLON = ") + tpl),
              QStringLiteral("2"));
    // A place left out is stored as 0 and has no code, hence the '-' for KPR2. The description
    // here is DAB STAL without the free text that the product's own description has, so the two
    // columns must not be taken for the same.
    EXPECT_EQ(
        s.value(QStringLiteral("SELECT ID || '|' || KPR1 || '|' || KPR2 || '|' || RD_KPR1_KOD || '|' "
                               "|| COALESCE(RD_KPR2_KOD, '-') || '|' || RD_KPR7_KOD || '|' || OPIS || '|' || PRD_KOD "
                               "FROM V_PRODUKTY_EGZEMPLARZE WHERE PEG_ID = (SELECT ID FROM PRODUKTY_EGZEMPLARZE "
                               "WHERE FK_PRD_EGZEMPLARZ = %1)")
                    .arg(made)),
        QStringLiteral("%1|%2|0|DAB|-|STAL|DAB STAL|STOL-%1").arg(made).arg(oak));
    // The recipe is part of the stored variant, which is what lets the second call find the same
    // one again.
    EXPECT_EQ(s.value(QStringLiteral("SELECT FK_RCP FROM PRODUKTY_EGZEMPLARZE WHERE FK_PRD_EGZEMPLARZ = %1").arg(made)),
              recipe);

    // No template and an unknown one.
    EXPECT_EQ(variant(QStringLiteral("0"), recipe, &out), 0);
    // A template of 0 is answered with 0, while a key that no product has gets the error code
    // -1460, so a caller can tell a missing choice from a wrong one.
    EXPECT_EQ(variant(QStringLiteral("999999"), recipe, &out), -1460);
    // Still the two variants made above: the repeated call and the two without a usable template
    // added no row.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM PRODUKTY_EGZEMPLARZE")), QStringLiteral("2"));
}
