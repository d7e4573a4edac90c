// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What grid printing reads from an on-screen grid: its columns and its rows (a data set or
// an item model) and which rows the user selected.

#include "vyn_data16_export.h"

#include <QList>
#include <QString>

class QAbstractItemModel;

namespace vyn::rtl {
class DataSet;
}

class VYN_DATA16_EXPORT TxPrintableGrid
{
public:
    virtual ~TxPrintableGrid();

    virtual int columnCount() const = 0;
    virtual QString columnCaption(int column) const = 0;
    virtual QString columnField(int column) const = 0;
    virtual int columnWidth(int column) const = 0;
    virtual bool columnVisible(int column) const = 0;

    // The rows: a data set, or else an item model.
    virtual vyn::rtl::DataSet *dataSet() const { return nullptr; }
    virtual const QAbstractItemModel *model() const { return nullptr; }
    // Row numbers of the selected rows, in the order they were selected.
    virtual QList<int> selectedRows() const = 0;
};
