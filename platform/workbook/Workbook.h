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

// A cell that holds text.
struct Cell
{
    int column = 0;
    QString text;
};

// The cells of a row that hold text, by ascending column: empty cells are not stored, so a row
// costs what it holds however far its cells lie.
class VYNWORKBOOK_EXPORT Row
{
public:
    Row() = default;
    // The texts of columns 0, 1, 2... (empty ones left out).
    explicit Row(const QStringList &texts);

    // The cell's text; empty for a cell the row does not hold.
    QString value(int column) const;
    // Sets the cell; an empty text clears it.
    void set(int column, const QString &text);
    bool isEmpty() const { return m_cells.isEmpty(); }
    // One past the row's last column holding text.
    int width() const { return m_cells.isEmpty() ? 0 : m_cells.constLast().column + 1; }
    const QList<Cell> &cells() const { return m_cells; }
    // All columns up to width(), empty ones as empty texts.
    QStringList texts() const;

private:
    QList<Cell> m_cells;
};

struct VYNWORKBOOK_EXPORT Sheet
{
    QString name;
    QList<Row> rows;

    // One past the highest column any row holds.
    int width() const;
};

class VYNWORKBOOK_EXPORT Workbook
{
public:
    Workbook();
    ~Workbook();
    Workbook(const Workbook &) = delete;
    Workbook &operator=(const Workbook &) = delete;

    // The open dialog's filter: every extension a reader opens, then each on its own.
    static QString fileFilter();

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

}   // namespace vyn::workbook
