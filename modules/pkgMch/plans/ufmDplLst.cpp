// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDplLst.h"

#include "GridControl.h"
#include "uAppInterface.h"
#include "uMchListaZalezna.h"
#include "uMchListy.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

#include <QToolButton>

TfmDplLst::TfmDplLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmDplLst::TfmDplLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// Shared by both constructors, so the list has the same columns and buttons whichever way it is
// opened. It runs in the constructor, before AfterCreate.
void TfmDplLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDplLst"));
    cxgrMain->show();
    mch::DodajKolumny(*this,
                      {{"ID", 100, false, false},
                       {"DATA_PLANOWANA", 100},
                       {"CZAS_PLANOWANY", 100},
                       {"CZAS_RZECZYWISTY", 100},
                       {"DZL_KOD", 100},
                       {"DZL_OPIS", 100},
                       {"MSZ_KOD", 100},
                       {"MSZ_NAZWA", 100},
                       {"GMS_NAZWA", 100},
                       {"GDZ_NAZWA", 100}});
    UkryjPrzyciskiListy(*this, pbDodaj | pbKlonuj);
    // One button is described, so the returned list has exactly one element and front() is valid.
    sbWykonaj = mch::PrzyciskiZaDrukiem(*this, {{"sbWykonaj", "Wykonaj", "Planuj", true}}).front();
    connect(sbWykonaj, &QToolButton::clicked, this, &TfmDplLst::sbWykonajClick);
}

void TfmDplLst::AfterCreate()
{
    // Both defaults have to be in the parameters before the base AfterCreate runs.
    mch::DomyslnyParametr(*this, QStringLiteral("_@TITLE"), QStringLiteral(" · CZYNNOŚCI ZAPLANOWANE · "));
    mch::DomyslnyParametr(*this, QStringLiteral("_@NO_DETAILS"), QStringLiteral("1"));
    TxfmLista::AfterCreate();
}

// Hiding the button does not remove the method, so a call that arrives by another way also ends
// here with 0 and adds no row.
int TfmDplLst::DodajRekord(TAppMapa *, TAppMapa *)
{
    return 0;
}

int TfmDplLst::KlonujRekord(TAppMapa *, TAppMapa *)
{
    return 0;
}

void TfmDplLst::sbWykonajClick()
{
    TvynParametry parametry;
    // Called by name: LogDpl's constructor enters Dpl_Planuj, so that logic has to exist by now.
    // The call returns after the generation has been committed or rolled back, and its result is
    // not used, so the refresh reads the final state.
    IF->F(QStringLiteral("Dpl_Planuj"), &parametry);
    Refresh(0);
}

#include "moc_ufmDplLst.cpp"
