// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmCwrLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"
#include "uxfmKolumny.h"

// Lists feature values by code and name, with the grid set up in zbuduj from either constructor.
// No filter is set here: the dependent base list does the filtering, and the groups' window names
// the linking field in _@FK_FIELD.
TfmCwrLst::TfmCwrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmCwrLst::TfmCwrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmCwrLst::~TfmCwrLst() = default;

void TfmCwrLst::zbuduj()
{
    setObjectName(QStringLiteral("fmCwrLst"));
    cxgrMain->show();
    DodajKolumny(*this, {{"ID", 60, false, false}, {"WARTOSC", 128}, {"OPIS", 310}});
    vyn::widgets::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
}

void TfmCwrLst::AfterCreate()
{
    // The default title fills in only where the parameters exist and carry none.
    if (Params && Params->count(QStringLiteral("_@TITLE")) == 0)
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · CECHY ASORTYMENTU · "));
    TxfmListaZalezna::AfterCreate();
}
