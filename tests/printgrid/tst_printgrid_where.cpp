// SPDX-License-Identifier: GPL-3.0-or-later
// The grid filter as the print's SQL condition and the filter text with SQL wildcards.
#include "PrintGridTest.h"
#include "uAppInterface.h"
#include "ufrPrintGrid.h"
#include "uvynView.h"

using namespace vyn::widgets;
using O = FilterOperator;

namespace {

// Turns grid filters into SQL conditions through an unshown form and compares the text exactly,
// spaces included. This helper adds the brackets around a single condition: " ILOSC = 12 " becomes
// " (  (  ILOSC = 12  )  ) ". The fixture's where() passes the filter, the view that supplies the
// wildcard characters, and the name of the table whose description decides how values are written.
// No query is opened by these tests.
QString otocz(const QString &warunekSql)
{
    return QStringLiteral(" (  ( ") + warunekSql + QStringLiteral(" )  ) ");
}

class PrintGridWhere : public PrintGridTest
{
protected:
    QString where(const FilterItemList &kryteria, const char *tabela = "T_PG_TOWAR") const
    {
        return form.MakeWhereFromFilter(kryteria, &view, QString::fromLatin1(tabela));
    }

    TfrPrintGrid form{nullptr};
    GridTableView view;
};

TEST_F(PrintGridWhere, CriteriaBecomeConditionsByColumnType)
{
    struct Przypadek
    {
        FilterCondition warunek;
        const char *sql;
    };
    // The column's described type decides the form. Text is compared in upper case through UPPER,
    // so "abc" becomes 'ABC', while an integer is written bare even when the filter holds it as
    // the string "12". A null test ignores the value it is given. BRAK is not in the description,
    // so its name stays bare and its value is quoted.
    const Przypadek przypadki[] = {
        {warunek("NAZWA", O::Equal, QStringLiteral("abc")), " UPPER(NAZWA) = 'ABC' "},
        {warunek("NAZWA", O::Like, QStringLiteral("*łódź?")), " UPPER(NAZWA) LIKE '%ŁÓDŹ_' "},
        {warunek("ILOSC", O::Equal, QStringLiteral("12")), " ILOSC = 12 "},
        {warunek("KOD", O::IsNull, QStringLiteral("x")), " UPPER(KOD) IS NULL "},
        {warunek("KOD", O::IsNotNull, {}), " UPPER(KOD) IS NOT NULL "},
        {warunek("KOD", O::InList, QVariantList{QStringLiteral("a"), QStringLiteral("b c")}),
         " UPPER(KOD) IN (  'A', 'B C' ) "},
        {warunek("KOD", O::InList, QVariantList{}), " UPPER(KOD) IN (  ) "},
        {warunek("NAZWA", O::Between, QVariantList{QStringLiteral("a"), QStringLiteral("m")}),
         " UPPER(NAZWA) BETWEEN 'a' AND 'm' "},
        {warunek("NAZWA", O::Between, QVariantList{QStringLiteral("a"), QString()}), " UPPER(NAZWA) BETWEEN 'A' "},
        {warunek("ILOSC", O::NotBetween, QVariantList{1, 3}), " ILOSC NOT BETWEEN 1 AND 3 "},
        // Values that would change the statement stay literals.
        {warunek("NAZWA", O::Equal, QStringLiteral("x') OR ('1'='1")), " UPPER(NAZWA) = 'X'') OR (''1''=''1' "},
        {warunek("BRAK", O::Equal, QStringLiteral("1 OR 1=1")), " BRAK = '1 OR 1=1' "},
    };
    for (const Przypadek &p : przypadki)
        EXPECT_EQ(where(jeden(p.warunek)), otocz(QString::fromUtf8(p.sql))) << p.sql;
    // A column of a table the dictionary does not know: its values are quoted text.
    EXPECT_EQ(where(jeden(warunek("ILOSC", O::Equal, QStringLiteral("5"))), "T_PG_NIEZNANA"),
              otocz(QStringLiteral(" ILOSC = '5' ")));
}

TEST_F(PrintGridWhere, GroupsJoinTheirEntries)
{
    // An empty filter gives a pair of brackets with nothing inside, not an empty string.
    EXPECT_EQ(where({}), QStringLiteral(" (  ) "));

    FilterItemList lub = jeden(warunek("ILOSC", O::Equal, 1));
    lub.boolOperator = FilterBoolOperator::Or;
    lub.addCondition(warunek("ILOSC", O::Equal, 2));
    EXPECT_EQ(where(lub), QStringLiteral(" (  (  ILOSC = 1  )  OR  (  ILOSC = 2  )  ) "));

    FilterItemList i = jeden(warunek("KOD", O::Equal, QStringLiteral("k1")));
    // The entry holds a copy of lub, so the later change to lub does not reach i.
    i.items.push_back(FilterItem{true, {}, lub});
    // A nested group brings its own brackets and is inserted as it is, while a single condition
    // gets a pair from the group it belongs to.
    EXPECT_EQ(where(i), QStringLiteral(" (  (  UPPER(KOD) = 'K1'  )  AND ") + where(lub) + QStringLiteral(" ) "));

    // Negated groups are written NOT before the group; an empty nested group is left out.
    i.boolOperator = FilterBoolOperator::NotAnd;
    i.addList(FilterBoolOperator::Or);
    EXPECT_EQ(where(i), QStringLiteral(" NOT (  (  UPPER(KOD) = 'K1'  )  AND ") + where(lub) + QStringLiteral(" ) "));
    // Changed only after the check above, whose expected text still needs the group without NOT.
    lub.boolOperator = FilterBoolOperator::NotOr;
    EXPECT_EQ(where(lub), QStringLiteral(" NOT (  (  ILOSC = 1  )  OR  (  ILOSC = 2  )  ) "));
}

TEST_F(PrintGridWhere, WildcardsComeFromTheView)
{
    // A null character switches a wildcard off: the star and the question mark then stay ordinary
    // text, though the value is still put in upper case.
    view.setPercentWildcard(QChar());
    view.setUnderscoreWildcard(QChar());
    EXPECT_EQ(where(jeden(warunek("NAZWA", O::Like, QStringLiteral("*a?")))),
              otocz(QStringLiteral(" UPPER(NAZWA) LIKE '*A?' ")));
    EXPECT_EQ(TfrPrintGrid::TranslateWildcards(&view, QStringLiteral("NAZWA LIKE '*a?'")),
              QStringLiteral("NAZWA LIKE '*a?'"));

    view.setPercentWildcard(QLatin1Char('*'));
    view.setUnderscoreWildcard(QLatin1Char('?'));
    // Here "*" becomes "%" and "?" becomes "_". The case is left alone, unlike in the condition
    // built from the filter, so "a" stays "a".
    EXPECT_EQ(TfrPrintGrid::TranslateWildcards(&view, QStringLiteral("NAZWA LIKE '*a?'")),
              QStringLiteral("NAZWA LIKE '%a_'"));
    EXPECT_EQ(TfrPrintGrid::TranslateWildcards(&view, QStringLiteral("ILOSC = 5")), QStringLiteral("ILOSC = 5"));
}

TEST_F(PrintGridWhere, ViewNamesLookOnlyAtViewRecords)
{
    TAppInterface app;
    // AppIF is global and app is local, so the old pointer is kept and must be set back before app
    // is destroyed.
    TAppInterface *poprzedni = AppIF;
    AppIF = &app;
    TvynFieldMap pola;
    pola[QStringLiteral("ILOSC")] = TvynDbFieldDescription(vynSqlGlobal::dbfInteger, false, false, QString());
    pola[QStringLiteral("OPIS")] = TvynDbFieldDescription(vynSqlGlobal::dbfText, false, false, QString());
    TvynView widok(QStringLiteral("V_PG_SLOWNIK"), pola, QStringLiteral("ILOSC"), nullptr, nullptr);
    // The record is found by its view name, V_PG_SLOWNIK; the key 9 matters only for removing it
    // again below.
    app.Views.InsOvr(9, &widok);
    EXPECT_EQ(where(jeden(warunek("OPIS", O::Equal, QStringLiteral("a"))), "V_PG_SLOWNIK"),
              otocz(QStringLiteral(" UPPER(OPIS) = 'A' ")));
    EXPECT_EQ(where(jeden(warunek("ILOSC", O::Equal, QStringLiteral("7"))), "V_PG_SLOWNIK"),
              otocz(QStringLiteral(" ILOSC = 7 ")));
    // No record carries this name, so the type of ILOSC is unknown and 7 is written as quoted
    // text.
    EXPECT_EQ(where(jeden(warunek("ILOSC", O::Equal, QStringLiteral("7"))), "V_PG_INNY"),
              otocz(QStringLiteral(" ILOSC = '7' ")));
    // The record is a local object, destroyed before app, so it is taken out while it still
    // exists. The checks above are EXPECTs, which do not leave the test early, so this clean-up is
    // reached even when one fails.
    app.Views.Del(9);
    AppIF = poprzedni;
}

TEST_F(PrintGridWhere, FilterTextWritesDatesInTheFilterFormat)
{
    // Day and month differ, so a swap would show: 7 March 2024 must come out as 03/07/2024.
    FilterItemList kryteria = jeden(warunek("DATA", O::Greater, QDate(2024, 3, 7)));
    kryteria.addCondition(warunek("NAZWA", O::Like, QStringLiteral("*a?")));
    view.setFilter(kryteria);
    // Set before the text is asked for, since filterSqlText() writes the date in this format.
    view.setFilterDateFormat(QStringLiteral("mm/dd/yyyy"));
    EXPECT_EQ(view.filterSqlText(), QStringLiteral(" (  (  DATA > '03/07/2024'  )  AND  (  NAZWA LIKE '*a?'  )  ) "));
    // Only the LIKE value changes, from '*a?' to '%a_'; the date and the brackets pass through
    // untouched.
    EXPECT_EQ(TfrPrintGrid::TranslateWildcards(&view, view.filterSqlText()),
              QStringLiteral(" (  (  DATA > '03/07/2024'  )  AND  (  NAZWA LIKE '%a_'  )  ) "));
}

}   // namespace
