// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmKrtLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uxfmKolumny.h"

// Sets up the list of identity cards with its rights, columns, footer and title. Both constructors
// end in zbuduj, so the list looks the same whichever way it is opened.
TfmKrtLst::TfmKrtLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmKrtLst::TfmKrtLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmKrtLst::~TfmKrtLst() = default;

void TfmKrtLst::zbuduj()
{
    setObjectName(QStringLiteral("fmKrtLst"));
    // The same three rights that LogKrt registers; a renamed right must be changed in both places.
    SetParam(QStringLiteral("_@UR_INSERT"), QStringLiteral("UPR_PRC_KRT_DDJ"));
    SetParam(QStringLiteral("_@UR_UPDATE"), QStringLiteral("UPR_PRC_KRT_EDC"));
    SetParam(QStringLiteral("_@UR_DELETE"), QStringLiteral("UPR_PRC_KRT_USN"));
    cxgrMain->show();
    DodajKolumny(*this, {{"ID", 20, false, false}, {"KOD", 120}, {"SYMBOL", 120}, {"UWAGI", 300}});
    StopkaListy(*tvMain, "KOD");
}

void TfmKrtLst::AfterCreate()
{
    // A title given by the opener is kept; the default has to be in place before the base method
    // runs.
    if (Params && Params->count(QStringLiteral("_@TITLE")) == 0)
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · KARTY · "));
    TxfmLista::AfterCreate();
}
