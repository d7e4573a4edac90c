// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmCnnLst.h"

#include "GridTableView.h"
#include "uAppLog.h"
#include "uPrlListy.h"
#include "uxfmSumyListy.h"

// Shows the price lists in a grid whose columns, sorting and footer are built by zbuduj, called
// from both constructors. AfterCreate then settles the title and, from the caller's parameters,
// whether inactive rows are left out, before the base class carries on.
TfmCnnLst::TfmCnnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmCnnLst::TfmCnnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmCnnLst::~TfmCnnLst() = default;

void TfmCnnLst::zbuduj()
{
    prl::UstawKolumny(*this, "fmCnnLst",
                      {{"ID", 60, false, false},
                       {"KOD", 150},
                       {"WLT_KOD", 70},
                       {"KOREKTA", 90, true, true, "cxerKwota"},
                       {"BRUTTO", 80, true, true, "erCnnBrutto"},
                       {"DOMYSLNY", 70, true, true, "imDomyslny"},
                       {"CENA_AKTUALIZOWANA", 90, true, true, "erCenAktualizacja"},
                       {"ZAOKRAGLENIE", 90, true, true, "cxerKwota"},
                       {"OFFSET", 80, true, true, "cxerKwota"},
                       {"NIEAKTYWNY", 80, true, true, "imNieaktywny"}});
    // The sort column is looked up by name, so this has to come after UstawKolumny has defined
    // KOD.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});
    StopkaListy(*tvMain, "KOD");
}

void TfmCnnLst::AfterCreate()
{
    prl::TytulDomyslny(*this, " · LISTA CENNIKÓW · ");
    // Only the exact text "1" lifts the limit to active rows; "true" or "01" leaves it on.
    if (AppLog::vynValue(Params, QStringLiteral("POKAZ_NIEAKTYWNE")) != u"1")
        prl::TylkoAktywne(*this);
    TxfmLista::AfterCreate();
}
