// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The expression core: one-line infix expressions over numbers (arithmetic, bitwise, logical and
// comparison operators, parentheses), turned into reverse Polish notation and evaluated on a stack,
// in a 32-bit integer and a double variant. No variables: callers replace names by numbers first.
//
//     double v = 0;
//     if (vyn::rtl::expression::calculateDouble("2*(3+4)", v) == 0) use(v);
//
// Result codes: 0 done (result written); 1 unbalanced parentheses or an operator short of operands;
// 3 a character no token starts with, an operator run that is no operator, or an operand that is no
// number; 4 not exactly one value at the end, or the arithmetic failed (division by zero, a value
// out of range) - the result is then left as it was, except that "1 2" writes its last value.
// A sign right after another operator is a unary sign: "2* -3" is -6, "2 - -3" is 5. At the start
// and after "(" a sign is subtracted from an implicit 0 by the ordinary precedence: "-3 >> 1" is -1.
// Texts are 8-bit; nothing is shown and nothing is thrown. Safe on any thread.

#include "vynrtl_export.h"

#include <QByteArray>
#include <QtGlobal>

namespace vyn::rtl::expression {

struct Operator
{
    const char *text;
    int precedence;   // higher binds more tightly
};

inline constexpr char operator_chars[] = "<>=*/%+-^&|\\!";
inline constexpr char operator_mul[] = "*";
inline constexpr char operator_div[] = "/";
inline constexpr char operator_idiv[] = "\\";
inline constexpr char operator_mod[] = "%";
inline constexpr char operator_shl[] = "<<";
inline constexpr char operator_shr[] = ">>";
inline constexpr char operator_sub[] = "-";
inline constexpr char operator_add[] = "+";
inline constexpr char operator_xor[] = "^";
inline constexpr char operator_band[] = "&";
inline constexpr char operator_bor[] = "|";
inline constexpr char operator_nor[] = "!|";
inline constexpr char operator_land[] = "&&";
inline constexpr char operator_lor[] = "||";
inline constexpr char operator_nand[] = "!&";
inline constexpr char operator_iseq[] = "==";
inline constexpr char operator_lt[] = "<";
inline constexpr char operator_gt[] = ">";
inline constexpr char operator_gte[] = ">=";
inline constexpr char operator_ne[] = "!=";
inline constexpr char operator_lte[] = "<=";

// Entry 0 holds the operator characters; entries 1..21 are the operators by number.
inline constexpr Operator operators[22] = {
    {operator_chars, -1}, {operator_mul, 19},  {operator_div, 19}, {operator_idiv, 19}, {operator_mod, 18},
    {operator_shl, 17},   {operator_shr, 17},  {operator_sub, 16}, {operator_add, 16},  {operator_xor, 15},
    {operator_band, 15},  {operator_bor, 15},  {operator_nor, 15}, {operator_land, 14}, {operator_lor, 14},
    {operator_nand, 15},  {operator_iseq, 13}, {operator_lt, 13},  {operator_gt, 13},   {operator_gte, 13},
    {operator_ne, 13},    {operator_lte, 13},
};

// The number (1..21) of the operator the text begins with: the whole leading run of operator
// characters must be one operator; -1 otherwise.
VYNRTL_EXPORT int isOperator(QByteArray text);

// Reverse Polish text: every token preceded by one blank (" 1 2 3 * +"). 0, 1 or 3.
VYNRTL_EXPORT int toRPN(QByteArray expression, QByteArray &rpn);

// 0, 1, 3 or 4.
VYNRTL_EXPORT int evaluateRPN(QByteArray rpn, qint32 &result);
VYNRTL_EXPORT int evaluateRPN(QByteArray rpn, double &result);

// Conversion and evaluation; 0, 1, 3 or 4.
VYNRTL_EXPORT int calculate(QByteArray expression, qint32 &result);
VYNRTL_EXPORT int calculate(QByteArray expression, double &result);
VYNRTL_EXPORT int calculateLong(QByteArray expression, qint32 &result);
VYNRTL_EXPORT int calculateDouble(QByteArray expression, double &result);

}   // namespace vyn::rtl::expression
