// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The chart and card views of the generated grid, built from a presentation-set list and the
// entity's parameter map over its data source. The grid entity calls them for the levels "C" and
// "K" and attaches, captions and equips the returned view itself. Each view gets a model of its
// own over the data source; the view owns it.
//
// Chart: sets with WYKRES_SERIA become series, sets with WYKRES_GRUPA data groups (set, else the
// field description of MTabel); parameters WYKRES_GRUPY_KOLEJNOSC and WYKRES_DIAGRAM.
// Card: category rows per GRUPA, a caption row (CARD_CAPTION), data rows through the edit
// repository; parameters CARD_LAYOUT_DIRECTION, CARD_DOMYSLNA_GRUPA_CAPTION, CARD_GRUPY_KOLEJNOSC,
// CARD_CAPTION and CARD_WIDTH. A card build that fails at a step stops there (what was built stays)
// and logs an ERROR naming the step.

#include "pkgTarvo_export.h"

#include <QString>

class TvynInterface;
class TvynParametry;
class TvynPresentationSet;
class TvynPresentationSetList;
class TvynDbTableField;

namespace vyn::rtl {
class DataSource;
}

namespace vyn::widgets {
class GridControl;
class GridChartView;
class GridCardView;
struct GridChartItem;
struct GridChartSeries;
struct GridChartDataGroup;
}   // namespace vyn::widgets

class PKGTARVO_EXPORT TvynDevGridViews
{
public:
    TvynDevGridViews() = delete;

    // The view is a child of the grid, named by the list's name + "_C" / "_K".
    static vyn::widgets::GridChartView *chartGrid(TvynInterface *registry, TvynPresentationSetList &lista,
                                                  TvynParametry *params, vyn::rtl::DataSource *source,
                                                  vyn::widgets::GridControl *grid);
    static vyn::widgets::GridCardView *cardGrid(TvynInterface *registry, TvynPresentationSetList &lista,
                                                TvynParametry *params, vyn::rtl::DataSource *source,
                                                vyn::widgets::GridControl *grid);

    // The shared reading of a set and its field description: a copy of the field description in
    // MTabel (empty when the table or field is unknown), an attribute of the set or else the
    // description, a parameter of the set or else the description.
    static TvynDbTableField opisPola(const TvynPresentationSet &zestaw);
    static bool atrybut(TvynPresentationSet &zestaw, TvynDbTableField &pole, const QString &nazwa);
    static QString parametr(TvynPresentationSet &zestaw, TvynDbTableField &pole, const QString &nazwa);

    // Display text, sort order, hidden, offered in customisation.
    static void ustawGridChartItem(vyn::widgets::GridChartItem &item, TvynPresentationSet &zestaw,
                                   TvynDbTableField &pole);
    // The item settings, the bound field (ALIAS, else the set's field), the summary kind and, with an
    // ALIAS, the value caption format.
    static void ustawGridDbChartSeries(vyn::widgets::GridChartSeries &seria, TvynPresentationSet &zestaw,
                                       TvynDbTableField &pole);
    static void ustawGridDbChartDataGroup(vyn::widgets::GridChartDataGroup &grupa, TvynPresentationSet &zestaw,
                                          TvynDbTableField &pole);
};
