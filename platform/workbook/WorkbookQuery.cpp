// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkbookQuery.h"

#include "Convert.h"

#include <QRegularExpression>

#include <set>

namespace vyn::workbook {

namespace {

// The sheet named by "SELECT * FROM [Sheet$]" (also `Sheet$` or a bare name); empty when the
// text is no such statement.
QString selectedSheet(const QString &sql)
{
    // The three groups are the bracketed, back-quoted and bare forms, and at most one of them
    // captures. A bare name ends at a space or semicolon, so only the quoted forms can hold a name
    // with spaces. A trailing "$" stays in the result; Workbook::sheet() drops it.
    static const QRegularExpression re(
        QStringLiteral("^\\s*SELECT\\s+\\*\\s+FROM\\s+(?:\\[([^\\]]+)\\]|`([^`]+)`|([^\\s;\\[\\]`]+))\\s*;?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(sql);
    if (!m.hasMatch())
        return QString();
    for (int i = 1; i <= 3; ++i)
        if (!m.captured(i).isEmpty())
            return m.captured(i);
    return QString();
}

}   // namespace

WorkbookQuery::WorkbookQuery(QObject *parent) : DataSet(parent)
{}

WorkbookQuery::~WorkbookQuery() = default;

void WorkbookQuery::setWorkbook(const Workbook *workbook)
{
    close();
    m_workbook = workbook;
}

void WorkbookQuery::setSql(const QString &sql)
{
    close();
    m_sql = sql;
}

// Appends to m_names, m_columns and m_rows without clearing them, so closeData() must have emptied
// them since the last opening. Both failures return before the lists are touched.
bool WorkbookQuery::openData()
{
    m_error.clear();
    if (!m_workbook || !m_workbook->isOpen()) {
        m_error = QStringLiteral("Brak otwartego skoroszytu.");
        return false;
    }
    const QString name = selectedSheet(m_sql);
    const Sheet *sheet = name.isEmpty() ? nullptr : m_workbook->sheet(name);
    if (!sheet) {
        m_error = name.isEmpty() ? QStringLiteral("Nieobsługiwane zapytanie: %1").arg(m_sql)
                                 : QStringLiteral("Brak arkusza %1.").arg(name);
        return false;
    }
    // The columns that hold a cell, in order: a sheet whose one cell lies at its last column is
    // two columns wide, not thousands.
    std::set<int> used;
    for (const Row &row : sheet->rows)
        for (const Cell &cell : row.cells())
            used.insert(cell.column);
    // A sheet without rows gives an empty header here, and so no fields and no records.
    const Row header = sheet->rows.value(0);
    for (const int c : used) {
        const QString title = vyn::rtl::Trim(header.value(c));
        // The number in a made-up name counts sheet columns from 1, not fields: an untitled column
        // C (index 2) is "F3" even when it is the first field.
        m_names << (title.isEmpty() ? QStringLiteral("F%1").arg(c + 1) : title);
        // Runs parallel to m_names. With cells only in columns 0 and 5 it holds {0, 5}, and
        // value(r, 1) reads sheet column 5.
        m_columns << c;
    }
    m_rows = sheet->rows.mid(1);
    return true;
}

void WorkbookQuery::closeData()
{
    m_names.clear();
    m_columns.clear();
    m_rows.clear();
}

int WorkbookQuery::fieldCount() const
{
    return int(m_names.size());
}

vyn::rtl::FieldDef WorkbookQuery::fieldDef(int column) const
{
    vyn::rtl::FieldDef def;
    def.name = m_names.value(column);
    def.type = vyn::rtl::FieldType::String;
    // A nominal size: value() returns longer texts uncut.
    def.size = 255;
    return def;
}

int WorkbookQuery::recordCount() const
{
    return int(m_rows.size());
}

QVariant WorkbookQuery::value(int row, int column) const
{
    // A position outside the data gives an invalid QVariant, while an empty cell inside it gives
    // NullVariant().
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_names.size())
        return QVariant();
    const QString cell = m_rows.at(row).value(m_columns.at(column));
    return cell.isEmpty() ? vyn::rtl::NullVariant() : QVariant(cell);
}

}   // namespace vyn::workbook
