// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPpcLst.h"

#include "GridTableView.h"
#include "uCatListy.h"

#include <QToolButton>

// Lists the parcel codes of a product and lets the user reorder them. Both constructors call
// zbuduj, which sets the columns and wires two buttons to cat::PrzesunWiersz.
TfmPpcLst::TfmPpcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPpcLst::TfmPpcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmPpcLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPpcLst"));
    cat::UstawListe(*this, {" · OPAKOWANIA · ", "LP", "LP"}, {{"ID", 20, false, false}, {"LP", 80}, {"KOD", 200}});
    // An empty set leaves the grid with no footer summaries.
    tvMain->setFooterSummaries({});
    sbWGore = cat::PrzyciskZa(sbUsun, "sbWGore", "Przesuń w górę", 27);
    sbWDol = cat::PrzyciskZa(sbWGore, "sbWDol", "Przesuń w dół", 28);
    connect(sbWGore, &QToolButton::clicked, this, [this] { sbWGoreClick(); });
    connect(sbWDol, &QToolButton::clicked, this, [this] { sbWDolClick(); });
}

void TfmPpcLst::sbWGoreClick()
{
    // Uses the logic object the list was opened with, where TfmOspLst looks up a fixed one.
    cat::PrzesunWiersz(*this, LogicObject, -1, true);
}

void TfmPpcLst::sbWDolClick()
{
    cat::PrzesunWiersz(*this, LogicObject, 1, true);
}
