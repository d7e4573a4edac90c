// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The back-end interface: the one object through which the data layer runs SQL.
// Operations answer a row count or 1 on success and -1 on failure.

#include "vyn_data16_export.h"
#include "uvynSql.h"

#include <QObject>
#include <QString>
#include <QVariant>

class TvynDbEngine;

namespace vyn::data {
class StringList;
}
namespace vyn::rtl {
class DataSet;
}

class VYN_DATA16_EXPORT TvynDbTech : public QObject
{
public:
    explicit TvynDbTech(QObject *owner = nullptr);
    ~TvynDbTech() override;

    // Connect: 0 connected, -2 not connected after the attempts, -3 other error, -4 the
    // preceding disconnect failed. Disconnect: 0, or -1.
    virtual int Connect();
    virtual int Disconnect();
    // 1 done, 0 nothing to do, -1 failed (the error has been shown).
    virtual int StartTrans();
    virtual int CommitTrans();
    virtual int RollbackTrans();
    virtual int SelSql(const QString &sql, bool paramCheck);
    virtual int SelField(const QString &sql, QString &value, bool paramCheck);
    virtual int SelList(const QString &sql, vyn::data::StringList *list, bool withObjects, bool paramCheck);
    virtual int SelRecord(const QString &sql, TvynRecord *record, bool paramCheck);
    // SelRecord with the statement's ? parameters bound to the values in order: a value from outside
    // never becomes part of the statement's text. A back-end that binds no values answers -1.
    virtual int SelRecordBound(const QString &sql, const QVariantList &values, TvynRecord *record);
    virtual int SelNextRecord(const QString &sql, TvynRecord *record, bool &eof, bool paramCheck);
    virtual int SelRecordSet(const QString &sql, TvynRecordSet *records, bool paramCheck);
    virtual int ModSql(const QString &sql);
    // Whether tables give this back-end their values bound to ? parameters (ModSqlBound) instead
    // of literals, so that every row of one table and set of columns is the same statement.
    virtual bool BindsValues() const;
    // The statement with its ? parameters bound to the values in order (an invalid QVariant is
    // NULL); a back-end that binds no values runs nothing and answers -1.
    virtual int ModSqlBound(const QString &sql, const QVariantList &values);
    virtual int ExecProc(const QString &name, TvynRecord *input, TvynRecord *output);
    // ExecProc shows none of its failures (a caller tells its procedure's answers itself); this tells
    // the last one as the other operations tell theirs, for a caller that has no words of its own for
    // it, once. Nothing after a success or a lost connection (told already), nor by a back-end without
    // one. Whether it told a failure.
    virtual bool ReportLastProcFailure() const;
    virtual int Values(TvynRecord &record);
    virtual int ValuesNext(TvynRecord &record);
    virtual int OpenQuery(const QString &sql, vyn::rtl::DataSet *dataSet, bool fetchAll);

    TvynDbEngine *DbEngine = nullptr;
    QString User;
    QString Password;
    QString Path;
    QString CharacterSet;
    int Repeat = 0;
    int RepeatTime = 0;
    // Read by tables and stored procedures: each statement or call in a transaction of its own.
    bool AutoTransactions = false;
};
