// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynDbTechIBC.h"

#include <QDebug>
#include <utility>

#include "uOdpowiedzi.h"
#include "uvynDbEngine.h"
#include "vynStringList.h"

#include "FbAttachment.h"
#include "FbLogText.h"
#include "FbNamedParams.h"
#include "FbProcedure.h"
#include "FbQuery.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "Attempts.h"
#include "MessageBox.h"

#include <functional>
#include <map>
#include <optional>

using vyn::fb::FbAttachment;
using vyn::fb::FbError;
using vyn::fb::FbStatement;
using vyn::fb::FbTransaction;

namespace {

TvynRecord rowOf(const FbStatement &st)
{
    TvynRecord row;
    for (int i = 0; i < st.columnCount(); ++i)
        row.emplace(st.column(i).name, vyn::fb::regionalText(st, i));
    return row;
}

}   // namespace

struct TvynDbTechIBC::Private
{
    explicit Private(const TvynDbTechIBC &owner) : self(owner) {}

    const TvynDbTechIBC &self;
    FbAttachment *connection = nullptr;
    FbTransaction transaction;
    std::optional<FbStatement> select;   // stays open after SelSql for the reading operations
    std::optional<FbStatement> record;
    bool keepsStatements = false;
    std::optional<FbError> procFailure;   // of the last ExecProc, unless it succeeded or lost the connection
    bool writes = false;   // the transaction may hold changes (a write ran, or a caller took it to write)
    std::map<QString, std::optional<FbStatement>> kept;   // of ModSql, by text, while keepsStatements

    // Where ModSql prepares the statement: the kept one of the text, or the caller's own.
    std::optional<FbStatement> &modifying(const QString &sql, std::optional<FbStatement> &own)
    {
        if (!keepsStatements)
            return own;
        const auto found = kept.find(sql);
        if (found != kept.end())
            return found->second;
        return kept.size() < size_t(kKeptStatements) ? kept[sql] : own;
    }

    // After a lost connection the first operation of any back-end on it attaches again with the
    // same parameters; false with the error while the server is still away. Statements of the
    // ended attachment go (another back-end or the data module may have ended it).
    bool reattach(FbError &error)
    {
        if (!connection || connection->isAttached() || !connection->wasLost())
            return true;
        select.reset();
        record.reset();
        kept.clear();
        if (connection->attach(connection->params())) {
            if (self.OnReattach)
                self.OnReattach(*connection);
            return true;
        }
        error = connection->lastError();
        return false;
    }

    // A lost connection is ended at once, so that the next operation attaches again.
    void forgetLostConnection(const FbError &error)
    {
        if (!error.isConnectionLost() || !connection || !connection->isAttached())
            return;
        select.reset();
        record.reset();
        kept.clear();
        connection->forgetLostConnection();
    }

    // Prepares and runs sql in the back-end's transaction; with paramCheck its :NAME
    // parameters are NULL.
    bool run(std::optional<FbStatement> &st, const QString &sql, bool paramCheck, FbError &error,
             const QVariantList *values = nullptr)
    {
        if (!connection) {
            error = FbError::client(0, 0, QStringLiteral("no connection"));
            return false;
        }
        if (!reattach(error))
            return false;
        const QString text = paramCheck ? vyn::fb::parseNamedParameters(sql).sql : sql;
        // A kept statement of the same text runs again as it is.
        const bool ready = keepsStatements && st && st->isPrepared() && st->sql() == text;
        if (!ready)
            st.emplace(*connection);
        if (ready || st->prepare(transaction, text)) {
            st->clearBindings();
            if ((!values || st->bindAll(*values)) && st->execute(transaction))
                return true;
        }
        error = st->lastError();
        return false;
    }
};

TvynDbTechIBC::TvynDbTechIBC(QObject *owner) : TvynDbTech(owner), d(std::make_unique<Private>(*this))
{}

TvynDbTechIBC::~TvynDbTechIBC()
{
    d->select.reset();
    d->record.reset();
    d->kept.clear();
    if (d->transaction.isActive() && !d->transaction.commit())
        d->transaction.rollback();
}

void TvynDbTechIBC::SetMainConnection(FbAttachment *connection)
{
    d->select.reset();
    d->record.reset();
    d->kept.clear();
    d->connection = connection;
    d->transaction = connection ? FbTransaction(*connection, vyn::fb::FbTransactionMode::ReadWrite) : FbTransaction();
}

FbAttachment *TvynDbTechIBC::MainConnection() const
{
    return d->connection;
}

FbTransaction &TvynDbTechIBC::getTransaction()
{
    d->writes = true;   // whatever the caller runs in it
    return d->transaction;
}

QString TvynDbTechIBC::commitStatement() const
{
    // A commit whose answer is lost leaves changes unknown only when there were any to save.
    return d->writes ? QStringLiteral("COMMIT") : QStringLiteral("COMMIT (tylko odczyt)");
}

QString TvynDbTechIBC::failureMessage(const QString &, const FbError &error) const
{
    return QStringLiteral("Nie udało się wykonać operacji w bazie danych. [%1/%2]")
        .arg(error.sqlCode)
        .arg(error.gdsCode);
}

const QString TvynDbTechIBC::DiskFullMessage = QStringLiteral(
    "Nie można zapisać danych: dysk, na którym leży baza danych, jest pełny. Zwolnij miejsce na tym dysku "
    "i spróbuj ponownie.");

void TvynDbTechIBC::report(const QString &sql, const FbError &error) const
{
    d->forgetLostConnection(error);
    FbError told = error;
    if (told.statement.isEmpty())
        told.statement = sql;
    // The statement with its values belongs in the log, not in a message to the person: the handler
    // logs the error and tells the person in words of their own; a full disk is told here.
    if (OnError)
        OnError(told);
    if (!ShowsFailures || !OnError)
        qWarning().noquote() << "[DbT]" << told.toString();
    if (!ShowsFailures)
        return;
    if (error.isDiskFull())
        vyn::rtl::showMessage(DiskFullMessage);
    else if (!OnError)
        vyn::rtl::showMessage(failureMessage(sql, told));
}

int TvynDbTechIBC::fetchRows(FbStatement &st, const QString &sql, const std::function<void(int)> &onRow) const
{
    int count = 0;
    while (st.fetch())
        onRow(count++);
    if (!st.lastError())
        return count;
    report(sql, st.lastError());
    return -1;
}

int TvynDbTechIBC::Connect()
{
    if (Disconnect() == odpowiedz::kBlad)
        return -4;
    if (!d->connection)
        return -3;
    vyn::fb::FbConnectParams params;
    params.database = Path;
    params.user = User;
    params.password = Password;
    params.role = Role;
    if (!CharacterSet.isEmpty())
        params.charset = CharacterSet;
    vyn::rtl::repeatAttempts(Repeat, RepeatTime, [&] { return d->connection->attach(params); });
    return d->connection->isAttached() ? 0 : -2;
}

int TvynDbTechIBC::Disconnect()
{
    if (!d->connection || !d->connection->isAttached())
        return 0;
    d->select.reset();
    d->record.reset();
    return d->connection->detach() ? 0 : -1;
}

int TvynDbTechIBC::StartTrans()
{
    FbTransaction &tr = d->transaction;
    d->procFailure.reset();   // a procedure's call begins here: an earlier call's failure is not its
    if (FbError error; !d->reattach(error)) {
        report(QStringLiteral("SET TRANSACTION"), error);
        return -1;
    }
    if (tr.isActive() && !tr.commit()) {
        report(commitStatement(), tr.lastError());
        d->writes = false;
        return -1;
    }
    d->writes = false;
    if (!tr.isValid() || !tr.start()) {
        report(QStringLiteral("SET TRANSACTION"), tr.lastError());
        return -1;
    }
    return 1;
}

int TvynDbTechIBC::CommitTrans()
{
    d->select.reset();
    d->record.reset();
    const QString commit = commitStatement();
    d->writes = false;
    if (d->transaction.commit())
        return 1;
    report(commit, d->transaction.lastError());
    return -1;
}

int TvynDbTechIBC::RollbackTrans()
{
    d->select.reset();
    d->record.reset();
    d->writes = false;
    if (d->transaction.rollback())
        return 1;
    report(QStringLiteral("ROLLBACK"), d->transaction.lastError());
    return -1;
}

int TvynDbTechIBC::SelSql(const QString &sql, bool paramCheck)
{
    FbError error;
    if (!d->run(d->select, sql, paramCheck, error)) {
        report(sql, error);
        return -1;
    }
    return 1;
}

int TvynDbTechIBC::SelField(const QString &sql, QString &value, bool paramCheck)
{
    const int opened = SelSql(sql, paramCheck);
    if (opened < 0)
        return opened;
    FbStatement &st = *d->select;
    QString first;
    const int rows = fetchRows(st, sql, [&](int row) {
        if (row == 0 && st.columnCount() > 0)
            first = vyn::fb::regionalText(st, 0);
    });
    d->select.reset();
    if (rows > 0)
        value = first;
    return rows;
}

int TvynDbTechIBC::SelList(const QString &sql, vyn::data::StringList *list, bool withObjects, bool paramCheck)
{
    const int opened = SelSql(sql, paramCheck);
    if (opened < 0)
        return opened;
    FbStatement &st = *d->select;
    vyn::data::StringList lines;
    const int rows = fetchRows(st, sql, [&](int) {
        const int object = withObjects && st.columnCount() > 1 ? st.value(1).toInt() : 0;
        lines.add(st.columnCount() > 0 ? vyn::fb::regionalText(st, 0) : QString(), object);
    });
    d->select.reset();
    if (rows > 0)
        *list = lines;
    return rows;
}

int TvynDbTechIBC::SelRecord(const QString &sql, TvynRecord *record, bool paramCheck)
{
    return selRecord(sql, record, paramCheck, nullptr);
}

int TvynDbTechIBC::SelRecordBound(const QString &sql, const QVariantList &values, TvynRecord *record)
{
    return selRecord(sql, record, false, &values);
}

int TvynDbTechIBC::selRecord(const QString &sql, TvynRecord *record, bool paramCheck, const QVariantList *values)
{
    FbError error;
    if (!d->run(d->record, sql, paramCheck, error, values)) {
        report(sql, error);
        return -1;
    }
    FbStatement &st = *d->record;
    TvynRecord first;
    const int rows = fetchRows(st, sql, [&](int row) {
        if (row == 0)
            first = rowOf(st);
    });
    if (rows > 0 && record)
        record->insert(first.begin(), first.end());   // keys already there keep their values
    return rows;
}

int TvynDbTechIBC::SelNextRecord(const QString &sql, TvynRecord *record, bool &eof, bool paramCheck)
{
    const int rows = SelRecord(sql, record, paramCheck);
    if (rows > 0)
        eof = rows == 1;
    return rows;
}

int TvynDbTechIBC::SelRecordSet(const QString &sql, TvynRecordSet *records, bool paramCheck)
{
    const int opened = SelSql(sql, paramCheck);
    if (opened < 0)
        return opened;
    FbStatement &st = *d->select;
    return fetchRows(st, sql, [&](int) { records->push_back(rowOf(st)); });
}

int TvynDbTechIBC::ModSql(const QString &sql)
{
    d->writes = true;
    std::optional<FbStatement> own;
    FbError error;
    if (!d->run(d->modifying(sql, own), sql, false, error)) {
        report(sql, error);
        return -1;
    }
    return 1;
}

int TvynDbTechIBC::ModSql(const QString &sql, const QVariantList &values)
{
    d->writes = true;
    std::optional<FbStatement> own;
    FbError error;
    if (!d->run(d->modifying(sql, own), sql, false, error, &values)) {
        report(sql, error);
        return -1;
    }
    return 1;
}

void TvynDbTechIBC::SetKeepsStatements(bool on)
{
    d->keepsStatements = on;
    if (!on)
        d->kept.clear();
}

bool TvynDbTechIBC::BindsValues() const
{
    return d->keepsStatements;
}

int TvynDbTechIBC::ModSqlBound(const QString &sql, const QVariantList &values)
{
    return ModSql(sql, values);
}

int TvynDbTechIBC::ExecProc(const QString &name, TvynRecord *input, TvynRecord *output)
{
    if (!d->connection)
        return -1;
    vyn::fb::FbProcedureCall call(*d->connection, name);
    if (DbEngine)
        call.setNullText(DbEngine->NullValue);
    QStringList outputs;
    if (output)
        for (const auto &entry : *output)
            outputs << entry.first;
    FbError error;
    d->procFailure.reset();
    d->writes = true;   // a procedure may write
    if (!d->reattach(error)
        || !call.prepare(d->transaction, input ? QMap<QString, QString>(*input) : QMap<QString, QString>(), outputs)
        || !call.execute(d->transaction)) {
        // Other failures show nothing here; a lost connection is told like any operation's, and a
        // procedure the database lacks (one still pending) goes to the handler, which logs it.
        if (!error)
            error = call.lastError();
        if (error.isConnectionLost()) {
            d->forgetLostConnection(error);
            if (OnError)
                OnError(error);
        } else {
            d->procFailure = error;
            if (error.kind == vyn::fb::FbErrorKind::MissingObject && OnError) {
                if (error.statement.isEmpty())
                    error.statement = QStringLiteral("EXECUTE PROCEDURE ") + name;
                OnError(error);
            }
        }
        return -1;
    }
    if (output)
        for (auto &[key, value] : *output)
            value = call.outputText(key);
    return 1;
}

bool TvynDbTechIBC::ReportLastProcFailure() const
{
    // Told once: a later caller that asks again (the call's own and its caller's) tells nothing.
    const std::optional<FbError> failure = std::exchange(d->procFailure, std::nullopt);
    if (failure)
        report(failure->statement, *failure);
    return failure.has_value();
}

const vyn::fb::FbError *TvynDbTechIBC::LastProcFailure() const
{
    return d->procFailure ? &*d->procFailure : nullptr;
}

int TvynDbTechIBC::OpenQuery(const QString &sql, vyn::rtl::DataSet *dataSet, bool fetchAll)
{
    auto *query = qobject_cast<vyn::fb::FbQuery *>(dataSet);
    if (!query) {
        report(sql, FbError::client(0, 0, QStringLiteral("the data set is not a Firebird query")));
        return -1;
    }
    query->close();
    if (!sql.isEmpty())
        query->setSql(sql);
    // A data set read in a snapshot of its own takes a new one at each opening: the reading holds
    // together and still shows what was committed since the last.
    FbTransaction transaction = query->transaction();
    if (transaction.isolation() == vyn::fb::FbIsolation::Snapshot && !transaction.commit()) {
        report(sql, transaction.lastError());
        return -1;
    }
    if (!query->open()) {
        report(query->sql(), query->lastError());
        return -1;
    }
    if (fetchAll)
        query->fetchAll();
    return 1;
}
