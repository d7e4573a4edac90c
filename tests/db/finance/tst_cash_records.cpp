// SPDX-License-Identifier: GPL-3.0-or-later
// The cash and bank records and the VAT register, posting, period and cashier records: where they
// stand, their column and parameter counts, and the flags, types and captions of the columns the
// lists, forms and prints rely on.

#include "Identifiers.h"
#include "RecordTestSupport.h"

using sysdict::columnOf;
using sysdict::kindsUnder;

// Pins the program's record dictionary against literal tables, so a change to a listed column,
// parameter, identifier number or caption shows up as a failing row. The tests only read the
// dictionary through the sysdict helpers and open no database connection of their own. Each one
// loops over small local arrays, looks every entry up by name and compares it with the expected
// value. No state passes between the tests, so they can run in any order. A deliberate change to a
// record has to be repeated in the matching row here, sometimes in more than one test.
TEST(CashRecords, SlotsAndCounts)
{
    // The letters are compared as one exact string, so a record kind gained or lost under an
    // identifier fails: "TV" matches neither "T" nor "V".
    const std::pair<const char *, const char *> slots[] = {
        {"MI_BNK", "T"},    {"MI_RBN", "TV"}, {"MI_RKB", "T"},    {"MI_RKBWYB", "V"}, {"MI_RKBPRN", "V"},
        {"MI_RBNDTL", "V"}, {"MI_FNN", "TV"}, {"MI_FNNPRN", "V"}, {"MI_FOD", "T"},    {"MI_KSJ", "T"},
    };
    for (const auto &[identifier, kinds] : slots)
        EXPECT_EQ(kindsUnder(identifier), QLatin1String(kinds)) << identifier;

    // A table and its view are counted separately because their columns differ: RACHUNKI_BANKOWE
    // has 19, V_RACHUNKI_BANKOWE 29. A column added to both means changing both rows.
    sysdict::expectColumnCounts({
        {"BANKI", 9},
        {"RACHUNKI_BANKOWE", 19},
        {"RAPORTY_KB", 17},
        {"V_RACHUNKI_BANKOWE", 29},
        {"V_RAPORTY_KB", 25},
        {"V_RAPORTY_KB_PRN", 33},
        {"V_RBN_DETAL", 3},
        {"FINANSE", 27},
        {"V_FINANSE", 35},
        {"V_FINANSE_PRN", 44},
        {"FINANSE_ODSETKI", 5},
        {"KASJERZY", 7},
    });

    // Parameters in the records' order, the results first.
    sysdict::expectParameters({
        {"P_RBN_BEZ_RAPORTU", "PO_RBN_BEZ_RAPORTU PO_WYNIK"},
        {"P_RBN_PRZYGOTUJ_DANE", "PO_OKRES PO_SALDO_POCZ PO_DATA_POCZ PO_WYNIK PI_ID_RBN"},
        {"P_RKB_DOMYSLNY", "PO_RKB_ID PO_WYNIK PI_DATA PI_UZT PI_RBN_ID"},
        {"P_FNN_FROM_DEW", "PO_WYNIK PO_FNN_ID PI_DEW_ID PI_RKB_ID PI_DATA_WPLATY PI_UZT_ID"},
        {"P_FNN_WOLNA_KWOTA", "PO_WOLNA_KWOTA PO_WYNIK PI_ID_FNN PI_ID_RZR2FNN"},
    });
    // The numbers are pinned apart from the slots above. A table and its view may carry different
    // ones, as RAPORTY_KB with 19 and V_RAPORTY_KB with 123 do, and procedures are numbered too.
    const std::pair<const char *, int> numbers[] = {
        {"BANKI", 4},
        {"RACHUNKI_BANKOWE", 11},
        {"RAPORTY_KB", 19},
        {"V_RAPORTY_KB", 123},
        {"V_RAPORTY_KB_PRN", 144},
        {"V_RBN_DETAL", 282},
        {"P_RBN_BEZ_RAPORTU", 117},
        {"P_RBN_PRZYGOTUJ_DANE", 30},
        {"P_RKB_DOMYSLNY", 56},
    };
    // The number is reached in two steps: the record gives its identifier's text, and find
    // resolves that text. The result is dereferenced at once, so a record listed above must have
    // an identifier that find knows.
    for (const auto &[name, number] : numbers)
        EXPECT_EQ(vyn::ident::find(sysdict::record(name).identifier.text)->number, number) << name;
}

// Goes through single columns rather than whole records. The rows favour places where a table and
// its view disagree: KOD is unique with caption "Kod" in RAPORTY_KB, but not unique with caption
// "Numer" in V_RAPORTY_KB.
TEST(CashRecords, FlagsTypesAndCaptions)
{
    const struct
    {
        const char *record, *column;
        vyn::dict::FieldType type;
        bool required, unique;
        const char *caption;
    } columns[] = {
        {"BANKI", "ID", vyn::dict::tInt, true, true, "Id"},
        {"BANKI", "NAZWA2", vyn::dict::tText, false, false, "Nazwa cd"},
        {"BANKI", "SYSTEMOWY", vyn::dict::tInt, true, false, "Systemowy"},
        {"RACHUNKI_BANKOWE", "KOD", vyn::dict::tText, true, false, "Kod"},
        {"RACHUNKI_BANKOWE", "NR_RACHUNKU", vyn::dict::tText, true, false, "Numer rachunku"},
        {"RACHUNKI_BANKOWE", "SALDO_BZ", vyn::dict::tNum, true, false, "Saldo"},
        {"RACHUNKI_BANKOWE", "OKRES_RAPORTOW", vyn::dict::tInt, true, false, "Okres raportów"},
        {"RAPORTY_KB", "KOD", vyn::dict::tText, true, true, "Kod"},
        {"RAPORTY_KB", "DATA_WYSTAWIENIA", vyn::dict::tDate, false, false, "Data wystawienia"},
        {"RAPORTY_KB", "SALDO_BZ", vyn::dict::tNum, true, false, "Saldo zamknięcia"},
        {"RAPORTY_KB", "RD_DATA_ZAMKNIECIA_POPRZ", vyn::dict::tDate, false, false, "Rd_data_zamkniecia_poprz"},
        {"V_RACHUNKI_BANKOWE", "SERIA", vyn::dict::tText, false, false, "Seria dokumentów"},
        {"V_RACHUNKI_BANKOWE", "RBN_DOMYSLNY", vyn::dict::tInt, false, false, "Domyślny"},
        {"V_RAPORTY_KB", "KOD", vyn::dict::tText, true, false, "Numer"},
        {"V_RAPORTY_KB", "SALDO", vyn::dict::tNum, false, false, "Saldo raportu"},
        {"V_RAPORTY_KB", "SALDO_BZ", vyn::dict::tNum, true, false, "Bilans zamknięcia"},
        {"V_RAPORTY_KB", "STATUS_TXT", vyn::dict::tText, false, false, "Status"},
        {"V_RAPORTY_KB_PRN", "STATUS_SLOWNIE", vyn::dict::tText, false, false, "STATUS_SLOWNIE"},
        {"V_RBN_DETAL", "TERMIN_ZAPLATY", vyn::dict::tInt, false, false, "Termin zapłaty"},
        {"FINANSE", "KOD", vyn::dict::tText, true, true, "KOD"},
        {"FINANSE", "FK_RKB", vyn::dict::tInt, false, false, "FK_RKB"},
        {"FINANSE", "KWOTA", vyn::dict::tNum, true, false, "KWOTA"},
        {"FINANSE", "RD_SUMA_WPLAT", vyn::dict::tNum, true, false, "RD_SUMA_WPLAT"},
        {"FINANSE", "FK_KSJ", vyn::dict::tInt, false, false, "FK_KSJ"},
        {"V_FINANSE", "STATUS_2", vyn::dict::tText, false, false, "Podlega rozliczeniom"},
        {"V_FINANSE", "WARTOSC", vyn::dict::tNum, false, false, "Wartość"},
        {"V_FINANSE_PRN", "SZP_KOD", vyn::dict::tText, true, false, "SZP_KOD"},
        {"FINANSE_ODSETKI", "DATA_WPLATY", vyn::dict::tDate, true, false, "Data_wplaty"},
        {"KASJERZY", "KOD", vyn::dict::tText, true, true, "Login"},
        {"KASJERZY", "NAZWA", vyn::dict::tText, false, false, "Imię i nazwisko"},
        {"KASJERZY", "HASLO", vyn::dict::tText, true, true, "Hasło"},
        {"KASJERZY", "NIEAKTYWNY", vyn::dict::tInt, true, false, "Status"},
    };
    for (const auto &c : columns) {
        // Names the record and column in every failure of this pass, since the expectations below
        // don't mention them. The std::string is needed because two plain char pointers can't be
        // joined with +.
        SCOPED_TRACE(std::string(c.record) + "." + c.column);
        const vyn::dict::Column *column = columnOf(c.record, c.column);
        // A missing column ends the whole test here, before the pointer is used, so the rows after
        // it go unchecked until it is found. The EXPECT checks below let the loop carry on.
        ASSERT_NE(column, nullptr);
        EXPECT_EQ(column->type, c.type);
        EXPECT_EQ(column->required, c.required);
        EXPECT_EQ(column->unique, c.unique);
        // A column without a caption is shown by its name, so the FK_RKB row passes either with no
        // caption or with one equal to the name. Both sides are decoded as UTF-8 because captions
        // hold Polish letters, as in "Hasło".
        EXPECT_EQ(QString::fromUtf8(column->caption ? column->caption : column->name), QString::fromUtf8(c.caption));
    }
}

// The VAT register, posting, period and cashier records: counts, parameters in order, and the
// columns whose flags and captions differ between a table and its view.
TEST(VatPostingRecords, CountsParametersAndCaptions)
{
    // KASJERZY is also counted in CashRecords, and its MI_KSJ slot is checked there as well, so a
    // change to that record touches both tests.
    const std::pair<const char *, int> columns[] = {
        {"REJESTRY_VAT", 3},   {"KSIEGOWANIE_VAT", 6},  {"V_KSIEGOWANIE_VAT", 17},
        {"DOKUMENTY_VAT", 13}, {"V_DOKUMENTY_VAT", 12}, {"OKRESY", 5},
        {"V_OKRESY", 6},       {"OKRESY_JEDNOSTKI", 2}, {"KASJERZY", 7},
    };
    for (const auto &[name, count] : columns)
        EXPECT_EQ(int(sysdict::record(name).columns.size()), count) << name;
    const std::pair<const char *, const char *> params[] = {
        {"P_KSG_KSIEGUJ", "PO_WYNIK PO_ILOSC_DOKUMENTOW PI_DATA_OD PI_DATA_DO PI_UZT_ID"},
        {"P_OKRES_POPRAWNY", "PO_WYNIK PO_ZAWIERA PI_TABELA PI_POLE_OD PI_POLE_DO PI_DATA_OD PI_DATA_DO PI_ID"},
        {"P_KSJ_LOGUJ", "PO_WYNIK PI_LGW_ID PI_KSJ_ID"},
        {"P_KSJ_WYLOGUJ", "PO_WYNIK PI_LGW_ID"},
        {"P_DPZ_ZAL_MAX_KWOTA", "PO_WYNIK PO_MAX_KWOTA PI_DPZ_ID PI_KWOTA_ZALICZKI"},
        {"P_DPZ_ZAL_PROPORCJONALNIE", "PO_WYNIK PI_DEW_ID PI_KWOTA_ZALICZKI"},
    };
    // Joining the names with spaces checks count, order and spelling in a single comparison:
    // P_KSJ_WYLOGUJ must give exactly "PO_WYNIK PI_LGW_ID", and swapping the two fails.
    for (const auto &[name, expected] : params) {
        QStringList names;
        for (const auto &p : sysdict::record(name).params)
            names << QLatin1String(p.name);
        EXPECT_EQ(names.join(u' '), QLatin1String(expected)) << name;
    }
    const std::pair<const char *, const char *> slots[] = {
        {"MI_RVT", "T"}, {"MI_KVT", "TV"}, {"MI_DVT", "TV"}, {"MI_OKR", "TV"}, {"MI_OJD", "T"}, {"MI_KSJ", "T"},
    };
    for (const auto &[identifier, kinds] : slots)
        EXPECT_EQ(kindsUnder(identifier), QLatin1String(kinds)) << identifier;

    // Column types are not compared here, only flags and captions. LP, for instance, is required
    // with caption "LP" in KSIEGOWANIE_VAT, but optional with caption "Lp" in its view.
    const struct
    {
        const char *record, *column;
        bool required, unique;
        const char *caption;
    } flags[] = {
        {"KSIEGOWANIE_VAT", "LP", true, false, "LP"},
        {"V_KSIEGOWANIE_VAT", "ID", false, false, "ID"},
        {"V_KSIEGOWANIE_VAT", "LP", false, false, "Lp"},
        {"V_KSIEGOWANIE_VAT", "WARTOSC_BRUTTO_PLN", false, false, "Wartość brutto PLN"},
        {"OKRESY", "NAZWA", false, false, "Nazwa"},
        {"OKRESY", "LICZBA", true, false, "Ilość"},
        {"V_OKRESY", "ID", true, false, "ID"},
        {"V_OKRESY", "OJD_NAZWA", false, false, "Jednostka"},
        {"V_DPZ_ZALICZKA", "SVT_KOD", false, false, "Stawka Vat"},
        {"V_DPZ_ZALICZKA", "ZALICZKA_SVT_KOD", false, false, "Stawka Vat"},
        {"V_DPZ_ZALICZKA", "CENA_WALUTA", false, false, "Cena sprzedaży bazowa"},
        {"V_DPZ_ZALICZKA", "ZALICZKA_PLN_BRUTTO", false, false, "Wartość brutto zaliczki PLN"},
    };
    for (const auto &c : flags) {
        SCOPED_TRACE(std::string(c.record) + "." + c.column);
        // The lookup goes by column name because captions may repeat within a record: SVT_KOD and
        // ZALICZKA_SVT_KOD of V_DPZ_ZALICZKA both read "Stawka Vat".
        const vyn::dict::Column *column = columnOf(c.record, c.column);
        ASSERT_NE(column, nullptr);
        EXPECT_EQ(column->required, c.required);
        EXPECT_EQ(column->unique, c.unique);
        EXPECT_EQ(QString::fromUtf8(column->caption ? column->caption : column->name), QString::fromUtf8(c.caption));
    }
}
