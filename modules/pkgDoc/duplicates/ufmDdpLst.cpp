// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDdpLst.h"

#include "Convert.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "uAppLog.h"
#include "uDocListy.h"
#include "uvynRefreshData.h"
#include "uxfmKolumny.h"

// Shows the duplicates of one document as a list. Both constructors run the same setup, which adds
// the columns, the sort by DEW_KOD and the counter, while the filter step ties the rows to the
// DEW_ID parameter.
TfmDdpLst::TfmDdpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDdpLst::TfmDdpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmDdpLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDdpLst"));
    cxgrMain->show();
    DodajKolumny(*this, {{"ID", 60, false, false}, {"DEW_KOD", 150}, {"DATA_WYSTAWIENIA", 120}});
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DEW_KOD")), Qt::AscendingOrder}});
    doc::Licznik(*this, "DEW_KOD");
}

void TfmDdpLst::DodajWarunki()
{
    TxfmLista::DodajWarunki();
    const QString dokument = parametr(QStringLiteral("DEW_ID"));
    const int id = vyn::rtl::StrToIntDef(dokument, 0);
    // Erased first, so that a repeated call leaves one FK_DEW condition holding the current id. A
    // parameter of "-5" or "abc" filters on 0.
    rdMain->FilterConditions.erase(QStringLiteral("FK_DEW"));
    rdMain->FilterConditions.insert(
        {QStringLiteral("FK_DEW"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QString::number(id > 0 ? id : 0), QString(), false, false)});
}
