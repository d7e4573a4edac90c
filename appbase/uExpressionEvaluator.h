// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// ExpressionEvaluator: one-line infix expressions over numbers (arithmetic, bitwise, logical and
// comparison operators, parentheses), in a 32-bit integer and a double variant. The work is done
// by vynrtl's expression core (ExpressionCore.h, which documents the result codes); this is the
// application's name for it.
//
//     double v = 0;
//     if (ExpressionEvaluator::calculateDouble("2*(3+4)", v) == 0) use(v);

#include "ExpressionCore.h"
#include "pkgAppBase_export.h"

#include <QByteArray>
#include <QtGlobal>

namespace ExpressionEvaluator {

// The operator table and texts (Operator, operators, operator_mul ...).
using namespace vyn::rtl::expression;

PKGAPPBASE_EXPORT int isOperator(QByteArray text);
PKGAPPBASE_EXPORT int toRPN(QByteArray expression, QByteArray &rpn);
PKGAPPBASE_EXPORT int evaluateRPN(QByteArray rpn, qint32 &result);
PKGAPPBASE_EXPORT int evaluateRPN(QByteArray rpn, double &result);
PKGAPPBASE_EXPORT int calculate(QByteArray expression, qint32 &result);
PKGAPPBASE_EXPORT int calculate(QByteArray expression, double &result);
PKGAPPBASE_EXPORT int calculateLong(QByteArray expression, qint32 &result);
PKGAPPBASE_EXPORT int calculateDouble(QByteArray expression, double &result);

}   // namespace ExpressionEvaluator
