// SPDX-License-Identifier: GPL-3.0-or-later
#include "Workbook.h"

#include "Readers.h"

#include <QFileInfo>

#include <algorithm>
#include <exception>

namespace vyn::workbook {

Workbook::Workbook() = default;
Workbook::~Workbook() = default;

bool Workbook::open(const QString &path)
{
    close();
    m_path = path;
    const QFileInfo info(path);
    if (!info.isFile()) {
        m_error = QStringLiteral("Brak pliku: %1").arg(path);
        return false;
    }
    const QString suffix = info.suffix().toLower();
    QList<Sheet> sheets;
    bool read = false;
    try {
        if (suffix == QLatin1String("xls"))
            read = detail::readXls(path, sheets, m_error);
        else if (suffix == QLatin1String("xlsx") || suffix == QLatin1String("xlsm"))
            read = detail::readXlsx(path, sheets, m_error);
        else if (suffix == QLatin1String("csv") || suffix == QLatin1String("txt"))
            read = detail::readCsv(path, sheets, m_error);
        else
            m_error = QStringLiteral("Nieobsługiwany typ pliku: %1").arg(path);
    } catch (const std::exception &) {
        // A damaged file may declare more than memory holds.
        m_error = QStringLiteral("Nie można odczytać pliku %1.").arg(path);
        read = false;
    }
    if (!read)
        return false;
    // Trailing empty rows carry nothing.
    for (Sheet &s : sheets) {
        while (!s.rows.isEmpty()) {
            const QStringList &last = s.rows.constLast();
            if (std::any_of(last.begin(), last.end(), [](const QString &cell) { return !cell.isEmpty(); }))
                break;
            s.rows.removeLast();
        }
    }
    m_sheets = std::move(sheets);
    m_open = true;
    return true;
}

void Workbook::close()
{
    m_sheets.clear();
    m_error.clear();
    m_open = false;
}

QStringList Workbook::sheetNames() const
{
    QStringList names;
    for (const Sheet &s : m_sheets)
        names << s.name;
    return names;
}

const Sheet *Workbook::sheet(const QString &name) const
{
    QString wanted = name;
    if (wanted.endsWith(u'$'))
        wanted.chop(1);
    for (const Sheet &s : m_sheets)
        if (s.name.compare(wanted, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

} // namespace vyn::workbook
