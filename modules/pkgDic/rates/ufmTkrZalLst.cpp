// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmTkrZalLst.h"

#include "uDicListy.h"

namespace {

// Lays out a dependent list of rate types, with both constructors using this one set of columns so
// the two ways of opening it cannot differ. The list's backing array lives as long as kKolumny
// itself.
const std::initializer_list<TKolumnaListy> kKolumny = {{"ID", 60, false, false}, {"KOD", 100}, {"OPIS", 200}};

}   // namespace

TfmTkrZalLst::TfmTkrZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    dic::UlozSlownik(*this, "fmTkrZalLst", kKolumny);
}

TfmTkrZalLst::TfmTkrZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    dic::UlozSlownik(*this, "fmTkrZalLst", kKolumny);
}

TfmTkrZalLst::~TfmTkrZalLst() = default;
