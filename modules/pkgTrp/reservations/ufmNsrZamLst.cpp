// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmNsrZamLst.h"

#include "EditItem.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uLogCommon.h"
#include "uTrpOkna.h"
#include "uTrpPlanowanieUpuszczen.h"
#include "uvynRefreshData.h"
#include "uvynZakladki.h"

#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Lists the ordered products that still have a quantity left to transport and plans the selected
// ones. zbuduj sets up the columns, the tab for the dependent frame and the "Planuj" button;
// DodajWarunki narrows the query, and RamkiZalezne fills the tab with the positions of the current
// row. Planning passes the selected keys to trp::PlanujUpuszczone together with the current
// waybill, if a waybill list is open, and then refreshes the lists affected.
std::shared_ptr<vyn::widgets::EditItem> terminy()
{
    // The name must match the one given to the STATUS_TERMINU_REALIZACJI column in zbuduj, which
    // is how the column finds these texts. Status 0 shows an empty text.
    return trp::Statusy(
        "imNsrZamTermin",
        {{0, QString(), -1}, {1, QStringLiteral("Wymagane"), -1}, {2, QStringLiteral("Po terminie"), -1}});
}

}   // namespace

TfmNsrZamLst::TfmNsrZamLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmNsrZamLst::TfmNsrZamLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmNsrZamLst::~TfmNsrZamLst() = default;

void TfmNsrZamLst::zbuduj()
{
    const char *ilosc = "cxerIlosc";
    trp::TytulDomyslny(*this, " · PRODUKTY OBJĘTE TRANSPORTEM · ");
    trp::UstawListe(*this, "fmNsrZamLst",
                    {{"ID", 0, false, false},
                     {"PRD_KOD", 100},
                     {"PRD_NAZWA", 150, false},
                     {"PRD_OPIS", 150, false},
                     {"DEW_KOD", 100},
                     {"DEW_DATA_WYSTAWIENIA", 80},
                     {"DEW_DOKUMENT_DATA_WYSTAWIENIA", 80},
                     {"DEW_DOKUMENT_DATA_WPLYWU", 80},
                     {"KNT_KOD", 100},
                     {"KNT_NAZWA", 150, false},
                     {"DEW_KNT2_KOD", 100},
                     {"DEW_KNT2_NAZWA", 150, false},
                     {"DPZ_ILOSC", 70, true, true, ilosc},
                     {"ILOSC_DO_PRODUKCJI", 70, true, true, ilosc},
                     {"ILOSC_DO_TRANSPORTU", 70, true, true, ilosc},
                     {"ILOSC_POZOSTALA", 70, true, true, ilosc},
                     {"DPZ_TERMIN_REALIZACJI", 80},
                     {"TRASA", 100},
                     {"MIASTO_ZAMAWIAJACEGO", 100, false},
                     {"MIASTO_ODBIORCY", 100, false},
                     {"NUMER_OBCY_ZAMOWIENIA", 100, false},
                     {"SERIA", 70, false},
                     {"TYDZIEN", 60, false},
                     {"STATUS_TERMINU_REALIZACJI", 100, false, true, "imNsrZamTermin"},
                     {"MGZ_KOD", 80, false},
                     {"NUMER_KOMPLETU", 80},
                     {"OBJETOSC_JM", 80, true, true, ilosc},
                     {"WAGA_JM_NETTO", 80, true, true, ilosc},
                     {"WAGA_JM_BRUTTO", 80, true, true, ilosc}},
                    "PRD_KOD", {}, {terminy()});
    // Several rows may be selected, and sbPlanujClick plans them all in one go.
    tvMain->setMultiSelect(true);
    tvMain->setAutoDrag(true);
    // Oldest issue date first. The column is looked up by name, so this must come after UstawListe
    // has created it.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DEW_DATA_WYSTAWIENIA")), Qt::AscendingOrder}});

    // The page is made empty here and is only the parent for the frame that RamkiZalezne registers
    // later, so it has to exist before that call. It goes in as the first tab and is made current.
    tsEgzemplarze = new QWidget(pcDetails);
    tsEgzemplarze->setObjectName(QStringLiteral("tsEgzemplarze"));
    (new QVBoxLayout(tsEgzemplarze))->setContentsMargins(0, 0, 0, 0);
    pcDetails->insertTab(0, tsEgzemplarze, QStringLiteral("Partie"));
    pcDetails->setCurrentWidget(tsEgzemplarze);

    sbPlanuj = trp::Przycisk(*this, "sbPlanuj", "Planuj", "Planuj transport");
    connect(sbPlanuj, &QToolButton::clicked, this, [this] { sbPlanujClick(); });
}

void TfmNsrZamLst::AfterCreate()
{
    // Set before the base AfterCreate, so the base already finds editing disabled while it runs.
    SetParam(QStringLiteral("_@DISABLE_EDITING"), trp::kJeden);
    TxfmLista::AfterCreate();
}

void TfmNsrZamLst::DodajWarunki()
{
    // The base conditions are added first and these four join them.
    TxfmLista::DodajWarunki();
    using namespace vynSqlGlobal;
    const struct
    {
        const char *pole;
        vynWhereOperators op;
        const char *wartosc;
    } warunki[] = {
        {"STATUS_REALIZACJI", woLess, "2"},
        {"DKM_KIERUNEK", woEqual, "-1"},
        {"DKM_GRUPA", woEqual, "3"},
        {"ILOSC_POZOSTALA", woGreater, "0"},
    };
    // The remaining quantity must be above 0: a row with 0.5 left stays, while one planned down to
    // 0 is gone after the next refresh. Likewise a STATUS_REALIZACJI of 1 passes and 2 does not.
    for (const auto &w : warunki)
        rdMain->FilterConditions.insert(
            {QLatin1String(w.pole), TvynDbWhereConditions(w.op, QLatin1String(w.wartosc), QString(), false, false)});
}

void TfmNsrZamLst::RamkiZalezne()
{
    // Created once and then reused, so a repeated call does not replace the tabs already
    // registered.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    const int pozycje = IDX("MI_ZSZDPZPOZ");
    // When the host offers no such frame, the "Partie" tab simply stays empty.
    if (!AppIF || !AppIF->ListFrames.Val(pozycje))
        return;
    // Master and dependent rows are joined on FK_ZSZ on both sides. The drag identifier marks rows
    // dragged from this frame as order positions, so a drop target can tell them from
    // reservations.
    const TAppMapa parametry{{QStringLiteral("_@MASTERFIELD"), QStringLiteral("FK_ZSZ")},
                             {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZSZ")},
                             {QStringLiteral("_@DRAGDROPID"), trp::kZrodloPozycjeZamowienia},
                             {QStringLiteral("_@MULTISELECT"), trp::kJeden}};
    // The tab's index is looked up rather than fixed at 0, so it holds even if other tabs are
    // inserted before it.
    Zakladki->RejestrujRamke(dsMain.get(), pozycje, IDX("MI_DPZ"), pozycje, parametry, tsEgzemplarze,
                             LogCommon::GetTabIndex(pcDetails, tsEgzemplarze), QStringLiteral("ID"));
}

void TfmNsrZamLst::sbPlanujClick()
{
    TAppMapa wybrane;
    // With nothing selected there is nothing to plan, and neither list is refreshed.
    if (MultiId(&wybrane) <= 0)
        return;
    TxfmListaBazowa *listy = AppIF ? AppIF->OpenLists.Val(IDX("MI_LPE")) : nullptr;
    // The waybill is the current row of the open waybill list. A closed list gives 0, and so does
    // a negative key: -1 becomes 0.
    const int lpr = listy ? std::max(listy->BiezaceId(), 0) : 0;
    const int wynik = trp::PlanujUpuszczone(trp::kZrodloRezerwacje, wybrane[QStringLiteral("_@PK_LIST")], lpr, this,
                                            rdMain->xIdRekordu());
    // The delivery list is refreshed only when planning reports a positive result; this list is
    // refreshed in either case.
    if (wynik > 0)
        trp::OdswiezOtwarta(IDX("MI_LPRSP"));
    Refresh(0);
}
