// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmZszLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uOrdSloty.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPomocLogiki.h"
#include "uvynRefreshData.h"
#include "uvynView.h"
#include "uxfmKolumny.h"
#include "uZszPanel.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QToolButton>

using AppLog::vynValue;

// Lists the detail items of an order and serves two situations, told apart in BeforeShow by
// whether the add button is hidden. With the button present the order panel is shown; without it
// the user gets the buttons for moving an item to another order and for estimating its value.
// Adding, editing, cloning and deleting go to LogicObject after the order, group or product keys
// it needs have been put in the maps. The two extra buttons share operacjaWiersza, which runs the
// operation and then reloads the lists concerned.
TfmZszLst::TfmZszLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmZszLst::TfmZszLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmZszLst::~TfmZszLst() = default;

void TfmZszLst::zbuduj()
{
    setObjectName(QStringLiteral("fmZszLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {
                     {"ID", 60, false, false},
                     {"PRD_KOD", 150},
                     {"PRD_NAZWA", 200},
                     {"ILOSC", 80, true, true, "cxerIlosc"},
                     {"JM_KOD", 40},
                     {"NUMER_KOMPLETU", 60},
                     {"PRD_OPIS", 200, false},
                     {"UWAGI_DO_PRODUKCJI", 200},
                     {"CENA_WALUTA", 80, true, true, "cxerKwota"},
                     {"RCP_KOD", 100},
                     {"KPR1_KOD", 80, false},
                     {"KPR2_KOD", 80, false},
                     {"KPR3_KOD", 80, false},
                     {"KPR4_KOD", 80, false},
                     {"KPR5_KOD", 80, false},
                     {"KPR6_KOD", 80, false},
                     {"KPR7_KOD", 80, false},
                     {"KPR8_KOD", 80, false},
                     {"KPR9_KOD", 80, false},
                     {"KPR10_KOD", 80, false},
                     {"DATA_SZACOWANIA_WARTOSCI", 90},
                     {"WARTOSC_SZACUNKOWA", 90, true, true, "cxerKwota", "0.00"},
                     {"ROBOCIZNA_NORMA", 90, true, true, "cxerKwota", "0.00"},
                     {"ROBOCIZNA_AKORD", 90, true, true, "cxerKwota", "0.00"},
                     {"KOSZT_WYTWORZENIA_JM", 90, true, true, "cxerKwota"},
                     {"ZYSK_KWOTA_JM", 90, true, true, "cxerKwota"},
                     {"ZYSK_PROCENT", 70, true, true, "cxerKwota"},
                 });
    auto *kreska = new QFrame;
    kreska->setObjectName(QStringLiteral("bvl2"));
    kreska->setFrameShape(QFrame::HLine);
    // The line goes directly below the delete button, and being put in the layout also gives it
    // its parent.
    if (auto *uklad = qobject_cast<QBoxLayout *>(sbUsun->parentWidget()->layout()))
        uklad->insertWidget(uklad->indexOf(sbUsun) + 1, kreska);
    bvl2 = kreska;
    sbPrzepnij = PrzyciskZa(sbUsun, "sbPrzepnij", "Przesuń pozycję do innego zamówienia", 27);
    if (auto *uklad = qobject_cast<QBoxLayout *>(sbUsun->parentWidget()->layout())) {
        // The button is taken out first because its removal can shift the line's index. With the
        // line then at 5, the button goes in at 6, so the line separates it from the delete
        // button.
        uklad->removeWidget(sbPrzepnij);
        uklad->insertWidget(uklad->indexOf(kreska) + 1, sbPrzepnij);
    }
    // Placed relative to sbPrzepnij, so it has to be created after that button has reached its
    // final place.
    sbSzacujWartosc = PrzyciskZa(sbPrzepnij, "sbSzacujWartosc", "Szacuj wartość", 28);
    connect(sbPrzepnij, &QToolButton::clicked, this, [this] { sbPrzepnijClick(); });
    connect(sbSzacujWartosc, &QToolButton::clicked, this, [this] { sbSzacujWartoscClick(); });

    // The order above the grid.
    m_panel = zsz::ZbudujPanel(paMain, paFilters, QStringLiteral("Odbiorca "));
    paInfo = m_panel.panel;
}

void TfmZszLst::AfterCreate()
{
    if (parametr(QStringLiteral("_@TITLE")).isEmpty())
        SetParam(QStringLiteral("_@TITLE"), QStringLiteral(" · SPECYFIKACJA ZAMÓWIENIA · "));
    TxfmListaZalezna::AfterCreate();
}

void TfmZszLst::BeforeShow()
{
    TxfmListaZalezna::BeforeShow();
    // As the window is not yet on screen, isHidden is the usable test here: isVisible would be
    // false in either case.
    const bool edycja = !sbDodaj->isHidden();
    sbPrzepnij->setVisible(!edycja);
    sbSzacujWartosc->setVisible(!edycja);
    bvl2->setVisible(!edycja);
    paInfo->setVisible(edycja);
    // The panel is read from the database only when it is going to be seen.
    if (edycja)
        zsz::WypelnijPanel(m_panel, parametr(QStringLiteral("_@FK_VALUE")));
    // Users without this right do not get to see the two labour columns, in either situation. The
    // names are passed as one text with a colon before and after each.
    if (!LogCommon::Uprawnienie(QStringLiteral("UPR_PRC_EPR"), QStringLiteral("UPRAWNIENIA_MODULY")) && IF) {
        TvynParametry p;
        p.Obiekty.InsOvr(QStringLiteral("GRID"), tvMain);
        p.InsOvr(QStringLiteral("FIELD_NAMES"), QStringLiteral(":ROBOCIZNA_NORMA:ROBOCIZNA_AKORD:"));
        IF->Exe(QStringLiteral("HIDE_COLUMNS"), &p);
    }
}

int TfmZszLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa w;
    TAppMapa p;
    TAppMapa *wartosci = values ? values : &w;
    TAppMapa *parametry = params ? params : &p;
    AppLog::AddIf(wartosci, QStringLiteral("FK_DEW"), MasterValue());
    const QString gprNd = QString::number(AppLog::System(QStringLiteral("GPR_ND")));
    // A missing group counts as GPR_ND because that is the default of the lookup. So no FK_GPR, or
    // one equal to the setting, sets the mark, and another group leaves it out. The group is
    // looked for in the parameters, while TfmDpzZoLst keeps it in the values.
    if (vynValue(parametry, QStringLiteral("FK_GPR"), gprNd) == gprNd)
        AppLog::AddIf(parametry, QStringLiteral("GPR_ND"), QStringLiteral("1"));
    return LogicObject ? LogicObject->Dodaj(parametry, wartosci, this) : -1;
}

// Fills in the focused row's keys for edit and clone. The division is the reverse of
// TfmDpzZoLst::naWierszu: here the group goes into the parameters, the order and the product into
// the values.
void TfmZszLst::daneWiersza(TAppMapa *values, TAppMapa *params)
{
    const TAppMapa wiersz =
        vyn::views::RekordKlucza(AppIF ? AppIF->Views.Val(IDX("MI_ZSZ")) : nullptr, QString::number(BiezaceId()));
    AppLog::AddIf(params, QStringLiteral("FK_GPR"), vynValue(&wiersz, QStringLiteral("FK_GPR")));
    AppLog::AddIf(values, QStringLiteral("FK_DEW"), MasterValue());
    AppLog::AddIf(values, QStringLiteral("FK_PRD"), vynValue(&wiersz, QStringLiteral("FK_PRD")));
}

// Common path of edit and clone, which have the same signature and so fit one member pointer.
// Returns 0 when there is no focused row or no logic object. Note that the operation takes the
// parameters first and the values second.
int TfmZszLst::naWierszu(int (TLog::*operacja)(int, TAppMapa *, TAppMapa *, QWidget *), TAppMapa *values,
                         TAppMapa *params)
{
    TAppMapa w;
    TAppMapa p;
    TAppMapa *wartosci = values ? values : &w;
    TAppMapa *parametry = params ? params : &p;
    const int id = BiezaceId();
    if (id < 1 || !LogicObject)
        return 0;
    daneWiersza(wartosci, parametry);
    return (LogicObject->*operacja)(id, parametry, wartosci, this);
}

int TfmZszLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    return naWierszu(&TLog::Edytuj, values, params);
}

int TfmZszLst::KlonujRekord(TAppMapa *values, TAppMapa *params)
{
    return naWierszu(&TLog::Klonuj, values, params);
}

int TfmZszLst::UsunRekord(int id, TAppMapa *params)
{
    TAppMapa p;
    // Deletes by the key given, which need not be the focused row. Rows here are details
    // themselves, so no lookup is needed as in TfmDpzZoLst.
    return id > 0 && LogicObject ? LogicObject->UsunRekord(QString::number(id), params ? params : &p) : 0;
}

bool TfmZszLst::Potwierdz()
{
    if (rdMain->xSaRekordy())
        return true;
    // An empty order is accepted only after a "yes"; without the application interface the answer
    // is no.
    return AppIF
        && AppIF->Kom(QStringLiteral("Czy na pewno zapisać pusty dokument?"), vynKmn::kmnZapytanie) == vynKmn::odpTak;
}

// Runs operation k on the focused item and returns its result, or 0 if there was nothing to run it
// on. The second argument tells whether the operation also affects the list of orders.
int TfmZszLst::operacjaWiersza(int k, bool zamowienia)
{
    const int id = BiezaceId();
    if (id < 1 || !LogicObject)
        return 0;
    TAppMapa params;
    TAppMapa wynik;
    const int r = LogicObject->Operacja(k, &params, this, id, &wynik);
    // A result of 0 or less means nothing was done, so nothing is reloaded.
    if (r <= 0)
        return r;
    // No key is passed, since after a move the item may no longer belong to this order.
    Refresh(0);
    if (zamowienia && AppIF)
        if (TxfmListaBazowa *lista = AppIF->OpenLists.Val(IDX("MI_DEWZO")))
            lista->Refresh(0);
    return r;
}

void TfmZszLst::sbPrzepnijClick()
{
    // Moving an item changes the orders on both sides, so the open orders list is reloaded too.
    operacjaWiersza(sloty::zsz::kPrzepnij, true);
}

void TfmZszLst::sbSzacujWartoscClick()
{
    // The estimate concerns only the item, so reloading this list is enough.
    operacjaWiersza(sloty::zsz::kSzacujWartosc, false);
}
