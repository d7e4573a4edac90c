// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSzgLst.h"

#include "uMchListy.h"
#include "uSzgAkcje.h"
#include "uvynRefreshData.h"

// Builds the full register through the shared szg helpers and, when an object is passed in,
// narrows it to that object. Both constructors end in zbuduj.
TfmSzgLst::TfmSzgLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmSzgLst::TfmSzgLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmSzgLst::zbuduj()
{
    // Unlike the information list, this one takes the register columns and runs REFRESH_AWARIE
    // after an order.
    sbZlecenie = szg::UlozListe(*this, "fmSzgLst", szg::Kolumny(true), true);
}

void TfmSzgLst::AfterCreate()
{
    mch::DomyslnyParametr(*this, QStringLiteral("_@TITLE"), QString::fromUtf8(" · ZGŁOSZENIA AWARII · "));
    // An empty key adds no condition, so the register then shows the reports of all objects.
    const QString obiekt = ustawKluczParametru(QStringLiteral("FK_SZG_MSZ"));
    if (!obiekt.isEmpty())
        rdMain->Conditions.insert({QStringLiteral("FK_SZG_MSZ"),
                                   TvynDbWhereConditions(vynSqlGlobal::woEqual, obiekt, QString(), false, false)});
    TxfmLista::AfterCreate();
}

#include "moc_ufmSzgLst.cpp"
