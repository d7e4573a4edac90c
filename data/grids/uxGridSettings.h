// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One level of a grid to print: its rows (a data set, or an item model), its printed
// columns (title, field, width), a caption and a filter text kept for the caller.

#include "vyn_data16_export.h"

#include "DataSet.h"

#include <QString>
#include <QStringList>

#include <vector>

class QAbstractItemModel;

class VYN_DATA16_EXPORT TxGridSettings
{
public:
    TxGridSettings();

    void xSetDataSet(vyn::rtl::DataSet *dataSet) { DataSet = dataSet; }
    vyn::rtl::DataSet *xGetDataSet() const { return DataSet; }
    // Rows of a grid that shows a model rather than a data set.
    void xSetModel(const QAbstractItemModel *model) { Model = model; }
    const QAbstractItemModel *xGetModel() const { return Model; }

    // `numberFormat`: the FormatFloat pattern a number of the column prints with, as its grid
    // shows it ("": the field's own).
    void xSetColumns(const QString &header, const QString &dbField, int width, const QString &numberFormat = {});
    int xGetColumnCount() const { return int(DbFields.size()); }
    // Entry index of a column; empty or 0 for an index that is not a column.
    QString xGetHeader(int index) const { return valid(index) ? Headers[size_t(index)] : QString(); }
    QString xGetDBField(int index) const { return valid(index) ? DbFields[size_t(index)] : QString(); }
    int xGetWidth(int index) const { return valid(index) ? Widths[size_t(index)] : 0; }
    QString xGetNumberFormat(int index) const { return valid(index) ? NumberFormats[size_t(index)] : QString(); }
    // The data type of the column's field; Unknown without a data set or such a field.
    vyn::rtl::FieldType xGetFieldType(int index) const;

    // Selected keys; "0" for a line that is not there.
    void xSetIdSelected(const QString &id);
    QString xGetIdSelected(int index) const;
    int xGetIdSelectedCount() const;
    void xSetIdFieldName(const QString &name) { IdFieldName = name; }
    QString xGetIdFieldName() const { return IdFieldName; }
    void xSetCaption(const QString &caption) { Caption = caption; }
    QString xGetCaption() const { return Caption; }
    void xSetFilter(const QString &filter) { Filter = filter; }
    QString xGetFilter() const { return Filter; }

    void xEnableControls();
    void xDisableControls();

private:
    bool valid(int index) const { return index >= 0 && size_t(index) < DbFields.size(); }

    std::vector<QString> Headers;
    std::vector<QString> DbFields;
    std::vector<int> Widths;
    std::vector<QString> NumberFormats;
    vyn::rtl::DataSet *DataSet = nullptr;
    const QAbstractItemModel *Model = nullptr;
    QStringList IdSelected;
    QString IdFieldName;
    QString Caption;
    QString Filter;
};
