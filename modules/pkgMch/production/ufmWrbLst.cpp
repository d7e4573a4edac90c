// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmWrbLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uMchListaZalezna.h"
#include "uMchListy.h"

// Sets up the product list on top of the base list: both constructors end in zbuduj, which adds
// the columns and hides the clone button, and AfterCreate later supplies a default title.
TfmWrbLst::TfmWrbLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmWrbLst::TfmWrbLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmWrbLst::zbuduj()
{
    setObjectName(QStringLiteral("fmWrbLst"));
    cxgrMain->show();
    mch::DodajKolumny(*this, {{"ID", 60, false, false}, {"KOD", 150}, {"NAZWA", 250}, {"OPIS", 400}});
    tvMain->setMultiSelect(true);
    UkryjPrzyciskiListy(*this, pbKlonuj);
}

void TfmWrbLst::AfterCreate()
{
    // Set before the base AfterCreate, so that the base finds the title parameter already in
    // place.
    mch::DomyslnyParametr(*this, QStringLiteral("_@TITLE"), QStringLiteral(" · WYROBY · "));
    TxfmLista::AfterCreate();
}

void TfmWrbLst::RamkiZalezne()
{
    mch::RamkiZalezne(*this, {});
}

#include "moc_ufmWrbLst.cpp"
