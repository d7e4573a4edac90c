// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxGridSettings.h"

// Keeps one level's columns as parallel lists beside borrowed row sources and the selected keys,
// for the printing code to read by index.
TxGridSettings::TxGridSettings() = default;

void TxGridSettings::xSetColumns(const QString &header, const QString &dbField, int width, const QString &numberFormat)
{
    // All four lists must grow together: valid() checks only the size of DbFields before the
    // getters index the others.
    Headers.push_back(header);
    DbFields.push_back(dbField);
    Widths.push_back(width);
    NumberFormats.push_back(numberFormat);
}

vyn::rtl::FieldType TxGridSettings::xGetFieldType(int index) const
{
    // A level showing an item model has no data set, so its types are Unknown.
    if (!DataSet)
        return vyn::rtl::FieldType::Unknown;
    const int column = DataSet->fieldIndex(xGetDBField(index));
    return column < 0 ? vyn::rtl::FieldType::Unknown : DataSet->fieldType(column);
}

void TxGridSettings::xSetIdSelected(const QString &id)
{
    IdSelected << id;
}

QString TxGridSettings::xGetIdSelected(int index) const
{
    return IdSelected.value(index, QStringLiteral("0"));
}

int TxGridSettings::xGetIdSelectedCount() const
{
    return int(IdSelected.size());
}

void TxGridSettings::xEnableControls()
{
    // Enables only what is disabled, so an unmatched call does nothing.
    if (DataSet && DataSet->controlsDisabled())
        DataSet->enableControls();
}

void TxGridSettings::xDisableControls()
{
    if (DataSet)
        DataSet->disableControls();
}
