// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPpsLst.h"

#include "Identifiers.h"
#include "uxfmKolumny.h"

namespace {

// Configures the list of template items beside the kinds tree; the base does the filtering and
// presetting from this description. The base keeps a reference to it, so it has to live as long as
// the forms do.
const TOpisListyObokDrzewa kOpisPps{" · BOKSY · ", IDX("MI_PSR_TREE"), "FK_PPS_PSR", "ID_PSR"};

}   // namespace

TfmPpsLst::TfmPpsLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmListaObokDrzewa(logIndex, sqlIndex, params, owner, kOpisPps)
{
    zbuduj();
}

TfmPpsLst::TfmPpsLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmListaObokDrzewa(std::move(params), std::move(objects), owner, kOpisPps)
{
    zbuduj();
}

void TfmPpsLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPpsLst"));
    DodajKolumny(*this, {{"TYTUL", 346}});
}
