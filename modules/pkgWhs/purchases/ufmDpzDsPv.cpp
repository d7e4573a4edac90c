// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDpzDsPv.h"

#include "PivotEngine.h"
#include "PivotGrid.h"
#include "uvynRefreshData.h"
#include "uxPolaPivota.h"


namespace {

using namespace pv;
using enum vyn::widgets::PivotArea;
using vyn::widgets::SummaryKind;

// Builds a pivot analysis on the base window: creation adds a title, a fixed condition, the date
// column and the fields tabled below, and showing fills empty dates once more. In both steps the
// base runs first and the additions follow. The summary kind here is for the price fields, because
// adding up unit prices of several lines would give no meaningful figure.
constexpr auto Sr = SummaryKind::Average;

// The fields after the base's date fields, as the analysis opens.
const TxPolePivota kPola[] = {
    {"pgfDostawca", "KNT_KOD", Row, 0},
    {"pgfIlosc", "ILOSC", Data, 0, obDane, fmIlosc},
    {"pgfIloscTrend", "ILOSC", Data, 1, obDane, fmIlosc, "", cpTrend},
    {"pgfCenaZakupu", "CENA_ZAKUPU", Data, 2, obDane, fmKwota, "", 0, "", Sr},
    {"pgfCenaZakupuTrend", "CENA_ZAKUPU", Data, 3, obDane, fmKwota, "", cpTrend, "", Sr},
    {"pgfWartosc", "WARTOSC", Data, 4, obDane, fmKwota},
    {"pgfWartoscTrend", "WARTOSC", Data, 5, obDane, fmKwota, "", cpTrend},
    {"pgfAsortyment", "PRD_KOD", Filter, 3},
    {"pgfNazwa", "PRD_NAZWA", Filter, 4},
    {"pgfGrupaMagazynowa", "GPRUZ_KOD", Filter, 5},
    {"pgfGrupaProdukcyjna", "KPR_SYMBOL", Filter, 6},
    {"pgfDokument", "DKM_SYGNATURA", Filter, 7},
    {"pgfSeria", "DEW_SERIA", Filter, 8},
    {"pgfNazwaDostawcy", "KNT_NAZWA", Filter, 9},
};

}   // namespace

TfmDpzDsPv::~TfmDpzDsPv() = default;

void TfmDpzDsPv::AfterCreate()
{
    TxfmPivot::AfterCreate();
    ParametryRamki.Ins(QStringLiteral("TITLE"), QStringLiteral(" · ANALIZA ZAKUPÓW · "));
    rdMain->Conditions.insert(
        {QStringLiteral("DEW_STATUS"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("2"), QString(), false, false)});
    DateField = QStringLiteral("DATA_PRZYJECIA");
    // ILOSC, CENA_ZAKUPU and WARTOSC stand twice in the table, plain and with cpTrend, so a
    // changed format or summary belongs in both rows.
    DodajPolaTabeli(kPola);
    DzisWPustychDatach();
}

void TfmDpzDsPv::BeforeShow()
{
    TxfmPivot::BeforeShow();
    DzisWPustychDatach();
}
