// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmGlbZlcLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogZlc.h"
#include "uZlcWarunki.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uxfmKolumny.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

// Shows a list over all records and hands file work to the attachment logic. Both constructors end
// in zbuduj, which sets up columns, buttons and signals; AfterCreate then adds the starting
// conditions. The toggle only triggers a refresh, and DodajWarunki reads its state to rebuild the
// visibility and MI conditions. Saving and double click share operacja, which runs a slot on the
// current row.
TfmGlbZlcLst::TfmGlbZlcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmGlbZlcLst::TfmGlbZlcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmGlbZlcLst::~TfmGlbZlcLst() = default;

void TfmGlbZlcLst::zbuduj()
{
    setObjectName(QStringLiteral("fmGlbZlcLst"));
    // try_emplace leaves a value the caller has already set, so multiselect is only the default
    // here.
    if (Params)
        Params->try_emplace(QStringLiteral("_@MULTISELECT"), QStringLiteral("1"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"KOD", 150},
                  {"NAZWA_PLIKU", 200},
                  {"OPIS", 200},
                  {"ROZMIAR_PLIKU", 70},
                  {"WLASCICIEL", 100},
                  {"DATA_DODANIA", 150, true, true, "cxerDataCzas"},
                  {"NAZWA_EWIDENCJI", 200}});
    StopkaListy(*tvMain, "KOD", {}, {false, true});
    tvMain->setMultiSelect(true);
    sbDodaj->hide();
    sbKlonuj->hide();
    auto *uklad = qobject_cast<QBoxLayout *>(paButtons->layout());
    sbSave = vyn::views::przycisk(paButtons, uklad, {"sbSave", "Zapisz", "Zapisz plik na dysku", true});
    paFilters->show();
    laFilter->hide();
    sbWszystkieZlc = zlc::PrzyciskWszystkich(paFilters, qobject_cast<QBoxLayout *>(paFilters->layout()));
    connect(sbSave, &QToolButton::clicked, this, [this] { sbSaveClick(); });
    connect(sbWszystkieZlc, &QToolButton::clicked, this, [this] { sbWszystkieZlcClick(); });
}

void TfmGlbZlcLst::AfterCreate()
{
    if (Params)
        Params->try_emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · ZAŁĄCZNIKI · "));
    // Set before the base AfterCreate, together with NAJNOWSZY, so the conditions are in place for
    // whatever the base starts.
    zlc::Warunek(rdMain->Conditions, QStringLiteral("MI"), vynSqlGlobal::woLess, QStringLiteral("7000"));
    OnRecordDblClick = [this](QObject *) { Dwuklik(); };
    zlc::Warunek(rdMain->Conditions, QStringLiteral("NAJNOWSZY"), vynSqlGlobal::woEqual, QStringLiteral("1"));
    TxfmLista::AfterCreate();
}

void TfmGlbZlcLst::DodajWarunki()
{
    TxfmLista::DodajWarunki();
    zlc::WarunkiWidocznosci(rdMain->Conditions, sbWszystkieZlc->isChecked());
    // MI carries two conditions under one key. Removing it first also drops the one from
    // AfterCreate, so repeated calls do not pile up copies.
    rdMain->Conditions.erase(QStringLiteral("MI"));
    zlc::Warunek(rdMain->Conditions, QStringLiteral("MI"), vynSqlGlobal::woLess, QStringLiteral("7000"));
    zlc::Warunek(rdMain->Conditions, QStringLiteral("MI"), vynSqlGlobal::woNotEqual, QString::number(IDX("MI_DZC")));
}

void TfmGlbZlcLst::operacja(int numer)
{
    // BiezaceId needs a current row, so an empty list does nothing. The empty map leaves the slot
    // to its own defaults, and no result map is passed because the slots write none.
    if (LogicObject && SaRekordy()) {
        TAppMapa p;
        LogicObject->Operacja(numer, &p, this, BiezaceId(), nullptr);
    }
}

void TfmGlbZlcLst::sbSaveClick()
{
    operacja(LogZlc::opZapiszBinJako);
}

void TfmGlbZlcLst::sbWszystkieZlcClick()
{
    Refresh(0);
}

void TfmGlbZlcLst::Dwuklik()
{
    operacja(LogZlc::opZapiszBinIOtworz);
}
