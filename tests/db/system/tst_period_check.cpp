// SPDX-License-Identifier: GPL-3.0-or-later
// The general date-range check over a table's rows: what collides with a stored range of one month,
// and names that are not a table with two date columns refused before any statement runs.

#include "RecordTestSupport.h"


namespace {

// PO_WYNIK|PO_ZAWIERA of the check.
QString check(DictionarySession &s, const char *table, const char *from, const char *to, const char *first,
              const char *last, const QString &id = QString())
{
    // The result and the overlap code come back joined, so one text compares both: "1|2" is result
    // 1 with overlap 2. An empty id goes in as the engine's NullValue, which leaves no stored row
    // out of the comparison.
    TvynRecord out;
    const QString result = sysdict::run(s, "P_OKRES_POPRAWNY",
                                        {{QStringLiteral("PI_TABELA"), QLatin1String(table)},
                                         {QStringLiteral("PI_POLE_OD"), QLatin1String(from)},
                                         {QStringLiteral("PI_POLE_DO"), QLatin1String(to)},
                                         {QStringLiteral("PI_DATA_OD"), QLatin1String(first)},
                                         {QStringLiteral("PI_DATA_DO"), QLatin1String(last)},
                                         {QStringLiteral("PI_ID"), id.isEmpty() ? s.tech().DbEngine->NullValue : id}},
                                        &out);
    return result + u'|' + out[QStringLiteral("PO_ZAWIERA")];
}

}   // namespace

// With January 2041 stored, the second number tells how the asked range meets it: 0 not at all, 1
// its first day falls inside, 2 its last day does, 3 it covers the whole month. Both ends count as
// part of a range, so 2041-01-31 to 2041-02-05 gives 1, while a range ending on 2040-12-31 gives
// 0.
TEST(PeriodCheck, CollisionsWithAStoredMonth)
{
    DictionarySession s;
    // The reports of a register stand for any table with a range per row: one covers January.
    const QString rbn = sysdict::key(s, "G_RBN_ID");
    // The account goes in before the report because the report's FK_RBN carries its key.
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, KOD, RODZAJ, FK_KNT, SALDO_BO) VALUES "
                                     "(%1, 'OKR', 0, 2, 0)")
                          .arg(rbn)));
    const QString rkb = sysdict::key(s, "G_RKB_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO RAPORTY_KB (ID, FK_RBN, KOD, DATA_WYSTAWIENIA, DATA_ZAMKNIECIA) "
                                     "VALUES (%1, %2, 'RK/OKR', '2041-01-01', '2041-01-31')")
                          .arg(rkb, rbn)));
    const struct
    {
        const char *name, *first, *last;
        // When true, the stored report's own key goes in as PI_ID. The row is then not compared
        // with itself, so saving it with unchanged dates gives 0 rather than a collision.
        bool itself;
        const char *expected;
    } cases[] = {
        {"first day inside", "2041-01-15", "2041-02-10", false, "1|1"},
        {"before it", "2040-12-20", "2040-12-31", false, "1|0"},
        {"last day inside", "2040-12-15", "2041-01-05", false, "1|2"},
        {"encloses it", "2040-12-01", "2041-02-28", false, "1|3"},
        {"a shared day", "2041-01-31", "2041-02-05", false, "1|1"},
        {"the row itself unchanged", "2041-01-01", "2041-01-31", true, "1|0"},
        {"ends before it begins", "2041-02-10", "2041-01-15", false, "-740|0"},
    };
    // The report is stored once and the check leaves it as it is, so the cases do not depend on
    // their order.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            check(s, "RAPORTY_KB", "DATA_WYSTAWIENIA", "DATA_ZAMKNIECIA", c.first, c.last, c.itself ? rkb : QString()),
            QLatin1String(c.expected));
    }
    // The names as the caller may spell them: the metadata's own spelling is what runs.
    EXPECT_EQ(check(s, " raporty_kb ", "data_wystawienia", "Data_Zamkniecia", "2041-01-15", "2041-02-10"),
              QStringLiteral("1|1"));
}

// A refused name gives the same "-740|0" as a range that ends before it begins, so the dates here
// are a valid January and the names alone can cause the refusal.
TEST(PeriodCheck, NamesOutsideTheMetadataRunNothing)
{
    DictionarySession s;
    // Counted in the same session before the cases run, so the comparison at the end holds
    // whatever number of reports the table has.
    const QString before = s.value(QStringLiteral("SELECT COUNT(*) FROM RAPORTY_KB"));
    const struct
    {
        const char *name, *table, *from, *to;
    } cases[] = {
        {"a statement in the table name", "RAPORTY_KB; DELETE FROM RAPORTY_KB", "DATA_WYSTAWIENIA", "DATA_ZAMKNIECIA"},
        {"a quote in the table name", "RAPORTY_KB\" WHERE 1=1 --", "DATA_WYSTAWIENIA", "DATA_ZAMKNIECIA"},
        {"a system table", "RDB$RELATIONS", "RDB$RELATION_ID", "RDB$RELATION_ID"},
        {"a view", "V_RAPORTY_KB", "DATA_WYSTAWIENIA", "DATA_ZAMKNIECIA"},
        {"an unknown table", "NIE_MA_TAKIEJ", "DATA_OD", "DATA_DO"},
        {"a column that is no date", "RAPORTY_KB", "SALDO_BO", "DATA_ZAMKNIECIA"},
        {"a text column", "RAPORTY_KB", "DATA_WYSTAWIENIA", "KOD"},
        {"a column of another table", "RAPORTY_KB", "DATA_OD", "DATA_ZAMKNIECIA"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(check(s, c.table, c.from, c.to, "2041-01-01", "2041-01-31"), QStringLiteral("-740|0"));
    }
    // The first case carries a DELETE of this table in its name; an unchanged count shows it was
    // not carried out.
    EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM RAPORTY_KB")), before);
    // The result code alone could also come from a statement that was tried and failed. An empty
    // list of refusals rules that out.
    EXPECT_EQ(s.refusals().size(), 0) << s.lastRefusal().toStdString();
}
