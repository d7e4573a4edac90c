// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statement and record actions on the named connections:
//   MOD_SQL              "CONNECT_NAME", "SQL_TEXT": the statement in a transaction of its own,
//                        committed when it succeeded; 1, -1 failed, -2 no such connection.
//   SELECT_RECORD        "CONNECT_NAME", then the map is completed by PREPARE_SQL and the first row
//                        of its "_SQL_QUERY" is added to the map; 1 for exactly one row (committed),
//                        -1 otherwise (rolled back), -2 no such connection.
//   DB_SIMPLE_SELECT     "CONNECT_NAME", "SQL_QUERY": the first row is added to the map; the number of
//                        rows, -1 error, -2 no such connection.
//   SEL_RECORD_IBC       "TABLE", "ID", "CONNECT_NAME" ("MAIN" when absent): the row of that table with
//                        that ID replaces the map's values; 1, -1 no row (or an ID that is no integer,
//                        a table the database does not have), -2 no "TABLE" (with a message), -3 no
//                        such connection, -4 no "ID".
//   CHANGE_QUERY_CONTENT "SQL_QUERY", object "DATA_SOURCE": its query reopens with the text; 0, or -1.
//   GET_DATASET          "CONNECT_NAME", "QUERY": object "DATASET" = a new query (owned by the
//                        application object) run at once; 0, -1 when it did not open, -2 no such
//                        connection.
// Rows are added with Ins: a key the map holds keeps its value.

#include "pkgTarvo_export.h"
#include "uvynAction.h"

class PKGTARVO_EXPORT TvynModSqlIBC : public TvynAction
{
public:
    TvynModSqlIBC();
    QVariant Action(TvynParametry *p) override;
};

class PKGTARVO_EXPORT TvynSelRecordIBC : public TvynAction
{
public:
    TvynSelRecordIBC();
    QVariant Action(TvynParametry *p) override;
};

class PKGTARVO_EXPORT TvynSimpleSelectIBC : public TvynAction
{
public:
    TvynSimpleSelectIBC();
    QVariant Action(TvynParametry *p) override;
};

class PKGTARVO_EXPORT TvynSelRecordMapIBC : public TvynAction
{
public:
    TvynSelRecordMapIBC();
    QVariant Action(TvynParametry *p) override;
};

class PKGTARVO_EXPORT TvynChangeQueryContent : public TvynAction
{
public:
    TvynChangeQueryContent();
    QVariant Action(TvynParametry *p) override;
};

class PKGTARVO_EXPORT TvynGetDataSet : public TvynAction
{
public:
    TvynGetDataSet();
    QVariant Action(TvynParametry *p) override;
};
