// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmGdzLst.h"

#include "GridControl.h"
#include "uMchListy.h"

// Shows the activity groups in a grid with ID, name and description columns. Both constructors
// pass their arguments to the base list and then run one shared setup, so either way of opening
// gives the same columns.
TfmGdzLst::TfmGdzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmGdzLst::TfmGdzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmGdzLst::zbuduj()
{
    setObjectName(QStringLiteral("fmGdzLst"));
    cxgrMain->show();
    mch::DodajKolumny(*this, {{"ID", 60, false, false}, {"NAZWA", 200}, {"OPIS", 400}});
}

void TfmGdzLst::AfterCreate()
{
    // Goes in before the base step, which then already finds a title among the parameters.
    mch::DomyslnyParametr(*this, QStringLiteral("_@TITLE"), QStringLiteral(" · GRUPY CZYNNOŚCI · "));
    TxfmLista::AfterCreate();
}

#include "moc_ufmGdzLst.cpp"
