// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPrtDpzLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "RepositoryDelegate.h"
#include "uAppRepozytoria.h"
#include "uLog.h"
#include "uvynEtykietyPartii.h"
#include "uvynPrzyciski.h"
#include "uWhsSloty.h"
#include "uxfmKolumny.h"

#include <QBoxLayout>
#include <QToolButton>

// Shows batches with their received, issued, remaining, reserved, blocked and free quantities, and
// lets the user split one or print labels. Both constructors go through zbuduj, which fills the
// grid, hides the base buttons that do not apply and connects the two added ones. Splitting acts
// on the focused row through the batch logic and refreshes the list only on success; printing
// hands the whole list to a shared routine.
TfmPrtDpzLst::TfmPrtDpzLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPrtDpzLst::TfmPrtDpzLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmPrtDpzLst::zbuduj()
{
    setObjectName(QStringLiteral("fmPrtDpzLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"NUMER_PARTII", 110},
                  {"NUMER_PARTII_DOSTAWCY", 110, false},
                  {"PRD_KOD", 110},
                  {"PRD_NAZWA", 200},
                  {"TERMIN_WAZNOSCI", 80},
                  {"CENA_ZAKUPU", 90, true, true, "cxerCena_Zakupu"},
                  {"CENA_ZAKUPU_BRUTTO", 90, true, true, "cxerCena_Zakupu"},
                  {"PRT_ILOSC_PRZYJETA", 80, true, true, "cxerIlosc"},
                  {"PRT_ILOSC_WYDANA", 80, true, true, "cxerIlosc"},
                  {"PRT_ILOSC_POZOZSTALO", 80, true, true, "cxerIlosc"},
                  {"PRT_ILOSC_ZAREZERWOWANA", 80, true, true, "cxerIlosc"},
                  {"PRT_ILOSC_ZABLOKOWANA", 80, true, true, "cxerIlosc"},
                  {"PRT_ILOSC_DYSPOZYCYJNA", 80, true, true, "cxerIlosc"},
                  {"DEW_SRC_KOD", 120},
                  {"DEW_SRC_DATA_WYSTAWIENIA", 90},
                  {"DEW_SRC_DATA_EWIDENCJI", 90},
                  {"DEW_SRC_DOKUMENT_KOD", 120, false},
                  {"KNT_SRC_KOD", 110},
                  {"KNT_SRC_NAZWA", 200, false},
                  {"PRT_KONTROLA_JAKOSCI", 40, true, true, "erPrdKontrolaJakosci"},
                  {"PRT_BLOKADA", 40, true, true, "erPrtBlokada"},
                  {"SPR_KOD", 100},
                  {"KJK_KOD", 100},
                  {"KJK_STATUS", 100, true, true, "erKjkStatus"}});
    vyn::widgets::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    // Adding, cloning and deleting are hidden, while the edit button of the base is left alone.
    for (QToolButton *b : {sbDodaj, sbKlonuj, sbUsun})
        b->hide();
    // An unchecked cast: the button panel must already have a box layout. The new buttons join it
    // in the order they are created.
    auto *uklad = static_cast<QBoxLayout *>(paButtons->layout());
    sbPrtRozdziel = vyn::views::przycisk(paButtons, uklad, {"sbPrtRozdziel", "Rozdziel", "Rozdziel partię", false});
    sbDrukujPartie = vyn::views::przycisk(
        paButtons, uklad, {"sbDrukujPartie", "Etykiety", "Drukuj etykiety dla zaznaczonych rekordów", true});
    connect(sbPrtRozdziel, &QToolButton::clicked, this, [this] { sbPrtRozdzielClick(); });
    connect(sbDrukujPartie, &QToolButton::clicked, this, [this] { sbDrukujPartieClick(); });
}

void TfmPrtDpzLst::BeforeShow()
{
    TxfmListaZalezna::BeforeShow();
    // Comes after the base call, so the split button ends up visible whatever the base did to the
    // buttons.
    sbPrtRozdziel->show();
}

void TfmPrtDpzLst::sbPrtRozdzielClick()
{
    const int id = BiezaceId();
    // No focused batch, so there is nothing to split.
    if (id <= 0)
        return;
    TAppMapa params;
    TAppMapa wynik;
    // The batch to split is given as the object id, and the values map starts empty. The return
    // value is taken as the id of the new batch.
    const int nowa = TLog::OperacjaObiektu(IDX("MI_PRT"), sloty::prt::kRozdzielPartie, &params, this, id, &wynik);
    // If splitting batch 41 returns 57, the list is refreshed with 57; a result of 0 or less
    // leaves the list as it is.
    if (nowa > 0)
        Refresh(nowa);
}

void TfmPrtDpzLst::sbDrukujPartieClick()
{
    vyn::views::DrukujEtykietyPartii(*this);
}
