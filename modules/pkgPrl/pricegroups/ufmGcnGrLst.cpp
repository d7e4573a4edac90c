// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmGcnGrLst.h"

#include "uGcnWspolne.h"
#include "uPrlListy.h"

// Sets up a list of two columns, the key and the code, with the same definition in both
// constructors. AfterCreate settles the default title first and then lets the base class carry on.
TfmGcnGrLst::TfmGcnGrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    prl::ListaGrup(*this, "fmGcnGrLst", {{"ID", 60, false, false}, {"KOD", 200}});
}

TfmGcnGrLst::TfmGcnGrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    prl::ListaGrup(*this, "fmGcnGrLst", {{"ID", 60, false, false}, {"KOD", 200}});
}

TfmGcnGrLst::~TfmGcnGrLst() = default;

void TfmGcnGrLst::AfterCreate()
{
    prl::TytulDomyslny(*this, " · GRUPY CENOWE · ");
    TxfmListaZalezna::AfterCreate();
}
