// SPDX-License-Identifier: GPL-3.0-or-later
// Text writers: plain text on a character grid, CSV, HTML with absolutely placed objects, and
// the Excel 2003 XML spreadsheet.
#include "ExportWriters.h"

#include <QFileInfo>
#include <QXmlStreamWriter>

#include <algorithm>
#include <map>
#include <set>

namespace vyn::report::detail {

namespace {

// ---- plain text ---------------------------------------------------------------------------

constexpr double kCharWidth = 8;     // 12 characters an inch
constexpr double kLineHeight = 16;   // 6 lines an inch

// A sparse sheet of characters. Lines are created when first written and kept in order by the map,
// while the set of used columns applies to the whole page, so removing unused columns keeps the
// rows aligned with each other.
class TextGrid
{
public:
    // Text written later replaces what is already in the same cells. Writing "ab" at column 5 of a
    // new row pads it to 7 characters. A negative line or column drops the whole text, which is
    // how a top border above the first line disappears.
    void put(int line, int column, const QString &text)
    {
        if (line < 0 || column < 0)
            return;
        QString &row = m_lines[line];
        if (row.size() < column + text.size())
            row.resize(column + text.size(), u' ');
        for (qsizetype i = 0; i < text.size(); ++i)
            row[column + i] = text.at(i);
    }
    // The range is half-open: cover(3, 6) marks columns 3, 4 and 5. Columns count as used even
    // where the text is shorter than its box.
    void cover(int from, int to)
    {
        for (int c = from; c < to; ++c)
            m_used.insert(c);
    }
    QStringList lines(bool emptyLines, bool emptyColumns) const
    {
        QStringList result;
        int next = m_lines.empty() ? 0 : m_lines.begin()->first;
        for (const auto &[number, text] : m_lines) {
            for (; emptyLines && next < number; ++next)
                result << QString();
            next = number + 1;
            QString line = text;
            // Characters outside every covered column are left out here, after the whole page has
            // been placed, because a column may be covered by a memo further down.
            if (!emptyColumns) {
                QString kept;
                for (qsizetype c = 0; c < line.size(); ++c)
                    if (m_used.contains(int(c)))
                        kept += line.at(c);
                line = kept;
            }
            // Trimming comes before the emptiness test, so a row holding only padding counts as
            // empty and is dropped when emptyLines is off.
            while (line.endsWith(u' '))
                line.chop(1);
            if (emptyLines || !line.isEmpty())
                result << line;
        }
        return result;
    }

private:
    std::map<int, QString> m_lines;
    std::set<int> m_used;
};

class TextExporter : public ReportExporter
{
public:
    int code() const override { return ExportSimpleText; }
    QString title() const override { return QStringLiteral("Eksport do pliku tekstowego"); }
    QString fileFilter() const override { return QStringLiteral("Plik tekstowy (*.txt)"); }
    QString extension() const override { return QStringLiteral("txt"); }
    QList<ExportOption> options() override
    {
        return {{QStringLiteral("Ramki"), &m_options.frames},
                {QStringLiteral("Puste wiersze"), &m_options.emptyLines},
                {QStringLiteral("Puste kolumny"), &m_options.emptyColumns},
                {QStringLiteral("Znak nowej strony między stronami"), &m_options.pageBreaks}};
    }

protected:
    bool writeFiles(const PreparedReport &report, const QStringList &staged, const QStringList & /*targets*/,
                    QString &error) override
    {
        QString out;
        for (int s = 0; s < report.pageCount(); ++s) {
            // The form feed goes in front of each page except the first, so the file neither
            // starts nor ends with one.
            if (s > 0)
                out += m_options.pageBreaks ? QStringLiteral("\f") : QString();
            out += page(report.sheets.at(s)).join(u'\n') + u'\n';
        }
        return writeBytes(staged.first(), out.toUtf8(), error);
    }

private:
    QStringList page(const Sheet &sheet) const
    {
        TextGrid grid;
        for (const PlacedMemo &memo : sheet.memos) {
            if (memo.kind() != ObjectKind::Text)
                continue;
            // Positions are rounded to the nearest cell: a left edge at 20 pixels is 2.5 cells and
            // goes to column 3. The width is rounded separately and is at least 1, so a very
            // narrow memo still shows one character.
            const int column = qRound(memo.rect.left() / kCharWidth);
            const int width = std::max(1, qRound(memo.rect.width() / kCharWidth));
            const int top = qRound(memo.rect.top() / kLineHeight);
            // Height is truncated instead of rounded, so only whole lines count: 40 pixels hold 2
            // lines, and 10 pixels still get the minimum of 1.
            const int height = std::max(1, int(memo.rect.height() / kLineHeight));
            grid.cover(column, column + width);
            const QStringList texts = memo.text.split(u'\n');
            // Only line breaks already in the text split it; nothing is wrapped to the width.
            // Lines beyond the height are left out so that they don't run into the memos below.
            for (int i = 0; i < std::min<qsizetype>(texts.size(), height); ++i)
                grid.put(top + i, column, fit(texts.at(i), width, memo.alignment()));
            if (m_options.frames)
                frame(grid, memo, column, width, top, height);
        }
        return grid.lines(m_options.emptyLines, m_options.emptyColumns);
    }

    // Cutting to the width first guarantees that the centring padding can't be negative. For "abc"
    // in width 6, right alignment puts three spaces in front and centring puts one, as 3 / 2
    // truncates. Padding on the right is not needed, since the grid fills gaps and trims line
    // ends.
    static QString fit(QString text, int width, Qt::Alignment alignment)
    {
        text = text.left(width);
        if (alignment & Qt::AlignRight)
            return text.rightJustified(width);
        if (alignment & Qt::AlignHCenter)
            return QString((width - text.size()) / 2, u' ') + text;
        return text;
    }

    // Borders are drawn in the cells just outside the text box: the row above, the row below and
    // the columns on either side. They share the grid with the other memos, so a memo placed later
    // can overwrite them, and a border can overwrite text placed earlier.
    static void frame(TextGrid &grid, const PlacedMemo &memo, int column, int width, int top, int height)
    {
        if (memo.frame() & FrameTop)
            grid.put(top - 1, column, QString(width, u'-'));
        if (memo.frame() & FrameBottom)
            grid.put(top + height, column, QString(width, u'-'));
        for (int i = 0; i < height; ++i) {
            if (memo.frame() & FrameLeft)
                grid.put(top + i, std::max(0, column - 1), QStringLiteral("|"));
            if (memo.frame() & FrameRight)
                grid.put(top + i, column + width, QStringLiteral("|"));
        }
    }

    TextOptions m_options;
};

// ---- CSV ----------------------------------------------------------------------------------

class CsvExporter : public ReportExporter
{
public:
    int code() const override { return ExportCsv; }
    QString title() const override { return QStringLiteral("Eksport do CSV"); }
    QString fileFilter() const override { return QStringLiteral("Plik CSV (*.csv)"); }
    QString extension() const override { return QStringLiteral("csv"); }
    QList<ExportOption> options() override
    {
        return {{QStringLiteral("Separator:"), &m_options.separator},
                {QStringLiteral("Zawsze w cudzysłowach"), &m_options.forceQuotes}};
    }

protected:
    bool writeFiles(const PreparedReport &report, const QStringList &staged, const QStringList & /*targets*/,
                    QString &error) override
    {
        // An empty separator would run the fields together, and since every string contains the
        // empty string, it would also quote each field. The fallback is therefore chosen once and
        // used both for joining and for the quoting test.
        const QString separator = m_options.separator.isEmpty() ? QStringLiteral(";") : m_options.separator;
        QString out;
        for (const ObjectRow &row : objectRows(report, false)) {
            bool first = true;
            for (const PlacedMemo *memo : row.memos) {
                if (!first)
                    out += separator;
                first = false;
                out += quoted(memo->text, separator);
            }
            // Rows end in CRLF whatever the platform, as is usual for CSV.
            out += QStringLiteral("\r\n");
        }
        return writeBytes(staged.first(), out.toUtf8(), error);
    }

private:
    // A field is quoted when it contains the separator, a quote or a line break, since it would
    // otherwise be split when read back. Leading and trailing spaces are also protected, because
    // some readers trim them. Inner quotes are doubled: 5" pipe becomes "5"" pipe".
    QString quoted(const QString &text, const QString &separator) const
    {
        const bool needed = m_options.forceQuotes || text.contains(separator) || text.contains(u'"')
            || text.contains(u'\n') || text.contains(u'\r') || text.startsWith(u' ') || text.endsWith(u' ');
        if (!needed)
            return text;
        QString result = text;
        result.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        return u'"' + result + u'"';
    }

    CsvOptions m_options;
};

// ---- HTML ---------------------------------------------------------------------------------

QString px(double value)
{
    // One fixed decimal and always a point, whatever the locale, as CSS requires: 12.34 becomes
    // "12.3px".
    return QString::number(value, 'f', 1) + QStringLiteral("px");
}

QString cssColor(const QColor &color)
{
    // HexRgb gives "#rrggbb", so any transparency of the colour is dropped.
    return color.name(QColor::HexRgb);
}

class HtmlExporter : public ReportExporter
{
public:
    int code() const override { return ExportHtml; }
    QString title() const override { return QStringLiteral("Eksport do HTML"); }
    QString fileFilter() const override { return QStringLiteral("Strona HTML (*.html *.htm)"); }
    QString extension() const override { return QStringLiteral("html"); }
    QList<ExportOption> options() override { return {{QStringLiteral("Obrazy (PNG)"), &m_options.pictures}}; }

    // The page, then one PNG per picture or barcode beside it: "<name>_obraz<n>.png".
    QStringList targets(const PreparedReport &report, const QString &path) const override
    {
        QStringList files = ReportExporter::targets(report, path);
        // The position in this list is a contract with writeFiles: index 0 is the page and index n
        // is picture n. With pictures off only the page is listed.
        if (m_options.pictures)
            for (int n = 1; n <= pictureCount(report); ++n)
                files << pictureName(files.first(), n);
        return files;
    }

protected:
    bool writeFiles(const PreparedReport &report, const QStringList &staged, const QStringList &targets,
                    QString &error) override
    {
        const QString &target = targets.first();   // the page names its pictures by their final names
        QByteArray html;
        // The stream writer escapes memo texts and attribute values, so characters such as < and &
        // in the report can't break the markup.
        QXmlStreamWriter xml(&html);
        xml.setAutoFormatting(true);
        xml.writeDTD(QStringLiteral("<!DOCTYPE html>"));
        xml.writeStartElement(QStringLiteral("html"));
        xml.writeStartElement(QStringLiteral("head"));
        xml.writeEmptyElement(QStringLiteral("meta"));
        xml.writeAttribute(QStringLiteral("charset"), QStringLiteral("utf-8"));
        xml.writeTextElement(QStringLiteral("title"), QFileInfo(target).completeBaseName());
        xml.writeTextElement(
            QStringLiteral("style"),
            QStringLiteral("body{background:#808080;margin:0;padding:8px}"
                           ".page{position:relative;background:#fff;margin:0 0 8px 0;overflow:hidden}"
                           ".o{position:absolute;overflow:hidden;white-space:pre;box-sizing:border-box}"));
        xml.writeEndElement();
        xml.writeStartElement(QStringLiteral("body"));
        // The counter runs through all pages without a reset, matching the numbering used in
        // targets().
        int picture = 0;
        for (int s = 0; s < report.pageCount(); ++s) {
            // The page size is taken at 96 dots an inch because memo rectangles are written
            // unchanged as CSS pixels; another resolution would put the objects out of scale with
            // the page.
            const QSizeF size = report.pageLayout(s).fullRectPixels(96).size();
            xml.writeStartElement(QStringLiteral("div"));
            xml.writeAttribute(QStringLiteral("class"), QStringLiteral("page"));
            xml.writeAttribute(QStringLiteral("style"),
                               QStringLiteral("width:%1;height:%2").arg(px(size.width()), px(size.height())));
            for (const PlacedMemo &memo : report.sheets.at(s).memos) {
                // This test has to stay the same as the one in pictureCount. If it accepted more
                // objects, staged.at() would run past the end of the list.
                const bool image = memo.kind() == ObjectKind::Barcode
                    || (memo.kind() == ObjectKind::Picture && !memo.picture().isNull());
                if (image) {
                    if (!m_options.pictures)
                        continue;
                    // Incremented before use, because staged index 0 belongs to the page itself.
                    // The bytes go to the staged file, while the src attribute uses the file name
                    // of the final target.
                    ++picture;
                    const QString file = pictureName(target, picture);
                    if (!writeBytes(staged.at(picture), pngBytes(objectImage(memo, 96)), error))
                        return false;
                    xml.writeEmptyElement(QStringLiteral("img"));
                    xml.writeAttribute(QStringLiteral("class"), QStringLiteral("o"));
                    xml.writeAttribute(QStringLiteral("style"), place(memo));
                    xml.writeAttribute(QStringLiteral("src"), QFileInfo(file).fileName());
                    xml.writeAttribute(QStringLiteral("alt"), memo.name());
                    continue;
                }
                // Only a picture with no image data gets this far, and it leaves nothing on the
                // page.
                if (memo.kind() == ObjectKind::Picture)
                    continue;
                xml.writeStartElement(QStringLiteral("div"));
                xml.writeAttribute(QStringLiteral("class"), QStringLiteral("o"));
                xml.writeAttribute(QStringLiteral("style"), place(memo) + style(memo));
                xml.writeCharacters(memo.text);
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndDocument();
        // The page is written after all its pictures, so a picture that fails to write ends the
        // export before any HTML is stored.
        return writeBytes(staged.first(), html, error);
    }

private:
    static int pictureCount(const PreparedReport &report)
    {
        // Barcodes always count, since they are drawn as images, but pictures count only when they
        // have data.
        int count = 0;
        for (const Sheet &sheet : report.sheets)
            for (const PlacedMemo &memo : sheet.memos)
                count += memo.kind() == ObjectKind::Barcode
                    || (memo.kind() == ObjectKind::Picture && !memo.picture().isNull());
        return count;
    }

    static QString pictureName(const QString &page, int n)
    {
        // For "/out/raport.html" and n = 2 this gives "/out/raport_obraz2.png". completeBaseName()
        // removes only the last suffix, so "raport.v2.html" keeps its ".v2".
        const QFileInfo info(page);
        return info.path() + u'/' + info.completeBaseName() + QStringLiteral("_obraz%1.png").arg(n);
    }

    // Sizes are raised to at least one pixel, because a line object can have zero height or width.
    static QString place(const PlacedMemo &memo)
    {
        return QStringLiteral("left:%1;top:%2;width:%3;height:%4;")
            .arg(px(memo.rect.left()), px(memo.rect.top()), px(std::max(1.0, memo.rect.width())),
                 px(std::max(1.0, memo.rect.height())));
    }

    // Builds the inline declarations that follow the position. Their order matters: when a
    // property appears twice in one style attribute the later one wins, and the line height below
    // depends on that.
    static QString style(const PlacedMemo &memo)
    {
        QString css;
        if (memo.kind() == ObjectKind::Text) {
            css += QStringLiteral("font-family:'%1';font-size:%2pt;color:%3;")
                       .arg(memo.font().family, QString::number(memo.font().size), cssColor(memo.font().color));
            if (memo.font().bold)
                css += QStringLiteral("font-weight:bold;");
            if (memo.font().italic)
                css += QStringLiteral("font-style:italic;");
            if (memo.font().underline)
                css += QStringLiteral("text-decoration:underline;");
            if (memo.alignment() & Qt::AlignRight)
                css += QStringLiteral("text-align:right;");
            else if (memo.alignment() & Qt::AlignHCenter)
                css += QStringLiteral("text-align:center;");
            // Overrides the white-space:pre of class "o", so that long lines wrap while the spaces
            // and line breaks in the text are kept.
            if (memo.wordWrap())
                css += QStringLiteral("white-space:pre-wrap;");
            // A line height equal to the box height centres a single line vertically. Text that is
            // top or bottom aligned or that wraps needs normal spacing instead, so the declaration
            // added next overrides this one.
            css += QStringLiteral("line-height:%1;padding:0 2px;").arg(px(memo.rect.height()));
            if (memo.alignment() & (Qt::AlignTop | Qt::AlignBottom) || memo.wordWrap())
                css += QStringLiteral("line-height:normal;");
        }
        if (memo.fill().isValid())
            css += QStringLiteral("background:%1;").arg(cssColor(memo.fill()));
        const QString border = QStringLiteral("%1 solid %2;").arg(px(memo.frameWidth()), cssColor(memo.frameColor()));
        int frame = memo.frame();
        // A rectangle gets all four sides whatever its own frame flags say. A line is drawn as one
        // border of its box: the top one if its height is exactly 0, otherwise the left one.
        if (memo.kind() == ObjectKind::Rectangle)
            frame = FrameAll;
        if (memo.kind() == ObjectKind::Line)
            frame = memo.rect.height() == 0 ? FrameTop : FrameLeft;
        // The flags are tested one by one, so any combination of sides can be drawn, all with the
        // same width and colour.
        for (const auto &[flag, side] : {std::pair{int(FrameLeft), "left"},
                                         {int(FrameTop), "top"},
                                         {int(FrameRight), "right"},
                                         {int(FrameBottom), "bottom"}})
            if (frame & flag)
                css += QStringLiteral("border-%1:").arg(QLatin1String(side)) + border;
        return css;
    }

    HtmlOptions m_options;
};

// ---- Excel 2003 XML ---------------------------------------------------------------------------

class XmlExporter : public ReportExporter
{
public:
    int code() const override { return ExportXml; }
    QString title() const override { return QStringLiteral("Eksport do arkusza XML"); }
    QString fileFilter() const override { return QStringLiteral("Arkusz XML programu Excel 2003 (*.xml)"); }
    QString extension() const override { return QStringLiteral("xml"); }
    QList<ExportOption> options() override
    {
        return {{QStringLiteral("Podziały stron"), &m_options.pageBreaks},
                {QStringLiteral("Liczby jako liczby"), &m_options.numbersAsNumbers}};
    }

protected:
    bool writeFiles(const PreparedReport &report, const QStringList &staged, const QStringList & /*targets*/,
                    QString &error) override
    {
        const QString ss = QStringLiteral("urn:schemas-microsoft-com:office:spreadsheet");
        const QList<ObjectRow> rows = objectRows(report, false);
        // The column edges come from all rows together, so every sheet of the report shares one
        // set of columns in a single worksheet.
        const QList<double> edges = columnEdges(rows);
        QByteArray bytes;
        QXmlStreamWriter xml(&bytes);
        xml.writeStartDocument();
        // This instruction lets Windows open the file in Excel although its extension is plain
        // .xml.
        xml.writeProcessingInstruction(QStringLiteral("mso-application"), QStringLiteral("progid=\"Excel.Sheet\""));
        xml.writeNamespace(ss, QStringLiteral("ss"));
        xml.writeDefaultNamespace(ss);
        xml.writeStartElement(ss, QStringLiteral("Workbook"));
        xml.writeStartElement(ss, QStringLiteral("Styles"));
        // The only style defined is "b", for bold; cells refer to it by this ID, so the two must
        // stay in step.
        xml.writeStartElement(ss, QStringLiteral("Style"));
        xml.writeAttribute(ss, QStringLiteral("ID"), QStringLiteral("b"));
        xml.writeEmptyElement(ss, QStringLiteral("Font"));
        xml.writeAttribute(ss, QStringLiteral("Bold"), QStringLiteral("1"));
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeStartElement(ss, QStringLiteral("Worksheet"));
        xml.writeAttribute(ss, QStringLiteral("Name"), QStringLiteral("Raport"));
        xml.writeStartElement(ss, QStringLiteral("Table"));
        for (qsizetype c = 0; c < edges.size(); ++c) {
            xml.writeEmptyElement(ss, QStringLiteral("Column"));
            // A column reaches to the next edge, and the last one, having no next edge, gets 100
            // pixels. Edges 0, 80 and 200 give widths of 80, 120 and 100 pixels, written as 60.00,
            // 90.00 and 75.00 points.
            const double width = c + 1 < edges.size() ? edges.at(c + 1) - edges.at(c) : 100;
            xml.writeAttribute(ss, QStringLiteral("Width"), QString::number(width * 0.75, 'f', 2));   // points
        }
        QList<int> breaks;
        int lastSheet = 0;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const ObjectRow &row = rows.at(r);
            // Records the index of the first row of each new sheet, which equals the number of
            // rows above the break. Since lastSheet starts at 0, a report beginning on sheet 0
            // gets no break before its first row.
            if (row.sheet != lastSheet)
                breaks << int(r);
            lastSheet = row.sheet;
            xml.writeStartElement(ss, QStringLiteral("Row"));
            // The first column still free in this row. It only grows, so cells are written from
            // left to right and never twice.
            int next = 0;
            for (const PlacedMemo *memo : row.memos) {
                const int column = columnOf(edges, memo->rect.left());
                if (column < next)
                    continue;   // two objects at one column: the first wins
                xml.writeStartElement(ss, QStringLiteral("Cell"));
                // Cells follow one another unless an index says otherwise, and that index counts
                // from 1. With memos in columns 0 and 3, the first needs none and the second gets
                // Index 4.
                if (column != next)
                    xml.writeAttribute(ss, QStringLiteral("Index"), QString::number(column + 1));
                if (memo->font().bold)
                    xml.writeAttribute(ss, QStringLiteral("StyleID"), QStringLiteral("b"));
                xml.writeStartElement(ss, QStringLiteral("Data"));
                double value = 0;
                // The decision rests on the memo's value, not on its displayed text. A number is
                // written from that value, without the report's formatting; anything else is
                // written as the text shown.
                const bool number = spreadsheetNumber(m_options, memo->value(), value);
                xml.writeAttribute(ss, QStringLiteral("Type"),
                                   number ? QStringLiteral("Number") : QStringLiteral("String"));
                // Fifteen significant digits are what a double can hold reliably, so 0.1 is
                // written as 0.1 without a tail of rounding digits. The decimal point doesn't
                // depend on the locale.
                xml.writeCharacters(number ? QString::number(value, 'g', 15) : memo->text);
                xml.writeEndElement();
                xml.writeEndElement();
                next = column + 1;
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();   // Table
        // A report whose rows all come from the first sheet has no breaks, and the whole options
        // element is then left out.
        if (m_options.pageBreaks && !breaks.isEmpty()) {
            const QString x = QStringLiteral("urn:schemas-microsoft-com:office:excel");
            xml.writeStartElement(QStringLiteral("WorksheetOptions"));
            xml.writeDefaultNamespace(x);
            xml.writeStartElement(x, QStringLiteral("PageBreaks"));
            xml.writeStartElement(x, QStringLiteral("RowBreaks"));
            for (int row : std::as_const(breaks)) {
                xml.writeStartElement(x, QStringLiteral("RowBreak"));
                xml.writeTextElement(x, QStringLiteral("Row"), QString::number(row));
                xml.writeEndElement();
            }
            xml.writeEndElement();
            xml.writeEndElement();
            xml.writeEndElement();
        }
        xml.writeEndElement();   // Worksheet
        xml.writeEndElement();   // Workbook
        xml.writeEndDocument();
        return writeBytes(staged.first(), bytes, error);
    }

private:
    SpreadsheetOptions m_options;
};

}   // namespace

// The exporter classes are local to this source file, so these factory functions are how other
// code obtains them. Each call returns a new object with its own options, owned by the caller.
std::unique_ptr<ReportExporter> makeTextExporter()
{
    return std::make_unique<TextExporter>();
}

std::unique_ptr<ReportExporter> makeCsvExporter()
{
    return std::make_unique<CsvExporter>();
}

std::unique_ptr<ReportExporter> makeHtmlExporter()
{
    return std::make_unique<HtmlExporter>();
}

std::unique_ptr<ReportExporter> makeXmlExporter()
{
    return std::make_unique<XmlExporter>();
}

}   // namespace vyn::report::detail
