// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmZmnLst.h"

#include "uCatListy.h"

// Both constructors pass their arguments to the dependent-list base and then call zbuduj, which
// names the form and hands its title, ordering column and column set to cat::UstawListe, so either
// way of opening the list gives the same layout.
TfmZmnLst::TfmZmnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmZmnLst::TfmZmnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmZmnLst::zbuduj()
{
    setObjectName(QStringLiteral("fmZmnLst"));
    cat::UstawListe(*this, {" · LISTA ZAMIENNIKÓW · ", "PRIORYTET", "PRD_ZAMIENNIK_KOD"},
                    {{"ID", 20, false, false},
                     {"PRD_ZAMIENNIK_KOD", 100},
                     {"SYMBOL_JM", 50},
                     {"PRIORYTET", 60, true, true, "cxerIloscCalkowita"},
                     {"PRZELICZNIK_ULAMEK", 300}});
}
