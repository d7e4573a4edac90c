// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridExport.h"

#include "DataSet.h"
#include "GridTableView.h"
#include "XlsxWriter.h"

#include <QAbstractItemModel>
#include <QFile>
#include <algorithm>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace vyn::widgets {

namespace {

// Visible columns in view order.
std::vector<int> exportedColumns(const GridTableView &view)
{
    // Pairs of position on screen and column index, so the plain pair sort orders by position.
    // Columns 0, 1, 2 shown at positions 2, 0, 1 become (0,1), (1,2), (2,0) and give 1, 2, 0.
    std::vector<std::pair<int, int>> visible;
    for (int c = 0; c < view.columnCount(); ++c) {
        if (view.isColumnVisible(c))
            visible.push_back({view.visualIndex(c), c});
    }
    std::sort(visible.begin(), visible.end());
    std::vector<int> out;
    out.reserve(visible.size());
    for (const auto &v : visible)
        out.push_back(v.second);
    return out;
}

// Takes a row number of the source model, not of the view. Texts and values are filled in step, so
// the same index means the same column in both; the writers show the text and use the value to
// recognise numbers. The kind keeps its default.
GridExportRow dataRow(const GridTableView &view, const std::vector<int> &columns, int sourceRow, int level)
{
    GridExportRow r;
    r.level = level;
    for (int c : columns) {
        r.texts << view.sourceDisplayText(sourceRow, c);
        r.values.push_back(view.sourceValue(sourceRow, c));
    }
    return r;
}

// Summary texts of items under the exported columns.
QStringList summaryTexts(const std::vector<int> &columns,
                         const std::function<void(int column, QStringList &parts)> &collect)
{
    // One text per exported column, empty where nothing was collected, so summary cells stay under
    // their columns. Several summaries on one column share the cell, separated by a space.
    QStringList texts;
    for (int c : columns) {
        QStringList parts;
        collect(c, parts);
        texts << parts.join(QLatin1Char(' '));
    }
    return texts;
}

// Returns false so that a writer can report and leave in one statement; the caller may pass null
// when it does not want the text.
bool fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

bool writeText(const GridExportTable &t, const QString &fileName, QString *error)
{
    // The first pass finds the widest text of each column in characters, starting from the
    // caption; the second pass writes the lines with these widths.
    std::vector<qsizetype> width(size_t(t.captions.size()), 0);
    for (int c = 0; c < t.captions.size(); ++c)
        width[size_t(c)] = t.captions[c].size();
    for (const GridExportRow &r : t.rows) {
        // A group row has a single text that runs across the columns; counting it would widen the
        // first column.
        if (r.kind == GridExportRowKind::Group)
            continue;
        for (int c = 0; c < r.texts.size() && size_t(c) < width.size(); ++c)
            width[size_t(c)] = qMax(width[size_t(c)], r.texts[c].size());
    }
    const auto line = [&width](const QStringList &texts) {
        QString out;
        // Each cell but the last is padded to its column width plus one space. With widths 5 and
        // 3, "Name" and "Qty" give "Name", two spaces and "Qty".
        for (int c = 0; c < texts.size(); ++c)
            out += c + 1 < texts.size() ? texts[c].leftJustified(width[size_t(c)] + 1) : texts[c];
        // Empty cells at the end of a row would otherwise leave only padding behind.
        while (out.endsWith(QLatin1Char(' ')))
            out.chop(1);
        return out;
    };
    QString text = line(t.captions) + QLatin1Char('\n');
    for (const GridExportRow &r : t.rows) {
        if (r.kind == GridExportRowKind::Group)
            text += QString(r.level * 2, QLatin1Char(' ')) + r.texts.value(0) + QLatin1Char('\n');
        else
            text += line(r.texts) + QLatin1Char('\n');
    }
    // QSaveFile writes to a temporary file and replaces the target in commit(). If a step before
    // that fails, an existing file keeps its old content.
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toUtf8()) < 0 || !f.commit())
        return fail(error, f.errorString());
    return true;
}

bool writeHtml(const GridExportTable &t, const QString &fileName, QString *error)
{
    QString html = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"/></head><body>\n"
                                  "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n<tr>");
    for (const QString &c : t.captions)
        html += QStringLiteral("<th>") + c.toHtmlEscaped() + QStringLiteral("</th>");
    html += QStringLiteral("</tr>\n");
    for (const GridExportRow &r : t.rows) {
        if (r.kind == GridExportRowKind::Group) {
            // The group cell spans all columns and is indented by level: 4 px on level 0, 36 px on
            // level 2. The group text is appended after the arg() calls, so a "%1" within it is
            // not taken for a placeholder.
            html += QStringLiteral("<tr class=\"group\"><td colspan=\"%1\" style=\"padding-left:%2px\"><b>")
                        .arg(t.captions.size())
                        .arg(4 + r.level * 16)
                + r.texts.value(0).toHtmlEscaped() + QStringLiteral("</b></td></tr>\n");
            continue;
        }
        // Group rows have been handled above, so this covers group footers and the grid footer.
        const bool summary = r.kind != GridExportRowKind::Data;
        html += summary ? QStringLiteral("<tr class=\"footer\">") : QStringLiteral("<tr>");
        for (int c = 0; c < r.texts.size(); ++c) {
            // Summary rows from gridExportTable() carry texts but no values, hence the size check;
            // their cells are not right-aligned.
            const bool number = size_t(c) < r.values.size() && vyn::rtl::isNumericValue(r.values[size_t(c)]);
            html += (number ? QStringLiteral("<td align=\"right\">") : QStringLiteral("<td>"))
                + r.texts[c].toHtmlEscaped() + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n</body></html>\n");
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(html.toUtf8()) < 0 || !f.commit())
        return fail(error, f.errorString());
    return true;
}

// These names go into the "kind" attribute of the XML rows, so changing one changes the file
// format for its readers.
QString kindName(GridExportRowKind kind)
{
    switch (kind) {
    case GridExportRowKind::Data: return QStringLiteral("data");
    case GridExportRowKind::Group: return QStringLiteral("group");
    case GridExportRowKind::GroupFooter: return QStringLiteral("groupFooter");
    case GridExportRowKind::Footer: return QStringLiteral("footer");
    }
    return QString();
}

bool writeXml(const GridExportTable &t, const QString &fileName, QString *error)
{
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly))
        return fail(error, f.errorString());
    // The writer streams straight into the open file instead of building the text in memory first.
    QXmlStreamWriter x(&f);
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("grid"));
    x.writeStartElement(QStringLiteral("columns"));
    for (int c = 0; c < t.captions.size(); ++c) {
        x.writeStartElement(QStringLiteral("column"));
        // Names, captions and widths are parallel lists; gridExportTable() adds to all three for
        // each column.
        x.writeAttribute(QStringLiteral("name"), t.names[c]);
        x.writeAttribute(QStringLiteral("caption"), t.captions[c]);
        x.writeAttribute(QStringLiteral("width"), QString::number(t.widths[size_t(c)]));
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("rows"));
    for (const GridExportRow &r : t.rows) {
        x.writeStartElement(QStringLiteral("row"));
        x.writeAttribute(QStringLiteral("kind"), kindName(r.kind));
        x.writeAttribute(QStringLiteral("level"), QString::number(r.level));
        if (r.kind == GridExportRowKind::Group) {
            x.writeTextElement(QStringLiteral("text"), r.texts.value(0));
        } else {
            for (int c = 0; c < r.texts.size(); ++c) {
                x.writeStartElement(QStringLiteral("cell"));
                // Cells name their column, so a reader can match them to the "columns" section
                // without counting.
                x.writeAttribute(QStringLiteral("column"), t.names[c]);
                x.writeCharacters(r.texts[c]);
                x.writeEndElement();
            }
        }
        x.writeEndElement();
    }
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    // A failed write shows up in hasError(); commit() is then skipped and the target is left
    // alone.
    if (x.hasError() || !f.commit())
        return fail(error, f.errorString());
    return true;
}

bool writeXlsx(const GridExportTable &t, const QString &fileName, QString *error)
{
    vyn::rtl::XlsxWriter book(fileName, t.title);
    const vyn::rtl::XlsxWriter::CellFormat bold{true, QString()};
    for (int c = 0; c < t.captions.size(); ++c) {
        book.writeText(0, c, t.captions[c], bold);
        // The pixel width is divided by 7 and kept at 8 or more: 140 gives 20, while 35 gives 5
        // and is raised to 8.
        book.setColumnWidth(c, qMax(8.0, t.widths[size_t(c)] / 7.0));
    }
    // Row 0 holds the captions.
    int row = 1;
    for (const GridExportRow &r : t.rows) {
        if (r.kind == GridExportRowKind::Group) {
            book.writeText(row, 0, QString(r.level * 2, QLatin1Char(' ')) + r.texts.value(0), bold);
        } else {
            for (int c = 0; c < r.texts.size(); ++c) {
                const QVariant v = size_t(c) < r.values.size() ? r.values[size_t(c)] : QVariant();
                // Numeric data cells are written as numbers from the raw value, not from the
                // display text, so a spreadsheet can calculate with them. Summaries are already
                // formatted texts and are written as bold text. Cells with neither a number nor a
                // text are not written at all.
                if (r.kind == GridExportRowKind::Data && vyn::rtl::isNumericValue(v))
                    book.writeNumber(row, c, v.toDouble());
                else if (!r.texts[c].isEmpty())
                    book.writeText(row, c, r.texts[c],
                                   r.kind == GridExportRowKind::Data ? vyn::rtl::XlsxWriter::CellFormat{} : bold);
            }
        }
        // Counts each table row, even one that wrote no cell, so the sheet keeps the row positions
        // of the table.
        ++row;
    }
    return book.close(error);
}

}   // namespace

GridExportTable gridExportTable(GridTableView &view)
{
    GridExportTable t;
    const std::vector<int> columns = exportedColumns(view);
    for (int c : columns) {
        const GridColumnSpec s = view.column(c);
        // A column without a name or caption falls back to its field, so the XML and the header
        // still have something to show.
        t.names << (s.name.isEmpty() ? s.field : s.name);
        t.captions << (s.caption.isEmpty() ? s.field : s.caption);
        t.widths.push_back(view.columnWidth(c));
    }
    // Every row: fetch what the source still holds back.
    if (QAbstractItemModel *source = view.model()) {
        while (source->canFetchMore(QModelIndex()))
            source->fetchMore(QModelIndex());
    }
    // Read only after the fetch above, as both the group layout and the row count below are meant
    // to cover the fetched rows.
    const GridGrouping &grouping = view.grouping();
    const auto &groupItems = view.groupSummaries();
    if (grouping.levelCount() > 0) {
        const std::vector<int> &rows = grouping.rows();
        for (const GridLayoutRow &l : grouping.layout(view.groupFooterMode(), true)) {
            if (l.kind == GridRowKind::Data) {
                // For a data row the layout's index points into the grouping's row list, which
                // gives the source row; for group and footer rows it points into the groups.
                t.rows.push_back(dataRow(view, columns, rows[size_t(l.index)], l.level));
                continue;
            }
            GridExportRow r;
            r.level = l.level;
            if (l.kind == GridRowKind::Group) {
                r.kind = GridExportRowKind::Group;
                r.texts << view.groupText(l.index);
            } else {
                r.kind = GridExportRowKind::GroupFooter;
                const GridGroup &g = grouping.groups()[size_t(l.index)];
                r.texts = summaryTexts(columns, [&](int column, QStringList &parts) {
                    for (size_t i = 0; i < groupItems.size(); ++i) {
                        // A group's summaries are matched to the items by position, so i must run
                        // over all items, including those shown elsewhere, and the skipping
                        // happens inside the loop.
                        if (groupItems[i].place == GroupSummaryPlace::GroupFooter
                            && view.columnIndex(groupItems[i].column) == column && i < g.summaries.size())
                            parts << summaryText(groupItems[i], g.summaries[i]);
                    }
                });
            }
            t.rows.push_back(std::move(r));
        }
    } else {
        // Without grouping the view's own order is kept, and sourceRow() translates each view row
        // to the model row that dataRow() expects.
        for (int row = 0; row < view.rowCount(); ++row)
            t.rows.push_back(dataRow(view, columns, view.sourceRow(row), 0));
    }
    // A visible footer without summaries adds no row.
    if (view.isFooterVisible() && !view.footerSummaries().empty()) {
        GridExportRow r;
        r.kind = GridExportRowKind::Footer;
        const auto &items = view.footerSummaries();
        r.texts = summaryTexts(columns, [&](int column, QStringList &parts) {
            for (size_t i = 0; i < items.size(); ++i) {
                if (view.columnIndex(items[i].column) == column)
                    parts << view.footerText(int(i));
            }
        });
        t.rows.push_back(std::move(r));
    }
    return t;
}

// The extension comes without a dot.
QString gridExportExtension(GridExportFormat format)
{
    switch (format) {
    case GridExportFormat::Text: return QStringLiteral("txt");
    case GridExportFormat::Html: return QStringLiteral("html");
    case GridExportFormat::Xlsx: return QStringLiteral("xlsx");
    case GridExportFormat::Xml: return QStringLiteral("xml");
    }
    return QString();
}

bool exportGrid(GridTableView &view, GridExportFormat format, const QString &fileName, QString *error,
                const QString &title)
{
    // The view is not const because building the table may fetch more rows into its model. The
    // title is used by the XLSX writer alone.
    GridExportTable table = gridExportTable(view);
    table.title = title;
    return writeGridExport(table, format, fileName, error);
}

bool writeGridExport(const GridExportTable &t, GridExportFormat format, const QString &fileName, QString *error)
{
    switch (format) {
    case GridExportFormat::Text: return writeText(t, fileName, error);
    case GridExportFormat::Html: return writeHtml(t, fileName, error);
    case GridExportFormat::Xlsx: return writeXlsx(t, fileName, error);
    case GridExportFormat::Xml: return writeXml(t, fileName, error);
    }
    // Reached only by a value outside the enumeration; no file is touched then.
    return fail(error, QStringLiteral("format"));
}

}   // namespace vyn::widgets
