// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPbnLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uxfmKolumny.h"

// Shows absence reasons in a plain list: zbuduj, called by both constructors, sets up the columns
// and BeforeShow then replaces two captions.
TfmPbnLst::TfmPbnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPbnLst::TfmPbnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmPbnLst::~TfmPbnLst() = default;

void TfmPbnLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPbnLst"));
    // Set during construction, so the parameter is there before the list is shown.
    SetParam(QStringLiteral("_@NO_DETAILS"), QStringLiteral("1"));
    cxgrMain->show();
    DodajKolumny(*this, {{"ID", 20, false, false}, {"KOD", 80}, {"OPIS", 300}});
    StopkaListy(*tvMain, "KOD");
}

void TfmPbnLst::BeforeShow()
{
    // The base goes first; otherwise the table record's captions could overwrite the ones set
    // here.
    TxfmLista::BeforeShow();
    // The captions the list shows, over those of the table record.
    tvMain->setColumnCaption(ZnajdzKolumne(QStringLiteral("KOD")), QStringLiteral("Powód"));
    tvMain->setColumnCaption(ZnajdzKolumne(QStringLiteral("OPIS")), QStringLiteral("Opis"));
}

void TfmPbnLst::RamkiZalezne()
{}
