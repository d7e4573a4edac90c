// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmRzlLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uxfmKolumny.h"

#include <QLabel>
#include <QToolButton>

// Both constructors end in zbuduj, which fixes the rights, columns and hidden buttons; AfterCreate
// later adds a title if the caller gave none.
TfmRzlLst::TfmRzlLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmRzlLst::TfmRzlLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmRzlLst::~TfmRzlLst() = default;

void TfmRzlLst::zbuduj()
{
    setObjectName(QStringLiteral("fmRzlLst"));
    // Set after the base constructor has received the caller's parameters, so these rights replace
    // any passed in. LogRzl registers the same names, and the two must stay in step.
    SetParam(QStringLiteral("_@UR_INSERT"), QStringLiteral("UPR_PRC_RZL_DDJ"));
    SetParam(QStringLiteral("_@UR_UPDATE"), QStringLiteral("UPR_PRC_RZL_EDC"));
    SetParam(QStringLiteral("_@UR_DELETE"), QStringLiteral("UPR_PRC_RZL_USN"));
    cxgrMain->show();
    DodajKolumny(*this, {{"ID", 20, false, false}, {"DATA_OD", 100}, {"DATA_DO", 100}, {"UWAGI", 400}});
    StopkaListy(*tvMain, "DATA_OD");
    sbKlonuj->hide();
    laFilter->hide();
}

void TfmRzlLst::AfterCreate()
{
    // Only a missing title is filled in, and before the base continues, so that it finds the final
    // text.
    if (Params && Params->count(QStringLiteral("_@TITLE")) == 0)
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · ROZLICZENIA · "));
    TxfmLista::AfterCreate();
}
