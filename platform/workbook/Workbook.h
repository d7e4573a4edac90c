// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Read-only access to a workbook file: .xls, .xlsx or .csv. Each sheet is a grid of
// cells as text, as the user sees them (numbers under the regional settings, dates as
// yyyy-MM-dd, date-times as yyyy-MM-dd hh:mm:ss).

#include "vynworkbook_export.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vyn::workbook {

struct Sheet
{
    QString name;
    QList<QStringList> rows;   // rows may differ in length; missing cells are empty
};

class VYNWORKBOOK_EXPORT Workbook
{
public:
    Workbook();
    ~Workbook();
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    // Reads the whole file, by its extension. False (and errorString()) when it cannot.
    bool open(const QString &path);
    void close();
    bool isOpen() const { return m_open; }
    QString path() const { return m_path; }
    QString errorString() const { return m_error; }

    QStringList sheetNames() const;
    // By name, case-insensitively; a trailing "$" (the sheet-as-table form) is ignored.
    const Sheet *sheet(const QString &name) const;

private:
    QList<Sheet> m_sheets;
    QString m_path;
    QString m_error;
    bool m_open = false;
};

} // namespace vyn::workbook
