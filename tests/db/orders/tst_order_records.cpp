// SPDX-License-Identifier: GPL-3.0-or-later
// The order records (order items and their details, customer and supplier orders, their lines, the
// order procedures): where they stand, their sizes, outputs, types and captions.

#include "RecordTestSupport.h"

#include <QSet>

using namespace vyn::dict;
using namespace sysdict;

namespace ordrec {

// Looks a column up through columnOf and returns it by reference, so callers can read its fields
// without a null check. A missing column is recorded as a test failure that names the record and
// the column, and the test carries on with the remaining rows.
const Column &recordColumn(const char *name, const char *column)
{
    const Column *c = columnOf(name, column);
    if (!c) {
        ADD_FAILURE() << "no column " << name << "." << column;
        // Static, because the function returns a reference: a local object would be gone by the
        // time the caller reads it. Its fields are value-initialised, so its caption is null, a
        // case recordCaption has to handle.
        static const Column none{};
        return none;
    }
    return *c;
}

// Reads a caption as text, giving an empty string where the column has none. The bytes are decoded
// as UTF-8 because captions hold Polish letters, as in "Ilość do produkcji"; the expected captions
// must be decoded the same way before comparing.
QString recordCaption(const char *name, const char *col)
{
    const Column &c = recordColumn(name, col);
    return QString::fromUtf8(c.caption ? c.caption : "");
}

}   // namespace ordrec

using namespace ordrec;

TEST(OrderRecords, IdentifiersAndSizes)
{
    // The sizes are exact, so adding or dropping a column or parameter in one of these records
    // means changing its row here. Identifiers may repeat: ZAMOWIENIA_SZCZEGOLY and
    // V_ZAMOWIENIA_SZCZEGOLY both stand under MI_ZSZ.
    const struct
    {
        const char *name;
        const char *identifier;
        int size;   // columns or parameters
    } records[] = {
        {"ZAMOWIENIA_SZCZEGOLY", "MI_ZSZ", 17},
        {"P_ZSZ_DODAJ", "SPI_P_ZSZ_DODAJ", 14},
        {"P_ZSZ_KLONUJ_POZYCJE", "SPI_P_ZSZ_KLONUJ_POZYCJE", 3},
        {"P_ZSZ_PRZEPNIJ", "SPI_P_ZSZ_PRZEPNIJ", 5},
        {"P_ZSZ_REZERWUJ", "SPI_P_ZSZ_REZERWUJ", 4},
        {"P_ZSZ_SZACUJ_WARTOSC", "SPI_P_ZSZ_SZACUJ_WARTOSC", 6},
        {"V_ZAMOWIENIA_PV", "MI_ZMWPV", 28},
        {"V_ZAMOWIENIA_SZCZEGOLY", "MI_ZSZ", 82},
        {"V_ZSZ_DPZ", "MI_ZSZDPZPOZ", 16},
        {"P_DEW_NOWE_ZO", "SPI_P_DEW_NOWE_ZO", 2},
        {"P_DEW_ZD_2TO1", "SPI_P_DEW_ZD_2TO1", 2},
        {"P_DEW_ZO_STATUS", "SPI_P_DEW_ZO_STATUS", 2},
        {"P_DPZ_DOSTAWA_Z_ZAMOWIENIA", "SPI_P_DPZ_DOSTAWA_Z_ZAMOWIENIA", 3},
        {"P_DPZ_WYDANIE_Z_ZAMOWIENIA", "SPI_P_DPZ_WYDANIE_Z_ZAMOWIENIA", 7},
        {"P_DPZ_ZAMOWIENIE_DO_DOSTAWCY", "SPI_P_DPZ_ZAMOWIENIE_DO_DOSTAWCY", 9},
        {"V_DEW_ZO", "MI_DEWZO", 45},
        {"V_DEW_ZD", "MI_DEWZD", 19},
        {"V_DEW_ZO_ETARVO", "MI_ZEM", 38},
        {"V_DPZ_ZO", "MI_DPZZO", 52},
    };
    for (const auto &r : records) {
        SCOPED_TRACE(r.name);
        const Record &rec = record(r.name);
        EXPECT_STREQ(rec.identifier.text, r.identifier);
        // The identifier must also be known to the identifier lookup, not merely be written in the
        // record.
        EXPECT_NE(vyn::ident::find(r.identifier), nullptr);
        const int size = int(rec.kind == RecordKind::Procedure ? rec.params.size() : rec.columns.size());
        EXPECT_EQ(size, r.size);
        // The set collapses repeated names, so a procedure of 4 parameters with one name used
        // twice yields 3 and fails. A wrong parameter count fails this check too, whatever its
        // message says, so look at the size comparison first.
        QSet<QString> names;
        for (const Param &p : rec.params)
            names.insert(QLatin1String(p.name));
        if (rec.kind == RecordKind::Procedure)
            EXPECT_EQ(int(names.size()), r.size) << "a name assigned twice";
        else
            EXPECT_EQ(int(keysOf(r.name).size()), r.size) << "a name inserted twice";
        // Tables and views must have ID as their key and a non-empty caption on each column. A
        // caption may simply repeat the column's name, as the last test expects for FK_KCN.
        if (rec.kind != RecordKind::Procedure) {
            EXPECT_STREQ(rec.key, "ID");
            for (const Column &c : rec.columns)
                EXPECT_TRUE(c.caption && *c.caption) << c.name;
        }
    }
    EXPECT_EQ(kindsUnder("MI_ZSZ"), QLatin1String("TV"));
}

// Outputs are compared as one space-joined string, so a missing, extra or reordered output fails.
// Inputs are left out of that comparison.
TEST(OrderRecords, ProcedureOutputsAndTypes)
{
    const struct
    {
        const char *name;
        const char *outputs;   // in declaration order
    } procedures[] = {
        {"P_ZSZ_SZACUJ_WARTOSC", "PO_WARTOSC_SKLADNIKOW_STALYCH PO_ROBOCIZNA_AKORD PO_ROBOCIZNA_NORMA PO_WYNIK"},
        {"P_ZSZ_DODAJ", "PO_WYNIK PO_NUMER_KOMPLETU"},
        {"P_DPZ_WYDANIE_Z_ZAMOWIENIA", "PO_WYNIK PO_DPZ_ID"},
        {"P_ZSZ_KLONUJ_POZYCJE", "PO_WYNIK"},
        {"P_ZSZ_PRZEPNIJ", "PO_WYNIK"},
        {"P_ZSZ_REZERWUJ", "PO_WYNIK"},
        {"P_DEW_NOWE_ZO", "PO_WYNIK"},
        {"P_DPZ_ZAMOWIENIE_DO_DOSTAWCY", "PO_WYNIK"},
    };
    for (const auto &p : procedures) {
        SCOPED_TRACE(p.name);
        QStringList outputs;
        for (const Param &param : record(p.name).params)
            if (param.direction == pOut)
                outputs << QLatin1String(param.name);
        EXPECT_EQ(outputs.join(u' '), QLatin1String(p.outputs));
    }
    // The expected type is derived from the name: PI_ parameters and PO_WYNIK are integers,
    // everything else is numeric, which here means the three amounts such as PO_ROBOCIZNA_NORMA.
    // An integer output under another name would need its own case in this condition.
    for (const Param &param : record("P_ZSZ_SZACUJ_WARTOSC").params)
        EXPECT_EQ(param.type,
                  QLatin1String(param.name) == QLatin1String("PO_WYNIK")
                          || QLatin1String(param.name).startsWith(QLatin1String("PI_"))
                      ? tInt
                      : tNum)
            << param.name;
    // Only the quantity of the ordering procedure is numeric; its switches are integers.
    QStringList numeric;
    for (const Param &param : record("P_DPZ_ZAMOWIENIE_DO_DOSTAWCY").params)
        if (param.type == tNum)
            numeric << QLatin1String(param.name);
        else
            EXPECT_EQ(param.type, tInt) << param.name;
    // Comparing the whole list catches both a second numeric parameter and a PI_ILOSC that has
    // stopped being numeric.
    EXPECT_EQ(numeric, QStringList{QStringLiteral("PI_ILOSC")});
}

TEST(OrderRecords, ColumnsTypesAndCaptions)
{
    // A column name alone does not settle its type or caption: DEW_NUMER is a required integer in
    // V_ZAMOWIENIA_SZCZEGOLY but optional text captioned "Numer zamówienia" in V_ZAMOWIENIA_PV.
    // Each row therefore names the record as well.
    const struct
    {
        const char *name, *column;
        FieldType type;
        bool required;
        const char *caption;
    } columns[] = {
        {"ZAMOWIENIA_SZCZEGOLY", "ZSZ_ILOSC_DO_PRODUKCJI", tNum, true, "Ilość do produkcji"},
        {"V_ZAMOWIENIA_SZCZEGOLY", "ILOSC_DO_PRODUKCJI", tNum, true, "Ilość do produkcji"},
        {"V_ZAMOWIENIA_SZCZEGOLY", "DEW_NUMER", tInt, true, "DEW_NUMER"},
        {"V_ZAMOWIENIA_PV", "DEW_NUMER", tText, false, "Numer zamówienia"},
        {"V_ZSZ_DPZ", "KOMPLET_LP", tInt, true, "Poz. w kompl."},
        {"V_ZSZ_DPZ", "KOMPLET_ZNAK", tText, false, "Poz. w kompl."},
        {"V_ZAMOWIENIA_SZCZEGOLY", "FK_CNN_", tInt, false, "FK_CNN_"},
        {"V_ZAMOWIENIA_SZCZEGOLY", "FK_KCN", tInt, false, "FK_KCN"},
        {"V_DEW_ZO", "FK_KNT2_", tInt, true, "FK_KNT2_"},
        {"V_DEW_ZO", "KOD", tText, true, "Nr własny"},
        {"V_DEW_ZO_ETARVO", "KOD", tText, true, "Nr własny"},
        {"V_DEW_ZD", "KOD", tText, true, "Numer"},
        {"V_DEW_ZD", "NUMER", tInt, true, "Numer"},
        {"V_DEW_ZD", "STATUS", tInt, true, "Status"},
        {"V_DEW_ZD", "STATUS_TEXT", tText, false, "Status"},
        {"V_DEW_ZD", "ZREALIZOWANO", tInt, false, "Zrealizowano"},
        {"V_DEW_ZD", "POSTEP_REALIZACJI", tInt, false, "Zrealizowano"},
        {"V_DEW_ZD", "KNT_KOD", tText, false, "Dostawca"},
        {"V_DEW_ZO", "KNT_KOD", tText, false, "Zamawiający"},
        {"V_DEW_ZO", "REZERWACJA_PROCENT", tInt, false, "Zarezerwowano"},
        {"V_DEW_ZO", "DEW_STATUS", tText, false, "DEW_STATUS"},
        {"V_DEW_ZO_ETARVO", "ZEM_STATUS", tInt, true, "ZEM_STATUS"},
        {"V_DEW_ZO_ETARVO", "ZEM_STATUS_TXT", tText, false, "Status"},
        {"V_DPZ_ZO", "WARTOSC_SZACUNKOWA", tText, false, "Wartość składników"},
        {"V_DPZ_ZO", "DATA_SZACOWANIA_WARTOSCI", tText, false, "Data szacowania"},
        {"V_DPZ_ZO", "ROBOCIZNA_NORMA", tText, false, "Robocizna wg norm"},
        {"V_DPZ_ZO", "ROBOCIZNA_AKORD", tText, false, "Robocizna wg akordów"},
    };
    for (const auto &c : columns) {
        // The std::string makes the concatenation possible, since two C strings cannot be joined
        // with +.
        SCOPED_TRACE(std::string(c.name) + "." + c.column);
        const Column &col = recordColumn(c.name, c.column);
        EXPECT_EQ(col.type, c.type);
        EXPECT_EQ(col.required, c.required);
        EXPECT_EQ(recordCaption(c.name, c.column), QString::fromUtf8(c.caption));
    }
    // Only the key of the table is unique; the pivot's record carries no flag.
    for (const Column &c : record("ZAMOWIENIA_SZCZEGOLY").columns)
        EXPECT_EQ(c.unique, QLatin1String(c.name) == QLatin1String("ID")) << c.name;
    for (const Column &c : record("V_ZAMOWIENIA_PV").columns)
        EXPECT_FALSE(c.required || c.unique) << c.name;

    // The e-shop view holds neither the recipient's name nor the figures; asked for them it answers
    // an empty caption.
    DictionarySession s;
    // QString compares null and empty as equal, so either answer passes.
    for (const char *absent : {"KNT2_NAZWA", "ZREALIZOWANO", "REZERWACJA_PROCENT", "UZT_NAZWA"})
        EXPECT_EQ(s.view(QStringLiteral("V_DEW_ZO_ETARVO")).getDescription(QLatin1String(absent)), QString()) << absent;
    // A column the view does hold still answers its caption, which shows that the empty answers
    // above come from the absent names and not from a lookup that always returns nothing.
    EXPECT_EQ(s.view(QStringLiteral("V_DEW_ZO_ETARVO")).getDescription(QStringLiteral("KNT2_KOD")),
              QStringLiteral("Odbiorca"));
}
