// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writes a minimal BIFF8 workbook (.xls) for tests: texts through the shared string table,
// numbers as NUMBER records, empty cells left out.

#include <QList>
#include <QString>
#include <QVariant>

struct XlsSheet
{
    QString name;
    QList<QVariantList> rows;   // QString, double or an invalid QVariant (empty)
};

bool writeXls(const QString &path, const QList<XlsSheet> &sheets);
