// SPDX-License-Identifier: GPL-3.0-or-later
// The transport tables: writes through the table records with the table layer's checks, the
// database's defaults and built-in rows, creating waybills from two workstations at once, what a
// delete takes with it, and the transport states the database keeps (route lengths, the units'
// and the documents' transport states).

#include "TestDatabase.h"
#include "TransportDbSupport.h"

using namespace sysdict;

namespace {

// Spliced into the VALUES list of the raw inserts below, so the server looks up the key of the LPR
// kind by its code in the same statement and the tests hold no fixed key for it. The parentheses
// belong to the text: they make it a scalar subquery that can stand where a value is expected.
const QString kLpr = QStringLiteral("(SELECT ID FROM DOKUMENTY WHERE KOD = 'LPR')");

// Reads the state stored on the unit's own row, so each call checks what the database has kept up
// to date. The tests below see 0 for a unit on no waybill, 1 for a planned one and 2 once it is
// loaded and its waybill has status 3.
QString unitState(DictionarySession &s, const QString &nsr)
{
    return s.value(QStringLiteral("SELECT STATUS_TRANSPORTU FROM NUMERY_SERYJNE WHERE ID = ") + nsr);
}

// The counterpart of unitState for a whole document. Its 0, 1 and 2 sum up all the items: 2 needs
// the full quantity of each item on loaded lines of a waybill with status 3.
QString documentState(DictionarySession &s, const QString &dew)
{
    return s.value(QStringLiteral("SELECT RD_STATUS_TRANSPORTU FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + dew);
}

// Scaling before the cast keeps one decimal place and makes the comparison independent of how the
// server writes a decimal as text: 42.5 is read as "425".
QString length(DictionarySession &s, const QString &trs)
{
    // Tenths of a kilometre, as an integer.
    return s.value(QStringLiteral("SELECT CAST(RD_DLUGOSC * 10 AS INTEGER) FROM TRASY WHERE ID = ") + trs);
}

}   // namespace

// The setup stores one valid row for each duplicate case to collide with; the cases then try
// inserts that each differ from an acceptable record in one respect. What is loaded and linked
// first therefore decides which uniqueness checks can be reached.
TEST(TransportWrites, TheTableLayerRefusesWhatTheRecordsMark)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("TRP-ZAPIS"));
    const QString tsm = trpdb::vehicle(s, QStringLiteral("TSM-1"));
    const QString lpe = trpdb::waybill(s, tsm);
    const QString nsr = trpdb::unit(s, prd, QStringLiteral("TRP-NSR-1"));
    trpdb::loaded(s, lpe, nsr);
    const QString lprsp = trpdb::line(s, lpe, prd, QStringLiteral("1"));
    // A second line like the first, left without a link, and dpz2 below is likewise an unlinked
    // second item. Each duplicate link case pairs one used key with one unused key, so the refusal
    // can come from just the column it names.
    const QString other = trpdb::line(s, lpe, prd, QStringLiteral("1"));
    const QString dew = stockdb::header(s, "WZ");
    const QString dpz = stockdb::item(s, dew, prd, QStringLiteral("1"));
    const QString dpz2 = stockdb::item(s, dew, prd, QStringLiteral("1"));
    // Stores the pair lprsp and dpz, the row that both LPRSP_2_DPZ cases collide with. Without it
    // both inserts would find their keys unused.
    trpdb::loadLine(s, lprsp, dpz);
    const QString kind = s.value(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'LPR'"));
    // The database layer's own marker for a null. Putting it in a record passes the field
    // explicitly as null, which is different from leaving the field out or giving an empty text.
    const QString empty = s.table(QStringLiteral("LISTY_PRZEWOZOWE_EWIDENCJA")).getDbE()->NullValue;
    // The common part leaves out FK_MGZ and DATA_WYJAZDU, which the two copies below fill in. Both
    // copies carry the same KOD, but the one without a warehouse is expected to be refused, so one
    // row with that code is expected to be stored.
    const TvynRecord waybill{{"FK_DKM", kind}, {"FK_TSM", tsm}, {"FK_TRS", "1"},   {"NUMER", "-1"},
                             {"STATUS", "1"},  {"NOWY", "1"},   {"KOD", "LPR-Z-1"}};
    TvynRecord noWarehouse = waybill;
    noWarehouse[QStringLiteral("FK_MGZ")] = empty;
    TvynRecord noDeparture = waybill;
    noDeparture[QStringLiteral("FK_MGZ")] = QStringLiteral("1");
    noDeparture[QStringLiteral("DATA_WYJAZDU")] = empty;
    // The number in each case is the expected result: -103 for a value already used, -102 for a
    // required field left empty and 1 for an accepted insert. The accepted cases mark where the
    // checks end: a departure date, a shipment's method and number, a registration number and the
    // code of a vehicle type may all be empty. TSM-2 is a new code, so the used code TSM-1 cannot
    // be what decides the registration number case.
    expectInserts(
        s,
        {
            {"a unit loaded twice",
             "LISTY_PRZEWOZOWE_POZYCJE",
             "G_LPP_ID",
             {{"FK_LPE", lpe}, {"FK_NSR", nsr}},
             -103,
             "FK_NSR",
             "FK_NSR"},
            {"a waybill without a warehouse", "LISTY_PRZEWOZOWE_EWIDENCJA", "G_LPE_ID", noWarehouse, -102, "FK_MGZ",
             "FK_MGZ"},
            {"a waybill without a departure date", "LISTY_PRZEWOZOWE_EWIDENCJA", "G_LPE_ID", noDeparture, 1, ""},
            {"a second link of one line",
             "LPRSP_2_DPZ",
             "G_L2D_ID",
             {{"FK_L2D_LPRSP", lprsp}, {"FK_L2D_DPZ", dpz2}},
             -103,
             "FK_L2D_LPRSP"},
            {"a second link of one item",
             "LPRSP_2_DPZ",
             "G_L2D_ID",
             {{"FK_L2D_LPRSP", other}, {"FK_L2D_DPZ", dpz}},
             -103,
             "FK_L2D_DPZ"},
            {"a shipment without a mass",
             "PRZESYLKI",
             "G_PRZ_ID",
             {{"FK_KNT", "1"}, {"MASA", empty}, {"PRIORYTET", "0"}, {"KWOTA_POBRANIA", "0"}},
             -102,
             "MASA",
             "MASA"},
            {"a shipment without a method or a number",
             "PRZESYLKI",
             "G_PRZ_ID",
             {{"FK_KNT", "1"},
              {"MASA", "1"},
              {"PRIORYTET", "0"},
              {"KWOTA_POBRANIA", "0"},
              {"FK_SWS", empty},
              {"NUMER", ""}},
             1,
             ""},
            {"a vehicle of a used code",
             "TABOR_SAMOCHODOWY",
             "G_TSM_ID",
             {{"KOD", "TSM-1"},
              {"FK_TTS", "1"},
              {"FK_PRC_KIEROWCA_DOMYSLNY", "0"},
              {"LADOWNOSC", "0"},
              {"POJEMNOSC", "0"},
              {"STATUS", "0"},
              {"SYSTEMOWY", "0"}},
             -103,
             "KOD",
             "Kod"},
            {"a vehicle without a code",
             "TABOR_SAMOCHODOWY",
             "G_TSM_ID",
             {{"KOD", ""},
              {"FK_TTS", "1"},
              {"FK_PRC_KIEROWCA_DOMYSLNY", "0"},
              {"LADOWNOSC", "0"},
              {"POJEMNOSC", "0"},
              {"STATUS", "0"},
              {"SYSTEMOWY", "0"}},
             -102,
             "KOD"},
            {"two vehicles of one registration number",
             "TABOR_SAMOCHODOWY",
             "G_TSM_ID",
             {{"KOD", "TSM-2"},
              {"NUMER_REJESTRACYJNY", ""},
              {"FK_TTS", "1"},
              {"FK_PRC_KIEROWCA_DOMYSLNY", "0"},
              {"LADOWNOSC", "0"},
              {"POJEMNOSC", "0"},
              {"STATUS", "0"},
              {"SYSTEMOWY", "0"}},
             1,
             ""},
            {"a vehicle type without a code",
             "TYP_TABORU_SAMOCHODOWEGO",
             "G_TTS_ID",
             {{"KOD", ""}, {"SYSTEMOWY", "0"}},
             1,
             ""},
        });
}

// Inserts that name few columns, read back to show what the database fills in itself, followed by
// reads of the rows that a new database already contains.
TEST(TransportWrites, DefaultsAndBuiltInRows)
{
    DictionarySession s;
    const QString tsm = trpdb::vehicle(s, QStringLiteral("TSM-DOMYSLNE"));
    // Names just the key and the four references, so the status, number, new flag, code and issue
    // date read below can come from nowhere but the database. The %1 stays in the text for
    // trpdb::add, which is also given the name of the generator.
    const QString lpe = trpdb::add(s, "G_LPE_ID",
                                   QStringLiteral("INSERT INTO LISTY_PRZEWOZOWE_EWIDENCJA (ID, FK_DKM, FK_TSM, FK_TRS, "
                                                  "FK_MGZ) VALUES (%1, ")
                                       + kLpr + QStringLiteral(", ") + tsm + QStringLiteral(", 1, 1)"));
    // A null in an SQL concatenation makes the whole result null, so the code, which is expected
    // to be missing, goes through COALESCE and shows as '-'. The issue date is compared with
    // CURRENT_DATE on the server, which keeps the client's clock and date format out of the test.
    EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS || ':' || NUMER || ':' || NOWY || ':' || COALESCE(KOD, '-') || "
                                     "':' || IIF(DATA_WYSTAWIENIA = CURRENT_DATE, 'dziś', '?') "
                                     "FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID = ")
                      + lpe),
              QStringLiteral("1:-1:1:-:dziś"));
    const QString trs = trpdb::route(s, QStringLiteral("TRS-DOMYSLNA"));
    // A new route takes one day, no hours and no minutes, and its length is 0 because it has no
    // stops yet. The length is a number here and not a null, which would have emptied the whole
    // text.
    EXPECT_EQ(s.value(QStringLiteral("SELECT CZAS_PODROZY_DNI || ':' || CZAS_PODROZY_GODZINY || ':' || "
                                     "CZAS_PODROZY_MINUTY || ':' || CAST(RD_DLUGOSC AS INTEGER) FROM TRASY WHERE ID = ")
                      + trs),
              QStringLiteral("1:0:0:0"));
    EXPECT_EQ(s.value(QStringLiteral("SELECT STATUS || ':' || SYSTEMOWY || ':' || CAST(LADOWNOSC AS INTEGER) || ':' || "
                                     "CAST(POJEMNOSC AS INTEGER) FROM TABOR_SAMOCHODOWY WHERE ID = ")
                      + tsm),
              QStringLiteral("0:0:0:0"));

    // The built-in route is the one the system constants and the contractors' default name.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM TRASY T JOIN STALE_SYSTEMOWE S ON S.TRS_ND = T.ID")),
              QStringLiteral("1"));
    // The vehicle records in this file refer to this type by the fixed key 1 in FK_TTS, so the row
    // has to exist under exactly that key.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM TYP_TABORU_SAMOCHODOWEGO WHERE ID = 1")),
              QStringLiteral("1"));
    // LIST joins the rows in the order they reach it, so the sorting is done in the inner query.
    // The order matters here: it shows which name belongs to the lower key.
    EXPECT_EQ(s.value(QStringLiteral("SELECT LIST(NAZWA, '|') FROM (SELECT NAZWA FROM SPOSOBY_WYSYLKI ORDER BY ID)")),
              QStringLiteral("Paczka|Paczka za pobraniem"));
    // The row that kLpr looks up by its code. If it were missing, the subquery would give null for
    // the document kind of each waybill inserted through kLpr.
    EXPECT_EQ(s.value(QStringLiteral("SELECT GRUPA || ':' || SYGNATURA || ':' || FORMAT || ':' || AUTONUMEROWANIE "
                                     "|| ':' || SYSTEMOWY FROM DOKUMENTY WHERE KOD = 'LPR'")),
              QStringLiteral("8:LPR:%S %N/%G/%R:1:1"));
    // New keys follow the built-in rows.
    EXPECT_GT(key(s, "G_TRS_ID").toInt(), 1);
    // The two built-in shipping methods come first, so a generator that had not been moved past
    // them would hand out a key that is already taken. The same holds for the route generator
    // above, with the one built-in route.
    EXPECT_GT(key(s, "G_SWS_ID").toInt(), 2);
}

// Two attachments with a transaction each stand for the two workstations. The work is really
// committed, because just a commit makes one side's rows visible to the other, so the test has to
// delete its rows itself at the end.
TEST(TransportWrites, TwoWorkstationsCreateWaybillsAtOnce)
{
    DictionarySession first(TestDatabase::instance().openAttachment());
    DictionarySession second(TestDatabase::instance().openAttachment());
    const QString tsm = trpdb::vehicle(first, QStringLiteral("TSM-DWA"));
    // The vehicle must be committed before the second session refers to it: a row from another
    // open transaction is invisible there, and the foreign key would not accept it. A commit ends
    // the transaction, so a new one is started before the next statement.
    first.tech().CommitTrans();
    first.tech().StartTrans();
    const QString insert = QStringLiteral("INSERT INTO LISTY_PRZEWOZOWE_EWIDENCJA (ID, FK_DKM, FK_TSM, FK_TRS, FK_MGZ) "
                                          "VALUES (%1, ")
        + kLpr + QStringLiteral(", ") + tsm + QStringLiteral(", 1, 1)");
    // Both rows are still without a code while neither is committed.
    const QString a = trpdb::add(first, "G_LPE_ID", insert);
    // Runs while the row of the first session is still uncommitted. If two missing codes counted
    // as equal values of a unique key, this insert would have to wait for the other transaction or
    // fail on it.
    const QString b = trpdb::add(second, "G_LPE_ID", insert);
    EXPECT_TRUE(first.tech().CommitTrans());
    EXPECT_TRUE(second.tech().CommitTrans());
    // Both sessions start anew after both commits. The first session therefore reads from a
    // transaction that began after the second one's commit and can see the two rows.
    first.tech().StartTrans();
    second.tech().StartTrans();
    // A count of 2 shows both that neither insert was lost and that both rows still have no code
    // after the commit.
    EXPECT_EQ(
        first.value(QStringLiteral("SELECT COUNT(*) FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE KOD IS NULL AND ID IN (") + a
                    + u',' + b + u')'),
        QStringLiteral("2"));
    // The waybills go before the vehicle, since a vehicle used on a waybill cannot be deleted. The
    // commit that follows makes the cleanup lasting, and the transaction started after it leaves
    // the session with one open, as it was at the start.
    EXPECT_TRUE(
        first.run(QStringLiteral("DELETE FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID IN (") + a + u',' + b + u')'));
    EXPECT_TRUE(first.run(QStringLiteral("DELETE FROM TABOR_SAMOCHODOWY WHERE ID = ") + tsm));
    first.tech().CommitTrans();
    first.tech().StartTrans();
}

// Builds one waybill with a row in each of the tables that depend on it, then deletes from the
// outside in and watches four counts: loaded units, lines, links of lines to issue items, and
// attached documents.
TEST(TransportWrites, WhatADeleteTakesWithIt)
{
    DictionarySession s;
    // The refusals are compared as exact Polish sentences further down, so the language has to be
    // set before the first refused statement.
    stockdb::refusalsInPolish(s);
    const QString prd = product(s, QStringLiteral("TRP-USUN"));
    const QString tsm = trpdb::vehicle(s, QStringLiteral("TSM-USUN"));
    const QString lpe = trpdb::waybill(s, tsm);
    trpdb::loaded(s, lpe, trpdb::unit(s, prd, QStringLiteral("TRP-NSR-U")));
    const QString lprsp = trpdb::line(s, lpe, prd, QStringLiteral("2"));
    const QString dew = stockdb::header(s, "WZ");
    trpdb::loadLine(s, lprsp, stockdb::item(s, dew, prd, QStringLiteral("2")));
    // Attaches the document to the waybill directly. This is separate from the link between the
    // waybill's line and the document's item made just above, and both have to disappear when the
    // document is deleted.
    trpdb::add(s, "G_DTR_ID",
               QStringLiteral("INSERT INTO DOKUMENTY_TRANSPORT (ID, FK_LPREW, FK_DEW) VALUES (%1, ") + lpe
                   + QStringLiteral(", ") + dew + u')');
    // RDB$DATABASE has exactly one row, so the four subqueries come back as one text. A single arg
    // call replaces each %1 with the waybill's key. The third count takes in the whole link table,
    // not just this waybill, so it relies on no other links being present.
    const QString count =
        QStringLiteral("SELECT (SELECT COUNT(*) FROM LISTY_PRZEWOZOWE_POZYCJE WHERE FK_LPE = %1) || ':' || "
                       "(SELECT COUNT(*) FROM LISTY_PRZEWOZOWE_SPECYFIKACJA WHERE FK_LPRSP_LPE = %1) || ':' || "
                       "(SELECT COUNT(*) FROM LPRSP_2_DPZ) || ':' || "
                       "(SELECT COUNT(*) FROM DOKUMENTY_TRANSPORT WHERE FK_LPREW = %1) FROM RDB$DATABASE")
            .arg(lpe);
    // The starting point, one row of each kind. Without it the zeros further down could also mean
    // that the rows had not been created.
    EXPECT_EQ(s.value(count), QStringLiteral("1:1:1:1"));

    // A vehicle on a waybill cannot go; the same document on a waybill twice is refused.
    s.messages().clear();
    EXPECT_FALSE(s.run(QStringLiteral("DELETE FROM TABOR_SAMOCHODOWY WHERE ID = ") + tsm));
    EXPECT_FALSE(s.run(QStringLiteral("INSERT INTO DOKUMENTY_TRANSPORT (ID, FK_LPREW, FK_DEW) VALUES (NEXT VALUE FOR "
                                      "G_DTR_ID, ")
                       + lpe + QStringLiteral(", ") + dew + u')'));
    // The list was cleared just before the two statements, so it must hold exactly their refusals
    // in the order they ran. The first names the table that still uses the vehicle, the second the
    // pair of columns that has to be unique together.
    EXPECT_EQ(
        s.messages().texts(),
        (QStringList{
            QStringLiteral("Nie można usunąć rekordu, ponieważ jest używany w ewidencji „listy przewozowe ewidencja”."),
            QStringLiteral("Rekord o takich wartościach pól „listy przewozowe ewidencja”, „dokumenty ewidencja” już "
                           "istnieje.")}));

    // Deleting the issue document frees the line; deleting the waybill takes the rest.
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM DOKUMENTY_EWIDENCJA WHERE ID = ") + dew));
    // The link and the attachment are gone with the issue document, while the loaded unit and the
    // waybill's line remain, so the line can be loaded from another document.
    EXPECT_EQ(s.value(count), QStringLiteral("1:1:0:0"));
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID = ") + lpe));
    // The last two counts were already 0, so this step proves the deletion of the loaded unit and
    // of the line along with their waybill.
    EXPECT_EQ(s.value(count), QStringLiteral("0:0:0:0"));

    // Stops go with their route.
    const QString trs = trpdb::route(s, QStringLiteral("TRS-USUN"));
    trpdb::stop(s, trs, trpdb::place(s, QStringLiteral("Bochnia")), QStringLiteral("5"));
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM TRASY WHERE ID = ") + trs));
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM TRASY_POZYCJE WHERE FK_TRS = ") + trs), QStringLiteral("0"));
}

// Changes the stops in each way that can alter the sum, namely adding, updating, deleting and
// moving to another route, and reads the length the database keeps on the route after each one.
TEST(TransportStates, ARouteLengthIsTheSumOfItsStops)
{
    DictionarySession s;
    const QString a = trpdb::route(s, QStringLiteral("TRS-A"));
    const QString b = trpdb::route(s, QStringLiteral("TRS-B"));
    const QString mjs = trpdb::place(s, QStringLiteral("Tarnów"));
    const QString first = trpdb::stop(s, a, mjs, QStringLiteral("12.5"));
    const QString second = trpdb::stop(s, a, mjs, QStringLiteral("30"));
    // 12.5 + 30 = 42.5 kilometres, which length() gives as 425.
    EXPECT_EQ(length(s, a), QStringLiteral("425"));
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE TRASY_POZYCJE SET ODLEGLOSC_OD_POPRZEDNIKA = 10 WHERE ID = ") + second));
    // The second stop is now 10, so 12.5 + 10 = 22.5. The old 30 has to be taken out as well as
    // the new value added.
    EXPECT_EQ(length(s, a), QStringLiteral("225"));
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM TRASY_POZYCJE WHERE ID = ") + first));
    EXPECT_EQ(length(s, a), QStringLiteral("100"));
    trpdb::stop(s, b, mjs, QStringLiteral("7"));
    // Moving a stop concerns two routes at once. Route A loses its last 10 and falls to 0, and
    // route B rises from 7 to 17; recalculating just the new route would leave A at 10.
    EXPECT_TRUE(s.run(QStringLiteral("UPDATE TRASY_POZYCJE SET FK_TRS = %1 WHERE ID = %2").arg(b, second)));
    EXPECT_EQ(length(s, a), QStringLiteral("0"));
    EXPECT_EQ(length(s, b), QStringLiteral("170"));
}

// Follows a unit that is loaded on a waybill directly. Its state depends on two things, whether it
// is on a waybill and which status that waybill has, so both are changed in turn.
TEST(TransportStates, AUnitOnAWaybill)
{
    DictionarySession s;
    const auto [prd, lpe, other] = trpdb::twoWaybills(s, QStringLiteral("NSR"));
    const QString nsr = trpdb::unit(s, prd, QStringLiteral("TRP-NSR-A"));
    EXPECT_EQ(unitState(s, nsr), QStringLiteral("0"));
    const QString lpp = trpdb::loaded(s, lpe, nsr);
    EXPECT_EQ(unitState(s, nsr), QStringLiteral("1"));

    s.messages().clear();
    // A unit can be on one waybill at a time, even when the second waybill is a different one. The
    // refusal is the general message about a repeated value, unlike the special sentence used when
    // a production item is involved.
    EXPECT_FALSE(s.run(QStringLiteral("INSERT INTO LISTY_PRZEWOZOWE_POZYCJE (ID, FK_LPE, FK_NSR) VALUES "
                                      "(NEXT VALUE FOR G_LPP_ID, %1, %2)")
                           .arg(other, nsr)));
    EXPECT_EQ(s.messages().lastText(), QStringLiteral("Rekord o takiej wartości pola „numery seryjne” już istnieje."));
    // The refused insert must not have touched the state: the unit is still planned on the first
    // waybill.
    EXPECT_EQ(unitState(s, nsr), QStringLiteral("1"));

    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM LISTY_PRZEWOZOWE_POZYCJE WHERE ID = ") + lpp));
    EXPECT_EQ(unitState(s, nsr), QStringLiteral("0"));
    // The unit is free again after the deletion, so the same waybill takes it a second time. From
    // here just the waybill's status changes: with 2 the unit stays at 1, and with 3 it moves to
    // 2.
    trpdb::loaded(s, lpe, nsr);
    trpdb::setStatus(s, lpe, 2);
    EXPECT_EQ(unitState(s, nsr), QStringLiteral("1"));
    trpdb::setStatus(s, lpe, 3);
    EXPECT_EQ(unitState(s, nsr), QStringLiteral("2"));
    // Deleting the returned waybill leaves the unit unplanned again.
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM LISTY_PRZEWOZOWE_EWIDENCJA WHERE ID = ") + lpe));
    EXPECT_EQ(unitState(s, nsr), QStringLiteral("0"));
}

// The refusal of a unit already on a waybill, as the user reads it.
const QString kNaLiscie = QStringLiteral("Ta jednostka jest już na liście przewozowym.");

// Here the unit is not loaded directly but reached through a chain: the waybill's line names a
// production item, and the production item names the unit. The state and the rule of one waybill
// for each unit have to work through that chain too.
TEST(TransportStates, AUnitThroughAProductionItemOnALine)
{
    DictionarySession s;
    const auto [prd, lpe, other] = trpdb::twoWaybills(s, QStringLiteral("ZPR"));
    const QString nsr = trpdb::unit(s, prd, QStringLiteral("TRP-NSR-Z"));
    const QString zprpz = trpdb::productionItem(s, nsr);
    // The "0" stands in the place where the document tests pass an ordered item, so this line has
    // none. The production item is the one way from the line to the unit.
    const QString lprsp = trpdb::line(s, lpe, prd, QStringLiteral("1"), QStringLiteral("0"), zprpz);
    EXPECT_EQ(unitState(s, nsr), QStringLiteral("1"));
    // A second line of the unit, or the unit loaded on another waybill, is refused.
    s.messages().clear();
    EXPECT_FALSE(s.run(QStringLiteral("INSERT INTO LISTY_PRZEWOZOWE_SPECYFIKACJA (ID, FK_LPRSP_LPE, FK_LPRSP_PRD, "
                                      "ILOSC, FK_LPRSP_ZPRPZ) VALUES (NEXT VALUE FOR G_LPRSP_ID, %1, %2, 1, %3)")
                           .arg(other, prd, zprpz)));
    EXPECT_EQ(s.messages().lastText(), kNaLiscie);
    s.messages().clear();
    // The rule holds across two tables: the unit is taken by a line in one, and the refused row is
    // a direct load in the other. A unique key on either table alone could not notice this.
    EXPECT_FALSE(s.run(QStringLiteral("INSERT INTO LISTY_PRZEWOZOWE_POZYCJE (ID, FK_LPE, FK_NSR) VALUES "
                                      "(NEXT VALUE FOR G_LPP_ID, %1, %2)")
                           .arg(other, nsr)));
    EXPECT_EQ(s.messages().lastText(), kNaLiscie);
    // Returned without being loaded, the line's unit stays planned; loaded, it is done.
    trpdb::setStatus(s, lpe, 3);
    // A unit loaded directly goes to 2 as soon as its waybill has status 3. One on a line needs
    // the line to be linked to an issue item as well, so it is still 1 here.
    EXPECT_EQ(unitState(s, nsr), QStringLiteral("1"));
    const QString dew = stockdb::header(s, "WZ");
    // The link is added after the waybill has already reached status 3, and the state moves to 2
    // at once. The order of the two steps therefore does not matter to the result.
    trpdb::loadLine(s, lprsp, stockdb::item(s, dew, prd, QStringLiteral("1")));
    EXPECT_EQ(unitState(s, nsr), QStringLiteral("2"));
    // Removing the line breaks the chain, so the unit returns to 0 although the waybill itself
    // stays and keeps its status.
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM LISTY_PRZEWOZOWE_SPECYFIKACJA WHERE ID = ") + lprsp));
    EXPECT_EQ(unitState(s, nsr), QStringLiteral("0"));
}

// The order has two items, 4 and 6 pieces, so that it can be partly planned and partly loaded. The
// document must not count as done until both are.
TEST(TransportStates, ADocumentsStateOverItsItems)
{
    DictionarySession s;
    const QString prd = product(s, QStringLiteral("TRP-DEW"));
    const QString tsm = trpdb::vehicle(s, QStringLiteral("TSM-DEW"));
    const QString lpe = trpdb::waybill(s, tsm);
    const QString dew = stockdb::header(s, "ZO");
    const QString a = stockdb::item(s, dew, prd, QStringLiteral("4"));
    const QString b = stockdb::item(s, dew, prd, QStringLiteral("6"));
    EXPECT_EQ(documentState(s, dew), QStringLiteral("0"));
    // One planned item out of two is enough to bring the document from 0 to 1; the item of 6 is
    // not on any line yet.
    const QString la = trpdb::line(s, lpe, prd, QStringLiteral("4"), a);
    EXPECT_EQ(documentState(s, dew), QStringLiteral("1"));
    const QString lb = trpdb::line(s, lpe, prd, QStringLiteral("6"), b);
    const QString issue = stockdb::header(s, "WZ");
    trpdb::loadLine(s, la, stockdb::item(s, issue, prd, QStringLiteral("4")));
    trpdb::setStatus(s, lpe, 3);
    // One item's quantity is on a loaded line of the returned waybill, the other's is not loaded.
    EXPECT_EQ(documentState(s, dew), QStringLiteral("1"));
    // Now 4 of 4 and 6 of 6 are on loaded lines of a waybill with status 3, which makes the
    // document done. The linking alone triggers this, with no further change to the waybill.
    trpdb::loadLine(s, lb, stockdb::item(s, issue, prd, QStringLiteral("6")));
    EXPECT_EQ(documentState(s, dew), QStringLiteral("2"));
    // Back on the road, the document is planned again.
    trpdb::setStatus(s, lpe, 2);
    EXPECT_EQ(documentState(s, dew), QStringLiteral("1"));
    // Removes both lines and leaves the order and its items in place, so the 0 comes from the
    // missing plan and not from missing items.
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM LISTY_PRZEWOZOWE_SPECYFIKACJA WHERE FK_LPRSP_LPE = ") + lpe));
    EXPECT_EQ(documentState(s, dew), QStringLiteral("0"));
}

// The states follow a change of what they read after planning: the unit a production item carries
// and the items of a planned document.
TEST(TransportStates, FollowTheItemsTheyRead)
{
    DictionarySession s;
    const auto [prd, lpe, other] = trpdb::twoWaybills(s, QStringLiteral("ZMN"));
    const QString first = trpdb::unit(s, prd, QStringLiteral("TRP-ZMN-A"));
    const QString second = trpdb::unit(s, prd, QStringLiteral("TRP-ZMN-B"));
    const QString elsewhere = trpdb::unit(s, prd, QStringLiteral("TRP-ZMN-C"));
    // Puts the third unit on the other waybill, which makes it the one that a later change of the
    // production item has to refuse.
    trpdb::loaded(s, other, elsewhere);
    const QString zprpz = trpdb::productionItem(s, first);
    trpdb::line(s, lpe, prd, QStringLiteral("1"), QStringLiteral("0"), zprpz);
    // Changes the unit behind the planned line without touching the line or the waybill. It
    // returns the result of the statement so that the calls below can expect either success or a
    // refusal.
    const auto carry = [&](const QString &nsr) {
        return s.run(
            QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_NSR = %1 WHERE ID = %2").arg(nsr, zprpz));
    };
    EXPECT_EQ(unitState(s, first), QStringLiteral("1"));
    EXPECT_TRUE(carry(second));
    // One update has to correct two units: the one the production item carried before goes back to
    // 0, and the new one becomes planned.
    EXPECT_EQ(unitState(s, first), QStringLiteral("0"));
    EXPECT_EQ(unitState(s, second), QStringLiteral("1"));
    // A unit loaded on another waybill cannot come onto the line through its production item.
    s.messages().clear();
    EXPECT_FALSE(carry(elsewhere));
    EXPECT_EQ(s.messages().lastText(), kNaLiscie);
    // The refused change left the production item as it was, so the second unit is still the one
    // on the line.
    EXPECT_EQ(unitState(s, second), QStringLiteral("1"));
    // A 0 takes the unit off the production item. The line stays on the waybill but no longer
    // leads to any unit, and carrying the first unit again plans it once more.
    EXPECT_TRUE(carry(QStringLiteral("0")));
    EXPECT_EQ(unitState(s, second), QStringLiteral("0"));
    EXPECT_TRUE(carry(first));
    EXPECT_EQ(unitState(s, first), QStringLiteral("1"));
    // Deletes the production item itself and not the waybill's line, and this too has to release
    // the unit.
    EXPECT_TRUE(s.run(QStringLiteral("DELETE FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = ") + zprpz));
    EXPECT_EQ(unitState(s, first), QStringLiteral("0"));

    // A document realised on a returned waybill.
    const QString dew = stockdb::header(s, "ZO");
    const QString a = stockdb::item(s, dew, prd, QStringLiteral("4"));
    const QString la = trpdb::line(s, lpe, prd, QStringLiteral("4"), a);
    // The item of 4 is planned in full and linked to an issue item of 4, so status 3 in the next
    // step makes the document done. The changes below start from that state.
    trpdb::loadLine(s, la, stockdb::item(s, stockdb::header(s, "WZ"), prd, QStringLiteral("4")));
    trpdb::setStatus(s, lpe, 3);
    EXPECT_EQ(documentState(s, dew), QStringLiteral("2"));
    // One step of the sequence: a label for the failure message, the statement to run and the
    // document state expected right after it.
    struct Change
    {
        const char *what;
        QString sql;
        const char *state;
    };
    // The steps build on each other and must run in this order. With 4 pieces loaded, raising the
    // item to 5 gives 1 and lowering it to 4 gives 2 again. An extra unplanned item of 2 brings
    // back 1, and deleting it restores 2. That deletion finds the new item as the one whose key is
    // not a, since its key was not kept. With the planned item gone as well, nothing is left to
    // transport and the state is 0.
    const Change changes[] = {
        {"the item's quantity raised", QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET ILOSC = 5 WHERE ID = ") + a, "1"},
        {"lowered back", QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET ILOSC = 4 WHERE ID = ") + a, "2"},
        {"an unplanned item added",
         QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                        "CENA_WALUTA) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'P', 2, 2, 1)")
             .arg(dew, prd),
         "1"},
        {"that item deleted",
         QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 AND ID <> %2").arg(dew, a), "2"},
        {"the planned item deleted", QStringLiteral("DELETE FROM DOKUMENTY_POZYCJE WHERE ID = ") + a, "0"},
    };
    for (const Change &c : changes) {
        // The label and the latest message are added to a failure, because all the steps share
        // this one line.
        EXPECT_TRUE(s.run(c.sql)) << c.what << " " << s.messages().lastText().toStdString();
        EXPECT_EQ(documentState(s, dew), QLatin1String(c.state)) << c.what;
    }
}
