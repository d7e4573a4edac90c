// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmZlnLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uAppInterface.h"
#include "uMchListaZalezna.h"
#include "uMchListy.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

#include <QToolButton>

// Shows the production orders and starts the planning of the current one. Both constructors end in
// zbuduj, which adds the columns and the "Planuj" button; its click passes the order's key to a
// function called by name, and the list is then read again.
TfmZlnLst::TfmZlnLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmZlnLst::TfmZlnLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmZlnLst::zbuduj()
{
    setObjectName(QStringLiteral("fmZlnLst"));
    cxgrMain->show();
    mch::DodajKolumny(*this,
                      {{"ID", 60, false, false},
                       {"KOD", 120},
                       {"WRB_KOD", 120},
                       {"ILOSC", 90, true, true, "cxerIlosc"},
                       {"STATUS_TXT", 90},
                       {"WRB_NAZWA", 200, false},
                       {"DATA_MIN", 90},
                       {"DATA_MAX", 90},
                       {"UWAGI", 400}});
    tvMain->setMultiSelect(true);
    UkryjPrzyciskiListy(*this, pbKlonuj);
    // One button is described, so one is expected back; front() needs the returned list not to be
    // empty.
    sbPlanuj = mch::PrzyciskiZaDrukiem(*this,
                                       {{"sbPlanuj", "Planuj",
                                         "Zmiana statusu zlecenia i wygenerowanie listy operacji dla zlecenia", true}})
                   .front();
    connect(sbPlanuj, &QToolButton::clicked, this, &TfmZlnLst::sbPlanujClick);
}

void TfmZlnLst::AfterCreate()
{
    mch::DomyslnyParametr(*this, QStringLiteral("_@TITLE"), QStringLiteral(" · ZLECENIA PRODUKCJI · "));
    TxfmLista::AfterCreate();
}

void TfmZlnLst::RamkiZalezne()
{
    mch::RamkiZalezne(*this, {});
}

void TfmZlnLst::sbPlanujClick()
{
    const int zlecenie = BiezaceId();
    // An id below 1 means there is no order to plan, and neither the call nor the refresh takes
    // place.
    if (zlecenie < 1)
        return;
    // Lives on the stack and is passed by address, so it is valid only until this method returns.
    TvynParametry parametry(QStringLiteral("ZLECENIE::ID"), zlecenie);
    IF->F(QStringLiteral("Zln_Planuj"), &parametry);
    // The result of the call is not looked at: after a refusal too the list is read again and
    // shows the status the database holds now.
    Refresh(0);
}

#include "moc_ufmZlnLst.cpp"
