// SPDX-License-Identifier: GPL-3.0-or-later
// Office writers: .xlsx through libxlsxwriter, OpenDocument spreadsheet through libzip, and the
// flow form of the report as OpenDocument text and RTF.
#include "ExportWriters.h"

#include "RtfWriter.h"
#include "XlsxWriter.h"

#include <QDebug>
#include <QFile>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <QXmlStreamWriter>

#include <zip.h>

#include <map>
#include <memory>

namespace vyn::report::detail {

namespace {

// The number format of a displayed number: its decimals and whether it groups thousands.
QString numberFormat(const QString &text)
{
    // Works from the text alone: the last comma or point is the candidate decimal separator,
    // whichever of the two the text uses.
    int decimals = 0;
    const qsizetype comma = std::max(text.lastIndexOf(u','), text.lastIndexOf(u'.'));
    bool grouped = false;
    if (comma >= 0) {
        const QString tail = text.mid(comma + 1);
        bool digits = !tail.isEmpty();
        for (QChar c : tail)
            digits = digits && c.isDigit();
        // Exactly three digits after the last separator are read as a thousands group, not as
        // decimals: "1.234" gives "#,##0", while "1 234,50" gives "#,##0.00".
        if (digits && tail.size() != 3)
            decimals = int(tail.size());
        // Grouping shows as a space or no-break space before the separator, as a three-digit tail,
        // or as more than one separator: "1,234.56" has two and gives "#,##0.00".
        grouped = text.left(comma).contains(u' ') || text.left(comma).contains(QChar(0xA0))
            || (digits && tail.size() == 3) || text.count(u',') + text.count(u'.') > 1;
    } else
        grouped = text.contains(QChar(0xA0)) || text.trimmed().contains(u' ');
    // Format codes are written with a comma for groups and a point for decimals whatever
    // separators the text had.
    QString format = grouped ? QStringLiteral("#,##0") : QStringLiteral("0");
    if (decimals > 0)
        format += u'.' + QString(decimals, u'0');
    return format;
}

// ---- .xlsx --------------------------------------------------------------------------------

class XlsxExporter : public ReportExporter
{
public:
    int code() const override { return ExportXls; }
    QString title() const override { return QStringLiteral("Eksport do arkusza Excel"); }
    QString fileFilter() const override
    {
        return QStringLiteral(
            "Skoroszyt programu Excel 2007 i nowszych (*.xlsx) - format XLS nie jest zapisywany (*.xlsx)");
    }
    QString extension() const override { return QStringLiteral("xlsx"); }
    QList<ExportOption> options() override
    {
        // Each entry points at a field of m_options, so changes made through the list are what
        // writeFiles() reads; the list must not outlive the exporter.
        return {{QStringLiteral("Podziały stron"), &m_options.pageBreaks},
                {QStringLiteral("Liczby jako liczby"), &m_options.numbersAsNumbers},
                {QStringLiteral("Obrazy"), &m_options.pictures}};
    }

protected:
    bool writeFiles(const PreparedReport &report, const QStringList &staged, const QStringList & /*targets*/,
                    QString &error) override
    {
        vyn::rtl::XlsxWriter book(staged.first(), QStringLiteral("Raport"));
        const QList<ObjectRow> rows = objectRows(report, m_options.pictures);
        // One set of column edges serves the whole report, so objects from different pages share
        // the same columns.
        const QList<double> edges = columnEdges(rows);
        for (qsizetype c = 0; c < edges.size(); ++c) {
            // A column reaches to the next edge; the last has none and takes 100. Edges at 0 and
            // 140 give the first column a width of 20, and very narrow columns are held at 1.
            const double width = c + 1 < edges.size() ? edges.at(c + 1) - edges.at(c) : 100;
            book.setColumnWidth(int(c), std::max(1.0, width / 7.0));
        }
        std::vector<int> breaks;
        // A break is recorded at the first row of a new sheet. Rows on sheets 0, 0, 1, 1, 2 give
        // breaks at rows 2 and 4; starting from 0 keeps one from appearing before the first row of
        // sheet 0.
        int lastSheet = 0;
        for (qsizetype r = 0; r < rows.size() && book.ok(); ++r) {
            const ObjectRow &row = rows.at(r);
            if (row.sheet != lastSheet)
                breaks.push_back(int(r));
            lastSheet = row.sheet;
            // `next` is the first column still free in this row. An object whose column lies
            // before it is skipped, so the memos are expected from left to right.
            int next = 0;
            for (const PlacedMemo *memo : row.memos) {
                const int column = columnOf(edges, memo->rect.left());
                if (column < next)
                    continue;   // two objects at one column: the first wins
                next = column + 1;
                // Anything but text is drawn as a picture at 96 dpi, and the row height is scaled
                // by 72 / 96 to match. Text goes in as a number only if its value has a numeric
                // type; the number format then comes from the displayed text, so the cell looks
                // like the report.
                if (memo->kind() != ObjectKind::Text) {
                    book.insertPng(int(r), column, pngBytes(objectImage(*memo, 96)));
                    book.setRowHeight(int(r), memo->rect.height() * 0.75);
                } else if (double number = 0; spreadsheetNumber(m_options, memo->value(), number))
                    book.writeNumber(int(r), column, number, {memo->font().bold, numberFormat(memo->text)});
                else
                    book.writeText(int(r), column, memo->text, {memo->font().bold, QString()});
            }
        }
        if (m_options.pageBreaks)
            book.setPageBreaks(std::move(breaks));
        // The loop stops early once book.ok() turns false; the outcome and the error text come
        // from close().
        return book.close(&error);
    }

private:
    SpreadsheetOptions m_options;
};

// ---- OpenDocument spreadsheet -------------------------------------------------------------

struct ZipCloser
{
    // Discarding drops the archive without writing it, which is what the early returns of
    // writeFiles() need after a failed step.
    void operator()(zip_t *archive) const
    {
        if (archive)
            zip_discard(archive);
    }
};

class OdsExporter : public ReportExporter
{
public:
    int code() const override { return ExportOds; }
    QString title() const override { return QStringLiteral("Eksport do arkusza OpenDocument"); }
    QString fileFilter() const override { return QStringLiteral("Arkusz OpenDocument (*.ods)"); }
    QString extension() const override { return QStringLiteral("ods"); }
    QList<ExportOption> options() override
    {
        return {{QStringLiteral("Podziały stron"), &m_options.pageBreaks},
                {QStringLiteral("Liczby jako liczby"), &m_options.numbersAsNumbers}};
    }

protected:
    bool writeFiles(const PreparedReport &report, const QStringList &staged, const QStringList & /*targets*/,
                    QString &error) override
    {
        const QByteArray path = QFile::encodeName(staged.first());
        // ZIP_EXCL makes zip_open fail on an existing file, so a staged file already there has to
        // go first.
        QFile::remove(staged.first());
        int code = 0;
        std::unique_ptr<zip_t, ZipCloser> archive(zip_open(path.constData(), ZIP_CREATE | ZIP_EXCL, &code));
        if (!archive) {
            error = QStringLiteral("nie można utworzyć archiwum (%1)").arg(code);
            return false;
        }
        // zip_source_buffer keeps pointers: the texts live until the archive is written.
        const QByteArray mimetype("application/vnd.oasis.opendocument.spreadsheet");
        // The local names hide the member functions, hence `this->`. Both texts are complete
        // before the first entry is added.
        const QByteArray manifest = this->manifest();
        const QByteArray content = this->content(report);
        // The order matters: OpenDocument wants "mimetype" as the first entry, uncompressed, so
        // that the file type can be read without unpacking. An entry added here also needs a line
        // in manifest(), apart from "mimetype" and the manifest itself.
        const std::pair<const char *, const QByteArray *> entries[] = {
            {"mimetype", &mimetype}, {"META-INF/manifest.xml", &manifest}, {"content.xml", &content}};
        for (const auto &[name, bytes] : entries) {
            // The last argument 0 leaves the buffer with the caller. A successful zip_file_add
            // takes over the source; after a failed one it is still ours and must be freed.
            zip_source_t *source = zip_source_buffer(archive.get(), bytes->constData(), zip_uint64_t(bytes->size()), 0);
            const zip_int64_t index = source ? zip_file_add(archive.get(), name, source, ZIP_FL_ENC_UTF_8) : -1;
            if (index < 0) {
                if (source)
                    zip_source_free(source);
                error = QString::fromUtf8(zip_strerror(archive.get()));
                return false;
            }
            // Comparing addresses, not contents, picks out the "mimetype" entry.
            if (bytes == &mimetype)
                zip_set_file_compression(archive.get(), zip_uint64_t(index), ZIP_CM_STORE, 0);
        }
        // The buffers are read and the file is written here. If that fails the archive is still
        // open, so its error text can be read before ZipCloser discards it.
        if (zip_close(archive.get()) != 0) {
            error = QString::fromUtf8(zip_strerror(archive.get()));
            return false;
        }
        // A successful zip_close has already freed the handle; without release() ZipCloser would
        // discard it a second time.
        archive.release();
        return true;
    }

private:
    static QByteArray manifest()
    {
        const QString m = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
        QByteArray bytes;
        QXmlStreamWriter xml(&bytes);
        xml.writeStartDocument();
        // Namespaces declared before the first element end up on the root element, with the given
        // prefix.
        xml.writeNamespace(m, QStringLiteral("manifest"));
        xml.writeStartElement(m, QStringLiteral("manifest"));
        xml.writeAttribute(m, QStringLiteral("version"), QStringLiteral("1.2"));
        // "/" stands for the package as a whole and repeats the type from the "mimetype" entry;
        // the two must stay equal.
        for (const auto &[file, type] :
             {std::pair{"/", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", "text/xml"}}) {
            // An empty element stays open for attributes until the next element is written, so its
            // attributes must follow at once and it takes no writeEndElement().
            xml.writeEmptyElement(m, QStringLiteral("file-entry"));
            xml.writeAttribute(m, QStringLiteral("full-path"), QLatin1String(file));
            xml.writeAttribute(m, QStringLiteral("media-type"), QLatin1String(type));
        }
        xml.writeEndDocument();
        return bytes;
    }

    QByteArray content(const PreparedReport &report) const
    {
        const QString office = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
        const QString style = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
        const QString table = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
        const QString text = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
        const QString fo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
        // Passes false where the workbook passes its picture option: the cells written below hold
        // only text and numbers.
        const QList<ObjectRow> rows = objectRows(report, false);
        const QList<double> edges = columnEdges(rows);

        QByteArray bytes;
        QXmlStreamWriter xml(&bytes);
        xml.writeStartDocument();
        xml.writeNamespace(office, QStringLiteral("office"));
        xml.writeNamespace(style, QStringLiteral("style"));
        xml.writeNamespace(table, QStringLiteral("table"));
        xml.writeNamespace(text, QStringLiteral("text"));
        xml.writeNamespace(fo, QStringLiteral("fo"));
        xml.writeStartElement(office, QStringLiteral("document-content"));
        xml.writeAttribute(office, QStringLiteral("version"), QStringLiteral("1.2"));

        // The styles are defined before the body, which refers to them by name: "co0", "co1" and
        // so on for columns, "roBreak" for rows, "ceBold" for cells. A name changed here has to
        // change there too.
        xml.writeStartElement(office, QStringLiteral("automatic-styles"));
        for (qsizetype c = 0; c < edges.size(); ++c) {
            const double width = c + 1 < edges.size() ? edges.at(c + 1) - edges.at(c) : 100;
            xml.writeStartElement(style, QStringLiteral("style"));
            xml.writeAttribute(style, QStringLiteral("name"), QStringLiteral("co%1").arg(c));
            xml.writeAttribute(style, QStringLiteral("family"), QStringLiteral("table-column"));
            xml.writeEmptyElement(style, QStringLiteral("table-column-properties"));
            // Positions count 96 to the inch, so edges at 0 and 192 give "2.000in" and the last
            // column, at 100, "1.042in". QString::number writes a decimal point in any locale, as
            // the format needs.
            xml.writeAttribute(style, QStringLiteral("column-width"),
                               QString::number(width / 96.0, 'f', 3) + QStringLiteral("in"));
            xml.writeEndElement();
        }
        xml.writeStartElement(style, QStringLiteral("style"));
        xml.writeAttribute(style, QStringLiteral("name"), QStringLiteral("roBreak"));
        xml.writeAttribute(style, QStringLiteral("family"), QStringLiteral("table-row"));
        xml.writeEmptyElement(style, QStringLiteral("table-row-properties"));
        xml.writeAttribute(fo, QStringLiteral("break-before"), QStringLiteral("page"));
        xml.writeEndElement();
        xml.writeStartElement(style, QStringLiteral("style"));
        xml.writeAttribute(style, QStringLiteral("name"), QStringLiteral("ceBold"));
        xml.writeAttribute(style, QStringLiteral("family"), QStringLiteral("table-cell"));
        xml.writeEmptyElement(style, QStringLiteral("text-properties"));
        xml.writeAttribute(fo, QStringLiteral("font-weight"), QStringLiteral("bold"));
        xml.writeEndElement();
        // Closes automatic-styles; the end element before it closed the cell style.
        xml.writeEndElement();

        xml.writeStartElement(office, QStringLiteral("body"));
        xml.writeStartElement(office, QStringLiteral("spreadsheet"));
        xml.writeStartElement(table, QStringLiteral("table"));
        xml.writeAttribute(table, QStringLiteral("name"), QStringLiteral("Raport"));
        // The columns are declared in the order of the edges, so the cell index from columnOf()
        // matches style "co" plus that index.
        for (qsizetype c = 0; c < edges.size(); ++c) {
            xml.writeEmptyElement(table, QStringLiteral("table-column"));
            xml.writeAttribute(table, QStringLiteral("style-name"), QStringLiteral("co%1").arg(c));
        }
        int lastSheet = 0;
        for (const ObjectRow &row : rows) {
            xml.writeStartElement(table, QStringLiteral("table-row"));
            // The first row of a new sheet starts a new printed page, but only with the page break
            // option on. `lastSheet` is updated either way.
            if (row.sheet != lastSheet && m_options.pageBreaks)
                xml.writeAttribute(table, QStringLiteral("style-name"), QStringLiteral("roBreak"));
            lastSheet = row.sheet;
            int next = 0;
            for (const PlacedMemo *memo : row.memos) {
                const int column = columnOf(edges, memo->rect.left());
                if (column < next)
                    continue;
                // Cells carry no column number, their place follows from the cells before them, so
                // gaps must be filled. With next at 1 and an object in column 4, one empty cell
                // repeated 3 times stands for columns 1 to 3.
                if (column > next) {
                    xml.writeEmptyElement(table, QStringLiteral("table-cell"));
                    if (column - next > 1)
                        xml.writeAttribute(table, QStringLiteral("number-columns-repeated"),
                                           QString::number(column - next));
                }
                xml.writeStartElement(table, QStringLiteral("table-cell"));
                if (memo->font().bold)
                    xml.writeAttribute(table, QStringLiteral("style-name"), QStringLiteral("ceBold"));
                // The value attribute holds the number itself, with up to 15 significant digits,
                // while the paragraphs below keep the text as the report shows it.
                if (double number = 0; spreadsheetNumber(m_options, memo->value(), number)) {
                    xml.writeAttribute(office, QStringLiteral("value-type"), QStringLiteral("float"));
                    xml.writeAttribute(office, QStringLiteral("value"), QString::number(number, 'g', 15));
                } else
                    xml.writeAttribute(office, QStringLiteral("value-type"), QStringLiteral("string"));
                // A line break inside a cell needs a paragraph of its own for each line. Empty
                // text still gives one empty paragraph, because split() then returns a single
                // empty string.
                for (const QString &line : memo->text.split(u'\n'))
                    xml.writeTextElement(text, QStringLiteral("p"), line);
                xml.writeEndElement();
                next = column + 1;
            }
            xml.writeEndElement();
        }
        // Also closes the elements still open: table, spreadsheet, body and document-content.
        xml.writeEndDocument();
        return bytes;
    }

    SpreadsheetOptions m_options;
};

// ---- flow form: ODT and RTF -------------------------------------------------------------------

class OdtExporter : public ReportExporter
{
public:
    int code() const override { return ExportOdt; }
    QString title() const override { return QStringLiteral("Eksport do dokumentu OpenDocument"); }
    QString fileFilter() const override { return QStringLiteral("Dokument OpenDocument (*.odt)"); }
    QString extension() const override { return QStringLiteral("odt"); }
    QList<ExportOption> options() override { return {{QStringLiteral("Obrazy"), &m_options.pictures}}; }

protected:
    bool writeFiles(const PreparedReport &report, const QStringList &staged, const QStringList & /*targets*/,
                    QString &error) override
    {
        // Both flow exporters start from the same QTextDocument, so they differ in the writer
        // alone. The document is held by a smart pointer and has to live until the writer is done.
        const auto document = flowDocument(report, m_options.pictures);
        QTextDocumentWriter writer(staged.first(), "odf");
        if (writer.write(document.get()))
            return true;
        // The writer may have no device to ask; the error text is then empty and only the false
        // result tells of the failure.
        error = writer.device() ? writer.device()->errorString() : QString();
        return false;
    }

private:
    FlowOptions m_options;
};

class RtfExporter : public ReportExporter
{
public:
    int code() const override { return ExportRtf; }
    QString title() const override { return QStringLiteral("Eksport do RTF"); }
    QString fileFilter() const override { return QStringLiteral("Dokument RTF (*.rtf)"); }
    QString extension() const override { return QStringLiteral("rtf"); }
    QList<ExportOption> options() override { return {{QStringLiteral("Obrazy (PNG)"), &m_options.pictures}}; }

protected:
    bool writeFiles(const PreparedReport &report, const QStringList &staged, const QStringList & /*targets*/,
                    QString &error) override
    {
        const auto document = flowDocument(report, m_options.pictures);
        // The RTF is built whole in memory, and writeBytes() then supplies both the result and the
        // error text.
        return writeBytes(staged.first(), vyn::richtext::writeRtf(document.get()), error);
    }

private:
    FlowOptions m_options;
};

}   // namespace

// Shared by the workbook and OpenDocument spreadsheet writers, so both decide alike which cells
// are numbers. When it returns false `number` is left as it was.
bool spreadsheetNumber(const SpreadsheetOptions &options, const QVariant &value, double &number)
{
    if (!options.numbersAsNumbers)
        return false;
    // Goes by the stored type, not by whether the value converts: a string such as "00123" would
    // convert to 123 and lose its zeros, so strings stay text. Booleans also fall to the default.
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    // A double is exact for whole numbers up to 2^53, so longer 64-bit integers are rounded:
    // 9007199254740993 becomes 9007199254740992.
    case QMetaType::Double: number = value.toDouble(); return true;
    default: return false;   // a date, a date-time, none
    }
}

// Each call to one of these factories gives a new exporter with its own default options, so
// settings changed on one do not carry over to the next.
std::unique_ptr<ReportExporter> makeXlsxExporter()
{
    return std::make_unique<XlsxExporter>();
}

std::unique_ptr<ReportExporter> makeOdsExporter()
{
    return std::make_unique<OdsExporter>();
}

std::unique_ptr<ReportExporter> makeOdtExporter()
{
    return std::make_unique<OdtExporter>();
}

std::unique_ptr<ReportExporter> makeRtfExporter()
{
    return std::make_unique<RtfExporter>();
}

}   // namespace vyn::report::detail
