// SPDX-License-Identifier: GPL-3.0-or-later
#include "Workbook.h"

#include "Readers.h"

#include <QFileInfo>

#include <algorithm>
#include <exception>

namespace vyn::workbook {

// Keeps a workbook in memory as sparse rows of text and picks the reader that fills it.
// Workbook::open() finds the reader by the file's extension in kReaders, lets it fill a local
// list, trims that list and only then moves it into m_sheets, from which sheetNames() and sheet()
// answer. Row rests on one invariant: m_cells is sorted by column, holds no column twice and holds
// no empty text. The constructor and set() keep it; the binary search, isEmpty() and width()
// depend on it.
Row::Row(const QStringList &texts)
{
    for (qsizetype c = 0; c < texts.size(); ++c)
        if (!texts.at(c).isEmpty())
            m_cells.append(Cell{int(c), texts.at(c)});
}

namespace {

// Finds the first cell at or after the column by binary search. With cells in columns 1, 4 and 7,
// asking for 4 gives that cell, 5 gives the cell of column 7 and 8 gives the end, so callers must
// check both the end and the column.
auto cellAt(const QList<Cell> &cells, int column)
{
    return std::lower_bound(cells.begin(), cells.end(), column,
                            [](const Cell &cell, int wanted) { return cell.column < wanted; });
}

}   // namespace

QString Row::value(int column) const
{
    const auto it = cellAt(m_cells, column);
    return it != m_cells.end() && it->column == column ? it->text : QString();
}

void Row::set(int column, const QString &text)
{
    // Cells come in column order: appending is the usual case.
    if (m_cells.isEmpty() || m_cells.constLast().column < column) {
        if (!text.isEmpty())
            m_cells.append(Cell{column, text});
        return;
    }
    // An index, not an iterator, is kept: changing the list may detach its shared data and
    // invalidate iterators.
    const qsizetype at = cellAt(m_cells, column) - m_cells.cbegin();
    const bool held = at < m_cells.size() && m_cells.at(at).column == column;
    if (text.isEmpty()) {
        if (held)
            m_cells.removeAt(at);
    } else if (held) {
        m_cells[at].text = text;
    } else {
        m_cells.insert(at, Cell{column, text});
    }
}

QStringList Row::texts() const
{
    QStringList result;
    result.reserve(width());
    for (const Cell &cell : m_cells) {
        // Fills the gap before the cell: cells in columns 0 and 3 give four texts, the middle two
        // empty.
        while (result.size() < cell.column)
            result << QString();
        result << cell.text;
    }
    return result;
}

int Sheet::width() const
{
    int width = 0;
    for (const Row &row : rows)
        width = std::max(width, row.width());
    return width;
}

Workbook::Workbook() = default;
Workbook::~Workbook() = default;

namespace {

// The readers by the file's extension, in the order the open dialog lists them.
struct Reader
{
    const char *suffix;
    const char *description;
    bool (*read)(const QString &path, QList<Sheet> &sheets, QString &error);
};
// Both fileFilter() and open() work from this table. Suffixes must be in lower case, since open()
// lowers the file's own before comparing.
const Reader kReaders[] = {
    {"xlsx", "Skoroszyt programu Excel", detail::readXlsx},
    {"xlsm", "Skoroszyt programu Excel z makrami", detail::readXlsx},
    {"xls", "Skoroszyt programu Excel 97-2003", detail::readXls},
    {"csv", "Plik CSV", detail::readCsv},
    {"txt", "Plik tekstowy", detail::readCsv},
};

}   // namespace

QString Workbook::fileFilter()
{
    QStringList all, each;
    for (const Reader &r : kReaders) {
        const QString pattern = QStringLiteral("*.") + QLatin1String(r.suffix);
        all << pattern;
        each << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(r.description), pattern);
    }
    return (QStringList{QStringLiteral("Arkusze (%1)").arg(all.join(u' '))} + each).join(QStringLiteral(";;"));
}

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
    // A reader may fail after adding some sheets; they stay in this local list and are dropped
    // with it.
    QList<Sheet> sheets;
    bool read = false;
    try {
        const auto reader = std::find_if(std::begin(kReaders), std::end(kReaders),
                                         [&suffix](const Reader &r) { return suffix == QLatin1String(r.suffix); });
        if (reader != std::end(kReaders))
            read = reader->read(path, sheets, m_error);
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
        while (!s.rows.isEmpty() && s.rows.constLast().isEmpty())
            s.rows.removeLast();
    }
    m_sheets = std::move(sheets);
    m_open = true;
    return true;
}

// Leaves m_path as it was, so path() still names the last file tried.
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

// The pointer leads into m_sheets and is valid only until the next open() or close(). Null when no
// name matches.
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

}   // namespace vyn::workbook
