// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynDbConnection.h"

// Supplies the fixed answers of a connection whose implementation leaves an operation out. Output
// arguments stay untouched in that case.
TvynDbConnection::TvynDbConnection(int repeatCount, int repeatTime) : repeatCount(repeatCount), repeatTime(repeatTime)
{}

// Although pure virtual, the destructor needs this body, because every derived destructor calls
// it.
TvynDbConnection::~TvynDbConnection() = default;

int TvynDbConnection::Connect()
{
    // Differs from the -2 of failed attempts, so a caller can tell that connecting is not
    // implemented.
    return -3;
}

int TvynDbConnection::Disconnect()
{
    return -1;
}

void TvynDbConnection::StartTrans()
{}

void TvynDbConnection::CommitTrans()
{}

void TvynDbConnection::RollbackTrans()
{}

int TvynDbConnection::SelSql(const QString &, bool)
{
    return -1;
}

int TvynDbConnection::SelField(const QString &, QString &, bool)
{
    return -1;
}

int TvynDbConnection::SelList(const QString &, QStringList &, QList<int> *, bool)
{
    return -1;
}

int TvynDbConnection::SelRecord(const QString &, TvynMap<QString> &, bool)
{
    return -1;
}

int TvynDbConnection::SelNextRecord(const QString &, TvynMap<QString> &, bool &, bool)
{
    return -1;
}

int TvynDbConnection::ModSql(const QString &)
{
    return -1;
}

int TvynDbConnection::ExecProc(const QString &, TvynMap<QString> *, TvynMap<QString> *)
{
    return -1;
}

int TvynDbConnection::OpenQuery(const QString &, vyn::rtl::DataSet *, bool)
{
    return -1;
}
