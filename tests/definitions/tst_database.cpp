// SPDX-License-Identifier: GPL-3.0-or-later
// The generated SQL run on the test database, the generic inserts over the descriptions, and the
// key generator action.
#include "DefinitionsTest.h"
#include "Texts.h"
#include "uvynDbAction.h"
#include "uvynDbConnectionManager.h"
#include "uvynDbTable.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPresentationSet.h"
#include "uvynSqlEngine.h"

#include <vector>

namespace {

class Database : public DefinitionsTest
{
protected:
    void SetUp() override
    {
        buildDictionary();
        ASSERT_NE(main(), nullptr);
    }

    // The query a presentation of the set over the view makes.
    static QString generated(TvynPresentationSetList *set, const char *view)
    {
        return TvynSqlEngine::makeSelectClause(set)
            + TvynSqlEngine::makeFromClause(MTabel->get(QString::fromLatin1(view)));
    }
    static QString generated(const char *set, const char *view)
    {
        return generated(DefinitionsTest::set(QString::fromLatin1(set)), view);
    }
    static int insert(const char *table, std::initializer_list<std::pair<const char *, const char *>> values)
    {
        return insert(table, std::vector<std::pair<const char *, const char *>>(values));
    }
    static int insert(const char *table, const std::vector<std::pair<const char *, const char *>> &values)
    {
        TvynMap<QVariant> map;
        for (const auto &[k, v] : values)
            map.Ins(QString::fromLatin1(k), QString::fromUtf8(v));
        return TvynDbAction::Insert(&registry(), QString::fromLatin1(table), &map, QStringLiteral("MAIN"));
    }
    static int generator(const char *name)
    {
        return rows(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(QString::fromLatin1(name)))
            .value(0)
            .toInt();
    }
    static int newKey(TvynParametry &p) { return registry().Exe(QStringLiteral("DB_WYGENERUJ_ID"), &p).toInt(); }
};

}   // namespace

// A product's supplier cannot be empty in the database (FK_KNT_DOSTAWCA is required and keyed): a
// product of no known supplier stands with the built-in undetermined contractor.
TEST_F(Database, PartsShowEveryProductWithItsSupplier)
{
    const QString sql = QStringLiteral("SELECT X.PRD_KOD, X.KNT_KOD FROM (")
        + generated("PRES_CZESCI_EWIDENCJA", "V_CZESCI")
        + QStringLiteral(") X WHERE X.PRD_ID IN (901, 902) OR X.KNT_KOD = 'BEZ_DOSTAW' ORDER BY X.PRD_ID");
    EXPECT_EQ(rows(sql), (QStringList{"Z_DOSTAWCA|DOSTAWCA", "BEZ_DOSTAWCY|NIEOKREŚLONY"}));
}

TEST_F(Database, SupplierPricesTakeTheNewestRate)
{
    const QString sql =
        QStringLiteral("SELECT X.KOD_U_DOSTAWCY, COALESCE(X.KOD, '-'), X.WLT_KOD, CAST(X.CENA_ZAKUPU_PLN AS "
                       "NUMERIC(18,2)) FROM (")
        + generated("DOSTAWCY_ASORTYMENTU", "V_KNT_2_PRD") + QStringLiteral(") X WHERE X.ID > 900 ORDER BY X.ID");
    // No rate: 1; the newest date, the default rate type first; on one date the system type before a plain one.
    // A link whose contractor does not exist stays (right join).
    EXPECT_EQ(rows(sql),
              (QStringList{"PLN|DOSTAWCA|PLN|10", "EUR|DOSTAWCA|EUR|45", "USD|DOSTAWCA|USD|30", "OBCY|-|PLN|1"}));
}

// Only the fixture's two persons: other cases add persons of their own.
TEST_F(Database, ContactPersonsWithTheirContractorAndFlags)
{
    EXPECT_EQ(rows(QStringLiteral("SELECT X.OKN_NAZWISKO, X.KNT_KOD FROM (")
                   + generated("PRES_V_OSOBY_KONTAKTOWE_MAIN", "V_OSOBY_KONTAKTOWE")
                   + QStringLiteral(") X WHERE X.OKN_ID IN (901, 902) ORDER BY X.OKN_ID")),
              (QStringList{"Nowak|DOSTAWCA", "Zając|DOSTAWCA"}));
    TvynPresentationSetList flags(&registry(), QStringLiteral("OKN_FLAGI"));
    flags.add(TvynPresentationSet(QStringLiteral("OSOBY_KONTAKTOWE"), QStringLiteral("ID"), {}));
    flags.add(TvynPresentationSet(QStringLiteral("V_OSOBY_KONTAKTOWE"), QStringLiteral("PRZETW_DANYCH_OSOBOWYCH"), {}));
    flags.add(TvynPresentationSet(QStringLiteral("V_OSOBY_KONTAKTOWE"), QStringLiteral("UPOWAZN_DO_ODBIOR_FAKT"), {}));
    EXPECT_EQ(rows(QStringLiteral(
                       "SELECT X.ID, COALESCE(X.PRZETW_DANYCH_OSOBOWYCH, 'NULL'), COALESCE(X.UPOWAZN_DO_ODBIOR_FAKT, "
                       "'NULL') FROM (")
                   + generated(&flags, "V_OSOBY_KONTAKTOWE")
                   + QStringLiteral(") X WHERE X.ID IN (901, 902) ORDER BY X.ID")),
              (QStringList{"901|TAK|", "902||NULL"}));
}

TEST_F(Database, GenericInserts)
{
    // PRODUKTY: ID is required and auto-increment, so the generator gives it.
    const int before = generator("G_PRD_ID");
    const int key = insert("PRODUKTY", {{"KOD", "WSTAWIONY"}, {"NAZWA", "Wstawiony"}});
    EXPECT_EQ(key, before + 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT KOD FROM PRODUKTY WHERE ID = %1").arg(key)), QStringList{"WSTAWIONY"});

    // OSOBY_KONTAKTOWE: UZT_ID left out takes its default 0; given empty it fails.
    EXPECT_EQ(insert("OSOBY_KONTAKTOWE", {{"FK_KNT", "902"}, {"NAZWISKO", "Bez użytkownika"}}), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT UZT_ID FROM OSOBY_KONTAKTOWE WHERE NAZWISKO = 'Bez użytkownika'")),
              QStringList{"0"});
    EXPECT_EQ(insert("OSOBY_KONTAKTOWE", {{"FK_KNT", "902"}, {"NAZWISKO", "Pusty"}, {"UZT_ID", ""}}), -2);
    EXPECT_TRUE(rows(QStringLiteral("SELECT ID FROM OSOBY_KONTAKTOWE WHERE NAZWISKO = 'Pusty'")).isEmpty());

    // A classification table: ID is not required, so the program leaves it out and asks no generator;
    // the table's own trigger takes the key from its generator.
    const int families = generator("G_RDZ_ID");
    insert("RODZINA", {{"KOD", "RODZ"}});
    EXPECT_EQ(generator("G_RDZ_ID"), families + 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT ID FROM RODZINA WHERE KOD = 'RODZ'")),
              QStringList{QString::number(families + 1)});
}

TEST_F(Database, NewKeyFromAGenerator)
{
    TvynParametry p(QStringLiteral("GENERATOR"), QStringLiteral("G_KNT_ID"));
    p.Ins(QStringLiteral("TABLE"), QStringLiteral("INNA"));
    p.Ins(QStringLiteral("CONNECT_NAME"), QStringLiteral("INNE_POLACZENIE"));   // "MAIN" all the same
    const int before = generator("G_KNT_ID");
    EXPECT_EQ(newKey(p), before + 1);
    EXPECT_EQ(newKey(p), before + 2);
}

TEST_F(Database, NewKeyTakesOnlyAPlainGeneratorName)
{
    const int before = generator("G_KNT_ID");
    for (const char *name :
         {"G_KNT_ID, 100 ) FROM RDB$DATABASE --", "G_KNT_ID;", "\"G_KNT_ID\"", "1G", "", "G KNT", "G_KNT_ID\n"}) {
        TvynParametry p(QStringLiteral("GENERATOR"), QString::fromLatin1(name));
        EXPECT_EQ(newKey(p), -1) << name;
    }
    EXPECT_EQ(generator("G_KNT_ID"), before);
    EXPECT_EQ(logLines().filter(QStringLiteral("DB_WYGENERUJ_ID: niedozwolona nazwa generatora")).size(), 7);
    TvynParametry missing;
    EXPECT_EQ(newKey(missing), -1);
}

TEST_F(Database, NewKeyNeedsTheMainConnection)
{
    TvynDbConnectionManager::Free();
    TvynParametry p(QStringLiteral("GENERATOR"), QStringLiteral("G_KNT_ID"));
    EXPECT_EQ(newKey(p), -2);
    ASSERT_NE(main(), nullptr);
    EXPECT_GT(newKey(p), 0);
}

// Customer payments: an operation without a register document stays (left join); both amounts carry
// the sign of the document kind's direction.
TEST_F(Database, PaymentsKeepOperationsWithoutRegisterDocument)
{
    const QString sql =
        QStringLiteral("SELECT X.KOD, CAST(X.KWOTA_PREZENTACJA AS INTEGER), CAST(X.KWOTA_PLN_PREZENTACJA AS "
                       "INTEGER), X.WLT_KOD FROM (")
        + generated("WPLATY_KONTRAHENTOW", "V_KNT_WPLATY_FRAMEWORK") + QStringLiteral(") X ORDER BY X.KOD");
    EXPECT_EQ(rows(sql), (QStringList{"KP/1|100|100|PLN", "KW/1|-40|-40|PLN"}));
}

// A key-generating insert leaves out nothing: with ID required and auto-increment the key comes from
// the table's generator; the system tables whose ID is not required get no ID column.
TEST_F(Database, DocumentInsertsTakeTheirKeysFromTheGenerators)
{
    const struct
    {
        const char *table;
        const char *column;
        const char *generatorName;
        std::vector<std::pair<const char *, const char *>> required;   // the other required columns without a default
    } keyed[] = {
        {"DOKUMENTY", "KOD", "G_DKM_ID", {{"SYGNATURA", "WSTAWIONY"}, {"FK_DKM_DGR", "1"}}},
        {"DOKUMENTY_EWIDENCJA",
         "KOD",
         "G_DEW_ID",
         {{"FK_DKM", "901"}, {"FK_MGZ", "1"}, {"DATA_WYSTAWIENIA", "2024-03-01"}}},
        {"DOKUMENTY_POZYCJE", "PRD_KOD", "G_DPZ_ID", {{"FK_DEW", "901"}, {"FK_PRD", "901"}, {"FK_SVT", "1"}}},
    };
    for (const auto &c : keyed) {
        const int before = generator(c.generatorName);
        auto values = c.required;
        values.emplace_back(c.column, "WSTAWIONY");
        const int key = insert(c.table, values);
        EXPECT_EQ(key, before + 1) << c.table;
        EXPECT_EQ(rows(QStringLiteral("SELECT %1 FROM %2 WHERE ID = %3")
                           .arg(QString::fromLatin1(c.column), QString::fromLatin1(c.table))
                           .arg(key)),
                  QStringList{"WSTAWIONY"})
            << c.table;
    }
    // An attachment needs its version header, which the description does not name: the insert fails,
    // but the key was taken from G_ZLC_ID.
    const int attachments = generator("G_ZLC_ID");
    messages.answer(vyn::rtl::MessageAnswer::Ok);
    insert("ZALACZNIKI", {{"KOD", "WSTAWIONY"}, {"MI", "1"}, {"ID_REKORDU", "1"}});
    EXPECT_EQ(generator("G_ZLC_ID"), attachments + 1);

    // Inserts the table refuses (a required column left out), so the log shows their statements.
    for (const char *table : {"EWIDENCJA", "UZYTKOWNICY"}) {
        messages.answer(vyn::rtl::MessageAnswer::Ok);
        insert(table, {{"UZT_ID", "0"}});
        const QString head = QStringLiteral("INSERT INTO %1 ( ").arg(QString::fromLatin1(table));
        const QStringList lines = logLines().filter(head);
        ASSERT_FALSE(lines.isEmpty()) << table;
        const QString statement = lines.last().mid(lines.last().indexOf(head) + head.size());
        const QStringList columns = statement.left(statement.indexOf(u')')).split(u',');
        for (const QString &column : columns)
            EXPECT_NE(column.trimmed(), QStringLiteral("ID")) << qPrintable(lines.last());
    }
}

// The attachment register lists an attachment without an owner (right join from the users), with the
// users' KOD and the attachment's own.
TEST_F(Database, AttachmentRegisterListsAttachmentsWithoutOwner)
{
    const QString sql = generated("PRES_ZALACZNIKI_EWIDENCJA", "V_ZALACZNIKI");
    EXPECT_TRUE(sql.contains(
        QStringLiteral("FROM UZYTKOWNICY AS UZT RIGHT JOIN ZALACZNIKI AS ZLC ON UZT.ID = ZLC.FK_ZLC_UZT_WLASCICIEL")))
        << qPrintable(sql);
    EXPECT_TRUE(sql.startsWith(
        QStringLiteral("SELECT UZT.KOD AS UZT_KOD, ZLC.KOD AS ZLC_KOD, ZLC.ZLC_PRYWATNY AS ZLC_ZLC_PRYWATNY, ")))
        << qPrintable(sql);
    EXPECT_EQ(rows(QStringLiteral("SELECT COALESCE(X.UZT_KOD, 'NULL'), X.ZLC_KOD, X.ZLC_NAZWA_PLIKU FROM (") + sql
                   + QStringLiteral(") X")),
              QStringList{"NULL|BEZ_WLASCICIELA|bez_wlasciciela.txt"});
}

// Sales-price history: the variant keeps items of kinds of group 1 going out; the price type text and
// the value (0 without a purchase price).
TEST_F(Database, SalesVariantPriceTypeAndValue)
{
    TvynDbParent *view = MTabel->get(QStringLiteral("V_DOKUMENTY_POZYCJE"));
    TvynPresentationSetList columns(&registry(), QStringLiteral("DPZ_TEST"));
    columns.add(TvynPresentationSet(QStringLiteral("DOKUMENTY_POZYCJE"), QStringLiteral("PRD_KOD"), {}));
    columns.add(TvynPresentationSet(QStringLiteral("V_DOKUMENTY_POZYCJE"), QStringLiteral("CENY_BRUTTO_TEXT"), {}));
    columns.add(TvynPresentationSet(QStringLiteral("V_DOKUMENTY_POZYCJE"), QStringLiteral("WARTOSC"), {}));
    const QString all = generated(&columns, "V_DOKUMENTY_POZYCJE");
    const QString query = QStringLiteral(
        "SELECT X.PRD_KOD, X.CENY_BRUTTO_TEXT, COALESCE(CAST(X.WARTOSC AS VARCHAR(20)), 'NULL') FROM (%1) X "
        "WHERE X.PRD_KOD <> 'WSTAWIONY' AND X.PRD_KOD NOT IN ('ROWNE', 'WIECEJ', 'INNY_STATUS', 'MNIEJ') "
        "ORDER BY X.PRD_KOD");   // the line the key test adds aside, the production fixture's material lines
    EXPECT_EQ(rows(query.arg(all)), (QStringList{"A|Brutto|7.50", "B|Brutto|0.00", "C|Netto|1.00", "D|Netto|1.00"}));
    const QString sales = all + TvynSqlEngine::makeWhereMain(QStringLiteral("DOKUMENTY_SPRZEDAZY"), view, QString());
    EXPECT_EQ(rows(query.arg(sales)), (QStringList{"A|Brutto|7.50", "B|Brutto|0.00"})) << qPrintable(sales);
}
