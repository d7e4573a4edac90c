// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Descriptions of columns, stored-procedure parameters and where-conditions, and the
// record shapes the data layer passes around.

#include <QString>

#include <map>
#include <vector>

namespace vynSqlGlobal {

// How a value of a column is written into SQL text. Plain integer codes: the data
// dictionary passes them as numbers, and unknown codes are accepted.
enum vynDbFieldTypes : int {
    dbfInteger = 0,
    dbfText = 1,
    dbfDecimal = 2,
    dbfDate = 3,
    dbfTime = 4,
    dbfDateTime = 5,
    dbfDefault = 7,
};

// Direction of a stored-procedure parameter.
enum vynDbParamTypes : int {
    dbpInput = 0,
    dbpOutput = 1,
    dbpNone = 2,
};

// Operator of one where-condition.
enum vynWhereOperators : int {
    woEqual = 0,
    woNotEqual = 1,
    woGreater = 2,
    woGreaterOrEqual = 3,
    woLess = 4,
    woLessOrEqual = 5,
    woBetween = 6,
    woLike = 7,
    woStartingWith = 8,
    woIn = 9,
    woIsNull = 10,
    woIsNotNull = 11,
};

}   // namespace vynSqlGlobal

struct TvynDbFieldDescription
{
    TvynDbFieldDescription() = default;
    TvynDbFieldDescription(vynSqlGlobal::vynDbFieldTypes type, bool required, bool unique, const QString &description)
        : Type(type),
          Required(required),
          Unique(unique),
          Description(description)
    {}

    vynSqlGlobal::vynDbFieldTypes Type = vynSqlGlobal::dbfDefault;
    bool Required = false;
    bool Unique = false;
    QString Description;
};

struct TvynDbParamDescription
{
    TvynDbParamDescription() = default;
    TvynDbParamDescription(const QString &name, vynSqlGlobal::vynDbParamTypes direction,
                           vynSqlGlobal::vynDbFieldTypes type)
        : Name(name),
          Direction(direction),
          Type(type)
    {}

    QString Name;
    vynSqlGlobal::vynDbParamTypes Direction = vynSqlGlobal::dbpNone;
    vynSqlGlobal::vynDbFieldTypes Type = vynSqlGlobal::dbfDefault;
};

// Value2 holding this marker makes the value a query-parameter reference (":NAME").
inline const QString vynMasterDetailCondition = QStringLiteral("_@MASTER_DETAIL_CONDITION");

struct TvynDbWhereConditions
{
    TvynDbWhereConditions() = default;
    TvynDbWhereConditions(vynSqlGlobal::vynWhereOperators op, const QString &value, const QString &value2,
                          bool upperCase, bool asText)
        : Operator(op),
          Value(value),
          Value2(value2),
          UpperCase(upperCase),
          AsText(asText)
    {}

    vynSqlGlobal::vynWhereOperators Operator = vynSqlGlobal::woEqual;
    QString Value;    // for IN: one value a line
    QString Value2;   // upper bound of BETWEEN, or the master-detail marker
    bool UpperCase = false;
    bool AsText = false;
};

// Column name to value as text.
using TvynRecord = std::map<QString, QString>;
using TvynRecordSet = std::vector<TvynRecord>;
// Keyed by upper-case column name.
using TvynFieldMap = std::map<QString, TvynDbFieldDescription>;
using TvynParamMap = std::map<QString, TvynDbParamDescription>;
// Column name to its conditions; all must hold.
using TvynConditions = std::multimap<QString, TvynDbWhereConditions>;
