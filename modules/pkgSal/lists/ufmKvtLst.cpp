// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridControl.h"
#include "ufmKvtLst.h"

#include "GridTableView.h"
#include "Identifiers.h"
#include "uLog.h"
#include "uSalSloty.h"
#include "uSalListy.h"
#include "uxfmKolumny.h"
#include "uxfmPolecenia.h"

#include <QToolButton>

namespace {

// An operation of the VAT-register logic with empty maps and id 0; its result ignored.
void operacjaRejestrow(QWidget *lista, int slot)
{
    TAppMapa parametry;
    TAppMapa wynik;
    TLog::OperacjaObiektu(IDX("MI_KVT"), slot, &parametry, lista, 0, &wynik);
}

}   // namespace

TfmKvtLst::TfmKvtLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmKvtLst::TfmKvtLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmKvtLst::zbuduj()
{
    setObjectName(QStringLiteral("fmKvtLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 20, false, false},
                  {"RVT_KOD", 150},
                  {"LP", 50},
                  {"DEW_KOD", 150},
                  {"DEW_DATA_WYSTAWIENIA", 90},
                  {"DEW_DOKUMENT_DATA_WPLYWU", 90},
                  {"DEW_KNT2_KOD", 120},
                  // The buyer's name shown at start: a register names its contractors, not codes.
                  {"DEW_KNT_NAZWA", 200},
                  {"DEW_KNT_NIP", 100},
                  {"DOKUMENT_KORYGOWANY_KOD", 150},
                  {"WARTOSC_NETTO_PLN", 90, true, true, "cxerKwota"},
                  {"KWOTA_VAT", 90, true, true, "cxerKwota"},
                  {"WARTOSC_BRUTTO_PLN", 90, true, true, "cxerKwota"},
                  {"DATA_KSIEGOWANIA", 90}});
    ZastosujEdytory(*this, {});
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("RVT_KOD")), Qt::AscendingOrder},
                         {ZnajdzKolumne(QStringLiteral("LP")), Qt::AscendingOrder}});
    SumyListy(*tvMain, "DEW_KOD", {"WARTOSC_NETTO_PLN", "KWOTA_VAT", "WARTOSC_BRUTTO_PLN"});
    // Sales and purchases added together mean nothing: each register's sums stand in its group's
    // footer, the list's footer only counts.
    tvMain->setFooterSummaries({tvMain->footerSummaries().front()});
    tvMain->setNewGroupsExpanded(true);
    tvMain->setColumnGroupIndex(ZnajdzKolumne(QStringLiteral("RVT_KOD")), 0);
    sbEdytuj->hide();
    sbKlonuj->hide();
    sbDrukuj->show();
    connect(sbDrukuj, &QToolButton::clicked, this, [this] { sbDrukujClick(); });
    sbEksportuj =
        PrzyciskZaPoleceniem(*this, sbDrukuj, "sbEksportuj", "Eksportuj", "Eksport rejestrów VAT do pliku VAT_R");
    connect(sbEksportuj, &QToolButton::clicked, this, [this] { sbEksportujClick(); });
}

void TfmKvtLst::AfterCreate()
{
    sal::UzupelnijKlucze(*this, {{"_@TITLE", QStringLiteral(" · REJESTRY VAT · ")}});
    TxfmLista::AfterCreate();
    sbEdytuj->hide();
    sbKlonuj->hide();
}

void TfmKvtLst::sbDrukujClick()
{
    // The print covers the registers chosen in its own dialog; a row only has to exist.
    if (BiezaceId() <= 0)
        return;
    operacjaRejestrow(this, sloty::kvt::kDrukujRejestry);
}

void TfmKvtLst::sbEksportujClick()
{
    operacjaRejestrow(this, sloty::kvt::kEksportujRejestry);
}
