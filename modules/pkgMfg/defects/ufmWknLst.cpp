// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmWknLst.h"

#include "uMfgListy.h"

// Sets up three defect grids that differ in their columns, buttons and base class. Each class has
// two constructors that pass their arguments to the base and then call its own zbuduj, where one
// UstawListe call describes the whole grid. The lists of one group and of one control derive from
// TxfmListaZalezna, the list of all defects from TxfmLista.
TfmWknLst::TfmWknLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmWknLst::TfmWknLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmWknLst::~TfmWknLst() = default;

void TfmWknLst::zbuduj()
{
    mfg::UstawListe(*this, {"fmWknLst"}, {{"ID", 60, false, false}, {"KOD", 150}, {"OPIS", 300}});
}

TfmWknWkgLst::TfmWknWkgLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmWknWkgLst::TfmWknWkgLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmWknWkgLst::~TfmWknWkgLst() = default;

void TfmWknWkgLst::zbuduj()
{
    // The false after the width hides a column; the group's two columns are still part of the
    // grid's description.
    mfg::UstawListe(
        *this, {"fmWknWkgLst"},
        {{"ID", 60, false, false}, {"KOD", 150}, {"OPIS", 300}, {"WKG_KOD", 150, false}, {"WKG_OPIS", 300, false}});
}

TfmW2kLst::TfmW2kLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmW2kLst::TfmW2kLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmW2kLst::~TfmW2kLst() = default;

void TfmW2kLst::zbuduj()
{
    // No editors of its own are passed, so cxerIlosc must come from the data module's repository.
    mfg::UstawListe(
        *this, {"fmW2kLst", mfg::pbKlonuj},
        {{"ID", 60, false, false}, {"WKN_KOD", 200}, {"ILOSC", 80, true, true, "cxerIlosc"}, {"UWAGI", 300}});
}

#include "moc_ufmWknLst.cpp"
