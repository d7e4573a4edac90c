// SPDX-License-Identifier: GPL-3.0-or-later
#include "uStlListy.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uxfmListaBazowa.h"

namespace stl {

void TytulListy(TxfmListaBazowa &lista, const char *tytul)
{
    if (lista.Params->count(QStringLiteral("_@TITLE")) == 0)
        lista.SetParam(QStringLiteral("_@TITLE"), QString::fromUtf8(tytul));
}

void OdswiezBiezacyRozrachunek()
{
    const int n = IDX("MI_RZRKNT");
    if (AppIF && AppIF->OpenLists.Exs(n))
        if (TxfmListaBazowa *lista = AppIF->OpenLists.Val(n))
            lista->RefreshRecord(0, nullptr);
}

}   // namespace stl
