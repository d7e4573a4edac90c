// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmZszDpzPozLst.h"

#include "EditItem.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uOczekujaceSloty.h"
#include "uOrdProdukcja.h"
#include "uvynPomocLogiki.h"
#include "uxfmKolumny.h"

#include <QLabel>
#include <QToolButton>

// Shows the production units of one order detail and can plan the chosen ones onto a waybill. Both
// constructors build the columns and a hidden button through zbuduj; AfterCreate shows the button
// if the opener's parameters ask for it. A click sends each chosen unit to the waybill logic and
// then refreshes the lists concerned.
TfmZszDpzPozLst::TfmZszDpzPozLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmZszDpzPozLst::TfmZszDpzPozLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmZszDpzPozLst::~TfmZszDpzPozLst() = default;

void TfmZszDpzPozLst::zbuduj()
{
    setObjectName(QStringLiteral("fmZszDpzPozLst"));
    // The designed title is a single space; an opener's "_@TITLE" replaces it.
    stxTytul->setText(QStringLiteral(" "));
    cxgrMain->show();
    DodajKolumny(*this,
                 {
                     {"ID", 60, false, false},
                     {"NUMER_SERYJNY", 110},
                     {"NUMER_KOMPLETU", 60},
                     {"KOMPLET_ZNAK", 50},
                     {"ZPR_KOD", 100},
                     {"STATUS_PRODUKCJI", 120, true, true, "imZszDpzPozStatus"},
                     {"POSTEP_PRODUKCJI", 100, true, true, "cxerPostep"},
                     {"DATA_ROZPOCZECIA", 80, false},
                     {"DATA_ZAKONCZENIA", 80, false},
                     {"ILOSC_ZAPLANOWANA", 80, true, true, "cxerIlosc"},
                     {"PRD_KOD", 100},
                 });
    // The item name must match the editor named in the STATUS_PRODUKCJI column above.
    ZastosujEdytory(*this, {ord::StatusyProdukcji("imZszDpzPozStatus", -1, {21, 33, 45, 45})});
    sbPlanuj = PrzyciskTekstowyNaPoczatku(*this, "sbPlanuj", "Dodaj", "Planuj");
    sbPlanuj->hide();
    connect(sbPlanuj, &QToolButton::clicked, this, [this] { sbPlanujClick(); });
}

void TfmZszDpzPozLst::AfterCreate()
{
    ord::WstawJesliBrak(*this, "_@DISABLE_EDITING", QStringLiteral("1"));
    // The match is exact and case-sensitive; with any other value the button stays hidden.
    sbPlanuj->setVisible(parametr(QStringLiteral("_@DRAGDROPID")) == u"DRAG_PRZYDZIELENIE_ZSZ");
    TxfmListaZalezna::AfterCreate();
}

void TfmZszDpzPozLst::sbPlanujClick()
{
    // MultiId puts the chosen keys into this map, and the loop below reads them from "_@PK_LIST".
    TAppMapa wybrane;
    if (MultiId(&wybrane) == 0 || !AppIF)
        return;
    // An open waybills list gives its focused waybill; an empty one plans nothing.
    const int lpe = IDX("MI_LPE");
    // Stays 0 when no waybills list is open, and the planning call is still made with ID_LPR "0".
    int lpr = 0;
    if (TxfmListaBazowa *listy = AppIF->OpenLists.Val(lpe)) {
        lpr = listy->BiezaceId();
        if (lpr < 1)
            return;
    }
    // Overwritten on each pass: results of 1 and then 0 leave 0. A failed unit does not stop the
    // ones after it.
    int wynik = 0;
    for (const QString &nsr : vyn::views::KluczeCalkowite(wybrane[QStringLiteral("_@PK_LIST")])) {
        // A new map for each unit, so nothing the operation writes into it reaches the next call.
        TAppMapa params{{QStringLiteral("ID_LPR"), QString::number(lpr)}, {QStringLiteral("ID_NSR"), nsr}};
        wynik = TLog::OperacjaObiektu(lpe, sloty::lpe::kPlanujZsz, &params, this, 0, nullptr);
    }
    Refresh(0);
    if (TxfmListaBazowa *specyfikacja = wynik > 0 ? AppIF->OpenLists.Val(IDX("MI_LPRSP")) : nullptr)
        specyfikacja->Refresh(0);
}
