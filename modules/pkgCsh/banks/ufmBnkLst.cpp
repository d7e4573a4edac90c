// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmBnkLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"
#include "uvynRefreshData.h"
#include "uxfmKolumny.h"

// Shows the bank list on top of TxfmLista. Both constructors only forward their arguments and then
// run zbuduj, so the grid is the same whichever way the form is opened. The title and the row
// filter are left to AfterCreate.
TfmBnkLst::TfmBnkLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmBnkLst::TfmBnkLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmBnkLst::~TfmBnkLst() = default;

void TfmBnkLst::zbuduj()
{
    setObjectName(QStringLiteral("fmBnkLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"KOD", 100},
                  {"NAZWA", 150},
                  {"NAZWA2", 150, false},
                  {"KOD_POCZTOWY", 50},
                  {"MIASTO", 100},
                  {"ADRES", 100}});
    vyn::widgets::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    StopkaListy(*tvMain, "KOD");
    // The sort key is looked up by column name, so this has to follow DodajKolumny, which adds
    // KOD.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});
}

void TfmBnkLst::AfterCreate()
{
    // A title already passed in the parameters wins; the default is set only when the key is
    // absent.
    if (Params->count(QStringLiteral("_@TITLE")) == 0)
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · LISTA BANKÓW · "));
    // Rows with SYSTEMOWY equal to 1 are filtered out. The condition is added before the base
    // AfterCreate runs, so it is already in place there.
    rdMain->Conditions.insert(
        {QStringLiteral("SYSTEMOWY"),
         TvynDbWhereConditions(vynSqlGlobal::woNotEqual, QStringLiteral("1"), QString(), false, false)});
    TxfmLista::AfterCreate();
}
