// SPDX-License-Identifier: GPL-3.0-or-later
#include "uExpressionEvaluator.h"

namespace ExpressionEvaluator {

namespace core = vyn::rtl::expression;

// The core:: prefix is essential in all these functions: an unqualified call would find the
// function itself and recurse without end.
int isOperator(QByteArray text)
{
    return core::isOperator(std::move(text));
}
int toRPN(QByteArray expression, QByteArray &rpn)
{
    return core::toRPN(std::move(expression), rpn);
}
int evaluateRPN(QByteArray rpn, qint32 &result)
{
    return core::evaluateRPN(std::move(rpn), result);
}
int evaluateRPN(QByteArray rpn, double &result)
{
    return core::evaluateRPN(std::move(rpn), result);
}
// The type of `result` picks the integer or the double variant. It is a non-const reference, so
// the variable must be exactly qint32 or double.
int calculate(QByteArray expression, qint32 &result)
{
    return core::calculate(std::move(expression), result);
}
int calculate(QByteArray expression, double &result)
{
    return core::calculate(std::move(expression), result);
}
int calculateLong(QByteArray expression, qint32 &result)
{
    return core::calculateLong(std::move(expression), result);
}
int calculateDouble(QByteArray expression, double &result)
{
    return core::calculateDouble(std::move(expression), result);
}

}   // namespace ExpressionEvaluator
