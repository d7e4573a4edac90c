// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynDbConnection: the interface of one named database connection. This library holds no connection;
// the database layer implements it and keeps connections by name, and the actions here reach one only
// through the registry actions that layer registers ("MOD_SQL", "SEL_RECORD_IBC", ...).
//
// Results: 1 (or a row count) on success, negative on failure; nothing throws. Every operation the
// implementation does not override answers as the base: Connect -3, the others -1, the three
// transaction operations do nothing. Callers use StartTrans, one operation, then CommitTrans on 1
// and RollbackTrans otherwise.

#include "uvynMap.h"
#include "vynframes16_export.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vyn::rtl {
class DataSet;
}

class VYNFRAMES16_EXPORT TvynDbConnection
{
public:
    TvynDbConnection(int repeatCount, int repeatTime);
    virtual ~TvynDbConnection() = 0;
    TvynDbConnection(const TvynDbConnection &) = delete;
    TvynDbConnection &operator=(const TvynDbConnection &) = delete;

    // Up to repeatCount attempts, pausing repeatTime ms after each failed one: 1, or -2.
    virtual int Connect();
    // 1, or -2 when the server reports an error.
    virtual int Disconnect();
    // A transaction still running is committed first.
    virtual void StartTrans();
    virtual void CommitTrans();
    virtual void RollbackTrans();
    // Opens the statement in the working query, all rows fetched; paramCheck: ":name" marks parameters.
    virtual int SelSql(const QString &sql, bool paramCheck);
    // The first column of the first row as text; the number of rows, or a negative result.
    virtual int SelField(const QString &sql, QString &value, bool paramCheck);
    // One line per row (the first column); with `objects`, the second column as an integer per line.
    // The lists are replaced only when rows come back; the number of lines, or a negative result.
    virtual int SelList(const QString &sql, QStringList &lines, QList<int> *objects, bool paramCheck);
    // Each column of the first row as text under its column name.
    virtual int SelRecord(const QString &sql, TvynMap<QString> &record, bool paramCheck);
    virtual int SelNextRecord(const QString &sql, TvynMap<QString> &record, bool &end, bool paramCheck);
    // One modifying statement (no parameter markers): 1, or -1.
    virtual int ModSql(const QString &sql);
    // Inputs by name ("NULL" is null, a date text a date); every key of `out` receives its output.
    virtual int ExecProc(const QString &procedure, TvynMap<QString> *in, TvynMap<QString> *out);
    // Closes the caller's data set (a query of the implementation), replaces its text when not empty
    // and opens it.
    virtual int OpenQuery(const QString &sql, vyn::rtl::DataSet *dataSet, bool fetchAll);

    int getRepeatCount() const { return repeatCount; }
    int getRepeatTime() const { return repeatTime; }

protected:
    const int repeatCount;
    const int repeatTime;
};
