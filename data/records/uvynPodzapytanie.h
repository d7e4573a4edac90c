// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Value2 of an IN condition (TvynDbWhereConditions) whose Value is a sub-select the program wrote
// itself from fixed names and validated integers, never from outside input: the view makes
// "ID IN ( SELECT ... )" of it instead of a list of literals, so that a large set of keys is one
// condition.

#include <QString>

inline const QString vynSubSelectCondition = QStringLiteral("_@SUB_SELECT_CONDITION");
