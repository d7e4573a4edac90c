// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the tables of a Markdown document (db/PENDING.md): the data rows of the first table under
// a "## <heading>" line, each cut into its cells (trimmed, backticks removed).

#include <QList>
#include <QString>
#include <QStringList>

namespace markdown {

inline QStringList cells(const QString &line)
{
    QString row = line.trimmed();
    row = row.mid(1, row.endsWith(QLatin1Char('|')) ? row.size() - 2 : -1);
    QStringList result;
    for (const QString &cell : row.split(QLatin1Char('|')))
        result << cell.trimmed().remove(QLatin1Char('`'));
    return result;
}

// The rows of `width` cells; false with the reason when the section, its table or a row's width is wrong.
inline bool tableBelow(const QStringList &lines, const QString &heading, int width, QList<QStringList> *rows,
                       QString *error)
{
    qsizetype i = lines.indexOf(QStringLiteral("## ") + heading);
    if (i < 0) {
        *error = QStringLiteral("no section \"%1\"").arg(heading);
        return false;
    }
    while (++i < lines.size() && !lines[i].startsWith(QLatin1Char('|')) && !lines[i].startsWith(QLatin1String("##")))
        ;
    if (i + 1 >= lines.size() || !lines[i].startsWith(QLatin1Char('|'))
        || !lines[i + 1].startsWith(QLatin1String("|-"))) {
        *error = QStringLiteral("no table under \"%1\"").arg(heading);
        return false;
    }
    for (i += 2; i < lines.size() && lines[i].startsWith(QLatin1Char('|')); ++i) {
        const QStringList row = cells(lines[i]);
        if (row.size() != width) {
            *error = QStringLiteral("row of %1 cells under \"%2\": %3").arg(row.size()).arg(heading, lines[i]);
            return false;
        }
        *rows << row;
    }
    return true;
}

}   // namespace markdown
