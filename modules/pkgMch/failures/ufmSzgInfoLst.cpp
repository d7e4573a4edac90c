// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSzgInfoLst.h"

#include "uMchListy.h"
#include "uSzgAkcje.h"
#include "uvynRefreshData.h"

// Builds the panel's list of failure reports through the shared szg helpers and narrows it to
// status 0. Both constructors end in zbuduj.
TfmSzgInfoLst::TfmSzgInfoLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmSzgInfoLst::TfmSzgInfoLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmSzgInfoLst::zbuduj()
{
    // The first false leaves out the six register columns, the second keeps REFRESH_AWARIE from
    // being run after an order is made.
    sbZlecenie = szg::UlozListe(*this, "fmSzgInfoLst", szg::Kolumny(false), false);
}

void TfmSzgInfoLst::AfterCreate()
{
    mch::DomyslnyParametr(*this, QStringLiteral("_@TITLE"), QString::fromUtf8(" · ZGŁOSZENIA AWARII · "));
    // Set before the base's AfterCreate, so the base already works with the narrowed list.
    rdMain->Conditions.insert(
        {QStringLiteral("STATUS"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("0"), QString(), false, false)});
    TxfmLista::AfterCreate();
}

#include "moc_ufmSzgInfoLst.cpp"
