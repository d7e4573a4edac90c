// SPDX-License-Identifier: GPL-3.0-or-later
// Formulas with named variables: names, replacement, calculation, and the test of a formula with
// the variables of the company configuration.
#include "CommonDbSupport.h"
#include "uAppLogWyrazenia.h"
#include "uvynDbTechIBC.h"

#include <gtest/gtest.h>

namespace {

class Wyrazenia : public testing::Test
{
protected:
    // Runs once before the tests, which all read row ID = 1 and leave it as it is. The slots cover
    // a name given twice, a NULL and the last one, ZM10.
    static void SetUpTestSuite()
    {
        common_db::prepare();
        ASSERT_EQ(AppDM->DbT->ModSql(QStringLiteral("UPDATE KONFIGURACJA SET ZM1 = 'Dl', ZM2 = NULL, ZM3 = 'Sz', "
                                                    "ZM4 = 'Dl', ZM10 = 'Wy' WHERE ID = 1")),
                  1);
    }
};

TEST_F(Wyrazenia, TestWithConfiguredVariables)
{
    struct Case
    {
        const char *formula;
        int result;
    };
    // A division by zero is reported for Dl/(Sz-1), which fits a variable standing in as 1. The
    // decimal comma is refused here with 3, while CalculateExpression accepts it.
    const Case cases[] = {
        {"2*Dl+Sz", 0}, {"2*Dl+Xy", 3}, {"Dl/(Sz-1)", 4}, {"2,5*Dl", 3},
        {"2*Dłg", 3},   {"(Dl", 1},     {"Dl*Wy", 0},   // the last slot counts too
    };
    for (const Case &c : cases)
        EXPECT_EQ(AppLog::TestExpression(QString::fromUtf8(c.formula)), c.result) << c.formula;
}

TEST_F(Wyrazenia, CalculationReadsDecimalCommas)
{
    double result = -1;
    EXPECT_EQ(AppLog::CalculateExpression(QStringLiteral("2,5*2"), result), 0);
    EXPECT_EQ(result, 5.0);
    EXPECT_EQ(AppLog::CalculateExpression(QStringLiteral("1/0"), result), 4);
    // A failed calculation leaves the caller's variable alone, so the 5.0 of the first call is
    // still there.
    EXPECT_EQ(result, 5.0);
    EXPECT_EQ(AppLog::CalculateExpression(QStringLiteral("Dl*2"), result), 3);

    // Values go in as text, commas included: 2*1,5+4 is then read as 3 + 4 = 7.
    const std::map<QString, QString> values{{"Dl", "1,5"}, {"Sz", "4"}};
    EXPECT_EQ(AppLog::CalculateExpression(AppLog::SetExpressionVariables(QStringLiteral("2*Dl+Sz"), &values), result),
              0);
    EXPECT_EQ(result, 7.0);
}

TEST_F(Wyrazenia, ReplacementOfWholeNames)
{
    const std::map<QString, QString> values{{"A", "2"}, {"AB", "3"}};
    EXPECT_EQ(AppLog::SetExpressionVariables(QStringLiteral("AB+A*ABC"), &values), QStringLiteral("3+2*ABC"));
    // A digit, an underscore or Q ends a name, so A is replaced in 2A, A_1 and AQ. The X before A
    // makes XA a different name, which stays.
    EXPECT_EQ(AppLog::SetExpressionVariables(QStringLiteral("2A+A_1+XA+AQ"), &values), QStringLiteral("22+2_1+XA+2Q"));
    EXPECT_EQ(AppLog::SetExpressionVariables(QStringLiteral("A+B"), nullptr), QStringLiteral("A+B"));
    const std::map<QString, QString> none;
    EXPECT_EQ(AppLog::SetExpressionVariables(QStringLiteral("A+B"), &none), QStringLiteral("A+B"));
    // a value that holds its own name is not searched again
    const std::map<QString, QString> recursive{{"A", "(A+A)"}};
    EXPECT_EQ(AppLog::SetExpressionVariables(QStringLiteral("A*A"), &recursive), QStringLiteral("(A+A)*(A+A)"));
}

TEST_F(Wyrazenia, NamesOfAFormula)
{
    // Names come in order of first use, once each, every one closed by a CRLF.
    EXPECT_EQ(AppLog::GetVarNamesFromString(QStringLiteral("2*Dl+Sz/(Dl-1)")), QStringLiteral("Dl\r\nSz\r\n"));
    EXPECT_EQ(AppLog::GetVarNamesFromString(QStringLiteral("A+a+A")), QStringLiteral("A\r\na\r\n"));
    EXPECT_EQ(AppLog::GetVarNamesFromString(QStringLiteral("ZM1")), QStringLiteral("ZM\r\n"));
    EXPECT_EQ(AppLog::GetVarNamesFromString(QStringLiteral("Q1")), QString());
    // V separates names just as Q does, so DlVSz holds two.
    EXPECT_EQ(AppLog::GetVarNamesFromString(QStringLiteral("DlVSz")), QStringLiteral("Dl\r\nSz\r\n"));
    EXPECT_EQ(AppLog::GetVarNamesFromString(QString()), QString());
}

}   // namespace
