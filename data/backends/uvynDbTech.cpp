// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynDbTech.h"

// Answers for the operations a back-end does not override: connecting, reading and writing fail
// with a negative code, while the transaction calls answer 0, nothing to do. Arguments are left
// untouched, so output values and records keep what the caller had in them. A derived class
// overrides just what it supports.
TvynDbTech::TvynDbTech(QObject *owner) : QObject(owner)
{}

TvynDbTech::~TvynDbTech() = default;

int TvynDbTech::Connect()
{
    return -3;
}
int TvynDbTech::Disconnect()
{
    return -1;
}
int TvynDbTech::StartTrans()
{
    // No failure: TvynDbTechADO inherits this 0, so a caller testing for a negative answer goes
    // on.
    return 0;
}
int TvynDbTech::CommitTrans()
{
    return 0;
}
int TvynDbTech::RollbackTrans()
{
    return 0;
}
int TvynDbTech::SelSql(const QString &, bool)
{
    return -1;
}
int TvynDbTech::SelField(const QString &, QString &, bool)
{
    return -1;
}
int TvynDbTech::SelList(const QString &, vyn::data::StringList *, bool, bool)
{
    return -1;
}
int TvynDbTech::SelRecord(const QString &, TvynRecord *, bool)
{
    return -1;
}
int TvynDbTech::SelRecordBound(const QString &, const QVariantList &, TvynRecord *)
{
    return -1;
}
int TvynDbTech::SelNextRecord(const QString &, TvynRecord *, bool &, bool)
{
    return -1;
}
int TvynDbTech::SelRecordSet(const QString &, TvynRecordSet *, bool)
{
    return -1;
}
int TvynDbTech::ModSql(const QString &)
{
    return -1;
}
bool TvynDbTech::BindsValues() const
{
    // A back-end answering true must override ModSqlBound too, which fails here.
    return false;
}
int TvynDbTech::ModSqlBound(const QString &, const QVariantList &)
{
    return -1;
}
int TvynDbTech::ExecProc(const QString &, TvynRecord *, TvynRecord *)
{
    return -1;
}
bool TvynDbTech::ReportLastProcFailure() const
{
    return false;
}
int TvynDbTech::Values(TvynRecord &)
{
    return -1;
}
int TvynDbTech::ValuesNext(TvynRecord &)
{
    return -1;
}
int TvynDbTech::OpenQuery(const QString &, vyn::rtl::DataSet *, bool)
{
    return -1;
}
