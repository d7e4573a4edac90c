// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynDbConnectionManager.h"

#include "DataSet.h"
#include "FbError.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "uvynIbcDbConnection.h"
#include "uvynMap.h"

#include <QCoreApplication>
#include <new>

using vyn::fb::FbQuery;

namespace {

// The map is built on first use, so it does not depend on the order in which static objects are
// initialised. It holds plain pointers that belong to it until Free deletes them.
TvynMap<TvynDbConnectionIBC *> &polaczenia()
{
    static TvynMap<TvynDbConnectionIBC *> mapa;
    return mapa;
}

// Connections end with the application object, before the database engine shuts down.
void zwolnijPrzyKoncu()
{
    static bool zarejestrowane = false;
    // Without an application object nothing is registered and the flag stays false, so the next
    // successful Create tries again. Once set, the flag keeps Free from being added twice.
    if (!zarejestrowane && QCoreApplication::instance()) {
        qAddPostRoutine(&TvynDbConnectionManager::Free);
        zarejestrowane = true;
    }
}

}   // namespace

// The connections are shared by the whole process, so the end of any one instance, even a
// temporary one, destroys them all.
TvynDbConnectionManager::~TvynDbConnectionManager()
{
    Free();
}

int TvynDbConnectionManager::Create(TvynInterface *registry, const QString &name, const QString &user,
                                    const QString &password, const QString &database, const QString &characterSet,
                                    int repeatCount, int repeatTime)
{
    // For a name already taken the other arguments are not looked at: a different user or database
    // has no effect.
    if (polaczenia().Exs(name))
        return 1;
    try {
        polaczenia().Ins(
            name, new TvynDbConnectionIBC(registry, user, password, database, characterSet, repeatCount, repeatTime));
    } catch (const std::bad_alloc &) {
        // Only running out of memory becomes -1; any other exception from the constructor goes on
        // to the caller.
        return -1;
    }
    zwolnijPrzyKoncu();
    return 1;
}

int TvynDbConnectionManager::Connect(const QString &name)
{
    TvynDbConnectionIBC *polaczenie = GetConnection(name);
    return polaczenie ? polaczenie->Connect() : -1;
}

int TvynDbConnectionManager::Disconnect(const QString &name)
{
    TvynDbConnectionIBC *polaczenie = GetConnection(name);
    return polaczenie ? polaczenie->Disconnect() : -1;
}

// Pointers obtained earlier from GetConnection dangle after this. The map is emptied as well, so a
// second run finds nothing to delete.
void TvynDbConnectionManager::Free()
{
    for (auto &wpis : polaczenia())
        delete wpis.second;
    polaczenia().Clr();
}

int TvynDbConnectionManager::SelSql(const QString &name, const QString &sql)
{
    TvynDbConnectionIBC *polaczenie = GetConnection(name);
    return polaczenie ? polaczenie->SelSql(sql, true) : -1;
}

// The pointer is borrowed: the map keeps ownership, and callers must not delete it.
TvynDbConnectionIBC *TvynDbConnectionManager::GetConnection(const QString &name)
{
    return polaczenia().Val(name, nullptr);
}

FbQuery *TvynDbConnectionManager::MakeQueryForConnection(const QString &name)
{
    return MakeQueryForConnection(name, QString(), QCoreApplication::instance(), true);
}

FbQuery *TvynDbConnectionManager::MakeQueryForConnection(const QString &name, const QString &sql)
{
    return MakeQueryForConnection(name, sql, QCoreApplication::instance(), false);
}

FbQuery *TvynDbConnectionManager::MakeQueryForConnection(const QString &name, const QString &sql, QObject *owner,
                                                         bool dontRun)
{
    return MakeQueryForConnection(name, sql, nullptr, QString(), owner, dontRun);
}

FbQuery *TvynDbConnectionManager::MakeQueryForConnection(const QString &name, const QString &sql,
                                                         vyn::rtl::DataSource *master, const QString &condition)
{
    return MakeQueryForConnection(name, sql, master, condition, QCoreApplication::instance(), false);
}

// The other overloads all end here, differing only in the defaults they fill in.
FbQuery *TvynDbConnectionManager::MakeQueryForConnection(const QString &name, const QString &sql,
                                                         vyn::rtl::DataSource *master, const QString &condition,
                                                         QObject *owner, bool dontRun)
{
    TvynDbConnectionIBC *polaczenie = GetConnection(name);
    if (!polaczenie)
        return nullptr;
    // No blank is put between the parts, so the condition must bring its own: "FROM T" and "WHERE
    // A = :A" would run together as "FROM TWHERE A = :A".
    const QString tekst = sql + condition;
    auto *query = new FbQuery(polaczenie->GridTransaction(), tekst, owner);
    // The master is set before the query opens, so the first open can already follow its current
    // row.
    if (master)
        query->setMasterSource(master);
    // With dontRun the connection is not even attached. If attaching fails, open is not tried and
    // the closed query is returned.
    if (!dontRun && polaczenie->EnsureConnected(tekst) && !query->open())
        polaczenie->ReportError(query->lastError(), tekst);
    return query;
}

bool TvynDbConnectionManager::ChangeQueryContent(vyn::rtl::DataSource *source, const QString &sql)
{
    // A null source, a source without a data set and a data set of another kind all end in the
    // same false.
    auto *query = source ? qobject_cast<FbQuery *>(source->dataSet()) : nullptr;
    if (!query)
        return false;
    query->close();
    query->setSql(sql);
    // On a connection of this manager the query's lost connection is told as that connection's.
    TvynDbConnectionIBC *wlasne = nullptr;
    // The owning connection is recognised by its grid transaction. A query running in another
    // transaction matches none, so it is opened below without an attach attempt.
    for (const auto &[nazwa, polaczenie] : polaczenia())
        if (polaczenie->GridTransaction().data() == query->transaction().data())
            wlasne = polaczenie;
    // On this failure the query stays closed but already carries the new text.
    if (wlasne && !wlasne->EnsureConnected(sql))
        return false;
    if (query->open())
        return true;
    // Only a lost connection is reported through the connection; after other failures the caller
    // gets false and the error stays in the query's lastError().
    if (wlasne && query->lastError().isConnectionLost())
        wlasne->ReportError(query->lastError(), sql);
    return false;
}
