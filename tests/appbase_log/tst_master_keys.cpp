// SPDX-License-Identifier: GPL-3.0-or-later
// Key generators of the maintenance and master tables as the logic classes ask for them, and the
// built-in rows that the system constants name.
#include "DictionaryRecords.h"
#include "LogTestSupport.h"
#include "MessageRecorder.h"
#include "uAppLog.h"

using namespace logtest;

namespace {

// The entity code of every table that has a key generator of its own: P_<code>_ID.
const char *const kCodes[] = {
    // machines
    "MSZ", "GMS", "TMS", "LMS", "MCC", "MCW", "MAW", "MDZ", "MPW", "MZM", "MPR", "M2P", "MCZ", "DMS", "DMP", "PEG",
    // service orders and failures
    "SRW", "SCS", "SCZ", "SRWDZL", "SPC", "SPS", "SRD", "SSZ", "SST", "SZG", "AWR", "PAW", "SAW", "NPR", "PWD",
    // activities, meters and lines
    "DZL", "DCZ", "DPL", "DZC", "GDZ", "LCZ", "LWP", "LNE", "LWS", "PDZ",
    // master tables
    "STN", "MGZ", "GPRD", "KNT", "PRC", "GPRC", "WLT", "OJD",
    // products, units, features, groups, substitutes, CN codes and labels
    "PRD", "PMD", "PPC", "JM", "CJM", "PRD2JM", "CGR", "CWR", "PCC", "GPR", "KPR", "GPU", "RDZ", "REL", "ZMN", "LZM",
    "KCN", "ETK",
    // prices, price history and updates, price groups, contractor-product links and recipients
    "CNN", "CEN", "CEW", "MCN", "HCS", "HCZ", "ACS", "GCNAS", "GCNKW", "GCNPR", "GCNCN", "KNT2PRD", "POD"};

// Walks the records of all dictionary files in a plain linear search and stops at the first match.
// The kind is compared as well as the name, so an identifier held only by a record of another kind
// gives false.
bool tableRecordOwns(const QString &identifier)
{
    for (std::span<const vyn::dict::Record> file : vyn::dict::allRecords())
        for (const vyn::dict::Record &r : file)
            if (r.kind == vyn::dict::RecordKind::Table && identifier == QLatin1String(r.identifier.text))
                return true;
    return false;
}

class MasterKeys : public LogTest
{};

TEST_F(MasterKeys, EveryTableGeneratorGivesIncreasingKeys)
{
    // Created before the loop and read after it, so the final count covers the calls for all the
    // codes together.
    MessageRecorder messages{MessageRecorder::Expecting};
    for (const char *code : kCodes) {
        const QString name = QStringLiteral("P_%1_ID").arg(QLatin1String(code));
        // The same assertions run for each code; the trace puts the generator's name into a
        // failure report.
        SCOPED_TRACE(name.toStdString());
        // Ties the generator to the dictionary: for "MSZ" the generator is P_MSZ_ID and the table
        // record must be MI_MSZ.
        EXPECT_TRUE(tableRecordOwns(QStringLiteral("MI_%1").arg(QLatin1String(code))));
        // GenId answers with text. An empty answer turns into 0 here, so the check for a value
        // above 0 also catches a generator that gave nothing.
        const int first = AppLog::GenId(name).toInt();
        EXPECT_GT(first, 0);
        // Two calls in a row must differ by exactly one, for example 7 and then 8. This holds as
        // long as nothing else draws from the generator between them.
        EXPECT_EQ(AppLog::GenId(name).toInt(), first + 1);
    }
    EXPECT_EQ(messages.count(), 0) << messages.lastText().toStdString();
}

// The system constants as the login reads them: row 1 of STALE_SYSTEMOWE through its record.
class SystemConstants
{
public:
    // The initialiser list copies the current map before the body replaces it; the copy is what
    // the destructor puts back.
    SystemConstants() : m_saved(AppData->Systemowe())
    {
        TvynRecord row;
        // EXPECT rather than ASSERT, because the fatal form returns from the function and cannot
        // be used in a constructor.
        EXPECT_GT(table(IDX("MI_SSS"))->SelectRecordPk(&row, QStringLiteral("1"), true), 0);
        AppData->Systemowe() = row;
    }
    // Runs at the end of the test on every way out of its scope, so the constants read here do not
    // leak into tests that run later.
    ~SystemConstants() { AppData->Systemowe() = m_saved; }
    // A copy would write the saved map back a second time when it is destroyed, so copying is
    // ruled out.
    SystemConstants(const SystemConstants &) = delete;
    SystemConstants &operator=(const SystemConstants &) = delete;

private:
    TAppData::TMapa m_saved;
};

TEST_F(MasterKeys, BuiltInRowsStandUnderTheKeysOfTheSystemConstants)
{
    // Needs a name: an unnamed temporary would be destroyed at the end of this statement, and the
    // lookups below would run on the old map.
    const SystemConstants constants;
    const int firm = AppLog::System(QStringLiteral("KNT_FIRMA"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI WHERE ID = %1 AND FIRMA = 1").arg(firm)), 1);
    const int unspecified = AppLog::System(QStringLiteral("KNT_NIEOKRESLONY"));
    // Both constants name rows of KONTRAHENCI, so they must be different keys; the flag FIRMA then
    // tells the rows apart, 1 for the first and 0 for the second.
    EXPECT_NE(unspecified, firm);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI WHERE ID = %1 AND FIRMA = 0").arg(unspecified)),
              1);

    EXPECT_EQ(value(QStringLiteral("SELECT KOD FROM WALUTY WHERE ID = %1")
                        .arg(AppLog::System(QStringLiteral("WLT_PODSTAWOWA"))))
                  .toString(),
              QStringLiteral("PLN"));
    EXPECT_EQ(
        value(QStringLiteral("SELECT KOD FROM WALUTY WHERE ID = %1").arg(AppLog::System(QStringLiteral("WLT_EURO"))))
            .toString(),
        QStringLiteral("EUR"));

    // Pairs a constant with the table its key belongs to. The table name is put into the statement
    // text, since SQL takes no parameter in place of a table name.
    struct Named
    {
        const char *constant;
        const char *table;
    };
    const Named named[] = {{"MGZ_GLOWNY", "MAGAZYNY"},
                           {"MGZ_PRODUKCYJNY", "MAGAZYNY"},
                           {"PRC_NIEOKRESLONY", "PRACOWNICY"},
                           {"GPC_NIEOKRESLONA", "GRUPY_PRACOWNIKOW"}};
    for (const Named &n : named) {
        SCOPED_TRACE(n.constant);
        const int key = AppLog::System(QLatin1String(n.constant));
        // System answers 0 for a name it does not know, so this separates a missing constant from
        // a key without a row.
        EXPECT_GT(key, 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = %2 AND SYSTEMOWY = 1")
                            .arg(QLatin1String(n.table))
                            .arg(key)),
                  1);
    }
    // The product side: built-in records flagged as system records.
    const Named products[] = {{"GPR_ND", "GRUPA_PRODUKTOWA"},
                              {"GPR_PRODUKT", "GRUPA_PRODUKTOWA"},
                              {"GPU_PRODUKTY_DOMYSLNIE", "GRUPY_PRODUKTOW_UZYTKOWNIKA"},
                              {"JM_PODSTAWOWA", "JM"},
                              {"KPR_INNE", "KATEGORIE_PRODUKTOW"},
                              {"RDZ_ND", "RODZINA"},
                              {"REL_ND", "RODZINA_ELEMENTY"},
                              {"PRD_SYSTEMOWY", "PRODUKTY"},
                              {"CNN_PODSTAWOWY", "CENNIKI"},
                              {"CNN_EURO", "CENNIKI"},
                              {"GCNAS_SYSTEMOWA", "GRUPY_CENOWE_ASORTYMENTU"}};
    // A key that is missing from the table, or whose row lacks the flag SYSTEMOWY, gives a count
    // of 0 and fails under the constant's name.
    for (const Named &n : products) {
        SCOPED_TRACE(n.constant);
        const int key = AppLog::System(QLatin1String(n.constant));
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = %2 AND SYSTEMOWY = 1")
                            .arg(QLatin1String(n.table))
                            .arg(key)),
                  1);
    }
    // The loop looks at each constant alone and would pass if both held the same key, so the
    // difference needs a check of its own.
    EXPECT_NE(AppLog::System(QStringLiteral("GPR_ND")), AppLog::System(QStringLiteral("GPR_PRODUKT")));
    // The basic price list is the default one in the base currency, the euro price list in euro.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CENNIKI WHERE ID = %1 AND FK_WLT = %2 AND PODSTAWOWY = 1 "
                                   "AND DOMYSLNY = 1")
                        .arg(AppLog::System(QStringLiteral("CNN_PODSTAWOWY")))
                        .arg(AppLog::System(QStringLiteral("WLT_PODSTAWOWA")))),
              1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CENNIKI WHERE ID = %1 AND FK_WLT = %2")
                        .arg(AppLog::System(QStringLiteral("CNN_EURO")))
                        .arg(AppLog::System(QStringLiteral("WLT_EURO")))),
              1);
    // The helper returns the number the query selects. Here that is the flag PRODUKT of one row
    // and not a count of rows.
    EXPECT_EQ(count(QStringLiteral("SELECT PRODUKT FROM GRUPA_PRODUKTOWA WHERE ID = %1")
                        .arg(AppLog::System(QStringLiteral("GPR_PRODUKT")))),
              1);

    // Built-in rows keep their keys: the generators start after them.
    EXPECT_GT(AppLog::GenId(QStringLiteral("P_KNT_ID")).toInt(), 2);
    // Each of these checks draws a real value from the generator. With a bound of 2 the first key
    // handed out must be 3 or more, so it cannot collide with built-in keys 1 and 2.
    EXPECT_GT(AppLog::GenId(QStringLiteral("P_WLT_ID")).toInt(), 2);
    EXPECT_GT(AppLog::GenId(QStringLiteral("P_MGZ_ID")).toInt(), 1);
    EXPECT_GT(AppLog::GenId(QStringLiteral("P_PRC_ID")).toInt(), 1);
    EXPECT_GT(AppLog::GenId(QStringLiteral("P_GPR_ID")).toInt(), 2);
    EXPECT_GT(AppLog::GenId(QStringLiteral("P_CNN_ID")).toInt(), 2);
    // For these generators the bound is 1, so the next key must be at least 2. The name is
    // streamed into the failure text in place of a trace.
    for (const char *generator : {"P_PRD_ID", "P_JM_ID", "P_KPR_ID", "P_GPU_ID", "P_RDZ_ID", "P_REL_ID", "P_GCNAS_ID"})
        EXPECT_GT(AppLog::GenId(QLatin1String(generator)).toInt(), 1) << generator;
}

}   // namespace
