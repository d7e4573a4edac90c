// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmKjkLst.h"

#include "uMfgListy.h"

// Sets up a dependent list of quality controls with key, code, quantity and remarks. Both
// constructors go through zbuduj, so the columns exist before AfterCreate sets the default title
// and lets the base class finish.
TfmKjkLst::TfmKjkLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmKjkLst::TfmKjkLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmKjkLst::~TfmKjkLst() = default;

void TfmKjkLst::zbuduj()
{
    mfg::UstawListe(*this, {"fmKjkLst", mfg::pbKlonuj},
                    {{"ID", 60, false, false}, {"KOD", 150}, {"ILOSC", 80, false}, {"UWAGI", 300}});
}

void TfmKjkLst::AfterCreate()
{
    mfg::TytulDomyslny(*this, " · KONTROLA JAKOŚCI · ");
    TxfmListaZalezna::AfterCreate();
}

#include "moc_ufmKjkLst.cpp"
