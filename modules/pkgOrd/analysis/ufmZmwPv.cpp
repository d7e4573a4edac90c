// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmZmwPv.h"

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


// The fields after the base's date fields, as the analysis opens.
const TxPolePivota kPola[] = {
    {"pvfPRD_KOD", "PRD_KOD", Row, 0, obNaglowki},
    {"pvfKNT_KOD", "KNT_KOD", Filter, 3, obNaglowki},
    {"pvfKNT_GRUPA", "KNT_GRUPA", Filter, 4, obNaglowki},
    {"pvfKNT_WOJEWODZTWO", "KNT_WOJEWODZTWO", Filter, 5, obNaglowki},
    {"pvfGPR_KOD", "GPR_KOD", Filter, 6, obNaglowki},
    {"pvfRDZ_KOD", "RDZ_KOD", Filter, 7, obNaglowki},
    {"pvfREL_KOD", "REL_KOD", Filter, 8, obNaglowki},
    {"pvfRCP_KOD", "RCP_KOD", Filter, 9, obNaglowki},
    {"pvfKNT_NAZWA", "KNT_NAZWA", Filter, 10, obNaglowki},
    {"pvfGPRUZ_KOD", "GPRUZ_KOD", Filter, 11, obNaglowki},
    {"pvMainDEW_NUMER", "DEW_NUMER", Filter, 12, obNaglowki},
    {"pvMainDEW_NUMER_OBCY", "DEW_NUMER_OBCY", Filter, 13, obNaglowki},
    {"pvMainILOSC_ZREALIZOWANA", "ILOSC_ZREALIZOWANA", Filter, 14, obDane},
    {"pvMainWART_NETTO_ZREALIZOWANA_PLN", "WART_NETTO_ZREALIZOWANA_PLN", Filter, 15, obDane, fmKwota},
    {"pvMainILOSC_NIEZREALIZOWANA", "ILOSC_NIEZREALIZOWANA", Filter, 16, obDane},
    {"pvMainWART_NETTO_NIEZREALIZOWANA_PLN", "WART_NETTO_NIEZREALIZOWANA_PLN", Filter, 17, obDane, fmKwota},
    {"pvfPRD_TYP", "PRD_TYP", Filter, 18, obWszystkie, "", "", 0, "cxerPrdTyp"},
    {"pvfPRD_NAZWA", "PRD_NAZWA", Filter, 19, obWszystkie},
    {"pvfPRD_OPIS", "PRD_OPIS", Filter, 20, obWszystkie},
    {"pvfILOSC", "ILOSC", Data, 0, obDane},
    {"pvfILOSC_trend", "ILOSC", Data, 1, obDane, "", "Ilość - zmiana", cpZmiana},
    {"pvfWARTOSC_NETTO_PLN", "WARTOSC_NETTO_PLN", Data, 2, obDane, fmKwota},
    {"pvfWARTOSC_NETTO_PLN_trend", "WARTOSC_NETTO_PLN", Data, 3, obDane, fmKwota, "Wartość netto - zmiana", cpZmiana},
};

// Each name is the cpZmiana twin of a data field over the same column: ILOSC, for one, feeds both
// pvfILOSC and pvfILOSC_trend. A name here has to stand in kPola as well, since dodajPola looks it
// up by its text.
const char *const kTrendy[] = {"pvfWARTOSC_NETTO_PLN_trend", "pvfILOSC_trend"};
// Offered by the sort list after the date fields, in this order.
const char *const kSortowane[] = {"pvfPRD_KOD",   "pvfPRD_TYP",         "pvfKNT_KOD", "pvfKNT_NAZWA",
                                  "pvfKNT_GRUPA", "pvfKNT_WOJEWODZTWO", "pvfGPR_KOD", "pvfGPRUZ_KOD",
                                  "pvfRDZ_KOD",   "pvfREL_KOD",         "pvfRCP_KOD"};
// The two measured fields are named once here because AfterCreate uses them for the settings and
// sums and dodajPola for the sort-by list. They must keep the spelling of kPola.
constexpr const char *kIlosc = "pvfILOSC";
constexpr const char *kNetto = "pvfWARTOSC_NETTO_PLN";

}   // namespace

TfmZmwPv::~TfmZmwPv() = default;

// The base builds its part first; the title, condition, fields and lists are then set on top of
// it.
void TfmZmwPv::AfterCreate()
{
    TxfmPivot::AfterCreate();
    ParametryRamki.Ins(QStringLiteral("TITLE"), QStringLiteral(" · ANALIZA ZAMÓWIEŃ · "));
    DateField = QStringLiteral("DEW_DATA_WYSTAWIENIA");
    // Approved orders only.
    rdMain->Conditions.insert(
        {QStringLiteral("DEW_STATUS"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("2"), QString(), false, false)});
    dodajPola();
    const w::EditRepository &edytory = TAppRepozytoria::cxerMain();
    // Settings are keyed by the field's name, not by its column, so these two entries do not name
    // the trend twins, which carry names of their own.
    FieldSettings[QLatin1String(kIlosc)] = edytory.get(QStringLiteral("cxerIloscCalkowita"));
    FieldSettings[QLatin1String(kNetto)] = edytory.get(QStringLiteral("cxerKwota"));
    CountField = QStringLiteral("pvfPRD_KOD");
    // Sums are listed by field name, whereas the trend and sort lists filled in dodajPola hold
    // field numbers.
    SumFields.push_back(QLatin1String(kIlosc));
    SumFields.push_back(QLatin1String(kNetto));
    DzisWPustychDatach();
}

void TfmZmwPv::dodajPola()
{
    // The map leads from a field's name to the number it was given, so the lists below follow
    // kPola when its rows are moved or new ones come between.
    const std::map<QString, int> numery = DodajPolaTabeli(kPola);
    // A name without a field makes at() throw std::out_of_range, so a misspelt or removed field
    // stops the opening instead of being left out silently.
    for (const char *t : kTrendy)
        TrendFields.push_back(numery.at(QLatin1String(t)));
    // The order of the pushes is the order of the list, so kSortowane may differ from kPola:
    // PRD_TYP comes second here but far down there.
    for (const char *s : kSortowane)
        SortFields.push_back(numery.at(QLatin1String(s)));
    for (const char *s : {kIlosc, kNetto})
        SortByFields.push_back(numery.at(QLatin1String(s)));
}
