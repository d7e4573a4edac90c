// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogMdn.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSql.h"

namespace {

using vynSqlGlobal::woEqual;
using vynSqlGlobal::woNotEqual;

// Wraps one value as a condition for MakeWhere. Both callers turn their keys into integers first,
// so a key that does not read as a number is compared as 0.
TvynDbWhereConditions warunekMdn(vynSqlGlobal::vynWhereOperators op, const QVariant &wartosc)
{
    return TvynDbWhereConditions(op, wartosc.toString(), QString(), false, false);
}

// The usage table of the first data row meeting the conditions, as "MDF_ID"; false for none.
bool tabelaDanych(TvynParametry *p, const TvynConditions &warunki, const QString &pole)
{
    TvynView *dane = AppIF ? AppIF->Views.Val(IDX("MI_MDN")) : nullptr;
    if (!p || !dane)
        return false;
    QString mdf;
    dane->SelectFieldWhere(mdf, pole, dane->MakeWhere(&warunki, QString()));
    // The text starts empty and empty text does not convert, so a query that leaves it empty ends
    // in false, as does a key below 1: "17" gives 17, "0" and "" give false.
    bool ok = false;
    const int id = mdf.trimmed().toInt(&ok);
    if (!ok || id < 1)
        return false;
    // Reached only when a table was found. After a false answer the parameters are unchanged, so
    // the data dialog can hand the same ones to its second question.
    p->Ins(QStringLiteral("MDF_ID"), id);   // an entry already there stays
    return true;
}

}   // namespace

LogMdn::LogMdn() : TLog(IDX("MI_MDN"))
{
    UstawPrawa(QStringLiteral("UPR_PRD_RCP"));
    if (!IF)
        return;
    // The stored function keeps this object's address, so it must not be called once the object is
    // gone.
    IF->Funkcje.Ins(QStringLiteral("Mdn_Zmienna_Skladnik_Posiada_Macierz_Dane"),
                    [this](TvynParametry *p) { return Mdn_Zmienna_Skladnik_Posiada_Macierz_Dane(p); });
    IF->Funkcje.Ins(QStringLiteral("Mdn_Zmienna_Podpieta_Pod_Inny_Skladnik_Receptury"),
                    [this](TvynParametry *p) { return Mdn_Zmienna_Podpieta_Pod_Inny_Skladnik_Receptury(p); });
}

QString LogMdn::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_MDN_ID"));
}

QVariant LogMdn::Mdn_Zmienna_Skladnik_Posiada_Macierz_Dane(TvynParametry *p)
{
    if (!p)
        return false;
    const TvynConditions warunki{
        {QStringLiteral("ZMIENNA"), warunekMdn(woEqual, p->Val(QStringLiteral("ZMIENNA")))},
        {QStringLiteral("FK_MDN_SRC"), warunekMdn(woEqual, p->Val(QStringLiteral("FK_MDN_SRC")).toInt())}};
    return tabelaDanych(p, warunki, QStringLiteral("FK_MPZ_MDF"));
}

QVariant LogMdn::Mdn_Zmienna_Podpieta_Pod_Inny_Skladnik_Receptury(TvynParametry *p)
{
    if (!p)
        return false;
    // For component 12 of recipe 5, a row of component 15 in recipe 5 matches, while component
    // 12's own rows and those of recipe 6 do not.
    const TvynConditions warunki{
        {QStringLiteral("ZMIENNA"), warunekMdn(woEqual, p->Val(QStringLiteral("ZMIENNA")))},
        {QStringLiteral("FK_MDN_SRC"), warunekMdn(woNotEqual, p->Val(QStringLiteral("FK_MDN_SRC")).toInt())},
        {QStringLiteral("FK_RCP"), warunekMdn(woEqual, p->Val(QStringLiteral("FK_RCP")).toInt())}};
    // DISTINCT travels inside the field text, so components sharing one table yield its key once.
    // If they differ, the first key read is taken.
    return tabelaDanych(p, warunki, QStringLiteral("DISTINCT FK_MPZ_MDF"));
}
