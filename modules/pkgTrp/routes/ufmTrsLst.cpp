// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmTrsLst.h"

#include "GridTableView.h"
#include "uTrpOkna.h"

// Lists the routes in a grid ordered by code. Both constructors end in zbuduj, which defines the
// columns and the sort, while AfterCreate supplies the default title and parameter before the base
// class continues.
TfmTrsLst::TfmTrsLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmTrsLst::TfmTrsLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmTrsLst::~TfmTrsLst() = default;

void TfmTrsLst::zbuduj()
{
    trp::UstawListe(*this, "fmTrsLst",
                    {{"ID", 60, false, false},
                     {"KOD", 150},
                     {"CZAS_TEXT", 150},
                     {"DLUGOSC", 90, true, true, "cxerIlosc"},
                     {"OPIS", 250}},
                    "KOD");
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});
}

void TfmTrsLst::AfterCreate()
{
    trp::TytulDomyslny(*this, " · LISTA TRAS · ");
    // try_emplace adds the key only when it is absent, so a value set by the caller survives. It
    // has to come before the base call, which works with the finished parameters.
    Params->try_emplace(QStringLiteral("_@NO_SYS_RECORDS"), trp::kJeden);
    TxfmLista::AfterCreate();
}
