// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSprLst.h"

#include "uMfgListy.h"
#include "uvynZakladki.h"

// Sets up the list of batch statuses: both constructors build the columns through zbuduj, and
// AfterCreate adds a default title before the base class finishes the window.
TfmSprLst::TfmSprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmSprLst::TfmSprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmSprLst::~TfmSprLst() = default;

void TfmSprLst::zbuduj()
{
    // ID is a hidden column that the user can't bring back either.
    mfg::UstawListe(
        *this, {"fmSprLst"},
        {{"ID", 60, false, false}, {"KOD", 150}, {"BLOKUJ_WYDANIA", 100, true, true, "erNieTak"}, {"UWAGI", 300}});
}

void TfmSprLst::AfterCreate()
{
    mfg::TytulDomyslny(*this, " · STATUSY PARTII · ");
    TxfmLista::AfterCreate();
}

void TfmSprLst::RamkiZalezne()
{
    // The base version isn't called, so no dependent lists are added.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
}

#include "moc_ufmSprLst.cpp"
