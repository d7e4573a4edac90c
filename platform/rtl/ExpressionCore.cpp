// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExpressionCore.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace vyn::rtl::expression {

namespace {

// Parses and evaluates one-line numeric expressions in two passes. toRPN() reorders infix text
// into blank-separated postfix text with an operator stack, and evaluate() runs that text on a
// value stack, as qint32 or double depending on the result type. Text is the only thing passed
// between the passes, so number syntax is checked only in the second. operatorAt() returns an
// index into the operators table, and the apply functions switch on the same index, so this enum
// and the table must keep one order. Nothing is shared between calls.
enum OperatorNumber {
    opMul = 1,
    opDiv,
    opIdiv,
    opMod,
    opShl,
    opShr,
    opSub,
    opAdd,
    opXor,
    opBand,
    opBor,
    opNor,
    opLand,
    opLor,
    opNand,
    opIseq,
    opLt,
    opGt,
    opGte,
    opNe,
    opLte
};

// A sign right after another operator applies to what follows it alone.
constexpr int kUnaryPrecedence = 20;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The null test is needed because strchr also finds the terminating zero of the set, which would
// make a zero byte count as an operator character.
bool isOperatorChar(char c)
{
    return c != '\0' && std::strchr(operator_chars, c) != nullptr;
}

// Letters are let through so that an exponent such as "1e3" stays one token; a word such as "abc"
// also passes here and is turned down later by readLiteral(). A sign is not included, so "1e-3"
// splits at the minus and its "1e" fails with 3.
bool isOperandChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.';
}

template <class Pred>
qsizetype runLength(const QByteArray &text, qsizetype pos, Pred pred)
{
    qsizetype end = pos;
    while (end < text.size() && pred(text.at(end)))
        ++end;
    return end - pos;
}

// The operator starting at pos and the length of its text; -1 when none.
int operatorAt(const QByteArray &text, qsizetype pos, qsizetype &length)
{
    // The whole run has to match one table entry. "2*-3" therefore fails on the run "*-", while
    // "2* -3" has two separate operators.
    length = runLength(text, pos, isOperatorChar);
    if (length == 0)
        return -1;
    const QByteArrayView run(text.constData() + pos, length);
    // Starts at 1 because entry 0 holds the set of operator characters, not an operator.
    for (int i = 1; i < int(std::size(operators)); ++i)
        if (run == QByteArrayView(operators[i].text))
            return i;
    return -1;
}

// A literal as the C library reads a decimal number (no sign, no hexadecimal, no "inf").
// 0 read; 3 not wholly a number; 4 out of the double range.
int readLiteral(QByteArrayView token, double &value)
{
    // from_chars would also accept "inf", "nan" and a leading minus; the test of the first
    // character keeps them out.
    if (token.isEmpty() || !((token.front() >= '0' && token.front() <= '9') || token.front() == '.'))
        return 3;
    const char *end = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), end, value, std::chars_format::general);
    // Trailing characters are tested before the range, so "1e999x" gives 3 and "1e999" gives 4.
    if (ec == std::errc::invalid_argument || ptr != end)
        return 3;
    if (ec == std::errc::result_out_of_range || !std::isfinite(value))
        return 4;
    return 0;
}

// Truncated toward zero, low 32 bits; false when the truncation does not fit in 64 bits.
bool toInt32(double value, qint32 &out)
{
    const double t = std::trunc(value);
    // Written as a negated condition so that NaN fails too. The upper bound is exclusive because
    // 2^63 itself does not fit in a qint64.
    if (!(t >= -9223372036854775808.0 && t < 9223372036854775808.0))
        return false;
    // Higher bits are dropped without an error: 4294967297 becomes 1 and 4294967295 becomes -1.
    out = qint32(quint32(quint64(qint64(t))));
    return true;
}

// Sums and products are made in unsigned arithmetic, where overflow is defined, and brought back
// here: 2147483647 + 1 gives -2147483648.
qint32 wrap(quint32 v)
{
    return qint32(v);
}

// The integer arithmetic of both variants; false on a failure.
bool applyInt(int op, qint32 a, qint32 b, qint32 &r)
{
    // Besides zero divisors, the lowest qint32 divided by -1 has no 32-bit result and is undefined
    // in C++, for the remainder as well.
    const bool divFails = b == 0 || (a == std::numeric_limits<qint32>::min() && b == -1);
    switch (op) {
    case opMul: r = wrap(quint32(a) * quint32(b)); return true;
    case opDiv:
    case opIdiv:
        if (divFails)
            return false;
        r = a / b;
        return true;
    case opMod:
        if (divFails)
            return false;
        r = a % b;
        return true;
    // Only the low five bits of the count are used, since shifting by 32 or more is undefined: 1
    // << 33 gives 2.
    case opShl: r = wrap(quint32(a) << (b & 31)); return true;
    case opShr: r = a >> (b & 31); return true;
    case opSub: r = wrap(quint32(a) - quint32(b)); return true;
    case opAdd: r = wrap(quint32(a) + quint32(b)); return true;
    case opXor: r = a ^ b; return true;
    case opBand: r = a & b; return true;
    case opBor: r = a | b; return true;
    case opNor: r = ~(a | b); return true;
    case opLand: r = (a != 0 && b != 0) ? 1 : 0; return true;
    case opLor: r = (a != 0 || b != 0) ? 1 : 0; return true;
    // The negated operators work on bits, unlike && and ||, which give 0 or 1: 6 !& 3 is ~2, that
    // is -3.
    case opNand: r = ~(a & b); return true;
    case opIseq: r = a == b; return true;
    case opLt: r = a < b; return true;
    case opGt: r = a > b; return true;
    case opGte: r = a >= b; return true;
    case opNe: r = a != b; return true;
    case opLte: r = a <= b; return true;
    default: return false;
    }
}

bool apply(int op, qint32 a, qint32 b, qint32 &r)
{
    return applyInt(op, a, b, r);
}

bool apply(int op, double a, double b, double &r)
{
    switch (op) {
    case opMul: r = a * b; break;
    case opDiv:
        if (b == 0.0)
            return false;
        r = a / b;
        break;
    case opIdiv: {
        qint32 q = 0;
        if (b == 0.0 || !toInt32(a / b, q))
            return false;
        r = q;
        break;
    }
    case opMod:
        if (b == 0.0)
            return false;
        // The remainder takes the sign of the dividend, as in the integer variant: -7 % 3 gives
        // -1, and 7.5 % 2 gives 1.5.
        r = a - b * std::trunc(a / b);
        break;
    case opSub: r = a - b; break;
    case opAdd: r = a + b; break;
    case opLand: r = (a != 0.0 && b != 0.0) ? 1 : 0; break;
    case opLor: r = (a != 0.0 || b != 0.0) ? 1 : 0; break;
    case opIseq: r = a == b; break;
    case opLt: r = a < b; break;
    case opGt: r = a > b; break;
    case opGte: r = a >= b; break;
    case opNe: r = a != b; break;
    case opLte: r = a <= b; break;
    default: {
        // Shifts and bitwise operators work on the 32-bit values of the operands.
        qint32 ia = 0, ib = 0, ir = 0;
        if (!toInt32(a, ia) || !toInt32(b, ib) || !applyInt(op, ia, ib, ir))
            return false;
        r = ir;
        break;
    }
    }
    // An overflow to infinity counts as a failure, so no infinite or NaN value gets back onto the
    // stack.
    return std::isfinite(r);
}

// The integer variant accepts fractions and truncates each operand before any arithmetic: "2.9" is
// read as 2.
int operand(QByteArrayView token, qint32 &value)
{
    double d = 0;
    const int code = readLiteral(token, d);
    if (code != 0)
        return code;
    return toInt32(d, value) ? 0 : 4;
}

int operand(QByteArrayView token, double &value)
{
    return readLiteral(token, value);
}

// Every step works in T, so the variants can differ in the middle of an expression: "7/2*2" gives
// 6 with qint32 and 7 with double.
template <class T>
int evaluate(const QByteArray &rpn, T &result)
{
    std::vector<T> stack;
    qsizetype pos = 0;
    while (pos < rpn.size()) {
        if (isBlank(rpn.at(pos))) {
            ++pos;
            continue;
        }
        qsizetype length = 0;
        const int op = operatorAt(rpn, pos, length);
        if (op > 0) {
            if (stack.empty())
                return 1;
            // The right operand was pushed last and comes off first; swapping the two pops would
            // break subtraction, division, shifts and ordering comparisons.
            const T b = stack.back();
            stack.pop_back();
            if (stack.empty())
                return 1;
            const T a = stack.back();
            stack.pop_back();
            T r{};
            if (!apply(op, a, b, r))
                return 4;
            stack.push_back(r);
            pos += length;
            continue;
        }
        length = runLength(rpn, pos, isOperandChar);
        if (length == 0)
            return 3;
        T value{};
        const int code = operand(QByteArrayView(rpn.constData() + pos, length), value);
        if (code != 0)
            return code;
        stack.push_back(value);
        pos += length;
    }
    // An empty or blank expression converts without error and ends here with 4.
    if (stack.empty())
        return 4;
    result = stack.back();
    stack.pop_back();
    return stack.empty() ? 0 : 4;
}

// The type of result selects the evaluateRPN() overload. Exceptions, such as a failed allocation,
// become code 4 so that none reaches the caller.
template <class T>
int calculateAs(const QByteArray &expression, T &result)
{
    try {
        QByteArray rpn;
        const int code = toRPN(expression, rpn);
        if (code != 0)
            return code;
        return evaluateRPN(rpn, result);
    } catch (...) {
        return 4;
    }
}

// The text points into the static operator table, so entries can be copied and dropped freely.
struct StackEntry
{
    const char *text;   // an operator text, or null for "("
    int precedence;
};

// The leading blank keeps neighbouring tokens apart; without it two operators in a row, as in " 2
// 0 3 - -", would be read back as the single run "--".
void append(QByteArray &out, QByteArrayView token)
{
    out += ' ';
    out += token;
}

}   // namespace

int isOperator(QByteArray text)
{
    qsizetype length = 0;
    return operatorAt(text, 0, length);
}

// The expression is taken by value, so clearing rpn does no harm when the caller passes the same
// array for both. After a failure rpn holds the part converted so far.
int toRPN(QByteArray expression, QByteArray &rpn)
{
    rpn.clear();
    std::vector<StackEntry> stack;
    bool lastWasOperator = false;
    bool afterOpen = false;   // the last token read was "("
    qsizetype pos = 0;
    while (pos < expression.size()) {
        const char c = expression.at(pos);
        if (isBlank(c)) {
            ++pos;
            continue;
        }
        if (c == '(') {
            stack.push_back({nullptr, 0});
            afterOpen = true;
            ++pos;
            continue;
        }
        if (c == ')') {
            for (;;) {
                if (stack.empty())
                    return 1;
                const StackEntry top = stack.back();
                stack.pop_back();
                // The opening parenthesis ends the unwinding and is itself dropped, as postfix
                // needs none.
                if (!top.text)
                    break;
                append(rpn, top.text);
            }
            ++pos;
            continue;
        }
        qsizetype length = 0;
        const int op = operatorAt(expression, pos, length);
        if (op > 0) {
            // Judged by the output, not the position, so a sign after leading parentheses, as in
            // "((-3", still counts as at the start.
            const bool atStart = rpn.isEmpty();
            const bool operandExpected = atStart || lastWasOperator;
            if (operandExpected)
                append(rpn, "0");
            // At the start and after "(" the implicit zero takes part in the ordinary precedence,
            // so "-8 >> 1" reads as -(8 >> 1); only a sign right after an operator is unary.
            const bool sign = operandExpected && !atStart && !afterOpen && (op == opSub || op == opAdd);
            // The raised precedence binds the implicit zero to the next operand: "2 * -3 + 1"
            // becomes " 2 0 3 - * 1 +", which is -5. Otherwise the table decides, and there %
            // ranks below *, so "7 % 2 * 3" is 7 % 6.
            const int precedence = sign ? kUnaryPrecedence : operators[op].precedence;
            lastWasOperator = true;
            afterOpen = false;
            pos += length;
            // A prefix sign takes nothing off the stack: it applies to the operand after it.
            while (!sign && !stack.empty() && stack.back().text && stack.back().precedence >= precedence) {
                // Operators of equal precedence are written out first, which groups them from the
                // left: "8-3-2" becomes " 8 3 - 2 -", that is 3.
                append(rpn, stack.back().text);
                stack.pop_back();
            }
            stack.push_back({operators[op].text, precedence});
            continue;
        }
        length = runLength(expression, pos, isOperandChar);
        if (length == 0)
            return 3;
        lastWasOperator = false;
        afterOpen = false;
        append(rpn, QByteArrayView(expression.constData() + pos, length));
        pos += length;
    }
    while (!stack.empty()) {
        const StackEntry top = stack.back();
        stack.pop_back();
        // A parenthesis still on the stack was never closed.
        if (!top.text)
            return 1;
        append(rpn, top.text);
    }
    return 0;
}

int evaluateRPN(QByteArray rpn, qint32 &result)
{
    return evaluate(rpn, result);
}

int evaluateRPN(QByteArray rpn, double &result)
{
    return evaluate(rpn, result);
}

int calculate(QByteArray expression, qint32 &result)
{
    return calculateAs(expression, result);
}

int calculate(QByteArray expression, double &result)
{
    return calculateAs(expression, result);
}

int calculateLong(QByteArray expression, qint32 &result)
{
    return calculate(expression, result);
}

int calculateDouble(QByteArray expression, double &result)
{
    return calculate(expression, result);
}

}   // namespace vyn::rtl::expression
