// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynDbQueryActions.h"

#include "DataSet.h"
#include "FbAttachment.h"
#include "FbQuery.h"
#include "MessageBox.h"
#include "uvynDbActionSupport.h"
#include "uvynIbcDbConnection.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"

using vyn::domain::polaczenie;
using vyn::domain::tekst;

namespace {

// The work in a transaction of its own (StartTrans commits one still running): committed when it
// gave exactly 1 (1), rolled back otherwise (-1).
int wTransakcji(TvynDbConnectionIBC *c, const QString &sql, const std::function<int()> &praca)
{
    // With the transaction already running, the operations called inside praca find it active, so
    // their own autocommit stands back and the ending is decided here.
    c->StartTrans();
    // Only the result 1 is committed. For SelRecord that means exactly one row: 0 rows or 2 rows
    // end in the rollback below, just like an error. A failed commit is reported as an error of
    // sql.
    if (praca() == 1 && c->Commit(sql))
        return 1;
    c->RollbackTrans();
    return -1;
}

}   // namespace

TvynModSqlIBC::TvynModSqlIBC() : TvynAction(QStringLiteral("MOD_SQL"))
{}

QVariant TvynModSqlIBC::Action(TvynParametry *p)
{
    TvynDbConnectionIBC *c = polaczenie(p);
    if (!c)
        return -2;
    const QString sql = tekst(p, QStringLiteral("SQL_TEXT"));
    return wTransakcji(c, sql, [&] { return c->ModSql(sql); });
}

TvynSelRecordIBC::TvynSelRecordIBC() : TvynAction(QStringLiteral("SELECT_RECORD"))
{}

QVariant TvynSelRecordIBC::Action(TvynParametry *p)
{
    TvynDbConnectionIBC *c = polaczenie(p);
    if (!c)
        return -2;
    // No statement is known yet, so a failed commit is reported with an empty text. PREPARE_SQL
    // runs first because "_SQL_QUERY" is read from the map only after it.
    return wTransakcji(c, QString(), [&] {
        if (IF)
            IF->Exe(QStringLiteral("PREPARE_SQL"), p);
        return c->SelRecord(tekst(p, QStringLiteral("_SQL_QUERY")), p, true);
    });
}

TvynSimpleSelectIBC::TvynSimpleSelectIBC() : TvynAction(QStringLiteral("DB_SIMPLE_SELECT"))
{}

QVariant TvynSimpleSelectIBC::Action(TvynParametry *p)
{
    TvynDbConnectionIBC *c = polaczenie(p);
    // No transaction of its own is opened: SelRecord commits by itself when none is running, and
    // its row count, 0 included, is returned as it is.
    return c ? c->SelRecord(tekst(p, QStringLiteral("SQL_QUERY")), p, true) : -2;
}

TvynSelRecordMapIBC::TvynSelRecordMapIBC() : TvynAction(QStringLiteral("SEL_RECORD_IBC"))
{}

QVariant TvynSelRecordMapIBC::Action(TvynParametry *p)
{
    if (!p->Exs(QStringLiteral("TABLE"))) {
        vyn::rtl::showMessage(QStringLiteral("Brak tabeli w TvynSelRecordIBC."));
        return -2;
    }
    if (!p->Exs(QStringLiteral("ID")))
        return -4;
    const QString nazwa =
        p->Exs(QStringLiteral("CONNECT_NAME")) ? tekst(p, QStringLiteral("CONNECT_NAME")) : QStringLiteral("MAIN");
    TvynDbConnectionIBC *c = TvynDbConnectionManager::GetConnection(nazwa);
    if (!c)
        return -3;

    // Both values go into the statement: only an integer and a table or view the database has.
    const QString tabela = tekst(p, QStringLiteral("TABLE"));
    qint64 id = 0;
    // The values are joined into the text and not bound, so both are checked before it is built.
    // The number is tested first: a bad ID never causes a database lookup.
    if (!vyn::rtl::TryStrToInt64(vyn::rtl::Trim(tekst(p, QStringLiteral("ID"))), id) || !c->RelationExists(tabela)) {
        if (IF)
            IF->Log->Error(QStringLiteral("SEL_RECORD_IBC: niepoprawna tabela lub identyfikator rekordu (") + tabela
                           + u')');
        return -1;
    }
    const QString sql = QStringLiteral("SELECT * FROM ") + vyn::fb::quoteIdentifier(tabela)
        + QStringLiteral(" WHERE ID = ") + QString::number(id);
    // The row is read into a separate map because Ins would keep the caller's old values under
    // equal keys. It also leaves the caller's map as it was when the result is not 1.
    TvynMap<QVariant> rekord;
    const int wynik = wTransakcji(c, sql, [&] { return c->SelRecord(sql, &rekord, true); });
    if (wynik == 1)
        static_cast<TvynMap<QVariant> &>(*p) = rekord;
    return wynik;
}

TvynChangeQueryContent::TvynChangeQueryContent() : TvynAction(QStringLiteral("CHANGE_QUERY_CONTENT"))
{}

QVariant TvynChangeQueryContent::Action(TvynParametry *p)
{
    auto *zrodlo = qobject_cast<vyn::rtl::DataSource *>(p->Obiekty.Val(QStringLiteral("DATA_SOURCE")));
    const QString sql = tekst(p, QStringLiteral("SQL_QUERY"));
    if (TvynDbConnectionManager::ChangeQueryContent(zrodlo, sql))
        return 0;
    if (IF)
        IF->Log->Error(QStringLiteral("CHANGE_QUERY_CONTENT: nie otwarto zapytania ") + sql);
    return -1;
}

TvynGetDataSet::TvynGetDataSet() : TvynAction(QStringLiteral("GET_DATASET"))
{}

QVariant TvynGetDataSet::Action(TvynParametry *p)
{
    const QString nazwa = tekst(p, QStringLiteral("CONNECT_NAME"));
    vyn::fb::FbQuery *query = TvynDbConnectionManager::MakeQueryForConnection(nazwa, tekst(p, QStringLiteral("QUERY")));
    if (!query)
        return -2;
    // The query is handed over even when it did not open, so a caller that gets -1 still finds
    // "DATASET".
    p->Obiekty.InsOvr(QStringLiteral("DATASET"), query);
    return query->isActive() ? 0 : -1;
}
