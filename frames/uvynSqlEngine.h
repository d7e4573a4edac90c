// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynSqlEngine: writes SELECT statements from metadata alone: the select list from a presentation-set
// list, FROM with joins from a table or view, WHERE from a named variant and a run-time condition text,
// ORDER BY from the variant's sort orders; also UPDATE ... SET and a record count. No state.
//
// Run-time condition text: groups of six items, each item ended by ":":
//     operator name (WO_EQ ...) : field (written as is) : value 1 : value 2 : table (MTabel, gives the
//     field's "TYP") : flag ("TRUE")
// e.g. "WO_EQ:KATEGORIA_PRD:0::SKLADNIKI_RECEPTURY::". An item holding ":" or a double quote, or with
// blanks around it, is written in double quotes ("" for a quote inside); zapiszWarunek writes one
// group so. Values reach the SQL only as literals (TvynDbAction::literal); a WO_IN list is split at ","
// and each item made a literal.
//
// Actions (the main program registers them):
//     "PREPARE_SQL"         MakeSelectQuery     PARAM_SET, VIEW, WARIANT, WARUNEK, ZALEZNA_POLE ->
//                                               _SELECT_CLAUSE, _FROM_CLAUSE, _WHERE_CLAUSE, _SQL_QUERY
//     "REFRESH_SELECT_SQL"  RefreshSelectQuery  PARAM_SET -> _SQL_FROM
//     "UPDATE_SQL"          MakeUpdateQuery     WARUNEK, TABLE, the assignments -> _SQL_QUERY
// Results are written with Ins: a key the map already holds keeps its value.

#include "uvynAction.h"
#include "uvynMap.h"
#include "vynframes16_export.h"

#include <QString>
#include <QVariant>

class TvynDbNewWhereCondition;
class TvynDbParent;
class TvynPresentationSetList;
class TvynWariant;

class VYNFRAMES16_EXPORT TvynSqlEngine
{
public:
    TvynSqlEngine() = delete;

    // "SELECT " and the list: table columns as reference.field [AS alias], view fields by their "SQL".
    static QString makeSelectClause(TvynPresentationSetList *lista);
    // "SELECT " and table.field of every column without "UKRYTE", then one blank.
    static QString makeSelectClause2(TvynPresentationSetList *lista);
    static QString makeFromClause(TvynDbParent *metadane);
    // " WHERE " + condition + " ".
    static QString makeWhereClause(const QString &warunek);
    // " WHERE " + the variant's conditions [+ " AND " + the text's conditions], or "".
    static QString makeWhereMain(const QString &wariant, TvynDbParent *metadane, const QString &warunek);
    static QString makeWhereWariant(const QString &wariant, TvynDbParent *metadane);
    static QString makeWhereWariant(TvynWariant *wariant, TvynDbParent *metadane);
    static QString makeWhereWarunek(const QString &warunek);
    // One condition with its joiner (" AND ", or "  OR " after WO_LIKE_OR); "" for the others.
    static QString preapareCondition(const TvynDbNewWhereCondition *warunek);
    static QString makeOrderBy(const QString &wariant, TvynDbParent *metadane);
    static QString makeUpdateClause(const QString &tabela);
    // "SET " and key=value for every entry (values are prepared SQL texts), then one blank.
    static QString makeSetClause(TvynMap<QVariant> &wartosci);
    // COUNT( * ) over FROM, with " WHERE " and the variant's conditions when it has any.
    static QString makeSelectRecordCount(TvynDbParent *metadane, TvynWariant *wariant);

    // The operator's code from its name ("WO_EQ" 1 ... "WO_LIKE_OR" 16); 0 for any other text.
    static int kodOperatora(const QString &nazwa);
    // One group of a run-time condition text, each item quoted when needed.
    static QString zapiszWarunek(const QString &operatorNazwa, const QString &pole, const QString &wartosc1,
                                 const QString &wartosc2, const QString &tabela, bool flaga = false);
};

class VYNFRAMES16_EXPORT MakeSelectQuery : public TvynAction
{
public:
    MakeSelectQuery();
    // 1; 0 when the presentation set or the table or view is not registered (texts written all the same).
    QVariant Action(TvynParametry *p) override;
};

class VYNFRAMES16_EXPORT RefreshSelectQuery : public TvynAction
{
public:
    RefreshSelectQuery();
    QVariant Action(TvynParametry *p) override;
};

class VYNFRAMES16_EXPORT MakeUpdateQuery : public TvynAction
{
public:
    MakeUpdateQuery();
    QVariant Action(TvynParametry *p) override;
};
