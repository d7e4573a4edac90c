// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMjsLst.h"

#include "uDicListy.h"

// Shows the places in three columns, which both constructors set up through zbuduj; the list's
// commands are those of TxfmLista, as nothing else is overridden.
TfmMjsLst::TfmMjsLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmMjsLst::TfmMjsLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmMjsLst::~TfmMjsLst() = default;

void TfmMjsLst::zbuduj()
{
    dic::UlozSlownik(*this, "fmMjsLst", {{"ID", 60, false, false}, {"KOD", 200}, {"WJW_KOD", 150}});
}
