// SPDX-License-Identifier: GPL-3.0-or-later
// The warehouse table through its record with the table layer's checks, and what the database
// keeps of its own: no warehouse names itself as its transfer target, a new warehouse opens on the
// stock view by product, and the built-in spare-parts warehouse.
#include "StockDbSupport.h"
#include "uvynTable.h"

#include <gtest/gtest.h>

namespace {

// Drives MAGAZYNY through the table layer's insert and update calls, and once through plain SQL,
// then reads the outcome back by counting rows. The insert cases are a table: each lays its
// changes over one valid base row and states the result code and the column to be blamed. Each
// test opens its own session, and the insert test opens one per case. The transfer-target test
// instead runs its three updates in one session, so it clears the recorded refusals between them.
struct WarehouseCase
{
    const char *label;
    // Values that replace or add to the base row's; a column also listed in `empty` ends up empty,
    // as that list is applied last.
    std::vector<std::pair<const char *, const char *>> row;
    std::vector<const char *> empty;
    // Above 0 the row must be stored; a negative code means refusal, here -102 for a value left
    // empty and -103 for one already taken.
    int result;
    // The column the refusal must name; "" when the insert succeeds.
    const char *field;
};

// Base row that passes the checks as it stands. ID is absent because each case draws its own key,
// and TYP_WIDOKU is absent so that the value found after the insert can only be a default.
const std::vector<std::pair<const char *, const char *>> kWarehouse = {{"KOD", "MG-NOWY"},
                                                                       {"SYGNATURA", "MN"},
                                                                       {"RODZAJ", "0"},
                                                                       {"OPIS", "nowy"},
                                                                       {"CENY_SPRZEDAZY_ALGORYTM", "0"},
                                                                       {"SYSTEMOWY", "0"},
                                                                       {"UZT_ID", "0"},
                                                                       {"PRODUKCJA", "0"},
                                                                       {"HANDLOWY", "1"},
                                                                       {"INWENTARYZACJA", "0"},
                                                                       {"ZALADUNEK", "0"},
                                                                       {"FK_MGZ_MM", "1"},
                                                                       {"MAGAZYN_OPAKOWAN", "0"},
                                                                       {"MAGAZYN_ZAMOWIEN", "0"},
                                                                       {"MAGAZYN_CZESCI", "0"}};

// Each refused case departs from the base row in a single column, so the expected code and field
// can be traced to that column alone.
const WarehouseCase kWarehouseCases[] = {
    {"a valid warehouse", {}, {}, 1, ""},
    {"the main warehouse's code", {{"KOD", "GŁÓWNY"}}, {}, -103, "KOD"},
    {"the main warehouse's signature", {{"SYGNATURA", "MG"}}, {}, -103, "SYGNATURA"},
    {"no description, no transfer target", {}, {"OPIS", "FK_MGZ_MM"}, 1, ""},
    {"no kind", {}, {"RODZAJ"}, -102, "RODZAJ"},
    {"no code", {}, {"KOD"}, -102, "KOD"},
    {"no signature", {}, {"SYGNATURA"}, -102, "SYGNATURA"},
};

// The condition goes into the statement as raw SQL, so callers quote their own literals. A result
// that is not a number reads as 0.
int count(DictionarySession &s, const QString &where)
{
    return s.value(QStringLiteral("SELECT COUNT(*) FROM MAGAZYNY WHERE ") + where).toInt();
}

}   // namespace

TEST(Warehouses, TheChecksRefuseWhatMustBeGivenOrIsTaken)
{
    for (const WarehouseCase &c : kWarehouseCases) {
        SCOPED_TRACE(c.label);
        // Two cases store the same code, MG-NOWY, and a taken code gives -103, so each session has
        // to start without the row of the case before.
        DictionarySession s;
        // The key is kept in the record because the stored row is looked up by it afterwards.
        TvynRecord values{{QStringLiteral("ID"), sysdict::key(s, "G_MGZ_ID")}};
        for (const auto &[column, value] : kWarehouse)
            values[QLatin1String(column)] = QString::fromUtf8(value);
        // Assigning by column name replaces the base value: the second case turns KOD from MG-NOWY
        // into GŁÓWNY, which needs the UTF-8 conversion.
        for (const auto &[column, value] : c.row)
            values[QLatin1String(column)] = QString::fromUtf8(value);
        for (const char *column : c.empty)
            values[QLatin1String(column)] = sysdict::emptyValue(s, "MAGAZYNY", column);
        sysdict::expectInsert(s, "MAGAZYNY", values, c.result, c.field);
        // Only a stored row can be read back. Casting to text and turning null into '' lets one
        // condition serve both the text column OPIS and the key column FK_MGZ_MM.
        if (c.result > 0) {
            const QString row = QStringLiteral("ID = ") + values[QStringLiteral("ID")];
            // Given empty, stored empty; the stock view defaults to the view by product.
            for (const char *column : c.empty)
                EXPECT_EQ(count(s,
                                row
                                    + QStringLiteral(" AND COALESCE(CAST(%1 AS VARCHAR(1000)), '') = ''")
                                          .arg(QLatin1String(column))),
                          1)
                    << column;
            EXPECT_EQ(count(s, row + QStringLiteral(" AND TYP_WIDOKU = 1")), 1);
        }
    }
}

TEST(Warehouses, AStocktakingUpdateCarriesOnlyItsColumn)
{
    DictionarySession s;
    // KOD and SYGNATURA are left out although an insert without them gives -102; the update of row
    // 1 must still return 1.
    TvynRecord values{{QStringLiteral("INWENTARYZACJA"), QStringLiteral("7")}};
    QString field;
    EXPECT_EQ(s.table(QStringLiteral("MAGAZYNY")).UpdatePk(&values, field, QStringLiteral("1"), true, true), 1);
    EXPECT_EQ(count(s, QStringLiteral("ID = 1 AND INWENTARYZACJA = 7")), 1);
}

TEST(Warehouses, CaptionsAreTheColumnNames)
{
    DictionarySession s;
    EXPECT_EQ(s.table(QStringLiteral("MAGAZYNY")).getDescription(QStringLiteral("KOD")), QStringLiteral("KOD"));
    // A column without a description gives an empty caption, not its own name back.
    EXPECT_EQ(s.table(QStringLiteral("MAGAZYNY")).getDescription(QStringLiteral("NIEOPISANA")), QString());
}

TEST(Warehouses, TheTransferTargetIsAnotherExistingWarehouse)
{
    DictionarySession s;
    const QString other = stockdb::warehouse(s, QStringLiteral("MG-CEL"));
    QString field;
    struct Target
    {
        // Either a literal key or a marker: @SELF and @OTHER are replaced in the loop, since the
        // other warehouse's key is known only at run time.
        const char *value;
        bool saved;
    };
    // "0" names no warehouse, so the key refuses it; the row's own key is refused by the check.
    for (const Target t : {Target{"0", false}, Target{"@SELF", false}, Target{"@OTHER", true}}) {
        SCOPED_TRACE(t.value);
        // Without this the refusals of an earlier target would still be counted for @OTHER, which
        // must leave none.
        s.clearRefusals();
        const QString value = QLatin1String(t.value) == QLatin1String("@SELF") ? QStringLiteral("1")
            : QLatin1String(t.value) == QLatin1String("@OTHER")                ? other
                                                                               : QString::fromLatin1(t.value);
        TvynRecord values{{QStringLiteral("FK_MGZ_MM"), value}};
        const int result =
            s.table(QStringLiteral("MAGAZYNY")).UpdatePk(&values, field, QStringLiteral("1"), true, true);
        EXPECT_EQ(result > 0, t.saved);
        // Checks the row as well as the return code: after a refusal, row 1 must not hold the
        // refused target.
        EXPECT_EQ(count(s, QStringLiteral("ID = 1 AND FK_MGZ_MM = ") + value), t.saved ? 1 : 0);
        EXPECT_EQ(s.refusals().size() > 0, !t.saved);
    }
    // An insert naming its own new key is refused as well, in Polish.
    stockdb::refusalsInPolish(s);
    // The whole message list is compared below, so anything left by the updates above would break
    // the match.
    s.messages().clear();
    const QString id = sysdict::key(s, "G_MGZ_ID");
    // Plain SQL goes past the record's checks, so this refusal comes from the database itself.
    // Both %1 marks take the same id, which makes the new row its own target.
    EXPECT_FALSE(
        s.run(QStringLiteral("INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA, FK_MGZ_MM) VALUES (%1, 'MG-SAM', 'MS', %1)")
                  .arg(id)));
    EXPECT_EQ(s.messages().texts(),
              QStringList{QStringLiteral("Wartości rekordu nie spełniają warunków ewidencji „magazyny”.")});
}

TEST(Warehouses, TheBuiltInRows)
{
    DictionarySession s;
    // Exactly one row may match, otherwise the FIRST 1 query below would be choosing among
    // several.
    EXPECT_EQ(count(s, QStringLiteral("SYSTEMOWY = 1 AND MAGAZYN_CZESCI = 1")), 1);
    EXPECT_EQ(count(s, QStringLiteral("ID = 10 AND SYSTEMOWY = 1 AND MAGAZYN_CZESCI = 1 AND TYP_WIDOKU = 1")), 1);
    EXPECT_EQ(count(s, QStringLiteral("ID = 1 AND TYP_WIDOKU = 1")), 1);
    // The service orders' parts warehouse is the built-in one.
    EXPECT_EQ(s.value(QStringLiteral(
                  "SELECT FIRST 1 ID FROM MAGAZYNY WHERE SYSTEMOWY = 1 AND MAGAZYN_CZESCI = 1 ORDER BY ID")),
              QStringLiteral("10"));
    // The generator continues above the built-in keys.
    EXPECT_GT(sysdict::key(s, "G_MGZ_ID").toInt(), 10);
}
