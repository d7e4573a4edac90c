// SPDX-License-Identifier: GPL-3.0-or-later
// The CRM records (projects and tasks, activity views, calendar entries and reminders, e-mails,
// letters and letter templates): where they stand, their keys, columns, parameters, captions and
// the order in which their field maps walk.

#include "RecordTestSupport.h"

using namespace vyn::dict;
using namespace sysdict;

namespace {

// Text a column is shown under: its own caption, or its field name where the caption is null.
// KALENDARZ.OPCJE is therefore expected as "OPCJE", a value met both by a null caption and by a
// caption that repeats the name. Captions are read as UTF-8 because they hold Polish letters.
QString captionOf(const char *table, const char *name)
{
    for (const Column &c : record(table).columns)
        if (QLatin1String(c.name) == QLatin1String(name))
            return QString::fromUtf8(c.caption ? c.caption : c.name);
    // ADD_FAILURE is used because the ASSERT macros return without a value and do not compile in a
    // function returning QString. The empty string that follows matches none of the expected
    // captions, so the caller's comparison fails as well.
    ADD_FAILURE() << "no column " << table << "." << name;
    return QString();
}

}   // namespace

TEST(CrmRecords, SlotsNumbersKeysAndSizes)
{
    // Projects, stages and tasks are listed from their tables; the links have a view for their lists.
    const struct
    {
        const char *identifier;
        int number;
        // Compared as one whole string, so the order of the letters counts: "TV" passes only when
        // the table is reported before the view, and "T" fails as soon as a view is added under
        // the same identifier.
        const char *kinds;
    } slots[] = {
        {"MI_PRJ", 143, "T"},
        {"MI_PET", 421, "T"},
        {"MI_PZD", 423, "T"},
        {"MI_PKN", 415, "TV"},
        {"MI_PUZ", 420, "TV"},
        {"MI_ZUZ", 425, "TV"},
        {"MI_AKT", 170, "TV"},
        {"MI_AKT2OKN", 176, "V"},
        {"MI_AKT2PRJ", 201, "V"},
        {"MI_KLN", 57, "TV"},
        {"SPI_P_ODWOLAJ_PRZYPOMNIENIA", 128, "P"},
        {"SPI_P_SA_PRZYPOMNIENIA", 129, "P"},
        {"MI_EML", 312, "TV"},
        {"MI_EOD", 313, "T"},
    };
    for (const auto &slot : slots) {
        SCOPED_TRACE(slot.identifier);
        EXPECT_EQ(kindsUnder(slot.identifier), QLatin1String(slot.kinds));
        const vyn::ident::Identifier *identifier = vyn::ident::find(slot.identifier);
        // Guards the dereference below. A failed ASSERT returns from the whole test, so one
        // unknown identifier also skips the record and procedure checks further down.
        ASSERT_NE(identifier, nullptr);
        EXPECT_EQ(identifier->number, slot.number);
    }
    // From here on only the kinds are checked; the numbers of these identifiers are not compared.
    for (const char *identifier : {"MI_PSM"})
        EXPECT_EQ(kindsUnder(identifier), QLatin1String("TV"));
    for (const char *identifier : {"MI_PGR", "MI_PPS", "MI_PSR", "MI_PWZ", "MI_PWP", "MI_PZM"})
        EXPECT_EQ(kindsUnder(identifier), QLatin1String("T")) << identifier;
    // The two trees are views with identifiers of their own, apart from MI_PGR and MI_PSR, which
    // stay plain "T" above.
    for (const char *identifier : {"MI_PGR_TREE", "MI_PSR_TREE"})
        EXPECT_EQ(kindsUnder(identifier), QLatin1String("V")) << identifier;
    for (const char *identifier : {"SPI_P_PSM_KLONUJ", "SPI_P_PWP_ZMIEN_LP"})
        EXPECT_EQ(kindsUnder(identifier), QLatin1String("P")) << identifier;

    const struct
    {
        const char *name;
        // Exact number of columns in the dictionary record. A column added to a record or dropped
        // from it has to be counted here too.
        int columns;
    } records[] = {
        {"PROJEKTY", 11},
        {"PROJEKTY_ETAPY", 12},
        {"PROJEKTY_ZADANIA", 12},
        {"PROJEKTY_KONTRAHENCI", 3},
        {"PROJEKTY_UZYTKOWNICY", 3},
        {"ZADANIA_UZYTKOWNICY", 3},
        {"V_PROJEKTY_KONTRAHENCI", 7},
        {"V_PROJEKTY_UZYTKOWNICY", 5},
        {"V_ZADANIA_UZYTKOWNICY", 5},
        {"V_AKTYWNOSC", 23},
        {"V_AKTYWNOSCI_2_OSOBY_KONTAKTOWE", 13},
        {"V_AKTYWNOSCI_2_PROJEKTY", 15},
        {"KALENDARZ", 17},
        {"V_KALENDARZ", 20},
        {"EMAILE", 12},
        {"EMAIL_ODBIORCY", 5},
        {"V_EMAILE", 11},
        {"PISMA", 12},
        {"PISMA_GRUPY", 4},
        {"PISMA_POZYCJE_SZABLONY", 3},
        {"PISMA_SZABLONY_RODZAJE", 3},
        {"PISMA_WZORY", 4},
        {"PISMA_WZORY_POZYCJE", 5},
        {"PISMA_ZMIENNE", 4},
        {"V_PISMA", 13},
        {"V_PGR_TREE", 3},
        {"V_PSR_TREE", 3},
    };
    for (const auto &r : records) {
        SCOPED_TRACE(r.name);
        // STREQ compares the text of the key name; EXPECT_EQ on two C strings would compare their
        // addresses.
        EXPECT_STREQ(record(r.name).key, "ID");
        EXPECT_EQ(int(record(r.name).columns.size()), r.columns);
    }

    const struct
    {
        const char *name;
        // The whole signature in one string. "PO_WYNIK:1 PI_PWP_ID:0 PI_DELTA:0" stands for one
        // output followed by two inputs, so a parameter that is added, missing, renamed, moved or
        // turned round changes the text and fails the comparison.
        const char *params;   // name:direction (0 input, 1 output) in declaration order
    } procedures[] = {
        {"P_ODWOLAJ_PRZYPOMNIENIA", "PO_WYNIK:1 PI_ID:0"},
        {"P_SA_PRZYPOMNIENIA", "PO_WYNIK:1 PO_COUNT:1"},
        {"P_PSM_KLONUJ", "PO_PSM_ID:1 PO_WYNIK:1 PI_PSM_ID:0"},
        {"P_PWP_ZMIEN_LP", "PO_WYNIK:1 PI_PWP_ID:0 PI_DELTA:0"},
    };
    for (const auto &p : procedures) {
        QStringList params;
        // Each pass makes one "name:direction" piece. The first arg fills %1 with the name and the
        // second fills %2 with the direction, so PO_COUNT with direction 1 becomes "PO_COUNT:1".
        for (const Param &param : record(p.name).params)
            params << QStringLiteral("%1:%2").arg(QLatin1String(param.name)).arg(int(param.direction));
        EXPECT_EQ(params.join(u' '), QLatin1String(p.params)) << p.name;
    }
}

TEST(CrmRecords, FlagsAndCaptions)
{
    const struct
    {
        // Captions belong to a record, not to a field name. RODZAJ_KONTAKTU is listed three times
        // for that reason: under its bare name in AKTYWNOSC, as "Typ" in V_AKTYWNOSC and as
        // "Rodzaj kontaktu" in the view of contact persons.
        const char *record, *column, *caption;
    } captions[] = {
        {"PROJEKTY", "KOD", "Kod"},
        {"PROJEKTY", "BUDZET", "Budżet"},
        {"PROJEKTY", "DATA_ROZPOCZECIA_PLANOWANA", "Planowane rozpoczęcie"},
        {"PROJEKTY_ZADANIA", "NAZWA", "Tytuł"},
        {"PROJEKTY_ETAPY", "KAMIEN_MILOWY", "Kamień milowy"},
        {"V_PROJEKTY_KONTRAHENCI", "KNT_NAZWA", "Kontrahent - nazwa"},
        {"V_PROJEKTY_UZYTKOWNICY", "UZT_KOD", "Login"},
        {"AKTYWNOSC", "RODZAJ_KONTAKTU", "RODZAJ_KONTAKTU"},
        {"V_AKTYWNOSC", "RODZAJ_KONTAKTU", "Typ"},
        {"V_AKTYWNOSC", "UZT_NAZWA", "Imię i nazwisko użytkownika"},
        {"V_AKTYWNOSCI_2_OSOBY_KONTAKTOWE", "RODZAJ_KONTAKTU", "Rodzaj kontaktu"},
        {"V_AKTYWNOSCI_2_OSOBY_KONTAKTOWE", "CZAS_KONTAKTU", "Czas"},
        {"V_AKTYWNOSCI_2_PROJEKTY", "AKT_NASTEPNY_KONTAKT", "Następny kontakt"},
        {"KALENDARZ", "TRESC", "Treść"},
        {"KALENDARZ", "OPCJE", "OPCJE"},
        {"V_KALENDARZ", "LOKALIZACJA", "Lokalizacja"},   // a list shows it: mended from its field name
        {"V_KALENDARZ", "OSOBA_KONTAKTOWA", "Osoba kontaktowa"},
        {"EMAILE", "STATUS", "Status"},
        {"EMAILE", "FK_UZT", "FK_UZT"},
        {"EMAIL_ODBIORCY", "ADRES_ODBIORCY", "Adres odbiorcy"},
        {"V_EMAILE", "KOD_UZT", "Użytkownik"},
        {"V_EMAILE", "NAZWA_UZT", "Użytkownik"},
        {"V_PSR_TREE", "KOD", "KOD"},
        {"V_PGR_TREE", "KOD", "Kod"},
        {"PISMA", "REWIZJA_DATA", "Data"},
        {"PISMA", "REWIZJA_WERSJA", "REWIZJA_WERSJA"},
        {"V_PISMA", "REWIZJA_WERSJA", "Wersja"},
        {"V_PISMA", "REWIZJA_BIEZACA", "Wersja bieżąca"},
        {"PISMA_WZORY_POZYCJE", "LP", "Lp"},
        {"PISMA_ZMIENNE", "WARTOSC", "Wartość"},
    };
    // fromUtf8 is needed for captions such as "Budżet"; read as Latin-1, the two bytes of "ż"
    // would become two wrong characters.
    for (const auto &c : captions)
        EXPECT_EQ(captionOf(c.record, c.column), QString::fromUtf8(c.caption)) << c.record << "." << c.column;

    // The required flags are asked of the session's table objects through FieldIsRequired, not
    // read from the records directly, so this part needs a session while the captions above do
    // not.
    DictionarySession s;
    const struct
    {
        const char *table, *column;
        // Both answers are listed on purpose: a FieldIsRequired that returned the same value for
        // every column would fail on part of the rows. In PROJEKTY, for example, KOD and BUDZET
        // are required and NAZWA is not.
        bool required;
    } flags[] = {
        {"PROJEKTY", "KOD", true},
        {"PROJEKTY", "BUDZET", true},
        {"PROJEKTY", "NAZWA", false},
        {"PROJEKTY_ETAPY", "FK_PET_PET", false},
        {"PROJEKTY_ETAPY", "PRIORYTET", true},
        {"PROJEKTY_ZADANIA", "FK_PZD_PRJ", false},
        {"PROJEKTY_ZADANIA", "POSTEP", true},
        {"KALENDARZ", "DATA_PRZYPOMNIENIA", false},
        {"KALENDARZ", "KLN_PRYWATNY", true},
        {"EMAILE", "DATA", false},
        {"EMAILE", "STATUS", true},
        {"PISMA", "SZABLON", true},
        {"PISMA_WZORY_POZYCJE", "LP", true},
        {"PISMA_ZMIENNE", "NAZWA", true},
        {"PISMA_POZYCJE_SZABLONY", "FK_PPS_PSR", true},
    };
    for (const auto &f : flags)
        EXPECT_EQ(s.table(QLatin1String(f.table)).FieldIsRequired(QLatin1String(f.column)), f.required)
            << f.table << "." << f.column;
}

TEST(CrmRecords, FieldMapsWalkInNameOrder)
{
    // The key gets no special place: ID sorts after the FK_ names because F comes before I. The
    // lists are compared element by element, so a missing or extra field fails as well as a wrong
    // order.
    EXPECT_EQ(keysOf("PROJEKTY_KONTRAHENCI"), QStringList({"FK_PKN_KNT", "FK_PKN_PRJ", "ID"}));
    // Here ID falls in the middle, after the FK_ names and before the UZT_ names.
    EXPECT_EQ(keysOf("V_ZADANIA_UZYTKOWNICY"), QStringList({"FK_ZUZ_PZD", "FK_ZUZ_UZT", "ID", "UZT_KOD", "UZT_NAZWA"}));
    EXPECT_EQ(keysOf("PISMA_ZMIENNE"), QStringList({"FK_PZM_PSM", "ID", "NAZWA", "WARTOSC"}));
    // The parent column comes last by its name, although it describes the row's place in the tree.
    EXPECT_EQ(keysOf("V_PGR_TREE"), QStringList({"ID", "KOD", "PARENT_FIELD"}));
}
