// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The actions of the connection manager:
//   DB_CREATE      "CONNECT_NAME", "USER", "PASSWORD", "DB_PATH", "CHARACTER_SET", "REPEAT" (5),
//                  "REPEAT_TIME" (500 ms) -> "_RESULT"; a name already registered keeps its
//                  connection. Result 1, or -1.
//   DB_CONNECT     "CONNECT_NAME" -> "_RESULT"; -1 unknown name, 1 open, -2 not open.
//   DB_DISCONNECT  "CONNECT_NAME" -> "_RESULT"; -1 unknown name, 1 closed, -2 error.
//   GET_QUERY      "CONNECT_NAME", "_SQL_QUERY", objects "OWNER", "DATA_SOURCE" (the master; its
//                  "MASTER_DETAIL_WARUNEK" is appended to the text), "TRANSACTION" (a
//                  TvynIbcTransaction: the query opens in it), "DONT_OPEN_QUERY" (present: not run)
//                  -> object "_OBJECT_QUERY" (an FbQuery); result 1, or -1 for an unknown
//                  connection or an object of the wrong kind (no query made).
// Results are inserted: a key the map already holds keeps its value.

#include "pkgTarvo_export.h"
#include "uvynAction.h"

class PKGTARVO_EXPORT TvynDbCreateIBC : public TvynAction
{
public:
    TvynDbCreateIBC();
    QVariant Action(TvynParametry *p) override;
};

class PKGTARVO_EXPORT TvynDbConnectIBC : public TvynAction
{
public:
    TvynDbConnectIBC();
    QVariant Action(TvynParametry *p) override;
};

class PKGTARVO_EXPORT TvynDbDisconnectIBC : public TvynAction
{
public:
    TvynDbDisconnectIBC();
    QVariant Action(TvynParametry *p) override;
};

class PKGTARVO_EXPORT TvynMakeQueryIBC : public TvynAction
{
public:
    TvynMakeQueryIBC();
    QVariant Action(TvynParametry *p) override;
};
