// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPpsLst.h"

#include "GridControl.h"
#include "Identifiers.h"
#include "uAppLog.h"
#include "uDrzewoObokListy.h"
#include "uLog.h"
#include "uxfmKolumny.h"

namespace {

const QString kRodzajPozycji = QStringLiteral("FK_PPS_PSR");
const QString kTytul = QStringLiteral("_@TITLE");

}   // namespace

TfmPpsLst::TfmPpsLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner),
      m_drzewo(std::make_unique<TDrzewoObokListy>())
{
    zbuduj();
}

TfmPpsLst::TfmPpsLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner),
      m_drzewo(std::make_unique<TDrzewoObokListy>())
{
    zbuduj();
}

// The tree goes before the list's base part.
TfmPpsLst::~TfmPpsLst()
{
    m_drzewo.reset();
}

void TfmPpsLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPpsLst"));
    DodajKolumny(*this, {{"TYTUL", 346}});
    cxgrMain->show();
}

void TfmPpsLst::AfterCreate()
{
    if (!Params || !Params->count(kTytul))
        SetParam(kTytul, QStringLiteral(" · BOKSY · "));
    m_drzewo->Utworz(*this, IDX("MI_PSR_TREE"), 220);
    m_drzewo->Pokaz(AppLog::vynIntValue(Params, QStringLiteral("ID_PSR"), 0));
    TxfmLista::AfterCreate();
}

void TfmPpsLst::Refresh(int id)
{
    m_drzewo->Filtruj(*this, kRodzajPozycji);
    TxfmLista::Refresh(id);
}

int TfmPpsLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    m_drzewo->Ustaw(values, kRodzajPozycji);
    if (!LogicObject)
        return TxfmLista::DodajRekord(values, params);
    return LogicObject->Dodaj(params, values, this);
}
