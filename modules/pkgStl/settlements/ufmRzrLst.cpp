// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmRzrLst.h"

#include "GridSummary.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppLog.h"
#include "uStlListy.h"
#include "uvynRefreshData.h"

// Serves one grid in two roles: a dependent list when the parameters name a foreign key field, and
// a free-standing list when they do not. zbuduj() sets up the columns, AfterCreate() turns the
// parameters into conditions, and BeforeShow() then picks the role and with it the way the rows
// are loaded. The conditions are in place before the base class's AfterCreate() runs.
TfmRzrLst::TfmRzrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmRzrLst::TfmRzrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmRzrLst::~TfmRzrLst() = default;

void TfmRzrLst::zbuduj()
{
    stl::UstawListeRozrachunkow(*this, "fmRzrLst",
                                {{"ID", 20, false, false},
                                 {"DEW_KOD", 120},
                                 {"KIERUNEK", 90, true, true, stl::kKierunek},
                                 {"DATA_WYSTAWIENIA", 80},
                                 {"TERMIN_ZAPLATY", 80},
                                 {"WARTOSC", 90, true, true, "cxerKwota", "0.00"},
                                 {"STATUS", 100, true, true, stl::kStatus},
                                 {"NALEZNOSC", 90, true, true, "cxerKwota", "0.00"},
                                 {"ZOBOWIAZANIE", 90, true, true, "cxerKwota", "0.00"},
                                 {"ZWLOKA", 50},
                                 {"SPOSOB_ZAPLATY", 100},
                                 {"WLT_KOD", 40, false}},
                                {"NALEZNOSC", "ZOBOWIAZANIE", "WARTOSC"}, "DEW_KOD");
    // The group footers count the rows only.
    std::vector<vyn::widgets::SummaryItem> licznik = tvMain->footerSummaries();
    // Keeps the first footer item alone, so the row count has to stay first in the footer. The
    // sums are dropped because a group may mix currencies.
    licznik.resize(1);
    tvMain->setGroupSummaries(vyn::widgets::groupSummariesOf(licznik, {vyn::widgets::GroupSummaryPlace::GroupFooter}));
}

void TfmRzrLst::AfterCreate()
{
    // A missing master index reads as -1. Under a document the list is limited to STATUS 0; under
    // any other master all states show.
    if (AppLog::vynIntValue(Params, QStringLiteral("_@MASTER_MI"), -1) == IDX("MI_DEW"))
        rdMain->Conditions.emplace(
            QStringLiteral("STATUS"),
            TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("0"), QString(), false, false));
    // A chooser's contractor and currency.
    stl::WarunekKlucza(*this, "FK_KNT");
    stl::WarunekKlucza(*this, "FK_WLT");
    TxfmListaZalezna::AfterCreate();
    PokazujeDane({IDX("MI_FNN"), IDX("MI_DEWSPR")});
}

// As a list window or chooser the list stands alone: without "_@FK_FIELD" it shows every row.
void TfmRzrLst::BeforeShow()
{
    if (AppLog::vynValue(Params, QStringLiteral("_@FK_FIELD")).isEmpty()) {
        // Calls the class above TxfmListaZalezna on purpose, passing over the dependent list's own
        // step, which is meant for a list with a master.
        TxfmListaBazowa::BeforeShow();
        // Since that step is passed over, the rows are loaded here. "_@LOCATE" carries the id of
        // the row to stand on, and -1 is used when the opener gave none.
        Refresh(AppLog::vynIntValue(Params, QStringLiteral("_@LOCATE"), -1));
        return;
    }
    TxfmListaZalezna::BeforeShow();
}
