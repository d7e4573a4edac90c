// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TxPrintablePivotGrid: a pivot grid of the widget toolkit as the action "PRINT_GRID" prints it. The
// grid's table as shown (its expansion kept): the first header row as the column captions, the
// other rows as the printed rows; without the data fields the row of data-field captions (shown
// when a grid has several data fields) is left out. The object is the component to pass:
//     TxPrintablePivotGrid wydruk(pvMain);
//     p.Obiekty.Ins(QStringLiteral("COMPONENT"), &wydruk);

#include "pkgAppBase_export.h"
#include "uvynPrintingSystemTools.h"

#include <QObject>
#include <QPointer>

namespace vyn::widgets {
class PivotGrid;
}

class PKGAPPBASE_EXPORT TxPrintablePivotGrid : public QObject, public TxPrintablePivot
{
    Q_OBJECT

public:
    explicit TxPrintablePivotGrid(vyn::widgets::PivotGrid *grid);
    ~TxPrintablePivotGrid() override;

    std::unique_ptr<TxPrintableGrid> printableGrid(bool withDataFields) const override;

private:
    QPointer<vyn::widgets::PivotGrid> m_grid;
};
