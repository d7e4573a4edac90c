// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An error reported by Firebird (or found by the wrapper before it reached Firebird), as a value.

#include "vynfb_export.h"

#include <QList>
#include <QString>

namespace vyn::fb {

// What kind of failure an error is, computed once from its codes (FbError::classify).
enum class FbErrorKind {
    None,                  // no error
    LockConflict,          // a lock held by another transaction: at once on a no-wait one, after the lock timeout
    UpdateConflict,        // a row changed or locked by a concurrent transaction (-913, deadlock)
    UniqueViolation,       // a unique or primary key already holds the value
    ForeignKeyOnWrite,     // an insert or update refers to a row that does not exist
    ForeignKeyOnDelete,    // a delete or key change of a row that others still refer to
    NotNull,               // a validation failure: NULL in a NOT NULL column, a CHECK
    ReadOnlyTransaction,   // a write in a read-only transaction
    MissingObject,         // the statement names a table, view or procedure the database lacks (-204)
    Syntax,                // the statement was refused when prepared (syntax, other unknown names)
    DatabaseException,     // an exception the database raised (EXCEPTION in a trigger or procedure)
    ConnectionLost,        // the attachment or the server went away
    Other,
};

struct VYNFB_EXPORT FbError
{
    int sqlCode = 0;          // the SQL code, e.g. -913
    qint64 gdsCode = 0;       // the first server code of the status, e.g. 335544345 (lock conflict)
    QList<qint64> gdsCodes;   // every server code of the status, in order
    QString sqlState;         // e.g. "40001"
    QString text;             // the server's message (English), lines joined by "\n"
    QString statement;        // the statement that failed, when one did
    QString source;           // script runner: the script (file name) ...
    int line = 0;             // ... and the line and column (from 1) where the statement begins
    int column = 0;
    // The operating system's error number the server passed on (errno of a Unix server,
    // GetLastError of a Windows one, as osErrorOnWindows says); 0 when none.
    int osError = 0;
    bool osErrorOnWindows = false;
    FbErrorKind kind = FbErrorKind::None;   // set with the codes

    // An error the wrapper found itself, before or instead of the server.
    static FbError client(int sqlCode, qint64 gdsCode, const QString &text);
    // The kind of an error with these codes. A lone foreign-key detail code (as a caller that
    // passes one server code hands it) counts as a foreign key on write.
    static FbErrorKind classify(int sqlCode, const QList<qint64> &gdsCodes);

    bool isError() const { return gdsCode != 0 || sqlCode != 0 || !text.isEmpty(); }
    explicit operator bool() const { return isError(); }
    bool hasCode(qint64 code) const { return gdsCodes.contains(code); }
    // The server cannot be reached or has dropped the connection (stopped, network down): the
    // attachment is dead and only a new one can go on.
    bool isConnectionLost() const;
    // Whether the server could not write because its disk (or the user's quota) is full.
    bool isDiskFull() const;
    // The message with its codes, place and statement, for logs.
    QString toString() const;
};

// Server codes the callers test for.
namespace gds {
constexpr qint64 ArithmeticException = 335544321;           // isc_arith_except (overflow, truncation)
constexpr qint64 DatabaseException = 335544517;             // isc_except (a trigger's or procedure's EXCEPTION)
constexpr qint64 ConversionError = 335544334;               // isc_convert_error
constexpr qint64 LockConflict = 335544345;                  // isc_lock_conflict
constexpr qint64 LockTimeout = 335544510;                   // isc_lock_timeout (a wait for a lock ran out)
constexpr qint64 ForeignKey = 335544466;                    // isc_foreign_key
constexpr qint64 ForeignKeyTargetMissing = 335544838;       // isc_foreign_key_target_doesnt_exist
constexpr qint64 ForeignKeyReferencesPresent = 335544839;   // isc_foreign_key_references_present
constexpr qint64 NotNull = 335544347;                       // isc_not_valid (validation, e.g. NOT NULL)
constexpr qint64 NotValidFor = 335544880;                   // isc_not_valid_for
constexpr qint64 NotValidForVar = 335544879;                // isc_not_valid_for_var
constexpr qint64 NoDuplicate = 335544349;                   // isc_no_dup (unique index)
constexpr qint64 UniqueKey = 335544665;                     // isc_unique_key_violation
constexpr qint64 DsqlError = 335544569;                     // isc_dsql_error (syntax, unknown object)
constexpr qint64 RelationUnknown = 335544580;               // isc_dsql_relation_err (table or view unknown)
constexpr qint64 ProcedureUnknown = 335544581;              // isc_dsql_procedure_err (procedure unknown)
constexpr qint64 Deadlock = 335544336;                      // isc_deadlock (also a no-wait update conflict)
constexpr qint64 UpdateConflict = 335544451;                // isc_update_conflict
constexpr qint64 ConcurrentTransaction = 335544878;         // isc_concurrent_transaction
constexpr qint64 ReadOnlyTransaction = 335544361;           // isc_read_only_trans
constexpr qint64 Unavailable = 335544375;                   // isc_unavailable
constexpr qint64 IoError = 335544344;                       // isc_io_error
constexpr qint64 Login = 335544472;                         // isc_login (wrong user name or password)
constexpr qint64 Shutdown = 335544528;                      // isc_shutdown (database shut down)
constexpr qint64 ConnectionLost = 335544648;                // isc_conn_lost
constexpr qint64 ConnectReject = 335544421;        // isc_connect_reject (also a server silent past the connect timeout)
constexpr qint64 NetworkError = 335544721;         // isc_network_error (server not reachable)
constexpr qint64 NetReadError = 335544726;         // isc_net_read_err
constexpr qint64 NetWriteError = 335544727;        // isc_net_write_err
constexpr qint64 LostDbConnection = 335544741;     // isc_lost_db_connection
constexpr qint64 AttachmentShutdown = 335544856;   // isc_att_shutdown (the server ended it)
constexpr qint64 AlreadyOpened = 335545107;        // isc_already_opened (held by an engine of another mode)
}   // namespace gds

// SQLCODE classes the classification reads beside the first server code.
namespace sqlcode {
constexpr int LockConflict = -901;    // also any other unsuccessful update
constexpr int Deadlock = -913;        // a deadlock or a no-wait update conflict
constexpr int ForeignKey = -530;      // a foreign key violated
constexpr int UnknownObject = -204;   // a table, view or procedure unknown
}   // namespace sqlcode

}   // namespace vyn::fb
