// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The banded table view: a table view whose columns belong to bands, drawn as a second header
// tier above the column headers. Each band spans its columns, which stay together: a column dragged
// out of its band goes back to the nearest place inside it. Bands can be moved, shown and hidden
// (the quick band customisation in the band header's corner). Everything else (model, filter,
// sorting, selection, grid mode) is the table view's.
//
// Columns whose band index names no band are shown after the bands, under no band caption. Fixed
// bands come first and stay at the left while the others scroll (GridTableView::setColumnFixed).
// Footer summaries, grouping and the filter box are the table view's.

#include "GridLayoutFile.h"
#include "GridTableView.h"
#include "vynwidgets_export.h"

#include <vector>

namespace vyn::rtl {
class IniFile;
}

namespace vyn::widgets {

struct GridBand
{
    QString caption;
    bool visible = true;
    bool customizable = true;   // offered in the quick band customisation
    bool fixed = false;         // first, at the left, while the other bands scroll
};

class VYNWIDGETS_EXPORT GridBandedTableView : public GridTableView
{
    Q_OBJECT
public:
    explicit GridBandedTableView(QWidget *parent = nullptr);
    ~GridBandedTableView() override;

    // Bands, in their visual order.
    int addBand(const GridBand &band);
    int bandCount() const;
    GridBand band(int index) const;
    void setBandCaption(int index, const QString &caption);
    void setBandVisible(int index, bool visible);
    bool isBandVisible(int index) const;
    void moveBand(int from, int to);
    // Band indexes in visual order; setting it appends the bands it leaves out.
    std::vector<int> bandOrder() const;
    void setBandOrder(const std::vector<int> &order);
    int bandIndex(const QString &caption) const;   // the first band of that caption, or -1
    // A fixed band stands before the others and keeps its place while they scroll past it.
    void setBandFixed(int index, bool fixed);
    bool isBandFixed(int index) const;

    // A column of the table view and its band.
    using GridTableView::addColumn;
    void addColumn(const GridColumnSpec &columnSpec, int band);
    void setColumnBand(int column, int band);
    int columnBand(int column) const;
    // The band's columns in visual order.
    QList<int> bandColumns(int band) const;
    // A band's rectangle in the band header (empty when it shows no column).
    QRect bandRect(int band) const;

    // Quick band customisation from the band header's corner.
    void showBandCustomization();
    QWidget *bandCustomizationPopup() const;
    QWidget *bandHeaderWidget() const;

    // A column's visibility of its own, whatever its band's.
    bool isColumnOwnVisible(int column) const;

private:
    struct Private;
    std::unique_ptr<Private> b;
};

// Layouts of a banded view: the table view's sections (GridLayoutFile.h) with each column's band
// ("Band" of "Column.<name>", by caption) and one section "Band.<caption>" per band (position
// and visibility). A restore creates no band and moves no column into a band the view lacks.
VYNWIDGETS_EXPORT void storeBandedLayout(const GridBandedTableView &view, vyn::rtl::IniFile &ini,
                                         LayoutOptions options = LayoutOption::None);
VYNWIDGETS_EXPORT void restoreBandedLayout(GridBandedTableView &view, const vyn::rtl::IniFile &ini,
                                           LayoutOptions options = LayoutOption::None);
VYNWIDGETS_EXPORT bool storeBandedLayoutToFile(const GridBandedTableView &view, const QString &fileName,
                                               LayoutOptions options = LayoutOption::None);
VYNWIDGETS_EXPORT void restoreBandedLayoutFromFile(GridBandedTableView &view, const QString &fileName,
                                                   LayoutOptions options = LayoutOption::None);

}   // namespace vyn::widgets
