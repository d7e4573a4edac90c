// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmRjsLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uAppLog.h"
#include "uvynRefreshData.h"
#include "uxfmKolumny.h"

namespace {
// One name serves as the list's parameter, the filtered column and the key handed to the edit
// form, where TfrRjsEdc reads the same text.
const QString kRodzajListy = QStringLiteral("TYP_URZADZENIA");
}

TfmRjsLst::TfmRjsLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmRjsLst::TfmRjsLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmRjsLst::~TfmRjsLst() = default;

void TfmRjsLst::zbuduj()
{
    setObjectName(QStringLiteral("fmRjsLst"));
    cxgrMain->show();
    DodajKolumny(*this, {{"ID", 20, false, false}, {"SYMBOL", 120}, {"KOD", 120}, {"UWAGI", 300}});
    StopkaListy(*tvMain, "SYMBOL");
}

void TfmRjsLst::AfterCreate()
{
    // A title passed by the caller wins; the default is set before the base continues, so the base
    // already finds it.
    if (Params && Params->count(QStringLiteral("_@TITLE")) == 0)
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · REJESTRATORY · "));
    TxfmLista::AfterCreate();
}

void TfmRjsLst::DodajWarunki()
{
    TxfmLista::DodajWarunki();
    // The condition is added even when no kind was passed, so a missing parameter never widens the
    // list to every kind.
    rdMain->FilterConditions.insert(
        {kRodzajListy,
         TvynDbWhereConditions(vynSqlGlobal::woEqual, AppLog::vynValue(Params, kRodzajListy), QString(), false,
                               false)});
}

// The kind travels in the parameters, not in the values: TfrRjsEdc picks it up in its constructor.
int TfmRjsLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    return TxfmLista::DodajRekord(values, rodzajListy(params));
}

int TfmRjsLst::KlonujRekord(TAppMapa *values, TAppMapa *params)
{
    return TxfmLista::KlonujRekord(values, rodzajListy(params));
}

// Writes into the caller's own map and returns the same pointer, replacing a kind already there. A
// null map passes through as null, and the edit form then falls back to its default kind.
TAppMapa *TfmRjsLst::rodzajListy(TAppMapa *params) const
{
    if (params && Params)
        params->insert_or_assign(kRodzajListy, AppLog::vynValue(Params, kRodzajListy));
    return params;
}
