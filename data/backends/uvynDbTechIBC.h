// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Firebird back-end. Several back-ends may share one connection; each owns its
// transaction (read committed, record versions, no wait), so each commits on its own.
//
// Commit policy: every statement runs in the back-end's transaction, started on demand. It
// becomes permanent on CommitTrans, on the next StartTrans (which commits what is open), or
// when the back-end is destroyed; RollbackTrans discards it. Disconnect rolls back what was
// not committed on the connection.
//
// Values read are texts as the user's settings write them: decimals with the regional
// separator and every digit, dates yyyy-MM-dd, NULL as "".

#include "uvynDbTech.h"

#include <QVariant>
#include <functional>
#include <memory>

namespace vyn::fb {
class FbAttachment;
class FbStatement;
class FbTransaction;
struct FbError;
}   // namespace vyn::fb

class VYN_DATA16_EXPORT TvynDbTechIBC : public TvynDbTech
{
public:
    explicit TvynDbTechIBC(QObject *owner = nullptr);
    ~TvynDbTechIBC() override;

    // The connection (not owned) must outlive the back-end.
    void SetMainConnection(vyn::fb::FbAttachment *connection);
    vyn::fb::FbAttachment *MainConnection() const;
    // The back-end's transaction, for work of the caller's own inside it.
    vyn::fb::FbTransaction &getTransaction();

    // The SQL role the connection takes with User (empty: none, the user's own rights).
    QString Role;

    int Connect() override;
    int Disconnect() override;
    int StartTrans() override;
    int CommitTrans() override;
    int RollbackTrans() override;
    int SelSql(const QString &sql, bool paramCheck) override;
    int SelField(const QString &sql, QString &value, bool paramCheck) override;
    int SelList(const QString &sql, vyn::data::StringList *list, bool withObjects, bool paramCheck) override;
    int SelRecord(const QString &sql, TvynRecord *record, bool paramCheck) override;
    int SelRecordBound(const QString &sql, const QVariantList &values, TvynRecord *record) override;
    int SelNextRecord(const QString &sql, TvynRecord *record, bool &eof, bool paramCheck) override;
    int SelRecordSet(const QString &sql, TvynRecordSet *records, bool paramCheck) override;
    int ModSql(const QString &sql) override;
    // The statement with its ? parameters bound to the values in order (a value left out is NULL):
    // 1, or -1 with the failure shown.
    int ModSql(const QString &sql, const QVariantList &values);
    // While on, the back-end keeps its prepared statements by their text and runs a text again
    // without preparing it (at most kKeptStatements of them, the rest prepared each time), and
    // tables give it their values bound (BindsValues): for a run that writes many rows alike.
    // Off by default and when turned off the kept statements are freed: a prepared statement
    // holds the tables it names, whose structure cannot change meanwhile.
    void SetKeepsStatements(bool on);
    bool BindsValues() const override;
    int ModSqlBound(const QString &sql, const QVariantList &values) override;
    static constexpr int kKeptStatements = 32;
    // Binds each input by name and by the parameter's declared type ("_@NULL" is NULL, a
    // parameter left out is NULL); fills each key of output from the parameter of that name.
    int ExecProc(const QString &name, TvynRecord *input, TvynRecord *output) override;
    bool ReportLastProcFailure() const override;
    // The last ExecProc's failure (not a lost connection, told at once) until it is reported; null.
    const vyn::fb::FbError *LastProcFailure() const;
    // A query whose transaction is a snapshot gets a new one at each opening.
    int OpenQuery(const QString &sql, vyn::rtl::DataSet *dataSet, bool fetchAll) override;

    // Told of every error of a failing operation (with the failing statement) before its message is
    // shown, as a connection's error event: the owner of the connection reports server errors its
    // own way.
    std::function<void(const vyn::fb::FbError &)> OnError;
    // False: a failure is told to OnError and its text goes to the log, but no message is shown (a
    // run that collects its failures into one report of its own).
    bool ShowsFailures = true;
    // Run once a lost connection has been attached again, before the operation that found it goes
    // on: the owner of the connection puts back what the attachment carried (its session context).
    std::function<void(vyn::fb::FbAttachment &)> OnReattach;

    // Shown instead of the failing statement and the server's text when the server's disk is full.
    static const QString DiskFullMessage;

    // The message shown for a failing statement when no handler tells the person: a Polish sentence
    // with the error's codes; the statement and the engine's text go to the log.
    virtual QString failureMessage(const QString &sql, const vyn::fb::FbError &error) const;

private:
    void report(const QString &sql, const vyn::fb::FbError &error) const;
    // The statement a failed commit is told as: "COMMIT" when the transaction may hold changes.
    QString commitStatement() const;
    // Fetches every row, calling onRow with each row's number; the count, or -1 when a fetch failed
    // (reported as a failure of sql).
    int fetchRows(vyn::fb::FbStatement &st, const QString &sql, const std::function<void(int)> &onRow) const;
    int selRecord(const QString &sql, TvynRecord *record, bool paramCheck, const QVariantList *values);

    struct Private;
    std::unique_ptr<Private> d;
};
