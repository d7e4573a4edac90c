// SPDX-License-Identifier: GPL-3.0-or-later
// The transport records (waybills, shipments, vehicles and routes, their procedures, the views of
// documents for transport and of shipments): where they stand, their sizes, parameters, captions
// and flags.

#include "RecordTestSupport.h"

using namespace vyn::dict;
using namespace sysdict;

namespace {

// Gives the caption, or the column's own name when the caption is null. An expected caption equal
// to the column name, such as DEW_KOD, therefore passes both for a null caption and for one
// spelled like the name.
QString captionOf(const char *name, const char *column)
{
    const Column *c = columnOf(name, column);
    if (!c) {
        // A missing column is reported without ending the test, so a loop over many captions goes
        // on to its next row. The ASSERT macros cannot be used here, as they return without a
        // value.
        ADD_FAILURE() << "no column " << name << "." << column;
        return QString();
    }
    // The captions hold Polish letters in UTF-8, so they must be decoded as such before they are
    // compared.
    return QString::fromUtf8(c->caption ? c->caption : c->name);
}

// A record's identifier, its number, key and column count.
struct RecordAt
{
    const char *name;
    const char *identifier;
    int number;
    // The expected number of columns; a column added to or dropped from the record's description
    // must be matched here.
    int columns;
    // Rows that leave the key out get ID; a record keyed by another column must name it, as
    // V_LPP_LPE does with FK_NSR.
    const char *key = "ID";
};

// Checks each record against two sources: its own description for identifier text, key and column
// count, and the identifier list for the number. It returns void because ASSERT_NE leaves the
// function on failure; the records after the failing one are then not checked.
void expectRecordsAt(std::initializer_list<RecordAt> records)
{
    for (const RecordAt &r : records) {
        SCOPED_TRACE(r.name);
        EXPECT_STREQ(record(r.name).identifier.text, r.identifier);
        // The search uses the expected text, not the one held by the record, so the number is
        // still checked when the record carries a wrong identifier.
        const vyn::ident::Identifier *identifier = vyn::ident::find(r.identifier);
        ASSERT_NE(identifier, nullptr);
        EXPECT_EQ(identifier->number, r.number);
        EXPECT_STREQ(record(r.name).key, r.key);
        // The size is cast to int to compare it with the expected count without mixing signed and
        // unsigned values.
        EXPECT_EQ(int(record(r.name).columns.size()), r.columns);
    }
}

}   // namespace

TEST(TransportRecords, SlotsNumbersAndSizes)
{
    // No row gives a key, so all of these records must be keyed by ID. A table and its view may
    // repeat an identifier and number while their sizes differ: PRZESYLKI has 16 columns and
    // V_PRZESYLKI 19, both under MI_PRZ with 269.
    expectRecordsAt({
        {"LISTY_PRZEWOZOWE_EWIDENCJA", "MI_LPE", 96, 24},
        {"LISTY_PRZEWOZOWE_POZYCJE", "MI_LPP", 152, 4},
        {"LISTY_PRZEWOZOWE_SPECYFIKACJA", "MI_LPRSP", 400, 10},
        {"LPE_2_PRC", "MI_LPE2PRC", 106, 4},
        {"LPRSP_2_DPZ", "MI_L2D", 401, 3},
        {"CMR", "MI_CMR", 238, 17},
        {"CMR_2_DEW", "MI_CMRDOK", 239, 3},
        {"DOKUMENTY_TRANSPORT", "MI_DTR", 52, 3},
        {"PRZESYLKI", "MI_PRZ", 269, 16},
        {"PRZ_2_DEW", "MI_PRZDEW", 263, 4},
        {"SPOSOBY_WYSYLKI", "MI_SWS", 264, 2},
        {"TABOR_SAMOCHODOWY", "MI_TSM", 98, 11},
        {"TRASY", "MI_TRS", 99, 8},
        {"TRASY_POZYCJE", "MI_TPZ", 180, 6},
        {"TYP_TABORU_SAMOCHODOWEGO", "MI_TTS", 97, 5},
        {"V_DEW_DO_TRANSPORTU", "MI_DEWLPE", 153, 24},
        {"V_DEW_TRASY", "MI_DEWTRS", 150, 25},
        {"V_DOKUMENTY_TRANSPORT", "MI_DTR", 52, 14},
        {"V_DPZ_DO_TRANSPORTU", "MI_DPZLPE", 151, 12},
        {"V_DEW_PRZESYLKI", "MI_DEWPRZ", 273, 20},
        {"V_PRZESYLKI", "MI_PRZ", 269, 19},
        {"V_PRZESYLKI_DOKUMENTY", "MI_PRZDEW", 263, 30},
        {"V_PRZESYLKI_PRN", "MI_PRZPRN", 272, 37},
    });
    // A table and a view share these identifiers; each view stands beside its table.
    for (const char *shared : {"MI_DTR", "MI_PRZ", "MI_PRZDEW"})
        EXPECT_EQ(kindsUnder(shared), QLatin1String("TV")) << shared;
}

// Turns each procedure's parameter list into one text and compares it whole, so a missing, extra,
// renamed or reordered parameter or a changed direction fails the same check. The result
// parameter's type is checked on the way.
TEST(TransportRecords, ProcedureParameters)
{
    const struct
    {
        const char *name;
        int number;
        const char *params;   // name:direction (0 input, 1 output) in declaration order
    } procedures[] = {
        {"P_DEW_GEN_NUMER_PRZESYLKI", 134, "PO_WYNIK:1 PO_NUMER:1 PI_DEW_ID:0"},
        {"P_DEW_TO_LPP", 63, "PO_ID_LPP:1 PO_WYNIK:1 PI_ID_LPE:0 PI_ID_DEW:0"},
        {"P_DPZ_TO_LPP", 62, "PO_ID_LPP:1 PO_WYNIK:1 PI_ID_LPE:0 PI_ID_DPZ:0 PI_ILOSC:0"},
        {"P_LPREW_1TO2", 78,
         "PO_WYNIK:1 PI_LPREW_ID:0 PI_DATA_WYJAZDU:0 PI_CZAS_WYJZADU:0 PI_DATA_POWROTU:0 PI_CZAS_POWROTU:0 "
         "PI_UWAGI:0"},
        {"P_LPREW_WYDANIE", 199, "PO_WYNIK:1 PI_LPREW_ID:0 PI_DKM_ID:0 PI_MGZ_ID:0"},
        {"P_LPREW_ZALADUNEK", 102, "PO_WYNIK:1 PI_LPREW_ID:0 PI_DKM_ID:0 PI_MGZ_ID:0"},
        {"P_LPR_Z_ZPR", 76, "PO_WYNIK:1 PO_ILOSC_ZAPLANOWANA:1 PI_LPREW_ID:0 PI_ZPR_ID:0 PI_UZT_ID:0"},
        {"P_PRZ_GENERUJ", 144, "PO_WYNIK:1 PO_NUMER:1 PI_DEW_ID:0 PI_SWS_ID:0 PI_UZT_ID:0"},
        {"P_PRZ_NUMERY_DOKUMENTOW", 145, "PO_WYNIK:1 PO_NUMERY:1 PI_PRZ_ID:0"},
        {"P_PRZ_POBIERZ_NUMER", 143, "PO_WYNIK:1 PO_NUMER:1 PI_SWS_ID:0"},
        {"P_TPZ_USTAW_KOLEJNOSC", 89, "PO_WYNIK:1 PI_ID_TRS:0"},
        {"P_TPZ_ZMIEN_KOLEJNOSC", 88, "PO_WYNIK:1 PI_ID_TPZ:0 PI_KOLEJNOSC:0"},
        {"P_ZPR_Z_LPR", 122, "PO_ILOSC_ZAPLANOWANA:1 PO_WYNIK:1 PI_ZPR_ID:0 PI_LPREW_ID:0 PI_GPR_ID:0"},
    };
    for (const auto &p : procedures) {
        SCOPED_TRACE(p.name);
        const Record &r = record(p.name);
        // The number is looked up through the record's own identifier here; the check of its text
        // follows below.
        const vyn::ident::Identifier *identifier = vyn::ident::find(r.identifier.text);
        // The pointer is used for the number below, so a failed search must end the test here.
        ASSERT_NE(identifier, nullptr);
        // A procedure's identifier is its name behind a fixed prefix: P_DEW_TO_LPP must have
        // SPI_P_DEW_TO_LPP.
        EXPECT_EQ(QString::fromLatin1(r.identifier.text), QStringLiteral("SPI_") + QLatin1String(p.name));
        EXPECT_EQ(identifier->number, p.number);
        QStringList params;
        int results = 0;
        for (const Param &param : r.params) {
            // For P_PRZ_POBIERZ_NUMER the pieces join to "PO_WYNIK:1 PO_NUMER:1 PI_SWS_ID:0". The
            // direction is written as its number, so the values of that enumeration are fixed by
            // this test too.
            params << QStringLiteral("%1:%2").arg(QLatin1String(param.name)).arg(int(param.direction));
            // The result is found by name and not by place, because it does not always come first:
            // P_DEW_TO_LPP and P_ZPR_Z_LPR declare another output before it.
            if (QLatin1String(param.name) == QLatin1String("PO_WYNIK")) {
                ++results;
                EXPECT_EQ(param.type, tInt);
            }
        }
        EXPECT_EQ(params.join(u' '), QLatin1String(p.params));
        // Exactly one result parameter per procedure; zero would also mean that the type check
        // above never ran.
        EXPECT_EQ(results, 1);
    }
    // The departure time's name keeps its spelling; the other numeric input is a quantity.
    for (const Param &param : record("P_DPZ_TO_LPP").params) {
        // The loop alone would pass if the parameter were absent, but the list compared above
        // already requires PI_ILOSC in this procedure.
        if (QLatin1String(param.name) == QLatin1String("PI_ILOSC")) {
            EXPECT_EQ(param.type, tNum);
        }
    }
}

TEST(TransportRecords, CaptionsAndFlags)
{
    const struct
    {
        // The caption is compared character by character, so letter case, Polish letters and the
        // two spaces in "Nazwa  nabywcy" all count. The same column may have different captions in
        // different records, as DEW_KOD shows.
        const char *record, *column, *caption;
    } captions[] = {
        {"TRASY", "RD_DLUGOSC", "Długość (km)"},
        {"TRASY", "CZAS_PODROZY_DNI", "Dni"},
        {"LPE_2_PRC", "FK_PRC", "Fk_prc"},
        {"TABOR_SAMOCHODOWY", "LADOWNOSC", "Ladownosc"},
        {"TABOR_SAMOCHODOWY", "SYSTEMOWY", "Systemowy"},
        {"TYP_TABORU_SAMOCHODOWEGO", "SYSTEMOWY", "SYSTEMOWY"},
        {"CMR", "PRZEWOZNE_ZAPLACONE", "Przewoźne zapłacone"},
        {"V_DEW_DO_TRANSPORTU", "KONTAHENT", "KONTAHENT"},
        {"V_DEW_TRASY", "KONTAHENT", "Kontrahent"},
        {"V_DEW_DO_TRANSPORTU", "DEW_KOD", "DEW_KOD"},
        {"V_DEW_TRASY", "DEW_KOD", "Kod"},
        {"V_DOKUMENTY_TRANSPORT", "DEW_KOD", "Numer"},
        {"V_DOKUMENTY_TRANSPORT", "DEW_DATA_WYSTAWIENIA", "Data wyst."},
        {"V_DOKUMENTY_TRANSPORT", "DEW_STATUS", "Status"},
        {"V_DOKUMENTY_TRANSPORT", "DEW_STATUS_TEXT", "Status"},
        {"V_PRZESYLKI_DOKUMENTY", "DEW_KNT_NAZWA", "Nazwa  nabywcy"},
        {"V_DEW_PRZESYLKI", "SWS_NAZWA", "Sposób wysyłki"},
        {"V_PRZESYLKI_PRN", "SWS_NAZWA", "SWS_NAZWA"},
    };
    for (const auto &c : captions)
        EXPECT_EQ(captionOf(c.record, c.column), QString::fromUtf8(c.caption)) << c.record << "." << c.column;

    // The second contractor's key keeps its trailing underscore in the document views only.
    EXPECT_NE(columnOf("V_DEW_DO_TRANSPORTU", "DEW_FK_KNT2_"), nullptr);
    // Each spelling is checked both ways: columnOf must find the one and give null for the other,
    // so a record describing both would fail.
    EXPECT_EQ(columnOf("V_DEW_DO_TRANSPORTU", "DEW_FK_KNT2"), nullptr);
    EXPECT_NE(columnOf("V_PRZESYLKI_DOKUMENTY", "DEW_FK_KNT2"), nullptr);
    EXPECT_EQ(columnOf("V_PRZESYLKI_DOKUMENTY", "DEW_FK_KNT2_"), nullptr);
    // Columns the records do not describe.
    EXPECT_EQ(columnOf("TRASY", "DLUGOSC"), nullptr);
    // These checks keep the descriptions from growing silently: adding one of these columns fails
    // here by name, not just as a changed column count.
    EXPECT_EQ(columnOf("V_PRZESYLKI_PRN", "ADRESAT_NAZWA_DUZE"), nullptr);
    EXPECT_EQ(columnOf("V_PRZESYLKI_PRN", "FK_KNT"), nullptr);
    EXPECT_EQ(columnOf("V_DEW_DO_TRANSPORTU", "DKM_NAZWA"), nullptr);

    const struct
    {
        const char *record, *column;
        // The two flags are independent. KOD of TYP_TABORU_SAMOCHODOWEGO is unique without being
        // required, and MASA of PRZESYLKI is required without being unique.
        bool required, unique;
    } flags[] = {
        {"LISTY_PRZEWOZOWE_EWIDENCJA", "KOD", true, true},
        {"LISTY_PRZEWOZOWE_EWIDENCJA", "GODZINA_WYJAZDU", false, false},
        {"LISTY_PRZEWOZOWE_POZYCJE", "FK_NSR", true, true},
        {"LPRSP_2_DPZ", "FK_L2D_LPRSP", true, true},
        {"LPRSP_2_DPZ", "FK_L2D_DPZ", true, true},
        {"PRZESYLKI", "NUMER", false, false},
        {"PRZESYLKI", "FK_SWS", false, false},
        {"PRZESYLKI", "MASA", true, false},
        {"TYP_TABORU_SAMOCHODOWEGO", "KOD", false, true},
        {"TABOR_SAMOCHODOWY", "NUMER_REJESTRACYJNY", false, false},
        {"V_PRZESYLKI_DOKUMENTY", "DEW_FK_CNN", false, false},
        {"V_DPZ_DO_TRANSPORTU", "LPP_SUMA", false, false},
    };
    for (const auto &f : flags) {
        const Column *c = columnOf(f.record, f.column);
        // The flags are read through this pointer, so a missing column ends the test here and the
        // message names it.
        ASSERT_NE(c, nullptr) << f.record << "." << f.column;
        EXPECT_EQ(c->required, f.required) << f.record << "." << f.column;
        EXPECT_EQ(c->unique, f.unique) << f.record << "." << f.column;
    }
    // The departure hour must be described as a time; the flags table above checks only that it is
    // neither required nor unique.
    const Column *time = columnOf("LISTY_PRZEWOZOWE_EWIDENCJA", "GODZINA_WYJAZDU");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->type, tTime);
}

TEST(TransportRecords, WaybillVehicleAndRouteViews)
{
    // The keys are written out because V_LPP_LPE differs from the rest. Views of tables listed in
    // the first test carry the same identifier and number with their own size: V_TRASY has 9
    // columns and TRASY 8, both under MI_TRS with 99.
    expectRecordsAt({
        {"V_LISTY_PRZEWOZOWE_EWIDENCJA", "MI_LPE", 96, 28, "ID"},
        {"V_LISTY_PRZEWOZOWE_POZYCJE", "MI_LPP", 152, 46, "ID"},
        {"V_LISTY_PRZEWOZOWE_SPECYFIKACJA", "MI_LPRSP", 400, 53, "ID"},
        {"V_KIEROWCY_LPE", "MI_KRWLPE", 105, 7, "ID"},
        {"V_LPP_LPE", "MI_LPPLPE", 270, 13, "FK_NSR"},
        {"V_LPRPZ_STATUS_ZALADUNKU", "MI_LPRPZZLD", 63, 9, "ID"},
        {"V_TABOR_SAMOCHODOWY", "MI_TSM", 98, 16, "ID"},
        {"V_TRASY", "MI_TRS", 99, 9, "ID"},
        {"V_TRASY_POZYCJE", "MI_TPZ", 180, 9, "ID"},
    });
    // The loaded-units-by-unit record starts with its key.
    EXPECT_STREQ(record("V_LPP_LPE").columns.front().name, "FK_NSR");

    const struct
    {
        const char *record, *column, *caption;
        // The type is checked beside the caption because captions repeat: STATUS2 and STATUS_TXT
        // are both shown as "Status", one a number and the other a text.
        FieldType type;
    } columns[] = {
        {"V_LISTY_PRZEWOZOWE_EWIDENCJA", "STATUS2", "Status", tInt},
        {"V_LISTY_PRZEWOZOWE_EWIDENCJA", "STATUS_TXT", "Status", tText},
        {"V_LISTY_PRZEWOZOWE_EWIDENCJA", "KOD", "Numer", tText},
        {"V_LISTY_PRZEWOZOWE_EWIDENCJA", "NUMER", "NUMER", tInt},
        {"V_LISTY_PRZEWOZOWE_EWIDENCJA", "DATA_WYJAZDU", "Data wyjazdu", tDate},
        {"V_LISTY_PRZEWOZOWE_EWIDENCJA", "PROCENT_ZALADUNKU", "Postęp załadunku", tInt},
        {"V_LISTY_PRZEWOZOWE_POZYCJE", "DEW_FK_CNN_", "DEW_FK_CNN_", tInt},
        {"V_LISTY_PRZEWOZOWE_POZYCJE", "KOMPLET_LP", "Poz.w kompl.", tInt},
        {"V_LISTY_PRZEWOZOWE_POZYCJE", "KOMPLET_ZNAK", "Poz.w kompl.", tText},
        {"V_LISTY_PRZEWOZOWE_SPECYFIKACJA", "DEW_KOD", "Dokument wydania", tText},
        {"V_LISTY_PRZEWOZOWE_SPECYFIKACJA", "DEW2_KOD", "Zamówienie", tText},
        {"V_KIEROWCY_LPE", "PRC_NAZWISKO", "Nazwisko", tText},
        {"V_LPP_LPE", "STATUS", "Status", tText},
        {"V_LPP_LPE", "PLANOWANA_DATA_POWROTU", "Planowana data powrotu", tDate},
        {"V_LPRPZ_STATUS_ZALADUNKU", "STATUS_ZALADUNKU", "Status załadunku", tInt},
        {"V_TABOR_SAMOCHODOWY", "FK_PRC_KIEROWCA_DOMYSLNY", "Kierowca domyślny", tInt},
        {"V_TABOR_SAMOCHODOWY", "FK_TTS", "FK_TTS", tInt},
        {"V_TABOR_SAMOCHODOWY", "STATUS_TXT", "Status", tText},
        {"V_TRASY", "CZAS_TEXT", "Średni czas podróży", tText},
        {"V_TRASY", "DLUGOSC", "Długość (km)", tNum},
        {"V_TRASY_POZYCJE", "ODLEGLOSC_OD_POPRZEDNIKA", "Odległość od poprz. miasta (km)", tNum},
        {"V_TRASY_POZYCJE", "MJS_KOD", "Miejscowość", tText},
    };
    for (const auto &c : columns) {
        // The first part is made a std::string because two plain character pointers cannot be
        // joined with a plus.
        SCOPED_TRACE(std::string(c.record) + "." + c.column);
        // For a missing column this line reports the failure and goes on; the ASSERT_NE below then
        // ends the test before the type is read.
        EXPECT_EQ(captionOf(c.record, c.column), QString::fromUtf8(c.caption));
        const Column *column = columnOf(c.record, c.column);
        ASSERT_NE(column, nullptr);
        EXPECT_EQ(column->type, c.type);
    }
    // The waybill items describe this key only with the trailing underscore, as listed above, so
    // the plain spelling must not be found.
    EXPECT_EQ(columnOf("V_LISTY_PRZEWOZOWE_POZYCJE", "DEW_FK_CNN"), nullptr);
    EXPECT_EQ(columnOf("V_KIEROWCY_LPE", "PRC_ID"), nullptr);
    EXPECT_NE(columnOf("V_TABOR_SAMOCHODOWY", "UZT_ID"), nullptr);
    EXPECT_NE(columnOf("V_TRASY_POZYCJE", "UZT_ID"), nullptr);
    // The user's key belongs to the vehicle and route-stop views but not to the route view, so the
    // three cannot be described by one common rule.
    EXPECT_EQ(columnOf("V_TRASY", "UZT_ID"), nullptr);

    // No column of the breakdown view is required; the key of the other two waybill views is.
    for (const Column &c : record("V_LISTY_PRZEWOZOWE_SPECYFIKACJA").columns)
        EXPECT_FALSE(c.required) << c.name;
    // The flag belongs to the view's own description and has to be set there for the key.
    EXPECT_TRUE(columnOf("V_LISTY_PRZEWOZOWE_EWIDENCJA", "ID")->required);
    EXPECT_TRUE(columnOf("V_LISTY_PRZEWOZOWE_POZYCJE", "ID")->required);
}
