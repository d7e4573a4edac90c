// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynDbConnectionIBC: one named connection to a Firebird database (a local path: the embedded
// engine; "host:path": a server), kept by TvynDbConnectionManager.
//
// It holds one attachment and two transactions on it:
// - the writing transaction (read committed, record version, no wait) of every operation below;
//   StartTrans / CommitTrans / RollbackTrans control it. An operation that finds it not started
//   runs in it and commits when it succeeded (rolls back when it failed), except SelSql, which
//   starts it and leaves it running for the caller;
// - the read-only read-committed transaction of grid queries (GridTransaction): it never ends
//   with the writer's commits, so an open grid keeps its cursor.
// A closed connection attaches by itself when a statement needs it (one attempt).
//
// Errors: a database error of a statement is logged as "Błąd podczas wykonania: " + SQL and its
// codes go to KODY_BLEDOW_FIREBIRD; any other error shows "Błąd zapytania: " + SQL + "   " + text.
// A lost connection ends the attachment at once (the next operation attaches again) and goes to the
// data module's one box of a lost connection (TAppDM::AppDbError), which also ends the program's other
// attachments; the connection is one of those (TAppDM::DolaczPolaczenie).
// Values read as text use the program's regional formats; NULL reads as "".

#include "pkgTarvo_export.h"
#include "uvynDbConnection.h"
#include "uvynMap.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class TvynInterface;

namespace vyn::fb {
class FbAttachment;
class FbTransaction;
struct FbError;
}   // namespace vyn::fb

class PKGTARVO_EXPORT TvynDbConnectionIBC : public TvynDbConnection
{
public:
    // The wait after a failed attempt to attach, in milliseconds.
    using Pauza = std::function<void(int ms)>;

    // Does not connect. The password is kept only to attach and is never logged.
    TvynDbConnectionIBC(TvynInterface *registry, const QString &user, const QString &password, const QString &database,
                        const QString &characterSet, int repeatCount, int repeatTime);
    ~TvynDbConnectionIBC() override;
    TvynDbConnectionIBC(const TvynDbConnectionIBC &) = delete;
    // The SQL role taken at the next Connect (empty: none).
    void SetRole(const QString &role);
    TvynDbConnectionIBC &operator=(const TvynDbConnectionIBC &) = delete;

    // Up to repeatCount attempts, pausing repeatTime ms after each failed one: 1 when open, -2 when
    // not. Nothing is shown or logged.
    int Connect() override;
    // 1 when closed (also when it was not open); -2 on a database error (logged, not shown).
    int Disconnect() override;
    // A running transaction is committed first.
    void StartTrans() override;
    void CommitTrans() override;
    void RollbackTrans() override;

    // Opens the statement, all rows fetched, in the writing transaction (started when needed);
    // 1, or -1 on error.
    int SelSql(const QString &sql, bool paramCheck) override;
    // The number of rows; the value gets the first column of the first row when there is one.
    int SelField(const QString &sql, QString &value, bool paramCheck) override;
    // The number of lines; for rows the lines are replaced by the first column of each row (and the
    // objects, when given, by the second column); no rows leave them untouched.
    int SelList(const QString &sql, QStringList &lines, QList<int> *objects, bool paramCheck) override;
    // One modifying statement, its text sent unchanged: 1 or -1.
    int ModSql(const QString &sql) override;
    // Runs the stored procedure: inputs are bound by their declared type ("NULL" is NULL, a date in
    // the short date format is a date; an input left out is NULL); every key of the output map gets
    // the output parameter's value as text. A name the procedure does not have, in either map, fails
    // before it runs. 1, or -1 on any failure (nothing shown or logged, except a lost connection).
    int ExecProc(const QString &name, TvynMap<QString> *input, TvynMap<QString> *output) override;
    // Closes the caller's query (a vyn::fb::FbQuery), replaces its text when sql is not empty and
    // opens it in its own transaction, fetching everything when fetchAll: 1 or -1.
    int OpenQuery(const QString &sql, vyn::rtl::DataSet *dataSet, bool fetchAll) override;

    // The record reads into a map of values (those over a map of texts stay the base's): the first
    // row's columns are added to the map as texts under their names (a key the map holds keeps its
    // value). The number of rows, or -1 on error. The record query stays open on its result.
    int SelRecord(const QString &sql, TvynMap<QVariant> *record, bool paramCheck);
    // As SelRecord; when rows came, eof tells whether no row follows the first one.
    int SelNextRecord(const QString &sql, TvynMap<QVariant> *record, bool &eof, bool paramCheck);

    // The attachment, for queries made on this connection.
    vyn::fb::FbAttachment GetCon() const;
    vyn::fb::FbTransaction GetTransaction() const;
    vyn::fb::FbTransaction GridTransaction() const;

    // Commits the writing transaction; on failure reports the error (as one of the statement sql),
    // rolls back and gives false.
    bool Commit(const QString &sql = QString());
    // Attaches when not attached; a failure is reported as an error of the statement sql.
    bool EnsureConnected(const QString &sql);
    // Reports a failed statement the way every operation does (log and codes, or a message box).
    void ReportError(const vyn::fb::FbError &error, const QString &sql);
    // Whether a table or view of that name exists (read through the grid transaction).
    bool RelationExists(const QString &name);

    // Replaces the pause function of every connection (tests); an empty one restores sleeping.
    static Pauza setPauza(Pauza pauza);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
