// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmCenLst.h"

#include "uLog.h"
#include "uPrlListy.h"
#include "uPrlPrawa.h"
#include "uvynRefreshData.h"

#include <QAction>
#include <QToolButton>

// Shows sale prices as a dependent list in which rows can be edited but not added, cloned or
// deleted. Both constructors share zbuduj for the columns and hidden commands; AfterCreate then
// completes the title, the edit right and the filter before the base class continues.
TfmCenLst::TfmCenLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmCenLst::TfmCenLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmCenLst::~TfmCenLst() = default;

void TfmCenLst::zbuduj()
{
    prl::UstawKolumny(*this, "fmCenLst",
                      {{"ID", 60, false, false},
                       {"CNN_KOD", 120},
                       {"CNN_DOMYSLNY", 70, true, true, "imDomyslny"},
                       {"CENA_WALUTA", 100, true, true, "cxerCena"},
                       {"BRUTTO", 80, true, true, "erCnnBrutto"},
                       {"WLT_KOD", 60},
                       {"CENA_AKTUALIZOWANA", 90, true, true, "erCenAktualizacja"},
                       {"KOREKTA", 80, true, true, "cxerKwota"},
                       {"MARZA_BIEZACA", 90, true, true, "cxerKwota"},
                       {"MARZA_STATUS", 80, true, true, "erCenMarzaStatus"},
                       {"BAZOWA_CENA_ZAKUPU", 100, false, true, "cxerCena_Zakupu"},
                       {"CENA_PLN", 100, false, true, "cxerCena"},
                       {"MARZA_MINIMALNA", 90, false, true, "cxerKwota"},
                       {"ZAOKRAGLENIE", 90, false, true, "cxerKwota"},
                       {"OFFSET", 80, false, true, "cxerKwota"}});
    // Buttons and actions are hidden separately, as hiding a button leaves its action visible
    // elsewhere.
    for (QToolButton *przycisk : {sbDodaj, sbKlonuj, sbUsun})
        przycisk->hide();
    for (QAction *polecenie : {miDodajRekord, miKlonujRekord, miUsunRekord})
        polecenie->setVisible(false);
}

void TfmCenLst::AfterCreate()
{
    prl::TytulDomyslny(*this, " · CENY SPRZEDAŻY · ");
    // A right already named by the caller is kept; the default fills the gap.
    if (Params->count(QStringLiteral("_@UR_UPDATE")) == 0)
        SetParam(QStringLiteral("_@UR_UPDATE"), prl::kPrawoCenSprzedazy);
    prl::TylkoAktywne(*this);
    TxfmListaZalezna::AfterCreate();
}

int TfmCenLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    // With no current row or no logic object the result is 0 and nothing opens.
    const int id = rdMain ? rdMain->xIdRekordu() : 0;
    if (id <= 0 || !LogicObject)
        return 0;
    // Edytuj takes params before values, the reverse of this method's own order; both have the
    // same type, so the compiler would not notice a swap.
    const int wynik = LogicObject->Edytuj(id, params, values, this);
    // The host hears of a change only after a positive result.
    if (wynik > 0 && OnRecordChanged)
        OnRecordChanged(nullptr);
    return wynik;
}
