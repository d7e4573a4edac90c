// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmOscPrdLst.h"

#include "uCatListy.h"

// Sets up the dependent list of products linked to one scheme, where both constructors finish in
// zbuduj, which names the form and its columns and shows DOMYSLNY through the cxerBool editor.
TfmOscPrdLst::TfmOscPrdLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmOscPrdLst::TfmOscPrdLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmOscPrdLst::zbuduj()
{
    setObjectName(QStringLiteral("fmOscPrdLst"));
    cat::UstawListe(
        *this, {""},
        {{"ID", 20, false, false}, {"PRD_KOD", 100}, {"PRD_NAZWA", 150}, {"DOMYSLNY", 80, true, true, "cxerBool"}});
}
