// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file-format readers behind Workbook. Each fills the sheets or sets error.

#include "Workbook.h"

namespace vyn::workbook::detail {

bool readXls(const QString &path, QList<Sheet> &sheets, QString &error);
bool readXlsx(const QString &path, QList<Sheet> &sheets, QString &error);
bool readCsv(const QString &path, QList<Sheet> &sheets, QString &error);

// Text of a number cell: integral values without decimals, others under the regional settings.
QString numberText(double value);
// Text of a date serial of a spreadsheet (days since its epoch, the fraction being the time);
// empty for a serial outside the dates a sheet can hold (negative, too large, not finite).
QString serialDateText(double serial, bool date1904, bool hasDate, bool hasTime);

}   // namespace vyn::workbook::detail
