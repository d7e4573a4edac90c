// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmOscPrd2Lst.h"

#include "uCatListy.h"

// Sets up the dependent list of a product's packaging schemes: both constructors pass their
// arguments to the base and then call zbuduj, which gives the title and columns, with DOMYSLNY
// shown through the cxerBool editor.
TfmOscPrd2Lst::TfmOscPrd2Lst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmOscPrd2Lst::TfmOscPrd2Lst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmOscPrd2Lst::zbuduj()
{
    setObjectName(QStringLiteral("fmOscPrd2Lst"));
    cat::UstawListe(
        *this, {" · SCHEMATY OPAKOWAŃ · "},
        {{"ID", 20, false, false}, {"OSC_KOD", 100}, {"DOMYSLNY", 80, true, true, "cxerBool"}, {"OSC_UWAGI", 150}});
}
