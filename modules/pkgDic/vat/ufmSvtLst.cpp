// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSvtLst.h"

#include "uDicListy.h"
#include "uDicSloty.h"
#include "uLog.h"

#include <QToolButton>

// Shows VAT rates as a list with a button that moves products to the current rate. Both
// constructors run zbuduj, which sets the columns and connects the button. The click does not
// touch the products itself: it passes the current id to the logic object through a slot and then
// reads the list again.
TfmSvtLst::TfmSvtLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmSvtLst::TfmSvtLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmSvtLst::~TfmSvtLst() = default;

void TfmSvtLst::zbuduj()
{
    dic::UlozSlownik(*this, "fmSvtLst",
                     {{"ID", 60, false, false},
                      {"KOD", 100},
                      {"WARTOSC", 80, true, true, "cxerKwota"},
                      {"GRUPA", 60},
                      {"OBOWIAZUJE_OD", 100},
                      {"OBOWIAZUJE_DO", 100},
                      {"SVT_POPRZEDNIA_KOD", 120}});
    sbAktualizuj = dic::Przycisk(*this, "sbAktualizuj", QStringLiteral("Aktualizuj"),
                                 QStringLiteral("Aktualizacja stawek Vat na asortymencie"));
    connect(sbAktualizuj, &QToolButton::clicked, this, [this] { sbAktualizujClick(); });
}

void TfmSvtLst::AfterCreate()
{
    dic::TytulDomyslny(*this, QStringLiteral(" · LISTA STAWEK VAT · "));
    dic::OdswiezCalaPoEdycji(*this);
    TxfmLista::AfterCreate();
}

void TfmSvtLst::sbAktualizujClick()
{
    const int id = BiezaceId();
    // An id of 0 or less is taken as no current rate, so the click does nothing.
    if (id <= 0)
        return;
    TAppMapa params;
    TAppMapa wynik;
    // Both maps are empty and serve only to fill the call, as the operation works from the id
    // alone. It asks the user and reports the outcome itself, so its result is not examined here.
    TLog::OperacjaObiektu(LogicIndex, sloty::svt::kAktualizacja, &params, this, id, &wynik);
    Refresh(0);
}
