// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmJmLst.h"

#include "uDicListy.h"

// Shows units of measure as a list, with both constructors sharing zbuduj for the columns.
TfmJmLst::TfmJmLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmJmLst::TfmJmLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmJmLst::~TfmJmLst() = default;

void TfmJmLst::zbuduj()
{
    dic::UlozSlownik(*this, "fmJmLst", {{"ID", 60, false, false}, {"SYMBOL", 100}, {"OPIS", 250}}, "SYMBOL");
}

void TfmJmLst::AfterCreate()
{
    // The default title is handled before the base class's AfterCreate, the same order as in the
    // other dictionary lists here.
    dic::TytulDomyslny(*this, QStringLiteral(" · JEDNOSTKI MIARY · "));
    TxfmLista::AfterCreate();
}
