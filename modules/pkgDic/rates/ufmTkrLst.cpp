// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmTkrLst.h"

#include "uDicListy.h"

// Shows rate types as a list with a tab of exchange rates. Both constructors run zbuduj, which
// creates the tab that RamkiZalezne later fills.
TfmTkrLst::TfmTkrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmTkrLst::TfmTkrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmTkrLst::~TfmTkrLst() = default;

void TfmTkrLst::zbuduj()
{
    dic::UlozSlownik(*this, "fmTkrLst", {{"KOD", 100}, {"OPIS", 200}});
    tsKursy = dic::ZakladkaKursow(*this, QStringLiteral("Kursy walut"));
}

void TfmTkrLst::AfterCreate()
{
    // A title passed in by the opener wins; the default is set only when the parameter is absent.
    if (Params->count(QStringLiteral("_@TITLE")) == 0)
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral("  TYPY KURSU WALUTY "));
    TxfmLista::AfterCreate();
}

void TfmTkrLst::RamkiZalezne()
{
    dic::RamkaKursow(*this, tsKursy, QStringLiteral("FK_TKR"));
}
