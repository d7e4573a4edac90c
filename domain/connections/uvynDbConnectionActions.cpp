// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynDbConnectionActions.h"

#include "DataSet.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "uvynDbActionSupport.h"
#include "uvynIbcDbConnection.h"
#include "uvynIbcTransaction.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"

using vyn::domain::tekst;

namespace {

// Returns the current result even when the map already holds "_RESULT" and keeps that older value,
// so on a reused map the return value is the one to read.
int zapiszWynik(TvynParametry *p, int wynik)
{
    p->Ins(QStringLiteral("_RESULT"), QString::number(wynik));
    return wynik;
}

}   // namespace

TvynDbCreateIBC::TvynDbCreateIBC() : TvynAction(QStringLiteral("DB_CREATE"))
{}

QVariant TvynDbCreateIBC::Action(TvynParametry *p)
{
    const int wynik =
        TvynDbConnectionManager::Create(IF, tekst(p, QStringLiteral("CONNECT_NAME")), tekst(p, QStringLiteral("USER")),
                                        tekst(p, QStringLiteral("PASSWORD")), tekst(p, QStringLiteral("DB_PATH")),
                                        tekst(p, QStringLiteral("CHARACTER_SET")), p->iVal(QStringLiteral("REPEAT"), 5),
                                        p->iVal(QStringLiteral("REPEAT_TIME"), 500));
    // Create returns only a number, so the connection is looked up again by name. A result of 1
    // also covers a name that was already registered, so "ROLE" is then set on the existing
    // connection.
    if (TvynDbConnectionIBC *polaczenie =
            TvynDbConnectionManager::GetConnection(tekst(p, QStringLiteral("CONNECT_NAME")));
        wynik == 1 && polaczenie && p->Exs(QStringLiteral("ROLE")))
        polaczenie->SetRole(tekst(p, QStringLiteral("ROLE")));
    return zapiszWynik(p, wynik);
}

TvynDbConnectIBC::TvynDbConnectIBC() : TvynAction(QStringLiteral("DB_CONNECT"))
{}

QVariant TvynDbConnectIBC::Action(TvynParametry *p)
{
    return zapiszWynik(p, TvynDbConnectionManager::Connect(tekst(p, QStringLiteral("CONNECT_NAME"))));
}

TvynDbDisconnectIBC::TvynDbDisconnectIBC() : TvynAction(QStringLiteral("DB_DISCONNECT"))
{}

QVariant TvynDbDisconnectIBC::Action(TvynParametry *p)
{
    return zapiszWynik(p, TvynDbConnectionManager::Disconnect(tekst(p, QStringLiteral("CONNECT_NAME"))));
}

TvynMakeQueryIBC::TvynMakeQueryIBC() : TvynAction(QStringLiteral("GET_QUERY"))
{}

QVariant TvynMakeQueryIBC::Action(TvynParametry *p)
{
    const QString nazwa = tekst(p, QStringLiteral("CONNECT_NAME"));
    TvynDbConnectionIBC *polaczenie = TvynDbConnectionManager::GetConnection(nazwa);
    // Lets each check below end in one return: it logs the reason when a registry is present and
    // yields -1 in either case.
    const auto blad = [this](const QString &opis) {
        if (IF)
            IF->Log->Error(QStringLiteral("GET_QUERY: ") + opis);
        return -1;
    };
    if (!polaczenie)
        return blad(QStringLiteral("nie ma połączenia ") + nazwa);

    // The cast gives null both for an absent object and for one of the wrong kind. The separate
    // presence test tells them apart: absent is allowed, the wrong kind ends the action before a
    // query is made.
    const bool zTransakcja = p->Obiekty.Exs(QStringLiteral("TRANSACTION"));
    auto *transakcja = qobject_cast<TvynIbcTransaction *>(p->Obiekty.Val(QStringLiteral("TRANSACTION")));
    if (zTransakcja && !transakcja)
        return blad(QStringLiteral("obiekt TRANSACTION nie jest transakcją"));
    const bool zMastera = p->Obiekty.Exs(QStringLiteral("DATA_SOURCE"));
    auto *master = qobject_cast<vyn::rtl::DataSource *>(p->Obiekty.Val(QStringLiteral("DATA_SOURCE")));
    if (zMastera && !master)
        return blad(QStringLiteral("obiekt DATA_SOURCE nie jest źródłem danych"));

    // Must come before the flag is read below. Otherwise the new query would open at once in the
    // connection's grid transaction instead of the one supplied. The key remains in the map
    // afterwards.
    if (zTransakcja)
        p->Ins(QStringLiteral("DONT_OPEN_QUERY"), QStringLiteral("1"));
    // Presence alone counts, so even a value of "0" keeps the query from being run on creation.
    const bool nieUruchamiaj = p->Exs(QStringLiteral("DONT_OPEN_QUERY"));
    QObject *wlasciciel = p->Obiekty.Val(QStringLiteral("OWNER"));
    const QString sql = tekst(p, QStringLiteral("_SQL_QUERY"));
    vyn::fb::FbQuery *query = zMastera
        ? TvynDbConnectionManager::MakeQueryForConnection(
            nazwa, sql, master, tekst(p, QStringLiteral("MASTER_DETAIL_WARUNEK")), wlasciciel, nieUruchamiaj)
        : TvynDbConnectionManager::MakeQueryForConnection(nazwa, sql, wlasciciel, nieUruchamiaj);
    // The insert fails when "_OBJECT_QUERY" is already held. A query with an owner is then left
    // for the owner to destroy; the result is still 1, and the supplied transaction is not
    // attached.
    if (!p->Obiekty.Ins(QStringLiteral("_OBJECT_QUERY"), query)) {
        if (!wlasciciel)
            delete query;   // nobody could reach it
        return 1;
    }
    if (zTransakcja) {
        // The transaction is exchanged while the query is still closed, so its rows are read in
        // the supplied one.
        query->setTransaction(transakcja->transaction());
        polaczenie->OpenQuery(QString(), query, false);
    }
    return 1;
}
