// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmRdzLst.h"

#include "GridTableView.h"
#include "uGrpOkna.h"

namespace {

// Builds the two dependent lists of a product group, families and elements, from one column set.
// Each of the four constructors passes itself here with its component name, so a column changed
// here changes in both lists. KOD is also the column the footer counts and the sort uses, so it
// must stay among the columns.
void ustawListeRodzin(TxfmListaBazowa &lista, const char *obiekt)
{
    grp::UstawListe(lista, obiekt, {{"ID", 60, false, false}, {"KOD", 150}, {"NAZWA", 200}, {"OPIS", 300, false}},
                    "KOD");
}

}   // namespace

TfmRdzLst::TfmRdzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    ustawListeRodzin(*this, "fmRdzLst");
}

TfmRdzLst::TfmRdzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    ustawListeRodzin(*this, "fmRdzLst");
}

TfmRdzLst::~TfmRdzLst() = default;

TfmRelLst::TfmRelLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    ustawListeRodzin(*this, "fmRelLst");
}

TfmRelLst::TfmRelLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    ustawListeRodzin(*this, "fmRelLst");
}

TfmRelLst::~TfmRelLst() = default;
