// SPDX-License-Identifier: GPL-3.0-or-later
// The expression evaluator in both variants: results, error codes, the untouched result on failure,
// the unary sign, and a bounded run of random expressions.
#include "uExpressionEvaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

namespace ee = ExpressionEvaluator;

namespace {

constexpr qint32 kUntouchedLong = 123456;
constexpr double kUntouchedDouble = -98.25;

struct Case
{
    const char *expression;
    int code;
    qint32 asLong;     // when code is 0
    double asDouble;   // when code is 0
};

// Results that hold in both variants unless the two values differ.
const Case kCases[] = {
    {"1+2*3", 0, 7, 7},
    {"2*(3+4)", 0, 14, 14},
    {"10 - 2 - 3", 0, 5, 5},
    {"-5", 0, -5, -5},
    {"(-3)", 0, -3, -3},
    {"2*(-3)", 0, -6, -6},
    {"5 > -1", 0, 1, 1},
    {"1-(-3)", 0, 4, 4},
    {"-(-1)", 0, 1, 1},
    {"*5", 0, 0, 0},
    {"1 + 2 << 3", 0, 17, 17},
    {"8 % 3 * 2", 0, 2, 2},
    {"5 > 1 && 0", 0, 1, 1},
    {"7 / 2", 0, 3, 3.5},
    {"7 \\ 2", 0, 3, 3},
    {"(-7) % 3", 0, -1, -1},
    {"1 ^ 3", 0, 2, 2},
    {"0 !| 0", 0, -1, -1},
    {"6 !& 3", 0, -3, -3},
    {"3 != 4", 0, 1, 1},
    {"1 << 33", 0, 2, 2},
    {"-8 >> 1", 0, -4, -4},
    {"0.1+0.2 == 0.3", 0, 1, 0},
    {"1e5", 0, 100000, 100000},
    {"2.5*2", 0, 4, 5},
    {"1 <= 1 || 0", 0, 1, 1},
    {"4 - 2 >= 2", 0, 1, 1},
    // a sign at the start or after "(" is subtracted from 0 after what binds more tightly
    {"-3 >> 1", 0, -1, -1},
    {"-1 >> 1", 0, 0, 0},
    {"-(3) >> 1", 0, -1, -1},
    {"(-3 >> 1)", 0, -1, -1},
    {"2*(-3 >> 1)", 0, -2, -2},
    {"-2*3", 0, -6, -6},
    {"-3 + 5", 0, 2, 2},
    // a sign right after another operator applies to the operand after it
    {"2* -3", 0, -6, -6},
    {"2 - -3", 0, 5, 5},
    {"- -3", 0, 3, 3},
    {"1 - -3 * 2", 0, 7, 7},
    {"2* +3", 0, 6, 6},
    // failures
    {"1e-5", 3, 0, 0},
    {"2,5", 3, 0, 0},
    {"1 <> 2", 3, 0, 0},
    {"1 = 1", 3, 0, 0},
    {"2*-3", 3, 0, 0},
    {"abc", 3, 0, 0},
    {"1.2.3", 3, 0, 0},
    {"1e", 3, 0, 0},
    {"inf", 3, 0, 0},
    {"\"1\"", 3, 0, 0},
    {"2\xc4\x85", 3, 0, 0},
    {"1/0", 4, 0, 0},
    {"1 \\ 0", 4, 0, 0},
    {"5 % 0", 4, 0, 0},
    {"", 4, 0, 0},
    {"   ", 4, 0, 0},
    {"()", 4, 0, 0},
    {"(1", 1, 0, 0},
    {"1)", 1, 0, 0},
    {"1+", 1, 0, 0},
    {"+", 1, 0, 0},
    {"1e999", 4, 0, 0},
};

TEST(ExpressionEvaluator, TableOfResultsInBothVariants)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.expression);
        qint32 asLong = kUntouchedLong;
        double asDouble = kUntouchedDouble;
        EXPECT_EQ(ee::calculateLong(c.expression, asLong), c.code);
        EXPECT_EQ(ee::calculateDouble(c.expression, asDouble), c.code);
        if (c.code == 0) {
            EXPECT_EQ(asLong, c.asLong);
            EXPECT_DOUBLE_EQ(asDouble, c.asDouble);
        } else {
            EXPECT_EQ(asLong, kUntouchedLong);
            EXPECT_EQ(asDouble, kUntouchedDouble);
        }
    }
}

TEST(ExpressionEvaluator, TwoValuesWithoutOperatorWriteTheLastOne)
{
    qint32 asLong = kUntouchedLong;
    double asDouble = kUntouchedDouble;
    EXPECT_EQ(ee::calculateLong("1 2", asLong), 4);
    EXPECT_EQ(ee::calculateDouble("1 2", asDouble), 4);
    EXPECT_EQ(asLong, 2);
    EXPECT_EQ(asDouble, 2);
}

TEST(ExpressionEvaluator, IntegerArithmeticWrapsAndFailsOnlyWhereItMust)
{
    struct IntCase
    {
        const char *expression;
        int code;
        qint32 value;
    };
    const IntCase cases[] = {
        {"2147483647 + 1", 0, std::numeric_limits<qint32>::min()},
        {"4294967295", 0, -1},   // literal kept in its low 32 bits
        {"65536 * 65536", 0, 0},
        {"1 << 31", 0, std::numeric_limits<qint32>::min()},
        {"(0-2147483647-1) / -1", 4, 0},   // the smallest value by -1
        {"(0-2147483647-1) % -1", 4, 0},
        {"1e19", 4, 0},   // truncation does not fit in 64 bits
        {"7.9 \\ 2", 0, 3},
    };
    for (const IntCase &c : cases) {
        SCOPED_TRACE(c.expression);
        qint32 value = kUntouchedLong;
        EXPECT_EQ(ee::calculateLong(c.expression, value), c.code);
        EXPECT_EQ(value, c.code == 0 ? c.value : kUntouchedLong);
    }
    double d = 0;
    EXPECT_EQ(ee::calculateDouble("2147483648 | 0", d), 0);   // bitwise work on the low 32 bits
    EXPECT_EQ(d, double(std::numeric_limits<qint32>::min()));
    EXPECT_EQ(ee::calculateDouble("1e300 * 1e300", d), 4);   // not a finite number
}

TEST(ExpressionEvaluator, ReversePolishTextAndOperatorRecognition)
{
    QByteArray rpn = "left over";
    EXPECT_EQ(ee::toRPN("1+2*3", rpn), 0);
    EXPECT_EQ(rpn, " 1 2 3 * +");
    EXPECT_EQ(ee::toRPN("-5", rpn), 0);
    EXPECT_EQ(rpn, " 0 5 -");
    EXPECT_EQ(ee::toRPN("(1+2", rpn), 1);
    EXPECT_EQ(ee::toRPN("1 ; 2", rpn), 3);
    EXPECT_EQ(rpn, " 1");   // partial

    EXPECT_EQ(ee::isOperator("<=1"), 21);
    EXPECT_EQ(ee::isOperator("&&"), 13);
    EXPECT_EQ(ee::isOperator("!&"), 15);
    EXPECT_EQ(ee::isOperator("\\"), 3);
    EXPECT_EQ(ee::isOperator("<>"), -1);
    EXPECT_EQ(ee::isOperator("+-"), -1);
    EXPECT_EQ(ee::isOperator("12"), -1);
    EXPECT_EQ(ee::operators[15].precedence, 15);
    EXPECT_STREQ(ee::operators[0].text, "<>=*/%+-^&|\\!");

    qint32 value = kUntouchedLong;
    EXPECT_EQ(ee::evaluateRPN(" +", value), 1);
    EXPECT_EQ(ee::evaluateRPN(" 1 x", value), 3);
    EXPECT_EQ(value, kUntouchedLong);
}

// Random expressions from a small grammar with garbage mixed in: every call ends with a known
// code, and a result is only written on success (or by a surplus value, code 4).
TEST(ExpressionEvaluator, RandomExpressionsNeverHangOrCrash)
{
    std::mt19937 rng(20240515);
    const char *const atoms[] = {"0", "1", "7", "2.5", "1e3", "4294967296", "abc", ".", "1e", "99999999999"};
    const char *const ops[] = {"+",  "-",  "*",  "/",  "\\", "%", "<<", ">>", "^",  "&",  "|", "!|",
                               "&&", "||", "!&", "==", "<",  ">", ">=", "!=", "<=", "<>", "=", "**"};
    const char garbage[] = "()+-*/ ,;\"'\t\xc4\x85!<>=&|^%\\.xe";
    const auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };

    std::function<void(QByteArray &, int)> expression = [&](QByteArray &out, int depth) {
        switch (depth > 4 ? 0 : pick(5)) {
        case 0: out += atoms[pick(std::size(atoms))]; break;
        case 1:
            out += '(';
            expression(out, depth + 1);
            out += ')';
            break;
        case 2:
            out += pick(2) ? "-" : " - ";
            expression(out, depth + 1);
            break;
        default:
            expression(out, depth + 1);
            out += pick(3) ? " " : "";
            out += ops[pick(std::size(ops))];
            out += pick(3) ? " " : "";
            expression(out, depth + 1);
        }
    };

    int successes = 0;
    for (int i = 0; i < 20000; ++i) {
        QByteArray text;
        expression(text, 0);
        for (int g = pick(4) == 0 ? 1 + pick(3) : 0; g > 0; --g)
            text.insert(pick(int(text.size()) + 1), garbage[pick(int(sizeof(garbage)) - 1)]);
        SCOPED_TRACE(text.constData());

        qint32 asLong = kUntouchedLong;
        double asDouble = kUntouchedDouble;
        const int codeLong = ee::calculateLong(text, asLong);
        const int codeDouble = ee::calculateDouble(text, asDouble);
        for (const int code : {codeLong, codeDouble})
            ASSERT_TRUE(code == 0 || code == 1 || code == 3 || code == 4) << code;
        if (codeLong == 1 || codeLong == 3) {
            ASSERT_EQ(asLong, kUntouchedLong);
        }
        if (codeDouble == 1 || codeDouble == 3) {
            ASSERT_EQ(asDouble, kUntouchedDouble);
        }
        if (codeDouble == 0) {
            ASSERT_TRUE(std::isfinite(asDouble));
        }
        // Syntax is shared: the variants can differ only where the arithmetic stops one first.
        if (codeLong == 1 || codeLong == 3) {
            ASSERT_TRUE(codeDouble == codeLong || codeDouble == 4) << codeDouble;
        }
        successes += codeDouble == 0;
    }
    EXPECT_GT(successes, 1000);   // the grammar does reach the arithmetic
}

}   // namespace
