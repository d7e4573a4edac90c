// SPDX-License-Identifier: GPL-3.0-or-later
// The data dictionary builder: which records land in which slots of AppIF, in which order,
// built by the one routine from the row tables, and how the teardown empties the slots.

#include "AppBaseTestSupport.h"
#include "DictionaryBuild.h"
#include "MessageRecorder.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppSql.h"
#include "uAppSqlP.h"
#include "uAppSqlV.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynStoredProc.h"
#include "uvynTable.h"

#include <QSet>
#include <map>
#include <gtest/gtest.h>

using vyn::dict::RecordKind;

namespace {

// One identifier lookup made while building, with what existed at that moment.
struct Lookup
{
    // The identifier as asked for. SPI_ marks a procedure, but a table and its view share one MI_
    // identifier, so those two are told apart by the position of the lookup and not by its text.
    QString name;
    bool procedures;   // AppSqlP set
    bool keyProc;      // the P_CNN_ID record built
    bool views;        // AppSqlV set
};

// A test calls build() to make the dictionary, and TearDown() deletes it again, so the next test
// starts with empty slots. The interface record and the data module under it are made once and
// shared by the suite.
class Builder : public ::testing::Test
{
protected:
    // The records need the interface record, its lookup and the data module, as at start;
    // like the program, the tests keep them to the end.
    static void SetUpTestSuite()
    {
        appConst();
        AppDM = new TAppDM();
    }

    // Builds the dictionary, noting every identifier lookup.
    std::vector<Lookup> build()
    {
        std::vector<Lookup> lookups;
        // A copy of the original lookup, taken before it is replaced: the wrapper forwards to it,
        // and it is put back after the build.
        const TIConst lookup = AppIF->IConst;
        AppIF->IConst = [&](const QString &name) {
            // The three states are read before the call is forwarded, so they show what existed
            // when the builder asked, not what exists after the answer.
            lookups.push_back({name, AppSqlP != nullptr, AppIF->ProcCnnId != nullptr, AppSqlV != nullptr});
            return lookup(name);
        };
        // The whole build happens inside this constructor, which is why the wrapper has to be in
        // place before it and can go right after it.
        AppSql = new TAppSql();
        // The wrapper refers to local variables of this method, so it must not stay in AppIF after
        // the return.
        AppIF->IConst = lookup;
        return lookups;
    }

    void TearDown() override
    {
        // Deleting a null pointer does nothing, so this also suits a test that has already deleted
        // the dictionary and cleared the pointer.
        delete AppSql;
        AppSql = nullptr;
    }
};

// Counts the occupied slots. The size of the array is deduced from its type, so the loop follows
// when an array grows.
template <class T, int N>
int filled(const TAppTablica<T, N> &slots)
{
    int count = 0;
    for (int i = 0; i < N; ++i)
        count += slots.Exs(i);
    return count;
}

// True when every item of `part` occurs in `whole`, in the same order.
bool isSubsequence(const QStringList &part, const QStringList &whole)
{
    // Index of the next item still to be found. For A, C in A, B, C it goes 1, 1, 2 and ends at
    // the length of the part. Taking the earliest match is enough, since that leaves the longest
    // rest for the items that follow. An empty part gives true.
    qsizetype at = 0;
    for (const QString &item : whole)
        if (at < part.size() && item == part[at])
            ++at;
    return at == part.size();
}

// The names in the map's own order of iteration, which is what the order tests compare.
QStringList keysOf(const TvynFieldMap &map)
{
    QStringList keys;
    for (const auto &[name, description] : map)
        keys << name;
    return keys;
}

}   // namespace

TEST_F(Builder, ProceduresThenKeyProcedureAndTablesThenViewsInTheirOrder)
{
    // Made before the build, so that a message raised while building is counted.
    MessageRecorder messages{MessageRecorder::Expecting};
    const std::vector<Lookup> lookups = build();
    EXPECT_EQ(messages.count(), 0) << messages.texts().join(u'\n').toStdString();

    // The records of the system tables, in the fixed order of each pass; records added by other
    // files fall in between.
    const QStringList procedures = {"SPI_P_GETTREE_IDS",    "SPI_P_KMP_WARUNKI_IDENTYFIKACJI",
                                    "SPI_P_LGW_AKTYWNY",    "SPI_P_LGW_LOGUJ",
                                    "SPI_P_UPDATE_UZT_UPR", "SPI_P_UZT_KLONUJ"};
    // EWIDENCJA, HISTORIA, KOMPUTERY, KONFIGURACJA, KOPIE_ZAPASOWE, LOGOWANIA, STALE_SYSTEMOWE,
    // UPRAWNIENIA, USTAWIENIA, UZYTKOWNICY, UZYTKOWNICY_ROLE, UZYTKOWNICY_UPRAWNIENIA, WERSJA,
    // WYDRUKI_GRUPY, WYDRUKI_SCHEMATY, WZORY, ZALACZNIKI, ZALACZNIKI_NAGLOWKI, BINARIA
    const QStringList tables = {"MI_EWD", "MI_HST", "MI_KMP", "MI_KNF", "MI_KZP",    "MI_LGW", "MI_SSS",
                                "MI_UPR", "MI_UST", "MI_UZT", "MI_URL", "MI_UZTUPR", "MI_WRS", "MI_WGR",
                                "MI_WSC", "MI_WZR", "MI_ZLC", "MI_ZNG", "MI_BNR"};
    // V_HISTORIA, V_KOMPUTERY, V_KOPIE_ZAPASOWE, V_LOGOWANIA, V_UZYTKOWNICY, V_UZYTKOWNICY_UPRAWNIENIA,
    // V_WYDRUKI_SCHEMATY, V_ZALACZNIKI, V_ZMIENNE
    const QStringList views = {"MI_HST",    "MI_KMP", "MI_KZP", "MI_LGW", "MI_UZT",
                               "MI_UZTUPR", "MI_WSC", "MI_ZLC", "MI_ZMNN"};

    // The totals are taken from the row tables and not written down here, so a new file of records
    // does not break the test.
    std::map<RecordKind, qsizetype> count;
    for (std::span<const vyn::dict::Record> file : vyn::dict::allRecords())
        for (const vyn::dict::Record &r : file)
            ++count[r.kind];
    QStringList names;
    for (const Lookup &l : lookups)
        names << l.name;
    // One lookup is expected for each record. This has to stop the test on failure, because the
    // boundaries below are computed from the same totals and would cut the list in the wrong
    // places.
    ASSERT_EQ(names.size(), count[RecordKind::Procedure] + count[RecordKind::Table] + count[RecordKind::View]);
    // The three passes follow one another in a single list. With 6 procedures and 19 tables, say,
    // the tables would start at index 6 and the views at 25.
    const qsizetype tableStart = count[RecordKind::Procedure];
    const qsizetype viewStart = tableStart + count[RecordKind::Table];
    EXPECT_TRUE(isSubsequence(procedures, names.mid(0, tableStart)));
    EXPECT_TRUE(isSubsequence(tables, names.mid(tableStart, viewStart - tableStart)));
    EXPECT_TRUE(isSubsequence(views, names.mid(viewStart)));

    for (qsizetype i = 0; i < names.size(); ++i) {
        const bool procedurePass = i < tableStart;
        EXPECT_EQ(names[i].startsWith(QLatin1String("SPI_")), procedurePass) << i;
        // AppSqlP and the key procedure appear together between the first pass and the second:
        // missing at the last procedure lookup, present from the first table lookup on. Building a
        // table or a view may therefore rely on both.
        EXPECT_EQ(lookups[size_t(i)].procedures, !procedurePass) << i;
        EXPECT_EQ(lookups[size_t(i)].keyProc, !procedurePass) << i;
        // This holds for the view pass too: AppSqlV is still null while the views are being built
        // and is set by the end of the build. Code that runs during that pass cannot reach the
        // views through it.
        EXPECT_FALSE(lookups[size_t(i)].views) << i;
    }
    EXPECT_NE(AppSqlP, nullptr);
    EXPECT_NE(AppSqlV, nullptr);
}

TEST_F(Builder, RecordsStandAtTheirIdentifiersNumbers)
{
    build();
    // One row for each record checked, with the slot number its identifier stands for. Tables and
    // views have separate arrays, so MI_UZT appears twice with the same number and different
    // names. A procedure has no key, hence the null.
    const struct
    {
        RecordKind kind;
        int slot;
        const char *name;
        const char *key;
    } records[] = {
        {RecordKind::Table, IDX("MI_UZT"), "UZYTKOWNICY", "ID"},
        {RecordKind::View, IDX("MI_UZT"), "V_UZYTKOWNICY", "ID"},
        {RecordKind::Table, IDX("MI_UPR"), "UPRAWNIENIA", "ID"},
        {RecordKind::Table, IDX("MI_UZTUPR"), "UZYTKOWNICY_UPRAWNIENIA", "ID"},
        {RecordKind::View, IDX("MI_UZTUPR"), "V_UZYTKOWNICY_UPRAWNIENIA", "ID"},
        {RecordKind::Table, IDX("MI_URL"), "UZYTKOWNICY_ROLE", "ID"},
        {RecordKind::Table, IDX("MI_KMP"), "KOMPUTERY", "ID"},
        {RecordKind::View, IDX("MI_KMP"), "V_KOMPUTERY", "ID"},
        {RecordKind::Table, IDX("MI_LGW"), "LOGOWANIA", "ID"},
        {RecordKind::View, IDX("MI_LGW"), "V_LOGOWANIA", "ID"},
        {RecordKind::Table, IDX("MI_KNF"), "KONFIGURACJA", "ID"},
        {RecordKind::Table, IDX("MI_SSS"), "STALE_SYSTEMOWE", "ID"},
        {RecordKind::Table, IDX("MI_UST"), "USTAWIENIA", "ID"},
        {RecordKind::View, IDX("MI_ZMNN"), "V_ZMIENNE", "ID"},
        {RecordKind::Table, IDX("MI_WRS"), "WERSJA", "ID"},
        {RecordKind::Table, IDX("MI_KZP"), "KOPIE_ZAPASOWE", "ID"},
        {RecordKind::View, IDX("MI_KZP"), "V_KOPIE_ZAPASOWE", "ID"},
        {RecordKind::Table, IDX("MI_WZR"), "WZORY", "ID"},
        {RecordKind::Table, IDX("MI_HST"), "HISTORIA", "ID"},
        {RecordKind::View, IDX("MI_HST"), "V_HISTORIA", "ID"},
        {RecordKind::Table, IDX("MI_WGR"), "WYDRUKI_GRUPY", "ID"},
        {RecordKind::Table, IDX("MI_WSC"), "WYDRUKI_SCHEMATY", "ID"},
        {RecordKind::View, IDX("MI_WSC"), "V_WYDRUKI_SCHEMATY", "ID"},
        {RecordKind::Table, IDX("MI_EWD"), "EWIDENCJA", "ID"},
        {RecordKind::Table, IDX("MI_ZNG"), "ZALACZNIKI_NAGLOWKI", "ID"},
        {RecordKind::Table, IDX("MI_ZLC"), "ZALACZNIKI", "ID"},
        {RecordKind::View, IDX("MI_ZLC"), "V_ZALACZNIKI", "ID"},
        {RecordKind::Table, IDX("MI_BNR"), "BINARIA", "ID"},
        {RecordKind::Procedure, IDX("SPI_P_UPDATE_UZT_UPR"), "P_UPDATE_UZT_UPR", nullptr},
        {RecordKind::Procedure, IDX("SPI_P_UZT_KLONUJ"), "P_UZT_KLONUJ", nullptr},
        {RecordKind::Procedure, IDX("SPI_P_GETTREE_IDS"), "P_GETTREE_IDS", nullptr},
        {RecordKind::Procedure, IDX("SPI_P_KMP_WARUNKI_IDENTYFIKACJI"), "P_KMP_WARUNKI_IDENTYFIKACJI", nullptr},
        {RecordKind::Procedure, IDX("SPI_P_LGW_AKTYWNY"), "P_LGW_AKTYWNY", nullptr},
        {RecordKind::Procedure, IDX("SPI_P_LGW_LOGUJ"), "P_LGW_LOGUJ", nullptr},
    };
    // Count the records checked here by kind; further down they are the lower bounds for the
    // totals from the row tables.
    int tables = 0, views = 0, procs = 0;
    for (const auto &r : records) {
        // The checks that the three kinds share are made once after the switch, through the common
        // base; inside it stands what differs, the array and the key.
        const TvynDbObject *object = nullptr;
        switch (r.kind) {
        case RecordKind::Table: {
            const TvynTable *t = AppIF->Tables.Val(r.slot);
            // The next line reads through the pointer, so an empty slot has to end the test here
            // and not crash it.
            ASSERT_NE(t, nullptr) << r.name;
            EXPECT_EQ(t->getPrimaryKey(), QLatin1String(r.key)) << r.name;
            object = t;
            ++tables;
            break;
        }
        case RecordKind::View: {
            const TvynView *v = AppIF->Views.Val(r.slot);
            ASSERT_NE(v, nullptr) << r.name;
            EXPECT_EQ(v->getPrimaryKey(), QLatin1String(r.key)) << r.name;
            object = v;
            ++views;
            break;
        }
        case RecordKind::Procedure:
            object = AppIF->Procs.Val(r.slot);
            ASSERT_NE(object, nullptr) << r.name;
            ++procs;
            break;
        }
        EXPECT_EQ(object->getName(), QLatin1String(r.name));
        EXPECT_EQ(object->getDbE(), AppDM->DbE) << r.name;
        // BINARIA is the one record expected on the second DbTech object; the rest share the main
        // one. All of them share the same DbE.
        const TvynDbTech *expectedTech = QLatin1String(r.name) == QLatin1String("BINARIA") ? AppDM->DbTBin : AppDM->DbT;
        EXPECT_EQ(object->getDbT(), expectedTech) << r.name;
    }
    // Every record stands in its slot and nothing else is filled.
    std::map<RecordKind, QSet<QString>> identifiers;
    // Sets, not plain counts: two records of one kind with the same identifier would fill one
    // slot, and here they count once as well. The kinds are kept apart because a table and its
    // view share an identifier.
    for (std::span<const vyn::dict::Record> file : vyn::dict::allRecords())
        for (const vyn::dict::Record &r : file)
            identifiers[r.kind].insert(QLatin1String(r.identifier.text));
    // At least, not exactly: the rows above are a part of the dictionary, and other files may add
    // records.
    EXPECT_GE(identifiers[RecordKind::Table].size(), tables);
    EXPECT_GE(identifiers[RecordKind::View].size(), views);
    EXPECT_GE(identifiers[RecordKind::Procedure].size(), procs);
    // Equality works in both directions. A record that missed its slot makes the left side
    // smaller; a slot filled without a record makes it larger.
    EXPECT_EQ(filled(AppIF->Tables), identifiers[RecordKind::Table].size());
    EXPECT_EQ(filled(AppIF->Views), identifiers[RecordKind::View].size());
    EXPECT_EQ(filled(AppIF->Procs), identifiers[RecordKind::Procedure].size());
    // A valid identifier need not have a record. Its slot then stays empty, and code that uses it
    // must check for that.
    EXPECT_FALSE(AppIF->Procs.Exs(IDX("SPI_P_FEW_DODAJ")));

    // The key procedure stands in a slot of its own.
    ASSERT_NE(AppIF->ProcCnnId, nullptr);
    EXPECT_EQ(AppIF->ProcCnnId->getName(), QStringLiteral("P_CNN_ID"));
    const TvynParamMap &cnn = AppIF->ProcCnnId->getParams();
    // Checked before the parameter is read by name, and it also shows that the procedure has no
    // second parameter.
    ASSERT_EQ(cnn.size(), 1u);
    EXPECT_EQ(cnn.at(QStringLiteral("PO_ID")).Direction, vynSqlGlobal::dbpOutput);
    EXPECT_EQ(cnn.at(QStringLiteral("PO_ID")).Type, vynSqlGlobal::dbfInteger);

    // Columns as their rows give them.
    const TvynTable *users = AppIF->Tables.Val(IDX("MI_UZT"));
    // A few columns stand for all of them: a caption with Polish letters, the required flag both
    // set and clear, and a date type read through a view.
    EXPECT_EQ(users->getDescription(QStringLiteral("NAZWA")), QStringLiteral("Imię i nazwisko"));
    EXPECT_TRUE(users->FieldIsRequired(QStringLiteral("KOD")));
    EXPECT_FALSE(users->FieldIsRequired(QStringLiteral("EMAIL")));
    EXPECT_TRUE(AppIF->Views.Val(IDX("MI_LGW"))->IsType(QStringLiteral("ZALOGOWANO"), vynSqlGlobal::dbfDateTime));
    const TvynParamMap &tree = AppIF->Procs.Val(IDX("SPI_P_GETTREE_IDS"))->getParams();
    EXPECT_EQ(tree.at(QStringLiteral("PO_WYNIK_IDS")).Type, vynSqlGlobal::dbfDefault);   // blob
    EXPECT_EQ(tree.at(QStringLiteral("PI_TABLE_NAME")).Direction, vynSqlGlobal::dbpInput);
    // The name is held twice, as the key of the map and inside the description; the two must
    // agree.
    EXPECT_EQ(tree.at(QStringLiteral("PI_TABLE_NAME")).Name, QStringLiteral("PI_TABLE_NAME"));
}

TEST_F(Builder, TeardownEmptiesEverySlot)
{
    build();
    delete AppSql;
    // Cleared by hand so that TearDown() does not delete the same object again.
    AppSql = nullptr;
    // AppIF outlives the dictionary, so a slot that kept its pointer would lead to a deleted
    // record, and the next build would not start from empty arrays.
    EXPECT_EQ(filled(AppIF->Tables), 0);
    EXPECT_EQ(filled(AppIF->Views), 0);
    EXPECT_EQ(filled(AppIF->Procs), 0);
    EXPECT_EQ(AppIF->ProcCnnId, nullptr);
    // The global pointers to the parts go with the whole; left set, they would pass every null
    // check and point to freed memory.
    EXPECT_EQ(AppSqlP, nullptr);
    EXPECT_EQ(AppSqlV, nullptr);
}

// The one routine orders a record's map by name, whatever order the rows come in, and keeps
// every flag and caption of its row.
TEST(DictionaryRows, MapsFollowNameOrderAndKeepTheRows)
{
    // The return type is spelt out so that the row is returned by reference; a deduced type would
    // copy it. The files are searched in turn and the first record of that name is returned.
    const auto record = [](const char *name) -> const vyn::dict::Record & {
        for (std::span<const vyn::dict::Record> file : vyn::dict::allRecords())
            for (const vyn::dict::Record &r : file)
                if (qstrcmp(r.name, name) == 0)
                    return r;
        // A name that is nowhere in the row tables fails the test with that name as its message,
        // instead of returning a reference to nothing.
        throw std::runtime_error(name);
    };
    // A name that is the beginning of another comes first, so ID stands before ID_REKORDU in the
    // next list.
    EXPECT_EQ(keysOf(vyn::dict::fieldMap(record("WERSJA").columns)),
              QStringList({"ID", "WERSJA_ALFA", "WERSJA_PELNA"}));
    EXPECT_EQ(
        keysOf(vyn::dict::fieldMap(record("HISTORIA").columns)),
        QStringList({"DATA", "FK_LGW", "ID", "ID_REKORDU", "KOD_REKORDU", "MI", "OPIS", "STATUS_ZMIANY", "ZMIANY"}));
    // The map has to be kept in a variable, because the reference taken below points into it.
    const TvynFieldMap users = vyn::dict::fieldMap(record("UZYTKOWNICY").columns);
    const TvynDbFieldDescription &kod = users.at(QStringLiteral("KOD"));
    EXPECT_EQ(kod.Type, vynSqlGlobal::dbfText);
    EXPECT_TRUE(kod.Required);
    EXPECT_TRUE(kod.Unique);
    EXPECT_EQ(kod.Description, QStringLiteral("Login"));
    // The flag is checked on a column without it too; otherwise a routine that set it on all
    // columns would pass.
    EXPECT_FALSE(users.at(QStringLiteral("EMAIL")).Unique);
}

// What every row table must satisfy, whoever adds the next file of records.
TEST(DictionaryRows, EveryRecordIsWellFormed)
{
    // Declared outside both loops, so a name has to be unique across all files and all kinds, not
    // just within its own table.
    QSet<QString> seen;
    for (std::span<const vyn::dict::Record> file : vyn::dict::allRecords()) {
        for (const vyn::dict::Record &r : file) {
            const QString name = QLatin1String(r.name);
            EXPECT_FALSE(seen.contains(name)) << r.name;
            seen.insert(name);
            const vyn::ident::Identifier *id = vyn::ident::find(r.identifier.text);
            // The identifier is read through this pointer below, so an unknown one ends the test,
            // and the records after it go unchecked.
            ASSERT_NE(id, nullptr) << r.name;
            // Holds both ways: a procedure needs an SPI identifier, and a table or a view must not
            // have one.
            EXPECT_EQ(id->kind == vyn::ident::Kind::SPI, r.kind == RecordKind::Procedure) << r.name;
            // The build order lists records by their own name, not by their identifier. Whoever
            // adds a record must enter its name in the list of its kind as well.
            bool ordered = false;
            for (const char *n : vyn::dict::buildOrder(r.kind))
                ordered = ordered || name == QLatin1String(n);
            EXPECT_TRUE(ordered) << r.name << " is missing from the build order";
            // Ties the back end to the name in both directions: BINARIA must have the other one,
            // and no other record may.
            EXPECT_EQ(r.backEnd == vyn::dict::BackEnd::Binaries, name == QLatin1String("BINARIA")) << r.name;
            if (r.kind == RecordKind::Procedure) {
                const TvynParamMap params = vyn::dict::paramMap(r.params);
                // A map keeps one entry for a name, so a repeated name shows as a smaller size:
                // three rows with one name twice give a map of two.
                EXPECT_EQ(params.size(), r.params.size()) << r.name << ": a parameter twice";
                // The prefix and the direction must agree both ways: PI_ for an input, and no PI_
                // for anything else.
                for (const vyn::dict::Param &p : r.params)
                    EXPECT_EQ(QLatin1String(p.name).startsWith(QLatin1String("PI_")), p.direction == vyn::dict::pIn)
                        << r.name << '.' << p.name;
            } else {
                const TvynFieldMap fields = vyn::dict::fieldMap(r.columns);
                EXPECT_EQ(fields.size(), r.columns.size()) << r.name << ": a column twice";
                // The key is given by name in the record, apart from the columns; a misspelt key
                // would otherwise name a column that the map does not have.
                EXPECT_TRUE(fields.count(QLatin1String(r.key))) << r.name << ": key not described";
            }
        }
    }
}
