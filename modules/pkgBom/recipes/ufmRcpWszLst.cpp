// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmRcpWszLst.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uBomListy.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uvynRefreshData.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QTabWidget>
#include <QToolButton>

using bom::kBrakTransakcji;
using bom::kTransakcja;

namespace {

// An equality condition for the list's query. The value goes in as text, so a key such as "12" is
// passed on just as the parameter holds it.
TvynDbWhereConditions rowne(const QString &wartosc)
{
    return TvynDbWhereConditions(vynSqlGlobal::woEqual, wartosc, QString(), false, false);
}

}   // namespace

TfmRcpWszLst::TfmRcpWszLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmRcpWszLst::TfmRcpWszLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// Both constructors end here, so the window has the same columns, pages and buttons whichever set
// of parameters it was created from.
void TfmRcpWszLst::zbuduj()
{
    setObjectName(QStringLiteral("fmRcpWszLst"));
    bom::UstawListe(*this, {" · GLOBALNA LISTA RECEPTUR · ", "PRD_KOD"},
                    {{"ID", 20, false, false},
                     {"PRD_KOD", 100},
                     {"PRD_NAZWA", 200, false},
                     {"GPR_KOD", 80},
                     {"KOD", 100},
                     {"OPIS", 200, false},
                     {"ILOSC_SKLADNIKOW", 70, true, true, "cxerIloscCalkowita"},
                     {"DOMYSLNA", 60, true, true, bom::kDomyslna},
                     {"NIEAKTYWNY", 60, true, true, bom::kNieaktywna},
                     {"ILOSC_PRODUKTU", 80},
                     {"JM_SYMBOL", 40},
                     {"TPR_KOD", 100},
                     {"TPR_NAZWA", 200, false},
                     {"MA_PRODUKT", 50, true, true, bom::kStatus}});
    StopkaListy(*tvMain, "KOD", {}, {true, false});
    tsSkladniki = new QWidget;
    tsSkladniki->setObjectName(QStringLiteral("tsSkladniki"));
    pcDetails->addTab(tsSkladniki, QStringLiteral("Składniki"));
    // Add starts hidden and stays so until BeforeShow finds reason to show it. A caller that does
    // not ask for it never sees the button.
    sbDodaj->hide();
}

void TfmRcpWszLst::AfterCreate()
{
    // The parameter and both filters are set before the base's AfterCreate, so that they are in
    // place when the base goes on with the creation. Moving them below that call would let it run
    // without them.
    SetParam(QStringLiteral("_@NO_SYS_RECORDS"), QStringLiteral("1"));
    if (parametrInt(QStringLiteral("FK_GPR"), 0) > 0)
        rdMain->Conditions.insert({QStringLiteral("FK_GPR"), rowne(parametr(QStringLiteral("FK_GPR")))});
    // The technology alone does not filter. With "FK_TPR" 7 and no "RECEPTURY_W_TECHNOLOGII" the
    // list shows recipes of other technologies too, while DodajRekord still hands the 7 to the new
    // recipe.
    if (parametrInt(QStringLiteral("FK_TPR"), 0) > 0 && parametrInt(QStringLiteral("RECEPTURY_W_TECHNOLOGII"), 0) == 1)
        rdMain->Conditions.insert({QStringLiteral("TPR_ID"), rowne(parametr(QStringLiteral("FK_TPR")))});
    TxfmLista::AfterCreate();
}

void TfmRcpWszLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    const bool prawo = bom::PrawoReceptur();
    // The form starts with add hidden: Pokaz would keep it hidden.
    const bool dodaj = prawo && parametrInt(QStringLiteral("POKAZ_DODAJ"), 0) == 1 && LogicIndex >= 0
        && parametr(QStringLiteral("_@DISABLE_EDITING")) != u"1";
    // The button and its menu item get the same state, here and through Pokaz below, so that a
    // command hidden in one place cannot be started from the other.
    sbDodaj->setVisible(dodaj);
    miDodajRekord->setVisible(dodaj);
    bom::Pokaz(sbKlonuj, miKlonujRekord, prawo && parametrInt(QStringLiteral("UKRYJ_KLONUJ"), 0) == 0);
    bom::Pokaz(sbUsun, miUsunRekord, prawo);
    bom::Pokaz(sbEdytuj, miEdytujRekord, prawo);
}

void TfmRcpWszLst::RamkiZalezne()
{
    // Created on the first call only. A later call keeps the object together with the pages
    // already registered in it.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    const int src = IDX("MI_SRC");
    // When no list frame is registered for the components the page "Składniki" stays empty and the
    // window works on without it.
    if (!AppIF || !AppIF->ListFrames.Exs(src))
        return;
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_RCP")},
                    {kTransakcja, parametr(kTransakcja, QStringLiteral("0"))}};
    // The cast gives null both for no frame and for a frame that is not a dependent list, so one
    // test below covers the two cases.
    auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(src, -1, src, &params, tsSkladniki));
    if (lista)
        Zakladki->Rejestruj(dsMain.get(), lista, LogCommon::GetTabIndex(pcDetails, tsSkladniki), QStringLiteral("ID"));
}

// The caller's maps are ignored: the new recipe gets its product and technology from the list's
// own parameters, "0" standing for one not given.
int TfmRcpWszLst::DodajRekord(TAppMapa *, TAppMapa *)
{
    if (!LogicObject)
        return brakLogiki();
    TAppMapa w{{QStringLiteral("FK_PRD"), parametr(QStringLiteral("FK_PRD"), QStringLiteral("0"))}};
    TAppMapa p{{QStringLiteral("FK_TPR"), parametr(QStringLiteral("FK_TPR"), QStringLiteral("0"))},
               {kBrakTransakcji, parametr(kBrakTransakcji, QStringLiteral("0"))}};
    return LogicObject->Dodaj(&p, &w, this);
}

int TfmRcpWszLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    // Stands in when the caller passes no parameters. Otherwise the entry is written into the
    // caller's own map, replacing a value it may have held, and is still there after the call.
    TAppMapa wlasne;
    TAppMapa *p = params ? params : &wlasne;
    (*p)[kBrakTransakcji] = parametr(kBrakTransakcji, QStringLiteral("0"));
    return TxfmLista::EdytujRekord(values, p);
}

int TfmRcpWszLst::KlonujRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    TAppMapa *p = params ? params : &wlasne;
    (*p)[kBrakTransakcji] = parametr(kBrakTransakcji, QStringLiteral("0"));
    return TxfmLista::KlonujRekord(values, p);
}
