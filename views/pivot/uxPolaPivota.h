// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The field tables of the pivot analyses: a row describes one field of pvMain, TxfmPivot::DodajPolaTabeli
// adds a whole table in one update.
//
//     const pv::TxPolePivota kPola[] = {
//         {"pvfKOD", "KOD", PivotArea::Row, 0, pv::obNaglowki},
//         {"pvfILOSC_trend", "ILOSC", PivotArea::Data, 1, pv::obDane, "# ##0.00", "", pv::cpTrend},
//     };
//     const std::map<QString, int> pola = DodajPolaTabeli(kPola);

#include "PivotEngine.h"

class TxfmPivot;

namespace pv {

// Allowed areas as bits; 0 leaves every area.
constexpr unsigned obW = unsigned(vyn::widgets::PivotArea::Row);
constexpr unsigned obK = unsigned(vyn::widgets::PivotArea::Column);
constexpr unsigned obF = unsigned(vyn::widgets::PivotArea::Filter);
constexpr unsigned obD = unsigned(vyn::widgets::PivotArea::Data);
constexpr unsigned obNaglowki = obW | obK | obF;   // a dimension: across, down or in the filter
constexpr unsigned obDane = obD | obF;             // a measure: the data or the filter area
constexpr unsigned obWszystkie = obNaglowki | obD;

// The display formats of quantities and amounts.
constexpr const char *fmIlosc = "# ##0.0000";
constexpr const char *fmKwota = "# ##0.00";

enum TCechaPola : unsigned {
    cpBezSum = 1,       // its groups have no totals
    cpUkryte = 2,       // in no area and not offered
    cpNaLiscie = 4,     // in no area, offered in the field list
    cpZmiana = 8,       // shows its change between periods in percent
    cpTrend = 16,       // cpZmiana, and the trend switch turns it on and off (TrendFields)
    cpSortowane = 32,   // offered by the sort list (SortFields), in the table's order
};

struct TxPolePivota
{
    const char *nazwa;   // the component name; "" names it "pvMain" + the column
    const char *kolumna;
    vyn::widgets::PivotArea obszar = vyn::widgets::PivotArea::Filter;
    int indeks = -1;
    unsigned dozwolone = 0;
    const char *format = "";   // "" keeps the item's
    const char *podpis = "";   // the field's own caption; "" keeps the column's
    unsigned cechy = 0;
    const char *edytor = "";   // the data module's item the cells show through
    vyn::widgets::SummaryKind suma = vyn::widgets::SummaryKind::Sum;
    int TxfmPivot::*data = nullptr;   // instead of a new field: one of the base's date fields placed
};

}   // namespace pv
