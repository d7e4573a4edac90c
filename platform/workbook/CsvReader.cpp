// SPDX-License-Identifier: GPL-3.0-or-later
// .csv: one sheet named after the file; the separator is the one the first line uses most.
#include "Readers.h"

#include <algorithm>

#include "Cp1250.h"

#include <QFile>
#include <QFileInfo>

namespace vyn::workbook::detail {

namespace {

// Counts the separators up to the first line feed; with none, indexOf() gives -1 and left(-1)
// takes the whole text.
QChar separatorOf(const QString &text)
{
    const QString firstLine = text.left(text.indexOf(u'\n'));
    QChar best = u';';
    qsizetype most = 0;
    for (const QChar candidate : {QChar(u';'), QChar(u','), QChar(u'\t')}) {
        const qsizetype n = firstLine.count(candidate);
        // Strictly greater, so a tie keeps the earlier candidate, and a line with none of them
        // falls back to the semicolon: "a;b,c" has one of each and gives ';'.
        if (n > most) {
            most = n;
            best = candidate;
        }
    }
    return best;
}

// One pass, one character at a time; empty text gives no rows. With ';' the line a;"x;""y"""
// becomes the cells a and x;"y".
QList<Row> parse(const QString &text, QChar separator)
{
    QList<Row> rows;
    Row row;
    int column = 0;
    QString cell;
    bool quoted = false;
    const auto endCell = [&] {
        row.set(column++, cell);
        cell.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Must be tested before the closing quote: a doubled quote stands for one and the cell
            // stays quoted.
            if (c == u'"' && i + 1 < text.size() && text.at(i + 1) == u'"') {
                cell += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                // Separators and line ends inside quotes are part of the cell, so a cell may span
                // lines.
                cell += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == separator) {
            endCell();
        } else if (c == u'\n' || c == u'\r') {
            // CR LF counts as one line end; without the skip, the LF would add a row holding one
            // empty cell.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            endCell();
            rows << row;
            row = Row();
            column = 0;
        } else {
            cell += c;
        }
    }
    // A last line without a line end still makes a row, while text ending in one adds no extra
    // row.
    if (!cell.isEmpty() || column > 0) {
        endCell();
        rows << row;
    }
    return rows;
}

}   // namespace

// On failure sets the error and leaves the sheets as they were; on success appends one.
bool readCsv(const QString &path, QList<Sheet> &sheets, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("Nie można odczytać pliku %1.").arg(path);
        return false;
    }
    const QString text = vyn::rtl::decodeText(file.readAll());
    // Text has no control characters but tabs and line ends: anything else is another kind of file.
    const bool binary = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
    });
    if (binary) {
        error = QStringLiteral("Plik nie jest plikiem tekstowym CSV.");
        return false;
    }
    sheets << Sheet{QFileInfo(path).completeBaseName(), parse(text, separatorOf(text))};
    return true;
}

}   // namespace vyn::workbook::detail
