// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMgzWrtPv.h"

#include "EditItem.h"
#include "PivotEngine.h"
#include "PivotGrid.h"
#include "uAppRepozytoria.h"
#include "uvynRefreshData.h"
#include "uxPolaPivota.h"

#include <map>

namespace {

namespace w = vyn::widgets;
using namespace pv;
using enum w::PivotArea;

// An available field: hidden in the filter area, offered by the sort list.
constexpr unsigned kDostepne = cpNaLiscie | cpSortowane;

// The fields after the base's date fields; "available" ones wait hidden in the filter area. The
// base captions every field from the view record, a trend field with " - trend".
const TxPolePivota kPolaWartosci[] = {
    {"pvMainDEW_KOD", "DEW_KOD", Row, 0, obNaglowki, "", "", cpSortowane},
    {"pvMainILOSC", "ILOSC", Data, 0, obDane, fmIlosc},
    {"pvMainILOSC_trend", "ILOSC", Data, 1, obDane, fmIlosc, "", cpTrend},
    {"pvMainWARTOSC", "WARTOSC", Data, 2, obDane, fmKwota, "", 0, "cxerCena_Zakupu"},
    {"pvMainWARTOSC_trend", "WARTOSC", Data, 3, obDane, fmKwota, "", cpTrend},
    {"pvMainDKM_SYGNATURA", "DKM_SYGNATURA", Filter, 3, obNaglowki, "", "", kDostepne},
    {"pvfDKM_KIERUNEK_TEXT", "DKM_KIERUNEK_TEXT", Filter, 4, obNaglowki, "", "", kDostepne},
    {"pvMainDEW_SERIA", "DEW_SERIA", Filter, 5, obNaglowki, "", "", kDostepne},
    {"pvMainDEW_KNT_KOD", "DEW_KNT_KOD", Filter, 6, obNaglowki, "", "", kDostepne},
    {"pvMainKOD", "KOD", Filter, 7, obNaglowki, "", "", kDostepne},
    {"pvMainNAZWA", "NAZWA", Filter, 8, obNaglowki, "", "", kDostepne},
    {"pvMainOPIS", "OPIS", Filter, 9, obNaglowki, "", "", kDostepne},
    {"pvMainJM_SYMBOL", "JM_SYMBOL", Filter, 10, obNaglowki, "", "", kDostepne},
    {"pvMainGPRUZ_KOD", "GPRUZ_KOD", Filter, 11, 0, "", "", cpNaLiscie},
    {"pvMainMGZ_KOD", "MGZ_KOD", Filter, 12, obNaglowki, "", "", kDostepne},
    {"pvMainMGZ_SYGNATURA", "MGZ_SYGNATURA", Filter, 13, obNaglowki, "", "", kDostepne},
    {"pvfZUZYCIE_DO_PRODUKCJI", "ZUZYCIE_DO_PRODUKCJI", Filter, 14, obNaglowki, "", "", cpNaLiscie},
    {"pvfTYP_ASORTYMENTU", "ASORTYMENT_RODZAJ", Filter, 15, obNaglowki, "", "", kDostepne},
    {"pvfCENA_ZAKUPU", "CENA_ZAKUPU", Filter, 16, obNaglowki, "", "", kDostepne, "cxerCena_Zakupu"},
};

// The sort list's order after the date fields: the group code last.
constexpr const char *kGrupaPv = "pvMainGPRUZ_KOD";

}   // namespace

// Sets up the pivot in a fixed order: the base part first, then the title and date field, then the
// fields of kPolaWartosci, and last the settings that refer to those fields by name or by index.
void TfmMgzWrtPv::AfterCreate()
{
    TxfmPivot::AfterCreate();
    // A title handed in by the caller wins; this one is only the default.
    if (!ParametryRamki.Exs(QStringLiteral("TITLE")))
        ParametryRamki.Ins(QStringLiteral("TITLE"), QStringLiteral(" · ANALIZA PRZYCHODÓW I ROZCHODÓW · "));
    DateField = QStringLiteral("DEW_DATA_EWIDENCJI");
    // The map leads from a field's name in the table to its index. The lookups below use at(),
    // which throws std::out_of_range for an unknown name, so a field renamed in kPolaWartosci must
    // be renamed here too.
    const std::map<QString, int> pola = DodajPolaTabeli(kPolaWartosci);
    // The group code has no cpSortowane in the table, unlike the other row and filter fields, so
    // it is added by hand, after the table has been processed, to stand last.
    SortFields.push_back(pola.at(QLatin1String(kGrupaPv)));
    // Only the plain quantity and value are entered here; their trend twins over the same columns
    // are left out.
    for (const char *s : {"pvMainILOSC", "pvMainWARTOSC"})
        SortByFields.push_back(pola.at(QLatin1String(s)));
    const w::EditRepository &edytory = TAppRepozytoria::cxerMain();
    // These settings and the count and sum fields below go by the field's name, not by its column:
    // ILOSC and WARTOSC each feed two fields.
    FieldSettings[QStringLiteral("pvMainILOSC")] = edytory.get(QStringLiteral("cxerIlosc"));
    FieldSettings[QStringLiteral("pvMainWARTOSC")] = edytory.get(QStringLiteral("cxerKwota"));
    CountField = QStringLiteral("pvMainDEW_KOD");
    SumFields = {QStringLiteral("pvMainILOSC"), QStringLiteral("pvMainWARTOSC")};
    DzisWPustychDatach();
}

void TfmMgzWrtPv::BeforeShow()
{
    TxfmPivot::BeforeShow();
    // Repeated after the base's BeforeShow, so that it works on the dates as that step leaves
    // them.
    DzisWPustychDatach();
}
