// SPDX-License-Identifier: GPL-3.0-or-later
// The production order records as the builder leaves them in AppIF: each table in its slot with its
// columns and key, the procedure records with their parameters, and the procedures that wait for
// their callers on db/PENDING.md with the two extra columns of ETAPY_CZASY among its deviations.
#include "ProdDictSupport.h"
#include "TestDatabase.h"
#include "uvynStoredProc.h"
#include "uvynTable.h"

#include <QFile>
#include <QRegularExpression>

#include <QSet>
#include <gtest/gtest.h>

namespace {

using namespace vynSqlGlobal;

// The suite set-up runs proddict::application() once, before the first test, so the tests below go
// straight to AppIF and the sysdict records. A test that needs either belongs on this fixture.
class Records : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { proddict::application(); }
};

// The production order and item procedures and the other production procedures, C9's planning aside.
const char *const kProcedures[] = {"P_ZPR_1TO2",
                                   "P_ZPR_USUN",
                                   "P_ZPRPZ_1TO2",
                                   "P_ZPRPZ_2TO3",
                                   "P_ZPRPZ_3TO2",
                                   "P_ZPRPZ_3TO4",
                                   "P_ZPRPZ_ETAP_DO_ZMIANY",
                                   "P_ZPRPZ_ZMIEN_ETAP",
                                   "P_ZPRPZ_ZAKONCZ",
                                   "P_ZPRPZ_ROZDZIEL_ILOSC",
                                   "P_ZPRPZ_STATUS_ETAPOW",
                                   "P_ZPRPZ_WYDAJ_SUROWCE",
                                   "P_ZPRPZ_WYDAJ_SUROWCE_PRAC",
                                   "P_ZPRPZ_WYCOFAJ",
                                   "P_ZPRPZ_USUN",
                                   "P_ZPRPZ_WYCOFAJ_Z_PLANOWANIA",
                                   "P_AGR_PRZYDZIEL_ZPR",
                                   "P_AGR_PRZYDZIEL_ZPRPZ",
                                   "P_PPR_PRZYDZIEL",
                                   "P_PPR_PRZYDZIEL_ZPR",
                                   "P_EPR_AKTUALIZUJ_STAWKI",
                                   "P_EPR_COFNIJ",
                                   "P_EPR_LICZBA_PRACOWNIKOW",
                                   "P_TEST_RCP",
                                   "P_DPZ_RPR_DODAJ",
                                   "P_ZSR_KOREKTA",
                                   "P_DPZ_ZPR",
                                   "P_MPWPZ_WCZYTAJ_RPR",
                                   "P_KNT_Z_ZPR"};

TEST_F(Records, EveryTableStandsInItsSlotWithItsColumnsAndKey)
{
    // The slot and name are checked against the live table in AppIF, the column count against the
    // sysdict record of the same name.
    struct Slot
    {
        int slot;
        const char *name;
        std::size_t columns;
    };
    // The slots are written as plain numbers so that a table moved to another slot fails here. A
    // column added to a record has to be counted here too.
    const Slot slots[] = {
        {30, "ZLECENIE_PRODUKCYJNE", 18},
        {69, "ZLECENIE_PRODUKCYJNE_POZYCJE", 18},
        {184, "ZUZYCIE_SUROWCOW", 18},
        {354, "DOKUMENTY_PRODUKCJA", 4},
        {71, "ETAPY_PRODUKCJI", 36},
        {34, "ETAPY_CZASY", 9},
        {53, "ETAPY_ILOSCI", 5},
        {381, "PRZYDZIAL_PRACOWNIKOW", 8},
        {322, "ODPADY", 6},
        {521, "WYROBY", 4},
        {522, "WYROBY_ETAPY", 9},
        {523, "ZLECENIA", 9},
    };
    for (const Slot &s : slots) {
        SCOPED_TRACE(s.name);
        const TvynTable *table = AppIF->Tables.Val(s.slot);
        // A null table would be dereferenced on the next line, so this check is fatal: it ends the
        // whole test and the slots after it are not looked at.
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->getName(), QLatin1String(s.name));
        EXPECT_EQ(table->getPrimaryKey(), QStringLiteral("ID"));
        // The table is found by slot and the record by name, so the loop below compares two
        // separate lookups. It walks the record's columns and asks the table for each one.
        const vyn::dict::Record &r = sysdict::record(s.name);
        EXPECT_EQ(r.columns.size(), s.columns);
        for (const vyn::dict::Column &c : r.columns) {
            EXPECT_TRUE(table->FieldExists(QLatin1String(c.name))) << c.name;
            // The required flag is compared in both directions: an optional column that the table
            // demands fails just as a required one that it does not.
            EXPECT_EQ(table->FieldIsRequired(QLatin1String(c.name)), c.required) << c.name;
        }
    }
    // Captions: every column's own name, but the waste's quantity and description.
    const TvynTable *waste = AppIF->Tables.Val(IDX("MI_ODP"));
    EXPECT_EQ(waste->getDescription(QStringLiteral("ILOSC")), QStringLiteral("Ilość"));
    EXPECT_EQ(waste->getDescription(QStringLiteral("OPIS")), QStringLiteral("Uwagi"));
    EXPECT_EQ(waste->getDescription(QStringLiteral("FK_ODP_PRD")), QStringLiteral("FK_ODP_PRD"));
    EXPECT_EQ(AppIF->Tables.Val(IDX("MI_ZPR"))->getDescription(QStringLiteral("TYDZIEN_PRODUKCYJNY")),
              QStringLiteral("TYDZIEN_PRODUKCYJNY"));
}

TEST_F(Records, ProcedureRecordsCarryTheirParameters)
{
    // Returns a reference, so a missing procedure needs an empty map that outlives the call, hence
    // the static. The check is EXPECT because gtest's ASSERT macros return without a value and do
    // not compile in a function that returns one.
    const auto params = [](int slot) -> const TvynParamMap & {
        const TvynStoredProc *p = AppIF->Procs.Val(slot);
        static const TvynParamMap none;
        EXPECT_NE(p, nullptr) << slot;
        return p ? p->getParams() : none;
    };
    // Gives -1 for a parameter the procedure does not have, so that the end iterator is never
    // dereferenced. The number is looked up by slot and name together because one name can have
    // different types in different procedures.
    const auto type = [&](int slot, const char *name) {
        const TvynParamMap &map = params(slot);
        const auto it = map.find(QLatin1String(name));
        return it == map.end() ? -1 : int(it->second.Type);
    };

    const TvynParamMap &first = params(59);
    EXPECT_EQ(AppIF->Procs.Val(59)->getName(), QStringLiteral("P_ZPRPZ_1TO2"));
    // Fatal, so that the two lookups by name run only on a map of the expected size.
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first.at(QStringLiteral("PO_WYNIK")).Direction, dbpOutput);
    EXPECT_EQ(first.at(QStringLiteral("PI_ZPRPZ_ID")).Direction, dbpInput);
    EXPECT_EQ(params(60).size(), 14u);
    EXPECT_EQ(AppIF->Procs.Val(8)->getName(), QStringLiteral("P_KNT_Z_ZPR"));
    EXPECT_EQ(params(8).size(), 2u);
    EXPECT_EQ(AppIF->Procs.Val(228)->getName(), QStringLiteral("P_TEST_RCP"));
    EXPECT_EQ(params(228).size(), 5u);

    // PI_ILOSC is decimal in slots 135 and 60 but an integer in slot 198, so its type can't be
    // inferred from its name.
    EXPECT_EQ(type(135, "PI_ILOSC"), dbfDecimal);
    EXPECT_EQ(type(60, "PI_ILOSC"), dbfDecimal);
    EXPECT_EQ(type(198, "PI_ILOSC"), dbfInteger);
    EXPECT_EQ(type(75, "PI_DATA_OD"), dbfDate);
    EXPECT_EQ(type(75, "PI_DATA_DO"), dbfDate);
    EXPECT_EQ(type(228, "PI_DATA"), dbfDateTime);
    EXPECT_EQ(type(140, "PI_ZPRPZ_ID_LIST"), dbfDefault);

    // PI_PRZYCZYNA of P_ZSR_KOREKTA is the only string input; every name is its direction's.
    QStringList strings;
    for (const char *name : kProcedures) {
        const vyn::dict::Record &r = sysdict::record(name);
        // Fatal because front() on an empty list is undefined behaviour.
        ASSERT_EQ(r.params.empty(), false) << name;
        EXPECT_EQ(QLatin1String(r.params.front().name), QStringLiteral("PO_WYNIK")) << name;
        for (const vyn::dict::Param &p : r.params) {
            // An equality of two booleans, so it binds both ways: an input must start with PI_ and
            // anything else must not. PO_WYNIK as an output gives false == false and passes; an
            // output named PI_X would give false == true and fail.
            EXPECT_EQ(p.direction == vyn::dict::pIn, QLatin1String(p.name).startsWith(QLatin1String("PI_"))) << p.name;
            if (p.direction == vyn::dict::pIn && p.type == vyn::dict::tText)
                strings << QStringLiteral("%1.%2").arg(QLatin1String(name), QLatin1String(p.name));
        }
    }
    // The whole list is compared, so a second text input in any of these procedures fails, as does
    // the loss of this one.
    EXPECT_EQ(strings, QStringList{QStringLiteral("P_ZSR_KOREKTA.PI_PRZYCZYNA")});
}

// The rows of one table of db/PENDING.md whose first cell is the name, as lists of their cells.
std::map<QString, std::vector<QStringList>> pendingRows()
{
    QFile file(TestDatabase::scriptRoot() + QStringLiteral("/PENDING.md"));
    // Not fatal, since the function returns a map. When the file can't be opened the map comes
    // back empty and the tests then fail at their first lookup of a row they need.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    std::map<QString, std::vector<QStringList>> rows;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (!line.startsWith(u'|'))
            continue;
        // The outer bars yield an empty cell at each end: "| A | b | c |" splits into "", "A",
        // "b", "c", "" once trimmed. The key is then cells[1], and mid(2, 5 - 3) keeps "b" and
        // "c".
        QStringList cells = line.split(u'|');
        for (QString &c : cells)
            c = c.trimmed();
        // Rows of every table in the file go into one map, in file order, so a name listed twice
        // has two entries. A key is made only together with its first row, so the list under a key
        // is never empty.
        if (cells.size() > 2)
            rows[cells[1]].push_back(cells.mid(2, cells.size() - 3));
    }
    return rows;
}

// Each name of kProcedures takes one of two paths: those in the written set must have no row in
// the file, the rest exactly one. When a procedure is built, its row must go and its name must
// join the set in the same change, or this test fails.
TEST_F(Records, ProceduresWaitForTheirCallersAndTheExtraColumnsAreDeviations)
{
    const auto rows = pendingRows();
    // A caller named as Class::Operation, or none at all.
    static const QRegularExpression caller(QStringLiteral("\\b(Log|Tfm|Tfr)\\w*::\\w+|^no caller runs it"));
    // Procedures whose callers are built: created with their bodies, off the pending list.
    static const QSet<QString> written = {QStringLiteral("P_EPR_AKTUALIZUJ_STAWKI"),
                                          QStringLiteral("P_ZPR_1TO2"),
                                          QStringLiteral("P_ZPRPZ_ROZDZIEL_ILOSC"),
                                          QStringLiteral("P_ZPRPZ_STATUS_ETAPOW"),
                                          QStringLiteral("P_ZPRPZ_ETAP_DO_ZMIANY"),
                                          QStringLiteral("P_ZPRPZ_ZMIEN_ETAP"),
                                          QStringLiteral("P_ZPRPZ_ZAKONCZ"),
                                          QStringLiteral("P_EPR_COFNIJ"),
                                          QStringLiteral("P_PPR_PRZYDZIEL"),
                                          QStringLiteral("P_PPR_PRZYDZIEL_ZPR"),
                                          QStringLiteral("P_AGR_PRZYDZIEL_ZPR"),
                                          QStringLiteral("P_AGR_PRZYDZIEL_ZPRPZ"),
                                          QStringLiteral("P_ZPRPZ_3TO4"),
                                          QStringLiteral("P_DPZ_RPR_DODAJ"),
                                          QStringLiteral("P_ZSR_KOREKTA"),
                                          QStringLiteral("P_KNT_Z_ZPR"),
                                          QStringLiteral("P_TEST_RCP"),
                                          QStringLiteral("P_ZPRPZ_WYCOFAJ_Z_PLANOWANIA"),
                                          QStringLiteral("P_ZPRPZ_WYCOFAJ"),
                                          QStringLiteral("P_ZPRPZ_USUN"),
                                          QStringLiteral("P_ZPRPZ_WYDAJ_SUROWCE"),
                                          QStringLiteral("P_ZPRPZ_WYDAJ_SUROWCE_PRAC")};
    for (const char *name : kProcedures) {
        SCOPED_TRACE(name);
        const auto it = rows.find(QLatin1String(name));
        if (written.contains(QLatin1String(name))) {
            EXPECT_EQ(it, rows.end());
            continue;
        }
        ASSERT_NE(it, rows.end());
        // A procedure listed twice fails here, even if both rows agree.
        ASSERT_EQ(it->second.size(), 1u);
        const QStringList &row = it->second.front();
        // Guards the two indexed reads below: after the name come the kind and the text on the
        // caller.
        ASSERT_EQ(row.size(), 2);
        EXPECT_EQ(row[0], QStringLiteral("procedure"));
        // The anchor in the pattern belongs to its second half only. A Class::Operation with one
        // of the three prefixes may stand anywhere in the cell, while "no caller runs it" has to
        // open it.
        EXPECT_TRUE(caller.match(row[1]).hasMatch()) << row[1].toStdString();
    }
    const auto extra = rows.find(QStringLiteral("ETAPY_CZASY"));
    ASSERT_NE(extra, rows.end());
    QStringList columns;
    // The size is tested first so that row[1] exists. Rows of another shape or kind under the same
    // name are passed over, not failed.
    for (const QStringList &row : extra->second)
        if (row.size() == 3 && row[1] == QStringLiteral("extra-column"))
            columns << row[0];
    // The list keeps the order of the file, so swapping the two rows there fails this check.
    EXPECT_EQ(columns, (QStringList{QStringLiteral("FK_ECZ_AGR"), QStringLiteral("RODZAJ_OPERACJI")}));
}

// The usage-matrix procedures wait for the plug-ins whose operations call them (the recipe copy is
// built, tests/production_dict/tst_recipes.cpp; the technology ones, tests/db/production).
TEST_F(Records, TechnologyProceduresWaitForTheirCallers)
{
    const auto rows = pendingRows();
    static const QRegularExpression caller(QStringLiteral("\\b(Log|Tfm|Tfr)\\w*::\\w+|^no caller runs it"));
    // A name added to this list needs a single row in the file and a sysdict record whose first
    // parameter is an output.
    for (const char *name : {"P_SRK_ZMIEN_KOLEJNOSC"}) {
        SCOPED_TRACE(name);
        const auto it = rows.find(QLatin1String(name));
        ASSERT_NE(it, rows.end());
        ASSERT_EQ(it->second.size(), 1u);
        // value() gives an empty string past the end of the row, so a row that is too short fails
        // as a plain mismatch and needs no size check before it.
        EXPECT_EQ(it->second.front().value(0), QStringLiteral("procedure"));
        EXPECT_TRUE(caller.match(it->second.front().value(1)).hasMatch());
        EXPECT_EQ(sysdict::record(name).params.front().direction, vyn::dict::pOut);
    }
    const auto extra = rows.find(QStringLiteral("V_RECEPTURY"));
    ASSERT_NE(extra, rows.end());
    // Only the first row under this name is read, so another V_RECEPTURY row placed above it in
    // the file would fail the test.
    EXPECT_EQ(extra->second.front().value(0), QStringLiteral("GPR_PRODUKT_DEFINIOWALNY"));
    EXPECT_EQ(extra->second.front().value(1), QStringLiteral("extra-column"));
}

}   // namespace
