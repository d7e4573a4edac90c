// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynIbcDbConnection.h"

#include "Attempts.h"
#include "FbAttachment.h"
#include "FbError.h"
#include "FbLogText.h"
#include "FbProcedure.h"
#include "FbQuery.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "MessageBox.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"

using vyn::fb::FbAttachment;
using vyn::fb::FbError;
using vyn::fb::FbQuery;
using vyn::fb::FbStatement;
using vyn::fb::FbTransaction;
using vyn::fb::FbTransactionMode;

namespace {

// One function shared by all connections, returned by reference so that setPauza can exchange it
// and Connect uses the current one.
TvynDbConnectionIBC::Pauza &pauza()
{
    static TvynDbConnectionIBC::Pauza p;
    return p;
}

// Work of an operation that found the writing transaction not started: committed when it
// succeeded, rolled back when it failed.
class Autocommit
{
public:
    // Must be built before the operation opens or runs anything, since it notes here whether the
    // transaction was already running. m_implicit reads m_transaction, so that member has to stay
    // declared before it.
    Autocommit(TvynDbConnectionIBC &connection, FbTransaction transaction)
        : m_connection(connection),
          m_transaction(transaction),
          m_implicit(!m_transaction.isActive())
    {}
    // The operation's result, -1 when the commit failed.
    int finish(int result)
    {
        // The caller started the transaction, so it stays open even after a failure and the caller
        // decides how it ends.
        if (!m_implicit)
            return result;
        // Only negative results fail: a select that gave 0 rows is still committed.
        if (result < 0) {
            m_transaction.rollback();
            return result;
        }
        return m_connection.Commit() ? result : -1;
    }

private:
    TvynDbConnectionIBC &m_connection;
    FbTransaction m_transaction;
    bool m_implicit;
};

}   // namespace

struct TvynDbConnectionIBC::Private
{
    TvynInterface *registry = nullptr;
    vyn::fb::FbConnectParams params;
    // The order of the members matters: the transactions are built from the attachment and the
    // queries from the writing transaction, so each must be declared after what it uses.
    FbAttachment attachment;
    FbTransaction transaction{attachment, FbTransactionMode::ReadWrite};
    FbTransaction grid{attachment, FbTransactionMode::ReadOnly};
    FbQuery query{transaction, QString()};
    FbQuery recordQuery{transaction, QString()};
    bool writes = false;   // the writing transaction may hold changes

    // Attaches when not attached; an attach after a lost connection tells the data module that the
    // server is back.
    bool attach()
    {
        if (attachment.isAttached())
            return true;
        // Asked before attaching, so that the answer concerns the previous attachment and not the
        // new one.
        const bool poUtracie = attachment.wasLost();
        if (!attachment.attach(params))
            return false;
        if (poUtracie && AppDM)
            AppDM->PolaczonoPonownie();
        return true;
    }

    // A lost connection ends the attachment at once, so that the next operation attaches again, and
    // is told as the program's one box of a lost connection (once per outage).
    void tellLost(const FbError &error, const QString &sql)
    {
        query.close();
        recordQuery.close();
        // The error may come from the attempt to attach itself, and then there is no attachment to
        // give up.
        if (attachment.isAttached())
            attachment.forgetLostConnection();
        writes = false;
        FbError told = error;
        told.statement = sql;
        // With a data module the outage is told there and nothing is logged here; the log and the
        // codes serve only a program without one.
        if (AppDM) {
            AppDM->AppDbError(told);
            return;
        }
        log(QStringLiteral("Błąd podczas wykonania: ") + sql);
        reportCodes(error, false);
    }

    // The statement a lost commit is told as: changes of unknown fate only when there were any.
    QString commitStatement() const
    {
        return writes ? QStringLiteral("COMMIT") : QStringLiteral("COMMIT (tylko odczyt)");
    }

    void log(const QString &text) const
    {
        if (registry)
            registry->Log->Error(text);
    }

    // Hands the codes to the error-message action: the SQL code and the first server code, except
    // that a foreign key whose target does not exist (an insert or update of the referring row)
    // is told by that code, not by the plain foreign-key violation that comes first.
    void reportCodes(const FbError &error, bool quiet) const
    {
        if (!registry)
            return;
        const bool brakCelu = error.kind == vyn::fb::FbErrorKind::ForeignKeyOnWrite;
        TvynParametry p(QStringLiteral("SQL_CODE"), error.sqlCode);
        p.Ins(QStringLiteral("SERVER_CODE"), int(brakCelu ? vyn::fb::gds::ForeignKeyTargetMissing : error.gdsCode));
        if (quiet)
            p.Ins(QStringLiteral("TRYB_CICHY"), QStringLiteral("1"));
        registry->Exe(QStringLiteral("KODY_BLEDOW_FIREBIRD"), &p);
    }

    // Runs the query from its start in the writing transaction; a failure is reported.
    bool open(FbQuery &q, const QString &sql, bool paramCheck, TvynDbConnectionIBC *self)
    {
        q.close();
        q.setParamCheck(paramCheck);
        q.setSql(sql);
        if (!self->EnsureConnected(sql))
            return false;
        if (!q.open()) {
            self->ReportError(q.lastError(), sql);
            return false;
        }
        // All rows are fetched so that recordCount gives the full number, which the select
        // operations return as their result.
        q.fetchAll();
        return true;
    }
};

TvynDbConnectionIBC::TvynDbConnectionIBC(TvynInterface *registry, const QString &user, const QString &password,
                                         const QString &database, const QString &characterSet, int repeatCount,
                                         int repeatTime)
    : TvynDbConnection(repeatCount, repeatTime),
      d(std::make_unique<Private>())
{
    d->registry = registry;
    d->params.database = database;
    d->params.user = user;
    d->params.password = password;
    d->params.charset = characterSet;
    // The connection joins the data module's attachments although it is not open yet; the
    // parameters above are used at the first attach.
    if (AppDM)
        AppDM->DolaczPolaczenie(d->attachment);
}

void TvynDbConnectionIBC::SetRole(const QString &role)
{
    d->params.role = role;
}

TvynDbConnectionIBC::~TvynDbConnectionIBC()
{
    d->query.close();
    d->recordQuery.close();
    d->attachment.detach();
}

TvynDbConnectionIBC::Pauza TvynDbConnectionIBC::setPauza(Pauza nowa)
{
    // The former function is returned so that the caller can put it back later.
    Pauza poprzednia = std::move(pauza());
    pauza() = std::move(nowa);
    return poprzednia;
}

int TvynDbConnectionIBC::Connect()
{
    vyn::rtl::repeatAttempts(
        repeatCount, repeatTime, [this] { return d->attach(); }, pauza());
    // The result is judged by the state of the attachment, so a connection that was already open
    // also gives 1.
    return d->attachment.isAttached() ? 1 : -2;
}

int TvynDbConnectionIBC::Disconnect()
{
    if (!d->attachment.isAttached())
        return 1;
    // Both queries are closed while their attachment still exists.
    d->query.close();
    d->recordQuery.close();
    if (d->attachment.detach())
        return 1;
    d->log(QStringLiteral("Błąd podczas rozłączenia połączenia. TvynDbConnectionIBC::Disconnect"));
    d->reportCodes(d->attachment.lastError(), true);
    return -2;
}

void TvynDbConnectionIBC::StartTrans()
{
    // A failed commit here has already been reported and rolled back by Commit, and the new
    // transaction is started all the same.
    if (d->transaction.isActive())
        Commit();
    if (EnsureConnected(QString()) && !d->transaction.start())
        ReportError(d->transaction.lastError(), QString());
}

void TvynDbConnectionIBC::CommitTrans()
{
    Commit();
}

void TvynDbConnectionIBC::RollbackTrans()
{
    d->writes = false;
    if (!d->transaction.rollback())
        ReportError(d->transaction.lastError(), QString());
}

bool TvynDbConnectionIBC::Commit(const QString &sql)
{
    // The text is chosen before the flag is cleared in the next line. After ModSql a lost commit
    // is told as "COMMIT", after a lone SelRecord as "COMMIT (tylko odczyt)".
    const QString commit = d->commitStatement();
    d->writes = false;
    if (d->transaction.commit())
        return true;
    const FbError &blad = d->transaction.lastError();
    // blad refers to the transaction's own last error, so it is reported before the rollback below
    // can replace it. Errors other than a lost connection are told under the caller's statement.
    ReportError(blad, blad.isConnectionLost() ? commit : sql);
    d->transaction.rollback();
    return false;
}

int TvynDbConnectionIBC::SelSql(const QString &sql, bool paramCheck)
{
    if (!EnsureConnected(sql))
        return -1;
    // Started directly and not through Autocommit, which would end the transaction together with
    // the operation.
    if (!d->transaction.isActive())
        d->transaction.start();
    return d->open(d->query, sql, paramCheck, this) ? 1 : -1;
}

int TvynDbConnectionIBC::SelField(const QString &sql, QString &value, bool paramCheck)
{
    const int wynik = SelSql(sql, paramCheck);
    if (wynik < 0)
        return wynik;
    const int wiersze = d->query.recordCount();
    // With no rows the value keeps what the caller put there; only the returned 0 tells that
    // nothing was read.
    if (wiersze > 0 && d->query.fieldCount() > 0)
        value = vyn::fb::regionalText(d->query, 0, 0);
    d->query.close();
    return wiersze;
}

int TvynDbConnectionIBC::SelList(const QString &sql, QStringList &lines, QList<int> *objects, bool paramCheck)
{
    const int wynik = SelSql(sql, paramCheck);
    if (wynik < 0)
        return wynik;
    FbQuery &q = d->query;
    const int wiersze = q.recordCount();
    // With objects the result needs at least two columns, without them one.
    const bool czytelne = q.fieldCount() > (objects ? 1 : 0);
    if (wiersze > 0 && czytelne) {
        lines.clear();
        if (objects)
            objects->clear();
        for (int wiersz = 0; wiersz < wiersze; ++wiersz) {
            lines << vyn::fb::regionalText(q, wiersz, 0);
            // A second column that does not convert to an integer gives 0.
            if (objects)
                *objects << q.value(wiersz, 1).toInt();
        }
    }
    q.close();
    // No rows give 0 whatever the columns. Three rows of one column give 3 without objects, but -1
    // with them, and the caller's lists stay untouched.
    return wiersze == 0 || czytelne ? wiersze : -1;
}

int TvynDbConnectionIBC::SelRecord(const QString &sql, TvynMap<QVariant> *record, bool paramCheck)
{
    // Built before the query opens, while it can still be seen whether the caller had a
    // transaction running.
    Autocommit autocommit(*this, d->transaction);
    if (!d->open(d->recordQuery, sql, paramCheck, this))
        return autocommit.finish(-1);
    FbQuery &q = d->recordQuery;
    const int wiersze = q.recordCount();
    if (wiersze > 0 && record) {
        // Only row 0 is read, however many came. Of two columns with the same name the first one's
        // value stays, as Ins does not overwrite.
        for (int kolumna = 0; kolumna < q.fieldCount(); ++kolumna)
            record->Ins(q.fieldName(kolumna), vyn::fb::regionalText(q, 0, kolumna));
    }
    return autocommit.finish(wiersze);
}

int TvynDbConnectionIBC::SelNextRecord(const QString &sql, TvynMap<QVariant> *record, bool &eof, bool paramCheck)
{
    const int wynik = SelRecord(sql, record, paramCheck);
    if (wynik > 0) {
        // One step past the first row answers the question: a result of 1 row gives eof true, 2
        // rows give false. With no rows or an error eof is not changed.
        d->recordQuery.first();
        d->recordQuery.next();
        eof = d->recordQuery.eof();
    }
    return wynik;
}

int TvynDbConnectionIBC::ModSql(const QString &sql)
{
    // Checked before Autocommit is built, so a failed attach returns with no transaction to end.
    if (!EnsureConnected(sql))
        return -1;
    Autocommit autocommit(*this, d->transaction);
    // Set before the statement runs, so that a connection lost during the commit is told as
    // changes of unknown fate.
    d->writes = true;
    FbStatement statement(d->attachment);
    if (!statement.prepare(d->transaction, sql) || !statement.execute(d->transaction)) {
        ReportError(statement.lastError(), sql);
        return autocommit.finish(-1);
    }
    return autocommit.finish(1);
}

int TvynDbConnectionIBC::ExecProc(const QString &name, TvynMap<QString> *input, TvynMap<QString> *output)
{
    // Other failures show nothing here; a lost connection is told like any operation's.
    const QString polecenie = QStringLiteral("EXECUTE PROCEDURE ") + name;
    const auto nieudane = [this, &polecenie](const FbError &blad) {
        if (blad.isConnectionLost())
            ReportError(blad, polecenie);
        return -1;
    };
    // Attaches directly and not through EnsureConnected, which would report every failure and not
    // only a lost connection.
    if (!d->attach())
        return nieudane(d->attachment.lastError());
    vyn::fb::FbProcedureCall wywolanie(d->attachment, name);
    wywolanie.setNullText(QStringLiteral("NULL"));
    QMap<QString, QString> wejscia;
    if (input) {
        for (const auto &[klucz, wartosc] : *input)
            wejscia.insert(klucz, wartosc);
    }
    QStringList wyjscia;
    if (output) {
        // Only the keys of the output map matter here: they name the parameters wanted, and their
        // old values are ignored.
        for (const auto &wpis : *output)
            wyjscia << wpis.first;
    }
    // The parameters are read in the grid's transaction: the writing one is still as the caller
    // left it when the autocommit rule looks at it.
    if (!wywolanie.prepare(d->grid, wejscia, wyjscia))
        return nieudane(wywolanie.lastError());
    Autocommit autocommit(*this, d->transaction);
    d->writes = true;   // a procedure may write
    // The argument is evaluated first, so the error is read and told before finish rolls back.
    if (!wywolanie.execute(d->transaction))
        return autocommit.finish(nieudane(wywolanie.lastError()));
    if (output) {
        // Filled only after a successful run; a failure before this point leaves the caller's
        // values as they were.
        for (auto &[klucz, wartosc] : *output)
            wartosc = wywolanie.outputText(klucz);
    }
    return autocommit.finish(1);
}

int TvynDbConnectionIBC::OpenQuery(const QString &sql, vyn::rtl::DataSet *dataSet, bool fetchAll)
{
    auto *q = qobject_cast<FbQuery *>(dataSet);
    if (!q) {
        ReportError(FbError::client(0, 0, QStringLiteral("Zbiór danych nie jest zapytaniem bazy Firebird.")), sql);
        return -1;
    }
    q->close();
    if (!sql.isEmpty())
        q->setSql(sql);
    const FbTransaction transakcja = q->transaction();
    // Attaches only for a query whose transaction belongs to this very attachment. A query on
    // another connection is opened as it is, without touching this one.
    if (transakcja.isValid() && transakcja.attachment().data() == d->attachment.data() && !EnsureConnected(q->sql()))
        return -1;
    if (!q->open()) {
        ReportError(q->lastError(), q->sql());
        return -1;
    }
    if (fetchAll)
        q->fetchAll();
    return 1;
}

FbAttachment TvynDbConnectionIBC::GetCon() const
{
    return d->attachment;
}

FbTransaction TvynDbConnectionIBC::GetTransaction() const
{
    // Possible in a const method because constness stops at the pointer d and does not reach what
    // it points to.
    d->writes = true;   // whatever the caller runs in it
    return d->transaction;
}

FbTransaction TvynDbConnectionIBC::GridTransaction() const
{
    return d->grid;
}

bool TvynDbConnectionIBC::EnsureConnected(const QString &sql)
{
    if (d->attach())
        return true;
    ReportError(d->attachment.lastError(), sql);
    return false;
}

void TvynDbConnectionIBC::ReportError(const FbError &error, const QString &sql)
{
    // Tested first, because a lost connection can carry a server code too and would otherwise be
    // told as an ordinary database error.
    if (error.isConnectionLost()) {
        d->tellLost(error, sql);
        return;
    }
    if (error.gdsCode != 0) {
        d->log(QStringLiteral("Błąd podczas wykonania: ") + sql);
        d->reportCodes(error, false);
        return;
    }
    // The wrapper's own refusal: its text and the statement go to the log, the person reads a sentence.
    d->log(QStringLiteral("Błąd zapytania: ") + vyn::fb::textForLog(sql) + QStringLiteral("   ") + error.text);
    vyn::rtl::showMessage(QStringLiteral("Nie udało się wykonać zapytania do bazy danych."));
}

bool TvynDbConnectionIBC::RelationExists(const QString &name)
{
    if (!EnsureConnected(QString()))
        return false;
    if (d->attachment.exists(d->grid, vyn::fb::FbObjectKind::Relation, name))
        return true;
    // A false result covers both a missing name and a failed lookup; of the failures only a lost
    // connection is reported.
    if (d->attachment.lastError().isConnectionLost())
        ReportError(d->attachment.lastError(), QString());
    return false;
}
