// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmRcpLst.h"

#include "uBomListy.h"
#include "uLog.h"
#include "uLogRcp.h"
#include "uvynRefreshData.h"

#include <QToolButton>

using bom::kBrakTransakcji;
using bom::kEdycjaAsortymentu;
using bom::kTransakcja;

// Lists the recipes that belong to one master record and leaves the work on them to the logic
// object. zbuduj sets up the columns and the button for the default recipe, AfterCreate narrows
// the rows, and BeforeShow shows buttons by the recipe right. Editing and cloning go through the
// base class with the transaction settings added; adding and setting the default call LogRcp's
// hooks by slot.
TfmRcpLst::TfmRcpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmRcpLst::TfmRcpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmRcpLst::zbuduj()
{
    setObjectName(QStringLiteral("fmRcpLst"));
    bom::UstawListe(*this, {" · LISTA RECEPTUR PRODUKTU · ", "KOD"},
                    {{"ID", 20, false, false},
                     {"KOD", 120},
                     {"OPIS", 200, false},
                     {"DOMYSLNA", 60, true, true, bom::kDomyslna},
                     {"ILOSC_PRODUKTU", 80, true, true, "cxerIloscCalkowita"},
                     {"TPR_KOD", 100},
                     {"PRD_KOD", 100},
                     {"PRD_NAZWA", 200}});
    // As a child of paButtons the button is deleted with it.
    sbDomyslny = new QToolButton(paButtons);
    sbDomyslny->setObjectName(QStringLiteral("sbDomyslny"));
    sbDomyslny->setToolTip(QStringLiteral("Receptura domyślna"));
    sbDomyslny->hide();
    connect(sbDomyslny, &QToolButton::clicked, this, &TfmRcpLst::sbDomyslnyClick);
}

void TfmRcpLst::AfterCreate()
{
    // Put in before the base class's step, which thus already finds the condition that leaves out
    // rows with SYSTEMOWY other than 0.
    rdMain->Conditions.insert(
        {QStringLiteral("SYSTEMOWY"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("0"), QString(), false, false)});
    TxfmListaZalezna::AfterCreate();
}

// Runs after the base class, so the recipe right has the last word on these buttons. Adding also
// needs UKRYJ_BUTTON_DODAJ to be absent or "0".
void TfmRcpLst::BeforeShow()
{
    TxfmListaZalezna::BeforeShow();
    const bool prawo = bom::PrawoReceptur();
    bom::Pokaz(sbDodaj, miDodajRekord,
               prawo && parametr(QStringLiteral("UKRYJ_BUTTON_DODAJ"), QStringLiteral("0")) == u"0");
    bom::Pokaz(sbKlonuj, miKlonujRekord, prawo);
    bom::Pokaz(sbUsun, miUsunRekord, prawo);
}

// Both keys are always set, with "0" for an absent one, so values the caller had under them are
// replaced.
void TfmRcpLst::przekaz(TAppMapa &params) const
{
    for (const QString &k : {kBrakTransakcji, kEdycjaAsortymentu})
        params[k] = parametr(k, QStringLiteral("0"));
}

// Ignores both arguments and opens the recipe picker instead of an empty form. The master's key
// goes under FkField, so the hook sees a product or a technology according to what the list
// depends on.
int TfmRcpLst::DodajRekord(TAppMapa *, TAppMapa *)
{
    if (!LogicObject)
        return brakLogiki();
    TAppMapa p{{FkField, MasterValue()},
               {kBrakTransakcji, parametr(kBrakTransakcji, QStringLiteral("0"))},
               {kTransakcja, parametr(kTransakcja, QStringLiteral("0"))}};
    TAppMapa wynik;
    return LogicObject->Operacja(LogRcp::sDodajReceptureZListy, &p, this, 0, &wynik);
}

int TfmRcpLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    TAppMapa *p = params ? params : &wlasne;
    przekaz(*p);
    return TxfmListaZalezna::EdytujRekord(values, p);
}

int TfmRcpLst::KlonujRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    TAppMapa *p = params ? params : &wlasne;
    przekaz(*p);
    return TxfmListaZalezna::KlonujRekord(values, p);
}

void TfmRcpLst::sbDomyslnyClick()
{
    if (!LogicObject || !SaRekordy())
        return;
    TAppMapa puste;
    LogicObject->Operacja(LogRcp::sUstawDomyslna, &puste, this, BiezaceId(), nullptr);
    // Read again whatever the hook returned, so the list shows the flags as stored.
    Refresh(0);
}
