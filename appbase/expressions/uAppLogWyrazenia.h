// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Formulas with named variables (quantity formulas of recipes and orders), over the expression
// evaluator: list the names a formula uses, put values in their place, evaluate, and test a formula
// with every variable of the company configuration (KONFIGURACJA.ZM1..ZM10) set to 1.
//
// A variable name is a run of the letters A-Z and a-z other than Q, V, q and v; case matters.
//     TAppMapa wartosci{{"Dl", "2.5"}, {"Sz", "4"}};
//     double ilosc = 0;
//     if (AppLog::CalculateExpression(AppLog::SetExpressionVariables(wzor, &wartosci), ilosc) == 0) ...
// Results are the evaluator's codes: 0 done, 1, 3 or 4 failed (uExpressionEvaluator.h). Nothing is shown.

#include "pkgAppBase_export.h"

#include <QString>
#include <map>

namespace AppLog {

// Evaluates the finished text, a decimal comma read as a point.
PKGAPPBASE_EXPORT int CalculateExpression(const QString &wyrazenie, double &wynik);
// 0 when the formula evaluates with every configured variable at 1; the evaluator's code otherwise.
PKGAPPBASE_EXPORT int TestExpression(const QString &wyrazenie);
// Every whole-name occurrence of a key of the map replaced by its value, keys in the map's order;
// the text unchanged for a null map. A value is never searched again for names.
PKGAPPBASE_EXPORT QString SetExpressionVariables(const QString &wyrazenie, const std::map<QString, QString> *wartosci);
// The distinct names in order of first appearance, each followed by "\r\n"; "" when none.
PKGAPPBASE_EXPORT QString GetVarNamesFromString(const QString &tekst);

}   // namespace AppLog
