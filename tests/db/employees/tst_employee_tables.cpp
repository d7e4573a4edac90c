// SPDX-License-Identifier: GPL-3.0-or-later
// The employee dictionary's records (where they stand, their counts, flags, types and captions), the
// table layer's checks on the real employee, calendar and time-registration tables, and what the
// tables keep of their own: identifiers unique over non-empty values, one calendar day per employee
// and group, disjoint keys of template days and leave, defaults of what writers leave out.

#include "EmployeeSupport.h"
#include "LogBezPraw.h"
#include "Identifiers.h"
#include "ProdDictSupport.h"
#include "uLog.h"
#include "uvynStoredProc.h"
#include "uvynView.h"

using namespace vyn::dict;
using namespace sysdict;
using employees_db::Session;

// Three fixed lists are held against the dictionary: what stands under an identifier, how many
// columns a record has, and how many parameters a procedure has. The counts are exact, so a column
// or parameter added to a record must be followed by a change here.
TEST(EmployeeRecords, SlotsKeysAndCounts)
{
    const struct
    {
        // The kinds are compared as one string, so their order counts as well as their presence:
        // "TV" would not match "VT".
        const char *identifier, *kinds;
    } slots[] = {
        {"MI_PRC", "TV"},   {"MI_GPRC", "TV"},  {"MI_PUP", "TV"}, {"MI_AGR", "T"}, {"MI_APR", "TV"},
        {"MI_PRZR", "TV"},  {"MI_RZWPRC", "V"}, {"MI_DPWD", "V"}, {"MI_KDN", "T"}, {"MI_KPS", "T"},
        {"MI_KSZ", "T"},    {"MI_DWL", "T"},    {"MI_URP", "T"},  {"MI_PBN", "T"}, {"MI_PCZ", "T"},
        {"MI_KRT", "T"},    {"MI_RJS", "T"},    {"MI_ODC", "TV"}, {"MI_KND", "V"}, {"MI_PRCKLN", "V"},
        {"MI_URLKLN", "V"}, {"MI_PRCRZ", "V"},  {"MI_RZL", "T"},
    };
    for (const auto &slot : slots)
        EXPECT_EQ(kindsUnder(slot.identifier), QLatin1String(slot.kinds)) << slot.identifier;

    // Tables and views share one list because the same two checks hold for both: the key is called
    // ID and the number of columns is the one given.
    const std::pair<const char *, int> columns[] = {
        {"PRACOWNICY", 45},
        {"GRUPY_PRACOWNIKOW", 5},
        {"PRACOWNICY_UPRAWNIENIA", 3},
        {"AKORDY_GRUPY", 7},
        {"AKORDY_PRACOWNICY", 3},
        {"PRACOWNICY_REZERWACJE", 10},
        {"KALENDARZ_DNI", 8},
        {"KALENDARZ_PRACY_SZABLONY", 4},
        {"KALENDARZ_PRACY_SZCZEGOLY", 8},
        {"DNI_WOLNE", 4},
        {"URLOPY", 5},
        {"POWODY_NIEOBECNOSCI", 3},
        {"KARTY", 7},
        {"REJESTRATORY", 7},
        {"ODCZYTY", 12},
        {"ROZLICZENIA", 5},
        {"V_PRACOWNICY", 14},
        {"V_GRUPY_PRACOWNIKOW", 7},
        {"V_PRACOWNICY_UPRAWNIENIA", 7},
        {"V_PRACOWNICY_REZERWACJE", 17},
        {"V_AKORDY_PRACOWNICY", 7},
        {"V_RZW_PRACOWNICY", 18},
        {"V_DPWD_PRACOWNICY", 9},
        {"V_KND_PRC", 17},
        {"V_PRC_KLN", 19},
        {"V_URL_KLN", 19},
        {"V_ODCZYTY", 18},
        {"V_ROZLICZENIE_PRACOWNIKOW", 35},
    };
    for (const auto &[name, count] : columns) {
        // The checks in the loop stand on the same lines for all records, so the trace is what
        // tells in a failure message which record was meant.
        SCOPED_TRACE(name);
        // STREQ compares the characters; a plain EXPECT_EQ on two char pointers would compare
        // addresses.
        EXPECT_STREQ(record(name).key, "ID");
        EXPECT_EQ(int(record(name).columns.size()), count);
    }

    // Procedures are found by the same record() call as tables and views, but it is their params
    // that are counted and not their columns.
    const std::pair<const char *, int> params[] = {
        {"P_ERZ_ROZLICZ_OD_DO", 5}, {"P_ERZ_ROZLICZ_PRZEDZIALY", 4},
        {"P_KND_GENERUJ_DNI", 14},  {"P_KND_KOLORY_ZAZNACZANIA", 3},
        {"P_KSZ_KOPIUJ", 2},        {"P_PRC_KLONUJ", 3},
        {"P_PRC_SZABLON_PRACY", 2}, {"P_RZW_PRC_PRZYPISZ", 3},
        {"P_UPDATE_PRC_UPR", 5},
    };
    for (const auto &[name, count] : params) {
        SCOPED_TRACE(name);
        EXPECT_EQ(int(record(name).params.size()), count);
        // The identifier of a procedure is its name behind the prefix SPI_, so P_KSZ_KOPIUJ must
        // carry SPI_P_KSZ_KOPIUJ. A renamed procedure therefore needs its identifier renamed too.
        EXPECT_EQ(QLatin1String(record(name).identifier.text), QStringLiteral("SPI_") + QLatin1String(name));
    }
    // These two look at a parameter by its position, so a reordering fails here even when the
    // count above still holds.
    EXPECT_STREQ(record("P_KND_GENERUJ_DNI").params[0].name, "PO_WYNIK");
    EXPECT_EQ(record("P_RZW_PRC_PRZYPISZ").params[1].type, tBlob);
}

// A sample of columns rather than a full list: text, number, date, time and stamp columns, and
// pairs where a table and a view, or two views, differ in the same column. KOD is unique in
// PRACOWNICY but not in V_PRACOWNICY, and GODZINA_OD is a time in V_PRC_KLN but text in V_URL_KLN.
TEST(EmployeeRecords, FlagsTypesAndCaptions)
{
    const struct
    {
        // The caption is the text expected after the fallback below, so a column without a caption
        // of its own is listed with its name.
        const char *record, *column;
        FieldType type;
        bool required, unique;
        const char *caption;
    } columns[] = {
        {"PRACOWNICY", "KOD", tText, true, true, "Kod"},
        {"PRACOWNICY", "NUMER_SERYJNY", tText, true, false, "Identyfikator"},
        {"PRACOWNICY", "FK_PRC_KPS", tInt, false, false, "FK_KPS_PRC"},
        {"PRACOWNICY", "DATA_NAST_BADANIA_LEK", tDate, false, false, "Data nastepnego badania lek"},
        {"PRACOWNICY", "IMIE", tText, false, false, "Imię"},
        {"PRACOWNICY_UPRAWNIENIA", "ID", tInt, true, false, "ID"},
        {"AKORDY_GRUPY", "UZT_ID", tInt, false, false, "UZT_ID"},
        {"AKORDY_GRUPY", "NUMER_SERYJNY", tText, true, false, "Kod kreskowy"},
        {"PRACOWNICY_REZERWACJE", "ILOSC", tNum, true, false, "Ilosc"},
        {"KALENDARZ_DNI", "GRUPA_AKORDOWA", tInt, true, false, "GRUPA_AKORDOWA"},
        {"KALENDARZ_DNI", "DZIEN", tDate, false, false, "DZIEN"},
        {"URLOPY", "ILOSC_DNI", tInt, true, false, "Ilość dni"},
        {"ODCZYTY", "KOD_KRT", tText, true, false, "KOD_KRT"},
        {"V_PRACOWNICY", "KOD", tText, true, false, "Kod"},
        {"V_PRACOWNICY", "CZAS_PRACY", tNum, true, false, "Czas pracy (godz.)"},
        {"V_PRACOWNICY_REZERWACJE", "DATA", tStamp, false, false, "Data"},
        {"V_PRACOWNICY_REZERWACJE", "ZPR_DATA_WYSTAWIENIA", tDate, false, false, "Data zlecenia"},
        {"V_PRACOWNICY_REZERWACJE", "PRC_IMIE_NAZWISKO", tText, false, false, "Pracownik - imie i nazwisko"},
        {"V_RZW_PRACOWNICY", "PRC_IMIE_NAZWISKO", tText, false, false, "Pracownik - imie i nazwisko"},
        {"V_PRC_KLN", "GODZINA_OD", tTime, false, false, "GODZINA_OD"},
        {"V_URL_KLN", "GODZINA_OD", tText, false, false, "GODZINA_OD"},
        {"V_KND_PRC", "FK_KPS", tInt, false, false, "FK_KPS"},
        {"V_URL_KLN", "FK_KPS", tText, false, false, "FK_KPS"},
        {"V_ODCZYTY", "DATACZAS_RJS", tStamp, false, false, "Data rejestracji"},
        {"V_ODCZYTY", "PRC_PRACOWNIK", tText, false, false, "Pracownik"},
        {"V_ROZLICZENIE_PRACOWNIKOW", "PRD_WARTOSC_NETTO", tNum, false, false, "Wartość [PLN netto]"},
        {"V_ROZLICZENIE_PRACOWNIKOW", "GPD_KOD", tText, false, false, "Gniazdo prod."},
        {"V_ROZLICZENIE_PRACOWNIKOW", "CZAS_TRWANIA_ETAPU", tText, false, false, "CZAS_TRWANIA_ETAPU"},
        {"ROZLICZENIA", "DATA_OD", tDate, false, false, "Data od"},
    };
    for (const auto &c : columns) {
        // The first part is made a std::string because two char pointers cannot be joined with +.
        SCOPED_TRACE(std::string(c.record) + "." + c.column);
        const Column *column = columnOf(c.record, c.column);
        // The lines below read through the pointer, so a missing column has to stop here. The
        // assertion leaves the whole test, and the rows after the failing one are then not
        // checked.
        ASSERT_NE(column, nullptr);
        EXPECT_EQ(column->type, c.type);
        EXPECT_EQ(column->required, c.required);
        EXPECT_EQ(column->unique, c.unique);
        // A column without a caption is shown under its name. Both sides are read as UTF-8 because
        // captions hold Polish letters, as in "Imię", which a Latin-1 reading would split into
        // wrong characters.
        EXPECT_EQ(QString::fromUtf8(column->caption ? column->caption : column->name), QString::fromUtf8(c.caption));
    }
    // The leave view names the employee's flags apart; a column a view lacks has no caption.
    DictionarySession s;
    EXPECT_TRUE(s.view(QStringLiteral("V_URL_KLN")).getDescription(QStringLiteral("SYSTEMOWY")).isEmpty());
    EXPECT_TRUE(s.view(QStringLiteral("V_PRACOWNICY")).getDescription(QStringLiteral("PESEL")).isEmpty());
}

// ---- the table layer on the real tables -----------------------------------------------------------

namespace {

// One insert through the table layer and its expected outcome. In the cases below 1 stands for a
// saved row, -102 goes with an empty or null value in a column that must be given, and -103 with
// an employee code that is already taken.
struct LayerCase
{
    const char *table;
    std::vector<std::pair<const char *, const char *>> values;   // "_@NULL" the engine's null marker
    // The sign matters beyond the comparison: a positive result makes the test commit the row and
    // count it afterwards.
    int result;
    // The column the layer must name as the cause, an empty text when the row is saved.
    const char *refused;
};

// Valid rows name "@PRC" and "@KPS" (an employee and a template of the case's session).
const LayerCase kLayerCases[] = {
    {"PRACOWNICY",
     {{"KOD", "PRC-A"}, {"FK_GPR", "1"}, {"STAWKA", "12.5"}, {"NUMER_SERYJNY", "ID-A"}, {"CZAS_PRACY", "8"}},
     1,
     ""},
    {"PRACOWNICY", {{"KOD", "PRC-BAZA"}}, -103, "KOD"},
    {"PRACOWNICY", {{"KOD", "PRC-B"}, {"STAWKA", ""}}, -102, "STAWKA"},
    {"PRACOWNICY", {{"KOD", "PRC-B"}, {"CZAS_PRACY", "_@NULL"}}, -102, "CZAS_PRACY"},
    {"PRACOWNICY", {{"KOD", "PRC-B"}, {"NUMER_SERYJNY", ""}}, -102, "NUMER_SERYJNY"},
    {"PRACOWNICY", {{"KOD", "PRC-B"}, {"FK_GPR", "_@NULL"}}, -102, "FK_GPR"},
    {"PRACOWNICY",
     {{"KOD", "PRC-C"},
      {"IMIE", ""},
      {"NAZWISKO", ""},
      {"PESEL", ""},
      {"NIP", ""},
      {"ADRES", ""},
      {"DATA_URODZENIA", "_@NULL"},
      {"ILOSC_DNI_URLOPU", "_@NULL"},
      {"EMAIL", ""},
      {"FK_PRC_KPS", "_@NULL"}},
     1,
     ""},
    {"GRUPY_PRACOWNIKOW", {{"KOD", "NIEOKREŚLONA"}}, 1, ""},
    {"POWODY_NIEOBECNOSCI", {{"KOD", "L4"}}, 1, ""},
    {"KALENDARZ_PRACY_SZABLONY", {{"KOD", "ZMIANA"}}, 1, ""},
    {"PRZEDZIALY_CZASOWE", {{"NUMER", "1"}, {"OPIS", "Dzisiaj"}}, 1, ""},
    {"KALENDARZ_DNI", {{"FK_KDN_PRC", "@PRC"}, {"STATUS", "1"}}, 1, ""},
    {"KALENDARZ_DNI", {{"FK_KDN_PRC", "@PRC"}, {"DZIEN", "2026-03-02"}, {"STATUS", ""}}, -102, "STATUS"},
    {"KALENDARZ_DNI",
     {{"FK_KDN_PRC", "@PRC"}, {"DZIEN", "2026-03-03"}, {"STATUS", "0"}, {"GRUPA_AKORDOWA", ""}},
     -102,
     "GRUPA_AKORDOWA"},
    {"KALENDARZ_PRACY_SZCZEGOLY", {{"FK_KSZ_KPS", "@KPS"}, {"STATUS", "0"}}, 1, ""},
    {"KALENDARZ_PRACY_SZCZEGOLY", {{"FK_KSZ_KPS", "@KPS"}, {"STATUS", ""}}, -102, "STATUS"},
    {"URLOPY",
     {{"DATA_OD", "2026-03-02"}, {"DATA_DO", "2026-03-03"}, {"ILOSC_DNI", "2"}, {"FK_PRC", ""}},
     -102,
     "FK_PRC"},
    {"URLOPY", {{"FK_PRC", "@PRC"}, {"ILOSC_DNI", "_@NULL"}}, -102, "ILOSC_DNI"},
    {"URLOPY", {{"FK_PRC", "@PRC"}, {"ILOSC_DNI", "2"}}, 1, ""},
    {"ODCZYTY", {{"TYP", "0"}, {"KOD_RJS", ""}, {"KOD_KRT", " "}}, -102, "KOD_RJS"},
    {"ODCZYTY", {{"TYP", "0"}, {"KOD_RJS", " "}, {"KOD_KRT", ""}}, -102, "KOD_KRT"},
    {"ODCZYTY", {{"TYP", "1"}, {"KOD_RJS", " "}, {"KOD_KRT", " "}}, 1, ""},
    {"KARTY", {{"KOD", "K1"}, {"SYMBOL", "S1"}}, 1, ""},
    {"REJESTRATORY", {{"KOD", "R1"}, {"SYMBOL", "S1"}, {"TYP_URZADZENIA", "REJESTRATOR"}}, 1, ""},
    {"AKORDY_GRUPY", {{"KOD", "A1"}, {"NUMER_SERYJNY", "123"}}, 1, ""},
};

// The generator that supplies the key for a table of the cases. A case for a new table needs a row
// here as well, otherwise the test stops at the assertion on the generator.
const std::pair<const char *, const char *> kGenerators[] = {
    {"PRACOWNICY", "G_PRC_ID"},
    {"GRUPY_PRACOWNIKOW", "G_GPRC_ID"},
    {"POWODY_NIEOBECNOSCI", "G_PBN_ID"},
    {"KALENDARZ_PRACY_SZABLONY", "G_KPS_ID"},
    {"PRZEDZIALY_CZASOWE", "G_PCZ_ID"},
    {"KALENDARZ_DNI", "G_KDN_ID"},
    {"KALENDARZ_PRACY_SZCZEGOLY", "G_KSZ_ID"},
    {"URLOPY", "G_URP_ID"},
    {"ODCZYTY", "G_ODC_ID"},
    {"KARTY", "G_KRT_ID"},
    {"REJESTRATORY", "G_RJS_ID"},
    {"AKORDY_GRUPY", "G_AGR_ID"},
};

}   // namespace

// The cases draw a line between a value left out and a value given empty. KALENDARZ_DNI is saved
// without GRUPA_AKORDOWA, but refused with -102 when it comes as an empty text. A single space
// counts as given: ODCZYTY accepts " " for both codes and refuses "" for either.
TEST(EmployeeTables, TheChecksRefuseWhatMustBeGivenAndSaveWhatMayStayEmpty)
{
    for (const LayerCase &c : kLayerCases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.result) + " " + c.refused);
        // A session of its own for each case, so that a row saved by one case cannot be the
        // duplicate that makes another fail.
        Session t;
        // The code is the one the -103 case repeats. With another code here that insert would no
        // longer meet a duplicate.
        const QString prc = t.employee(QStringLiteral("PRC-BAZA"));
        const QString kps = t.templ(QStringLiteral("SZABLON-BAZA"));
        const char *generator = nullptr;
        // The names are wrapped for the comparison because == on two char pointers would compare
        // addresses, not text.
        for (const auto &[table, g] : kGenerators)
            if (QLatin1String(table) == QLatin1String(c.table))
                generator = g;
        ASSERT_NE(generator, nullptr);
        // The key is drawn before the insert and kept, since the delete and the count below have
        // to find exactly this row.
        const QString id = key(t.s, generator);
        TvynRecord values{{QStringLiteral("ID"), id}};
        for (const auto &[column, value] : c.values) {
            const QString v = QLatin1String(value);
            // Placeholders are replaced when the case runs, because the keys exist only once the
            // session has written its employee and template. "@PRC" becomes the key of PRC-BAZA,
            // and "_@NULL" the null marker asked from the engine of the table itself. Other text
            // goes through unchanged, so an empty text stays empty and is not turned into a null.
            values[QLatin1String(column)] = v == QLatin1String("@PRC") ? prc
                : v == QLatin1String("@KPS")                           ? kps
                : v == QLatin1String("_@NULL") ? t.s.table(QLatin1String(c.table)).getDbE()->NullValue
                                               : v;
        }
        expectInsert(t.s, c.table, values, c.result, c.refused);
        // A refused insert has left no row to commit or count, so these steps belong to the saved
        // cases alone.
        if (c.result > 0) {
            // The delete is handed to the session before the commit, because a committed row can
            // no longer be undone by a rollback.
            t.forget(QStringLiteral("DELETE FROM %1 WHERE ID = %2").arg(QLatin1String(c.table), id));
            t.commit();
            // The result code says that the layer accepted the row; the count after the commit
            // says that the row is really there, once.
            EXPECT_EQ(
                Session::seen(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = %2").arg(QLatin1String(c.table), id)),
                QStringLiteral("1"));
        }
    }
}

// The rows are written by plain INSERT statements that name few columns, past the checks of the
// table layer. What is read back is therefore what the database itself fills in.
TEST(EmployeeTables, WhatTheWritersLeaveOutTakesItsDefault)
{
    Session t;
    const QString prc = t.employee(QStringLiteral("PRC-PUSTY"));
    // In SQL a text joined with || is null as soon as one part is null, so the comparison also
    // proves that none of these columns is null. The parts are group 1, two amounts of 0.0000, an
    // empty identifier and three flags that are 0, written together as 000.
    EXPECT_EQ(t.s.value(QStringLiteral("SELECT FK_GPR || '|' || STAWKA || '|' || CZAS_PRACY || '|' || NUMER_SERYJNY "
                                       "|| '|' || SYSTEMOWY || NIEAKTYWNY || UZT_ID FROM PRACOWNICY WHERE ID = ")
                        + prc),
              QStringLiteral("1|0.0000|0.0000||000"));
    const QString odc =
        t.add("G_ODC_ID", "ODCZYTY",
              QStringLiteral("INSERT INTO ODCZYTY (ID, TYP, KOD_RJS, KOD_KRT) VALUES (%1, 0, ' ', 'K')"));
    // The time of writing differs in each run, so it is reduced to whether it is there ("jest") or
    // missing ("brak").
    EXPECT_EQ(t.s.value(QStringLiteral("SELECT RODZAJ || '|' || IIF(DATACZAS_ZAPIS IS NULL, 'brak', 'jest') "
                                       "FROM ODCZYTY WHERE ID = ")
                        + odc),
              QStringLiteral("0|jest"));
    const QString ksz = t.add("G_KPS_ID", "KALENDARZ_PRACY_SZABLONY",
                              QStringLiteral("INSERT INTO KALENDARZ_PRACY_SZABLONY (ID, KOD) VALUES (%1, 'D')"));
    // The template's key is joined with + because %1 has to stay in the text for add to put the
    // new row's key there. An arg(ksz) at this point would fill %1 with the template's key
    // instead.
    const QString day =
        t.add("G_KSZ_ID", "KALENDARZ_PRACY_SZCZEGOLY",
              QStringLiteral("INSERT INTO KALENDARZ_PRACY_SZCZEGOLY (ID, FK_KSZ_KPS) VALUES (%1, ") + ksz + u')');
    EXPECT_EQ(t.s.value(QStringLiteral("SELECT STATUS || '|' || KOLOR_ZAZNACZANIA FROM KALENDARZ_PRACY_SZCZEGOLY "
                                       "WHERE ID = ")
                        + day),
              QStringLiteral("0|255"));
    const QString kdn = t.add("G_KDN_ID", "KALENDARZ_DNI",
                              QStringLiteral("INSERT INTO KALENDARZ_DNI (ID, FK_KDN_PRC, DZIEN) VALUES (%1, ") + prc
                                  + QStringLiteral(", '2026-03-02')"));
    // The two columns are joined without a separator: "00" is STATUS 0 followed by GRUPA_AKORDOWA
    // 0.
    EXPECT_EQ(t.s.value(QStringLiteral("SELECT STATUS || GRUPA_AKORDOWA FROM KALENDARZ_DNI WHERE ID = ") + kdn),
              QStringLiteral("00"));
}

// Codes only the key makes unique: a second row with the same code is saved by the checks.
TEST(EmployeeTables, RepeatedCodesAreSaved)
{
    // None of these tables answers a repeated code with -103, as PRACOWNICY does for KOD.
    const struct
    {
        const char *table, *generator;
        std::vector<std::pair<const char *, const char *>> values;
    } cases[] = {
        {"GRUPY_PRACOWNIKOW", "G_GPRC_ID", {{"KOD", "GRUPA"}}},
        {"POWODY_NIEOBECNOSCI", "G_PBN_ID", {{"KOD", "L4"}}},
        {"KALENDARZ_PRACY_SZABLONY", "G_KPS_ID", {{"KOD", "ZMIANA"}}},
        {"PRZEDZIALY_CZASOWE", "G_PCZ_ID", {{"NUMER", "1"}}},
        {"KARTY", "G_KRT_ID", {{"KOD", "K1"}, {"SYMBOL", "S"}}},
        {"REJESTRATORY", "G_RJS_ID", {{"KOD", "R1"}, {"SYMBOL", "S"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        DictionarySession s;
        // The first round shows that the row is valid by itself, the second that the same values
        // pass again. Without the first, a failure of the second could have another cause than the
        // repetition.
        for (int i = 0; i < 2; ++i) {
            // The key is drawn anew in each round, so the two rows differ in ID and in nothing
            // else.
            TvynRecord values{{QStringLiteral("ID"), key(s, c.generator)}};
            for (const auto &[column, value] : c.values)
                values[QLatin1String(column)] = QLatin1String(value);
            expectInsert(s, c.table, values, 1, "");
        }
    }
}

// The identifiers the terminals log in by are unique over their non-empty values: the empty row of an
// add or a clone never collides, a second workstation's duplicate is refused by the database.
TEST(EmployeeTables, CodeAndIdentifierAreUniqueOverNonEmptyValues)
{
    // The second case repeats just the code, the third just the identifier, so the two rules are
    // tested apart. The last pair differs in one final digit (ABC123456 and ABC123457) and must
    // pass, which shows that the whole value is compared.
    const struct
    {
        const char *first, *second;   // the values of KOD and NUMER_SERYJNY of two employees
        bool saved;
    } cases[] = {
        {"'', ''", "'', ''", true},
        {"'PRC-X', ''", "'PRC-X', ''", false},
        {"'PRC-X', 'ABC123456'", "'PRC-Y', 'ABC123456'", false},
        {"'PRC-X', 'ABC123456'", "'PRC-Y', 'ABC123457'", true},
    };
    // %1 takes both values at once, as a ready piece of SQL with its quotes and comma, while the
    // key comes from the generator inside the statement.
    const QString insert =
        QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, NUMER_SERYJNY) VALUES (NEXT VALUE FOR G_PRC_ID, %1)");
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.second);
        DictionarySession s;
        // The first row must be in place, or the outcome of the second would say nothing about
        // uniqueness; hence an assertion here and an expectation below.
        ASSERT_TRUE(s.runBesideLedger(insert.arg(QLatin1String(c.first))));
        EXPECT_EQ(s.runBesideLedger(insert.arg(QLatin1String(c.second))), c.saved);
        // The second and third case are meant to be refused, so the refusals they leave are
        // expected ones.
        s.clearRefusals();
    }
    // The empty row an add or a clone writes first, through the table layer without its checks.
    DictionarySession s;
    // Two rounds, since it is the second empty row that would collide if empty values counted as
    // equal.
    for (int i = 0; i < 2; ++i) {
        TvynRecord values{{QStringLiteral("ID"), key(s, "G_PRC_ID")}, {QStringLiteral("KOD"), QString()}};
        QString field;
        EXPECT_EQ(s.table(QStringLiteral("PRACOWNICY")).Insert(&values, field, false, false), 1);
    }
    // A refusal by the database would show here even if the layer had reported success.
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}

// Two rules that the calendar relies on: what counts as the same day, and how keys of two tables
// are kept apart.
TEST(EmployeeTables, OneCalendarDayPerEmployeeAndGroupAndDisjointEventKeys)
{
    Session t;
    const QString prc = t.employee(QStringLiteral("PRC-DZIEN"));
    const QString agr =
        t.add("G_AGR_ID", "AKORDY_GRUPY", QStringLiteral("INSERT INTO AKORDY_GRUPY (ID, KOD) VALUES (%1, 'A')"));
    // The date is fixed, so the rows below differ in employee and group alone. Both are put in
    // without quotes, which lets the text NULL become an SQL null.
    const QString day = QStringLiteral("INSERT INTO KALENDARZ_DNI (ID, DZIEN, FK_KDN_PRC, FK_KDN_AGR) "
                                       "VALUES (NEXT VALUE FOR G_KDN_ID, '2026-03-02', %1, %2)");
    EXPECT_TRUE(t.s.runBesideLedger(day.arg(prc, QStringLiteral("NULL"))));
    EXPECT_TRUE(t.s.runBesideLedger(day.arg(prc, agr)));   // as a member of the group
    EXPECT_TRUE(t.s.runBesideLedger(day.arg(QStringLiteral("NULL"), QStringLiteral("NULL"))));   // the firm's
    // Repeats of the first and third row. A missing employee or group counts as a value of its own
    // here: the firm's day, with both null, may stand once for a date just like an employee's.
    EXPECT_FALSE(t.s.runBesideLedger(day.arg(prc, QStringLiteral("NULL"))));
    EXPECT_FALSE(t.s.runBesideLedger(day.arg(QStringLiteral("NULL"), QStringLiteral("NULL"))));
    t.s.clearRefusals();

    // Template days take odd keys, leave rows even ones.
    for (int i = 0; i < 3; ++i) {
        // Several keys are drawn because a single one could be odd or even by chance. V_KND_PRC
        // shows template days and leave rows together under one ID, which would be ambiguous if
        // both tables could give the same key.
        EXPECT_EQ(key(t.s, "G_KSZ_ID").toInt() % 2, 1);
        EXPECT_EQ(key(t.s, "G_URP_ID").toInt() % 2, 0);
    }
}

// A change of the employee's template saved through the generic save is written into the history
// under the record's caption of the column.
TEST(EmployeeTables, TheTemplateChangeIsWrittenUnderItsCaption)
{
    proddict::application();
    // The recorder is set up ahead of the fixtures, and its count is read as the last check of the
    // test.
    MessageRecorder messages{MessageRecorder::Expecting};
    Session t;
    const QString prc = t.employee(QStringLiteral("PRC-HIST"));
    const QString kps = t.templ(QStringLiteral("SZABLON-HIST"));
    // The save below adds a history row for this employee, and it is committed, so its delete is
    // handed over along with the fixtures. The history is found by the record's number and the
    // row's key together.
    t.forget(QStringLiteral("DELETE FROM HISTORIA WHERE MI = %1 AND ID_REKORDU = %2").arg(IDX("MI_PRC")).arg(prc));
    // The fixtures are committed before the save, which ends in a commit through AppDM->DbT and
    // not through t.
    t.commit();
    vyn::test::LogBezPraw employees(IDX("MI_PRC"));
    // Just the changed column is handed over, so the history text can hold this one entry.
    TAppMapa values{{QStringLiteral("FK_PRC_KPS"), kps}};
    QString column;
    // A successful save returns the key of the record. The history is read next, so a failed save
    // has to end the test here.
    ASSERT_EQ(employees.Zapisz(true, prc, column, &values, true, true), prc.toInt());
    AppDM->DbT->CommitTrans();
    // The newest entry is taken, by the highest ID. Its text is caption, equals sign, value,
    // semicolon and space: with template key 17 it would read "FK_KPS_PRC=17; ". The caption has
    // the two last parts of the column name FK_PRC_KPS the other way round, which is how the test
    // tells them apart.
    EXPECT_EQ(Session::seen(QStringLiteral("SELECT FIRST 1 ZMIANY FROM HISTORIA WHERE MI = %1 AND ID_REKORDU = %2 "
                                           "ORDER BY ID DESC")
                                .arg(IDX("MI_PRC"))
                                .arg(prc)),
              QStringLiteral("FK_KPS_PRC=") + kps + QStringLiteral("; "));
    EXPECT_EQ(Session::seen(QStringLiteral("SELECT FK_PRC_KPS FROM PRACOWNICY WHERE ID = ") + prc), kps);
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
}

// A template deleted leaves its employees without one; an employee deleted takes his rights, days and
// leave with him.
TEST(EmployeeTables, DeletesFollowTheKeys)
{
    Session t;
    const QString kps = t.templ(QStringLiteral("SZABLON-DEL"));
    // The additional column and its value each begin with a comma, as they are added to the end of
    // the two lists of the insert.
    const QString prc = t.employee(QStringLiteral("PRC-DEL"), QStringLiteral(", FK_PRC_KPS"), u", " + kps);
    // The ID of a rights row is the key of the employee, not a key of its own, so it can repeat
    // from right to right. This is why the dictionary holds that ID as required but not unique.
    EXPECT_TRUE(t.s.runBesideLedger(QStringLiteral("INSERT INTO PRACOWNICY_UPRAWNIENIA (ID, FK_UPR, AKTYWNE) "
                                                   "VALUES (%1, 121, 1)")
                                        .arg(prc)));
    EXPECT_TRUE(t.s.runBesideLedger(QStringLiteral("INSERT INTO URLOPY (ID, FK_PRC, ILOSC_DNI) "
                                                   "VALUES (NEXT VALUE FOR G_URP_ID, %1, 1)")
                                        .arg(prc)));
    // No employee has the key -5, so the leave row must be refused.
    EXPECT_FALSE(t.s.runBesideLedger(QStringLiteral("INSERT INTO URLOPY (ID, FK_PRC, ILOSC_DNI) "
                                                    "VALUES (NEXT VALUE FOR G_URP_ID, -5, 1)")));
    t.s.clearRefusals();
    EXPECT_TRUE(t.s.runBesideLedger(QStringLiteral("DELETE FROM KALENDARZ_PRACY_SZABLONY WHERE ID = ") + kps));
    // The emptied template is read as 0. The select gives a row only while the employee exists, so
    // this also shows that deleting the template did not take him along.
    EXPECT_EQ(t.s.value(QStringLiteral("SELECT COALESCE(FK_PRC_KPS, 0) FROM PRACOWNICY WHERE ID = ") + prc),
              QStringLiteral("0"));
    EXPECT_TRUE(t.s.runBesideLedger(QStringLiteral("DELETE FROM PRACOWNICY WHERE ID = ") + prc));
    // RDB$DATABASE is Firebird's table with a single row, used to select a computed value. Counts
    // cannot be negative, so a sum of 0 means that both tables are empty for this employee. The
    // one arg fills %1 in both places.
    EXPECT_EQ(t.s.value(QStringLiteral("SELECT (SELECT COUNT(*) FROM PRACOWNICY_UPRAWNIENIA WHERE ID = %1) + "
                                       "(SELECT COUNT(*) FROM URLOPY WHERE FK_PRC = %1) FROM RDB$DATABASE")
                            .arg(prc)),
              QStringLiteral("0"));
}
