// SPDX-License-Identifier: GPL-3.0-or-later
// The company configuration row of a new database and the rules its values must pass.

#include "DictionarySession.h"
#include "uKnfReguly.h"
#include "uvynTable.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Reads the row with key 1 through the table class, as text by column name. The caller gets its
// own copy to change.
TvynRecord configurationRow(DictionarySession &s)
{
    TvynRecord row;
    s.table(QStringLiteral("KONFIGURACJA")).SelectRecordPk(&row, QStringLiteral("1"), true);
    return row;
}

}   // namespace

// Three ways of finding the configuration must agree on key 1: the key itself, the constant
// KNF_DOMYSLNA and a read without a condition. The last one depends on the table holding a single
// row.
TEST(CompanyConfiguration, OneRowReachedByKeyByTheSystemConstantAndAsTheFirstRow)
{
    DictionarySession s;
    TvynTable &configuration = s.table(QStringLiteral("KONFIGURACJA"));
    EXPECT_EQ(configuration.RecordCount(QString()), 1);
    QString byConstant;
    s.table(QStringLiteral("STALE_SYSTEMOWE"))
        .SelectFieldPk(byConstant, QStringLiteral("KNF_DOMYSLNA"), QStringLiteral("1"));
    EXPECT_EQ(byConstant, QStringLiteral("1"));
    QString first;
    // No condition is given, so whichever row comes first is taken.
    configuration.SelectFieldWhere(first, QStringLiteral("ID"), QString());
    EXPECT_EQ(first, QStringLiteral("1"));
}

TEST(CompanyConfiguration, TheRowHoldsAValueForEveryReaderAndPassesTheRules)
{
    DictionarySession s;
    TvynRecord row = configurationRow(s);
    // Stops here if the row was not read, as the checks below would then report columns that are
    // not at fault.
    ASSERT_EQ(row[QStringLiteral("ID")], QStringLiteral("1"));

    // Required columns are NOT NULL (the consistency test); these are read with no default and
    // must convert to a whole number.
    for (const char *column : {"NAZWA_NA_ZO", "MGZ_STATUS_MM", "ZPR_ZATWIERDZ_POTWIERDZENIE",
                               "PLJ_MAKSYMALNA_LICZBA_KART", "MYSQL_PORT", "FK_CNN_IMPORT"}) {
        bool whole = false;
        // Only the flag is of interest. An empty text or a fraction sets it to false, while the
        // returned number alone could not tell a failure from a stored 0.
        row[QLatin1String(column)].toInt(&whole);
        EXPECT_TRUE(whole) << column << " = " << row[QLatin1String(column)].toStdString();
    }
    EXPECT_EQ(row[QStringLiteral("CENY_SPRZEDAZY_PRECYZJA")], QStringLiteral("2"));
    EXPECT_EQ(row[QStringLiteral("CENY_ZAKUPU_PRECYZJA")], QStringLiteral("2"));

    QString field;
    // The reader supplies no formulas, so no variable name can be in use by one; 1 means that
    // every rule passed.
    EXPECT_EQ(KnfReguly::SprawdzPoprawnosc(
                  row, [] { return QString(); }, field),
              1);
    // The reads themselves must not have left a refusal in the session either.
    EXPECT_TRUE(s.refusals().isEmpty()) << s.refusals().join(QLatin1Char('\n')).toStdString();
}

// Each case lays a few changes over the real configuration row and expects one code. Cases with
// two faults fix the order of the rules: pools come before precisions and names, the parcel pool
// before the cash-on-delivery one, the sale precision before the purchase one.
TEST(CompanyConfiguration, TheRulesReportTheFirstFailureOnTheRealRow)
{
    struct Case
    {
        const char *what;
        // Columns to overwrite; those not named keep the value of the real row.
        TvynRecord changes;
        // Text the formula reader hands over when the rules ask for it.
        const char *formulas;
        int code;
        // Column reported with the failure. It is filled for faults in the spelling, length or
        // repetition of a name and stays empty for pools, precisions and names used by formulas.
        const char *field;
    };
    // Pool numbers have exactly 17 digits and the limits are inclusive: a pool whose start, end
    // and next number are equal passes, while next number 20000000000000001 with end
    // 20000000000000000 gives -211. Names are trimmed, so " Ab " passes where "A B" fails. Case
    // counts: "ab" and "Ab" are two names, and "dl" does not serve a formula using DL. A repeated
    // name is reported at its first slot, ZM1 for slots 1 and 3.
    const Case cases[] = {
        {"the row as it stands", {}, "", 1, ""},
        {"a pool of one number",
         {{"WYS_NUMER_OD", "12345678901234567"},
          {"WYS_NUMER_DO", "12345678901234567"},
          {"WYS_NUMER", "12345678901234567"}},
         "",
         1,
         ""},
        {"a 16-digit start", {{"WYS_NUMER_OD", "9999999999999999"}}, "", -207, ""},
        {"an emptied start", {{"WYS_NUMER_OD", ""}}, "", -207, ""},
        {"an 18-digit end", {{"WYS_NUMER_DO", "100000000000000000"}}, "", -209, ""},
        {"an end below the start",
         {{"WYS_NUMER_OD", "50000000000000000"},
          {"WYS_NUMER_DO", "40000000000000000"},
          {"WYS_NUMER", "45000000000000000"}},
         "",
         -213,
         ""},
        {"the next parcel past the end",
         {{"WYS_NUMER_DO", "20000000000000000"}, {"WYS_NUMER", "20000000000000001"}},
         "",
         -211,
         ""},
        {"a cash-on-delivery start of 16 digits", {{"WYS_NUMERPOB_OD", "9999999999999999"}}, "", -208, ""},
        {"a cash-on-delivery end of letters", {{"WYS_NUMERPOB_DO", "ABC"}}, "", -210, ""},
        {"a cash-on-delivery end below its start",
         {{"WYS_NUMERPOB_DO", "10000000000000000"}, {"WYS_NUMERPOB_OD", "10000000000000001"}},
         "",
         -214,
         ""},
        {"the next cash-on-delivery number before the pool", {{"WYS_NUMERPOB_OD", "20000000000000000"}}, "", -212, ""},
        {"the parcel pool before the other", {{"WYS_NUMER_OD", "1"}, {"WYS_NUMERPOB_OD", "1"}}, "", -207, ""},
        {"sale precision 6", {{"CENY_SPRZEDAZY_PRECYZJA", "6"}}, "", 1, ""},
        {"sale precision 7 before purchase precision 1",
         {{"CENY_SPRZEDAZY_PRECYZJA", "7"}, {"CENY_ZAKUPU_PRECYZJA", "1"}},
         "",
         -215,
         ""},
        {"an empty sale precision", {{"CENY_SPRZEDAZY_PRECYZJA", ""}}, "", -215, ""},
        {"purchase precision 2.5", {{"CENY_ZAKUPU_PRECYZJA", "2.5"}}, "", -216, ""},
        {"names of letters", {{"ZM1", "ABCD"}, {"ZM2", "ab"}, {"ZM3", " Ab "}}, "", 1, ""},
        {"a five-letter name", {{"ZM2", "ABCDE"}}, "", -217, "ZM2"},
        {"a digit", {{"ZM4", "AB1"}}, "", -221, "ZM4"},
        {"a Q", {{"ZM1", "AQ"}}, "", -221, "ZM1"},
        {"an inner blank", {{"ZM1", "A B"}}, "", -221, "ZM1"},
        {"a Polish letter", {{"ZM1", "ŁA"}}, "", -221, "ZM1"},
        {"one name in slots 1 and 3", {{"ZM1", "KG"}, {"ZM3", "KG"}}, "", -219, "ZM1"},
        {"formulas using defined names", {{"ZM1", "DL"}, {"ZM3", "SZ"}}, "DL*SZ+2 (SZ-1)/DL", 1, ""},
        {"a formula naming a cleared variable", {{"ZM1", "DL"}}, "DL*SZ", -220, ""},
        {"the case of a name", {{"ZM1", "dl"}}, "DL*2", -220, ""},
        {"a bad pool before a bad name", {{"WYS_NUMER_OD", ""}, {"ZM1", "A1"}}, "", -207, ""},
        {"the variables editor's values",
         {{"SPRAWDZ_POPRAWNOSC_WSZYSTKICH_VALUES", "1"}, {"WYS_NUMER_OD", ""}, {"CENY_SPRZEDAZY_PRECYZJA", "9"}},
         "",
         1,
         ""},
        {"the variables editor's bad name",
         {{"SPRAWDZ_POPRAWNOSC_WSZYSTKICH_VALUES", "1"}, {"ZM10", "X-Y"}},
         "",
         -221,
         "ZM10"},
        {"the editor's key at 0", {{"SPRAWDZ_POPRAWNOSC_WSZYSTKICH_VALUES", "0"}, {"WYS_NUMER_OD", ""}}, "", -207, ""},
    };
    DictionarySession s;
    const TvynRecord row = configurationRow(s);
    for (const Case &c : cases) {
        // A fresh copy for each case, so changes do not carry over and the key removed by the
        // check is removed from the copy.
        TvynRecord values = row;
        // Also adds the editor's key, which is not a column of the row. With "1" the pools and
        // precisions are skipped and the names are still checked; with "0" everything is checked.
        for (const auto &[column, value] : c.changes)
            values[column] = value;
        int reads = 0;
        // Passed as a function so that the rules decide whether the formulas are fetched at all;
        // the counter records it.
        const std::function<QString()> formulas = [&] {
            ++reads;
            return QString::fromUtf8(c.formulas);
        };
        QString field;
        EXPECT_EQ(KnfReguly::SprawdzPoprawnosc(values, formulas, field), c.code) << c.what;
        EXPECT_EQ(field, QString::fromUtf8(c.field)) << c.what;
        // The check takes the key out of the caller's record, so it has to work on that record and
        // not on a copy.
        EXPECT_FALSE(values.count(KnfReguly::TylkoZmienne)) << c.what;       // never reaches the table
        // The condition groups as (1 or -220) ? 1 : 0. Success and a name needed by a formula take
        // exactly one read; a bad pool such as -207 ends the check with none.
        EXPECT_EQ(reads, c.code == 1 || c.code == -220 ? 1 : 0) << c.what;   // read only once the names pass
        if (c.code < 1) {
            // Each refusal reached by the cases must have a text to show to the user.
            EXPECT_FALSE(KnfReguly::Komunikat(c.code).isEmpty()) << c.what;
        }
    }
}

// The texts are compared whole, so a change of wording has to be made here too.
TEST(CompanyConfiguration, MessagesOfTheRules)
{
    EXPECT_EQ(KnfReguly::Komunikat(-207),
              QStringLiteral("Numer początkowy puli numerów dla paczek musi być 17 cyfrowy."));
    EXPECT_EQ(KnfReguly::Komunikat(-208),
              QStringLiteral("Numer początkowy puli numerów dla przesyłek pobraniowych musi być 17 cyfrowy."));
    EXPECT_EQ(KnfReguly::Komunikat(-209), QStringLiteral("Numer końcowy puli numerów dla paczek musi być 17 cyfrowy."));
    EXPECT_EQ(KnfReguly::Komunikat(-217), QStringLiteral("Nazwa zmiennej nie może zawierać więcej niż 4 znaki."));
    EXPECT_EQ(KnfReguly::Komunikat(-220),
              QStringLiteral("Nazwa zmiennej nie może zostać zmieniona! Jest ona wykorzystywana przez wzór."));
    // A code without a text of its own gives an empty string.
    EXPECT_EQ(KnfReguly::Komunikat(-218), QString());
    // Anything but a Latin letter ends a name, so x1y gives x and y. DL is listed once although it
    // occurs twice, and Q is left out, in line with the rule that refuses a Q in a name.
    EXPECT_EQ(KnfReguly::NazwyZmiennych(QStringLiteral("DL*SZ + ąDL (x1y) Q")),
              (QStringList{QStringLiteral("DL"), QStringLiteral("SZ"), QStringLiteral("x"), QStringLiteral("y")}));
}
