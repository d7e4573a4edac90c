// SPDX-License-Identifier: GPL-3.0-or-later
// The export writers on one three-page report (a Polish title, a number column, a picture, a
// barcode, groups with outline entries), each read back; the dialog road; failed writes; the
// preview widget.
#include "DialogAnswers.h"
#include "OdtReader.h"
#include "Report.h"
#include "ReportExport.h"
#include "ReportPreview.h"
#include "RtfReader.h"
#include "Workbook.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <gtest/gtest.h>
#include <zip.h>

using namespace vyn::report;

namespace {

// The phrase holds all nine Polish letters with diacritics. Tests compare it after reading a file
// back, so a writer that loses or recodes one of them fails on the title.
const QString kTitle = QStringLiteral("Zażółć gęślą jaźń");
// Rows per report. With 25 rows to a group this makes three groups on three pages. The tests spell
// out page counts, "Pozycja 75" and the group names, so a change here must be carried into them.
constexpr int kRows = 75;

// Leaves the memo's top at its default, so callers place a memo by its left edge and size alone.
// The font family is set by name instead of being left to the memo's default.
Memo text(const QString &name, double left, double width, double height, const QString &content)
{
    Memo m;
    m.name = name;
    m.left = left;
    m.width = width;
    m.height = height;
    m.text = content;
    m.font.family = QStringLiteral("DejaVu Sans");
    return m;
}

Band band(const QString &name, BandKind kind, double top, double height)
{
    Band b;
    b.name = name;
    b.kind = kind;
    b.top = top;
    b.height = height;
    return b;
}

// PNG bytes of a 40 by 40 square in one solid colour. The colour is the same everywhere, so a test
// can probe a pixel inside the placed picture without knowing exactly where its edges fall.
QByteArray redSquare()
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Rows count from 1. Row 5 carries the CSV separator and row 6 carries quote characters, so these
// two need quoting in CSV. The plain text test leaves both out and therefore expects kRows - 2
// lines.
QString rowName(int row)
{
    if (row == 5)
        return QStringLiteral("Pozycja 5; ze średnikiem");
    if (row == 6)
        return QStringLiteral("Pozycja 6 \"w cudzysłowie\"");
    return QStringLiteral("Pozycja %1").arg(row);
}

// Builds the model, lays out one template page and prepares the report once, in the constructor.
// The model is declared before the report because members are destroyed in reverse order: the
// report, whose data source was given a pointer to the model, goes first.
struct Fixture
{
    QStandardItemModel model;
    Report report;

    Fixture()
    {
        model.setHorizontalHeaderLabels({QStringLiteral("nazwa"), QStringLiteral("kwota"), QStringLiteral("grupa")});
        // The group letter comes from integer division. Row 25 gives 24 / 25 = 0 and "A", row 26
        // gives 1 and "B", row 75 gives 2 and "C". Rows of a group must stay together, since the
        // group header follows changes of this value.
        for (int row = 1; row <= kRows; ++row) {
            auto *kwota = new QStandardItem;
            // The amount is stored as a double, not as text. The spreadsheet tests look for
            // numeric cells, and amount() finds a row by comparing this very value.
            kwota->setData(row * 1000.0, Qt::DisplayRole);
            model.appendRow(
                {new QStandardItem(rowName(row)), kwota, new QStandardItem(QString(QChar(u'A' + (row - 1) / 25)))});
        }
        report.addData(QStringLiteral("dane"), std::make_unique<ItemModelReportData>(&model));
        Page page;
        page.orientation = QPageLayout::Portrait;

        Band title = band(QStringLiteral("TitleBand"), BandKind::ReportTitle, 0, 70);
        Memo heading = text(QStringLiteral("Tytul"), 0, 400, 30, kTitle);
        heading.font.bold = true;
        heading.font.size = 14;
        title.memos << heading;
        // The memo is 60 by 60 while the bitmap is 40 by 40, so the HTML test can tell that the
        // picture was written at the size of its memo. The GIF test relies on the left edge at
        // 420.
        Memo picture;
        picture.kind = ObjectKind::Picture;
        picture.name = QStringLiteral("Obraz");
        picture.left = 420;
        picture.width = 60;
        picture.height = 60;
        picture.picture = redSquare();
        title.memos << picture;
        // Exported as an image like the picture beside it, which is why the HTML and RTF tests
        // count two pictures although only one bitmap was supplied.
        Memo barcode;
        barcode.kind = ObjectKind::Barcode;
        barcode.name = QStringLiteral("Kod");
        barcode.left = 500;
        barcode.width = 180;
        barcode.height = 60;
        barcode.barcodeType = QStringLiteral("Code128");
        barcode.text = QStringLiteral("TARVO123");
        title.memos << barcode;
        page.bands << title;

        Band header = band(QStringLiteral("Naglowek"), BandKind::PageHeader, 80, 22);
        Memo h1 = text(QStringLiteral("HNazwa"), 0, 300, 22, QStringLiteral("Nazwa"));
        Memo h2 = text(QStringLiteral("HKwota"), 300, 140, 22, QStringLiteral("Kwota"));
        h1.font.bold = h2.font.bold = true;
        h2.alignment = Qt::AlignRight | Qt::AlignVCenter;
        header.memos << h1 << h2;
        page.bands << header;

        // The header is tied to its rows by band name: headerOf must match the name of the master
        // data band below. A change in the condition's value starts a new group.
        Band group = band(QStringLiteral("Grupa"), BandKind::GroupHeader, 110, 22);
        group.headerOf = QStringLiteral("Wiersze");
        group.condition = QStringLiteral("dane.\"grupa\"");
        // This is an expression, so its literal part stands in single quotes. The memo below is
        // text with the field in square brackets. Both come out as "Grupa A" for the first group.
        group.outlineText = QStringLiteral("'Grupa ' + dane.\"grupa\"");
        group.memos << text(QStringLiteral("GNazwa"), 0, 300, 22, QStringLiteral("Grupa [dane.\"grupa\"]"));
        page.bands << group;

        Band rows = band(QStringLiteral("Wiersze"), BandKind::MasterData, 140, 30);
        rows.dataName = QStringLiteral("dane");
        rows.memos << text(QStringLiteral("Nazwa"), 0, 300, 30, QStringLiteral("[dane.\"nazwa\"]"));
        Memo amount = text(QStringLiteral("Kwota"), 300, 140, 30, QStringLiteral("[dane.\"kwota\"]"));
        amount.alignment = Qt::AlignRight | Qt::AlignVCenter;
        // The format shapes only the printed text. The memo keeps its numeric value beside it, and
        // the spreadsheet writers are expected to use that value.
        amount.format = {FormatKind::Number, QStringLiteral("#,##0.00")};
        amount.frame = FrameAll;
        rows.memos << amount;
        page.bands << rows;

        Band footer = band(QStringLiteral("FooterBand"), BandKind::PageFooter, 200, 20);
        // Page 1 must already print "Strona 1 z 3", so the total has to be filled in with a number
        // known only when the last page is laid out.
        footer.memos << text(QStringLiteral("Strona"), 0, 300, 20, QStringLiteral("Strona [Page#] z [TotalPages#]"));
        page.bands << footer;
        report.addPage(page);
        // Comes after the data and the page have been added. The tests read only the prepared
        // result and never prepare it again.
        report.prepare();
    }

    // A reference into the report held by this fixture, valid only as long as the fixture lives.
    const PreparedReport &prepared() const { return report.prepared(); }
};

// Exports with the dialog switched off, so no test stops to wait for an answer. A request left at
// its defaults does ask, which the dialog test uses. The result and the error text are those of
// exportReport.
bool write(const PreparedReport &report, int code, const QString &path, QString *error = nullptr)
{
    ExportRequest request;
    request.fileName = path;
    request.showDialog = false;
    return exportReport(report, code, request, error);
}

// Decodes as UTF-8, so a file in another encoding fails the checks on Polish text. A file that
// can't be opened gives an empty string, and the caller's comparison then fails.
QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Unpacks one entry of a zip archive. An archive that can't be opened and an entry that isn't
// there both give empty bytes. The index and stored results are written only when the entry is
// found, so callers start them at values that would fail the test.
QByteArray zipEntry(const QString &path, const char *name, int *index = nullptr, bool *stored = nullptr)
{
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive)
        return {};
    QByteArray bytes;
    zip_stat_t stat;
    if (zip_stat(archive, name, 0, &stat) == 0) {
        if (index)
            *index = int(stat.index);
        if (stored)
            *stored = stat.comp_method == ZIP_CM_STORE;
        if (zip_file_t *file = zip_fopen_index(archive, stat.index, 0)) {
            // The size in the entry's record is the unpacked one, so the buffer takes the whole
            // content in a single read.
            bytes.resize(qsizetype(stat.size));
            zip_fread(file, bytes.data(), stat.size);
            zip_fclose(file);
        }
    }
    // Closes the archive without writing anything back, since it was opened only for reading.
    zip_discard(archive);
    return bytes;
}

// The texts a reader sees, in order, must hold these in this order.
void expectInOrder(const QString &all, const QStringList &parts)
{
    // The search position moves past each match: "Pozycja 1" found at 20 makes the next search
    // start at 29. A part that isn't found leaves the position alone, so one missing text doesn't
    // make all the later ones fail with it.
    qsizetype at = 0;
    for (const QString &part : parts) {
        const qsizetype found = all.indexOf(part, at);
        EXPECT_GE(found, 0) << qPrintable(part);
        if (found >= 0)
            at = found + part.size();
    }
}

// Each test gets a new folder and a newly prepared report. The exporters and their options live
// outside this class and outlast a test, so a test that changes an option must set it back.
class ExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // A fatal failure here keeps the test body from running. The bodies take three pages, and
        // so two page breaks, as given.
        ASSERT_EQ(data.prepared().pageCount(), 3);
    }

    QString path(const QString &name) const { return dir.filePath(name); }
    // Finds the printed amount of a row by its value, so expected lines don't have to assume how
    // thousands and decimals are written. The column heading is named "HKwota" and doesn't match.
    // An unknown row gives an empty string.
    QString amount(int row) const
    {
        for (const Sheet &sheet : data.prepared().sheets)
            for (const PlacedMemo &memo : sheet.memos)
                if (memo.name() == u"Kwota" && memo.value() == QVariant(row * 1000.0))
                    return memo.text;
        return {};
    }

    QTemporaryDir dir;
    Fixture data;
};

}   // namespace

// Names are matched with their case: "PDF" is 5 while "pdf" gives 0, the answer for an unknown
// name. In the other direction a code without a name gives an empty string.
TEST_F(ExportTest, NamesAndCodesFollowTheTableAndOnlyWritersAnswer)
{
    EXPECT_EQ(exportCode(QStringLiteral("SIMPLE_TXT")), 1);
    EXPECT_EQ(exportCode(QStringLiteral("PDF")), 5);
    EXPECT_EQ(exportCode(QStringLiteral("MAIL")), 15);
    EXPECT_EQ(exportCode(QStringLiteral("pdf")), 0);
    EXPECT_EQ(exportName(13), QStringLiteral("GIF"));
    EXPECT_TRUE(exportName(16).isEmpty());
    for (int code = 0; code <= 16; ++code) {
        // Codes 1 to 13 have a writer, apart from ExportText and ExportTiff. MAIL, code 15, has a
        // name but no writer, so a known name alone doesn't mean that the format can be written.
        // The loop also tries 0 and 16, just outside the named codes.
        const bool has = code != 0 && code != ExportText && code != ExportTiff && code <= 13;
        EXPECT_EQ(exporter(code) != nullptr, has) << code;
    }
    QString error;
    EXPECT_FALSE(write(data.prepared(), ExportTiff, path(QStringLiteral("a.tif")), &error));
    EXPECT_FALSE(error.isEmpty());
    // Hidden entries are listed too, so a temporary file under a dotted name would also be
    // noticed.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ExportTest, PdfHoldsThePolishTextOnThreePages)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext missing (packages.txt installs poppler-utils)";
    ASSERT_TRUE(write(data.prepared(), ExportPdf, path(QStringLiteral("raport"))));   // the extension is added
    QProcess process;
    process.start(pdftotext, {QStringLiteral("-layout"), path(QStringLiteral("raport.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(process.waitForFinished(20000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    EXPECT_TRUE(out.contains(kTitle)) << qPrintable(out.left(400));
    // pdftotext ends every page with a form feed, the last one included, so three pages give
    // three. The plain text export puts them only between pages and has two.
    EXPECT_EQ(out.count(u'\f'), 3);
    expectInOrder(out,
                  {QStringLiteral("Pozycja 1"), QStringLiteral("Strona 1 z 3"), QStringLiteral("Pozycja 75"),
                   QStringLiteral("Strona 3 z 3")});

    // With the outline option the groups become bookmarks leading to their pages.
    const QString pdftohtml = QStandardPaths::findExecutable(QStringLiteral("pdftohtml"));
    ASSERT_FALSE(pdftohtml.isEmpty()) << "pdftohtml missing (packages.txt installs poppler-utils)";
    // An option holds a pointer to the exporter's own setting, so writing through it changes every
    // later PDF export in the process. That is why the same loop at the end of the test turns it
    // off again.
    for (const ExportOption &option : exporter(ExportPdf)->options())
        if (option.caption.startsWith(QStringLiteral("Zakładki")))
            *std::get<bool *>(option.value) = true;
    ASSERT_TRUE(write(data.prepared(), ExportPdf, path(QStringLiteral("indeks.pdf"))));
    process.start(
        pdftohtml,
        {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-stdout"), path(QStringLiteral("indeks.pdf"))});
    ASSERT_TRUE(process.waitForFinished(20000));
    const QString xml = QString::fromUtf8(process.readAllStandardOutput());
    QStringList bookmarks;
    // Captures the page number and the title of each bookmark. An item on page 2 with the text
    // "Grupa B" becomes "Grupa B@2", so one list comparison checks texts, pages and order
    // together.
    static const QRegularExpression item(QStringLiteral("<item page=\"(\\d+)\"[^>]*>([^<]*)</item>"));
    for (auto it = item.globalMatch(xml); it.hasNext();) {
        const auto match = it.next();
        bookmarks << match.captured(2) + u'@' + match.captured(1);
    }
    QStringList expected;
    // Outline pages count from 0 and those of pdftohtml from 1. Group A, on the first page, is
    // expected as "Grupa A@1".
    for (const OutlineEntry &entry : data.prepared().outline)
        expected << entry.text + u'@' + QString::number(entry.page + 1);
    EXPECT_EQ(bookmarks, expected) << qPrintable(xml.left(600));
    EXPECT_EQ(expected.size(), 3);
    for (const ExportOption &option : exporter(ExportPdf)->options())
        if (option.caption.startsWith(QStringLiteral("Zakładki")))
            *std::get<bool *>(option.value) = false;
}

TEST_F(ExportTest, CsvHasOneLinePerRowQuotedOnlyWhereNeeded)
{
    ASSERT_TRUE(write(data.prepared(), ExportCsv, path(QStringLiteral("raport.csv"))));
    const QStringList lines = readText(path(QStringLiteral("raport.csv"))).split(QStringLiteral("\r\n"));
    ASSERT_GT(lines.size(), kRows);
    // The whole line equals the title, so the picture and the barcode in the same band must add
    // neither a cell nor a separator.
    EXPECT_EQ(lines.at(0), kTitle);
    EXPECT_EQ(lines.at(1), QStringLiteral("Nazwa;Kwota"));
    EXPECT_EQ(lines.at(2), QStringLiteral("Grupa A"));
    EXPECT_EQ(lines.at(3), QStringLiteral("Pozycja 1;") + amount(1));
    EXPECT_TRUE(lines.contains(QStringLiteral("\"Pozycja 5; ze średnikiem\";") + amount(5)));
    // Quotes inside a cell are doubled and the whole cell is wrapped in another pair, so the text
    // ends in three quotes before the separator.
    EXPECT_TRUE(lines.contains(QStringLiteral("\"Pozycja 6 \"\"w cudzysłowie\"\"\";") + amount(6)));
    EXPECT_EQ(lines.count(QStringLiteral("Nazwa;Kwota")), 3);   // the page header on every page
    EXPECT_TRUE(lines.contains(QStringLiteral("Strona 3 z 3")));
}

TEST_F(ExportTest, TextLaysColumnsOnACharacterGrid)
{
    ASSERT_TRUE(write(data.prepared(), ExportSimpleText, path(QStringLiteral("raport.txt"))));
    const QString all = readText(path(QStringLiteral("raport.txt")));
    // Form feeds stand between pages, so three pages have two.
    EXPECT_EQ(all.count(u'\f'), 2);
    ASSERT_TRUE(all.endsWith(u'\n'));
    // The last newline is taken off before splitting. Otherwise the list would end in an empty
    // string and the check for empty lines below would fail.
    const QStringList lines = all.chopped(1).split(u'\n');
    EXPECT_TRUE(lines.first().startsWith(kTitle));
    QList<qsizetype> ends;
    // Skips rows 5 and 6 by the characters only they contain, which leaves 73 lines to measure.
    for (const QString &line : lines)
        if (line.contains(QStringLiteral("Pozycja")) && !line.contains(u'"') && !line.contains(u';')) {
            EXPECT_TRUE(line.startsWith(QStringLiteral("Pozycja")) || line.startsWith(QStringLiteral("\fPozycja")))
                << qPrintable(line);
            // A form feed at the start of a line isn't a column, so it is taken off the length.
            // Otherwise a line that opens a page would measure one longer than the rest.
            ends << line.size() - (line.startsWith(u'\f') ? 1 : 0);
        }
    ASSERT_EQ(ends.size(), kRows - 2);
    // Amounts such as those of rows 1 and 75 differ in length. Equal line lengths therefore mean
    // that every amount ends in the same column.
    EXPECT_EQ(std::count(ends.cbegin(), ends.cend(), ends.first()), ends.size());   // numbers right-aligned
    EXPECT_FALSE(lines.contains(QString()));                                        // no empty lines by default
}

TEST_F(ExportTest, SpreadsheetsKeepNumbersAsNumbers)
{
    ASSERT_TRUE(write(data.prepared(), ExportXls, path(QStringLiteral("raport.xlsx"))));
    vyn::workbook::Workbook book;
    ASSERT_TRUE(book.open(path(QStringLiteral("raport.xlsx")))) << qPrintable(book.errorString());
    const vyn::workbook::Sheet *sheet = book.sheet(QStringLiteral("Raport"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->rows.value(0).value(0), kTitle);
    int found = 0;
    for (const vyn::workbook::Row &row : sheet->rows)
        if (row.value(0) == u"Pozycja 2") {
            EXPECT_EQ(row.value(1), QStringLiteral("2000"));   // the value, not the text "2 000,00"
            ++found;
        }
    EXPECT_EQ(found, 1);
    const QByteArray sheetXml = zipEntry(path(QStringLiteral("raport.xlsx")), "xl/worksheets/sheet1.xml");
    EXPECT_EQ(sheetXml.count("<brk "), 2);   // the page breaks

    ASSERT_TRUE(write(data.prepared(), ExportOds, path(QStringLiteral("raport.ods"))));
    // Both start at values that fail the checks below, so a missing entry can't pass. An
    // OpenDocument package needs its mimetype entry first and uncompressed, so that the type can
    // be read from the file's first bytes.
    int index = -1;
    bool stored = false;
    EXPECT_EQ(zipEntry(path(QStringLiteral("raport.ods")), "mimetype", &index, &stored),
              QByteArray("application/vnd.oasis.opendocument.spreadsheet"));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(stored);
    QXmlStreamReader ods(zipEntry(path(QStringLiteral("raport.ods")), "content.xml"));
    QStringList floats;
    QStringList cellTexts;
    int breaks = 0;
    // The end is also reached after a parse error, so hasError must be checked after the loop to
    // tell a broken file from a complete one. Element names are compared without their prefix,
    // attribute names with it.
    while (!ods.atEnd()) {
        if (ods.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (ods.name() == u"table-cell" && ods.attributes().value(QStringLiteral("office:value-type")) == u"float")
            floats << ods.attributes().value(QStringLiteral("office:value")).toString();
        if (ods.name() == u"table-row" && ods.attributes().value(QStringLiteral("table:style-name")) == u"roBreak")
            ++breaks;
        // Reads on to the end of the paragraph. A nested element inside it would raise a reader
        // error, which the check after the loop reports.
        if (ods.name() == u"p")
            cellTexts << ods.readElementText();
    }
    EXPECT_FALSE(ods.hasError()) << qPrintable(ods.errorString());
    EXPECT_EQ(floats.size(), kRows);
    EXPECT_EQ(floats.value(1), QStringLiteral("2000"));
    EXPECT_EQ(breaks, 2);
    EXPECT_EQ(cellTexts.value(0), kTitle);

    ASSERT_TRUE(write(data.prepared(), ExportXml, path(QStringLiteral("raport.xml"))));
    QFile xmlFile(path(QStringLiteral("raport.xml")));
    ASSERT_TRUE(xmlFile.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&xmlFile);
    int numbers = 0;
    int rowBreaks = 0;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            // Adds the truth value itself, 1 for a match and 0 otherwise.
            numbers += xml.name() == u"Data" && xml.attributes().value(QStringLiteral("ss:Type")) == u"Number";
            rowBreaks += xml.name() == u"RowBreak";
        }
    EXPECT_FALSE(xml.hasError()) << qPrintable(xml.errorString());
    EXPECT_EQ(numbers, kRows);
    EXPECT_EQ(rowBreaks, 2);
}

TEST_F(ExportTest, OdtAndRtfReadBackWithTheTextsInOrder)
{
    // Both flow formats must give the same reading order. "Strona 1 z 3" before "Pozycja 75" means
    // that the footer text stays between the pages instead of being gathered at the end.
    const QStringList order{kTitle,
                            QStringLiteral("Nazwa"),
                            QStringLiteral("Pozycja 1"),
                            QStringLiteral("Pozycja 2"),
                            QStringLiteral("Strona 1 z 3"),
                            QStringLiteral("Pozycja 75"),
                            QStringLiteral("Strona 3 z 3")};
    ASSERT_TRUE(write(data.prepared(), ExportOdt, path(QStringLiteral("raport.odt"))));
    QTextDocument odt;
    ASSERT_TRUE(vyn::richtext::readOdt(path(QStringLiteral("raport.odt")), &odt));
    expectInOrder(odt.toPlainText(), order);

    ASSERT_TRUE(write(data.prepared(), ExportRtf, path(QStringLiteral("raport.rtf"))));
    QFile file(path(QStringLiteral("raport.rtf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QTextDocument rtf;
    ASSERT_TRUE(vyn::richtext::readRtf(file.readAll(), &rtf));
    expectInOrder(rtf.toPlainText(), order);
    int breaks = 0;
    int pictures = 0;
    for (QTextBlock block = rtf.begin(); block.isValid(); block = block.next()) {
        // Counts the blocks that force a new page before them. The first page needs none, so three
        // pages give two.
        breaks += block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore ? 1 : 0;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            pictures += it.fragment().charFormat().isImageFormat();
    }
    EXPECT_EQ(breaks, 2);
    EXPECT_EQ(pictures, 2);   // the picture and the barcode
}

TEST_F(ExportTest, HtmlPlacesPagesAndWritesPicturesBesideIt)
{
    ASSERT_TRUE(write(data.prepared(), ExportHtml, path(QStringLiteral("raport.html"))));
    QFile file(path(QStringLiteral("raport.html")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The page is read with an XML reader, so the export must be well-formed XML and not merely
    // HTML that a browser would accept.
    QXmlStreamReader html(&file);
    int pages = 0;
    QStringList images;
    QString all;
    while (!html.atEnd()) {
        const auto token = html.readNext();
        if (token == QXmlStreamReader::StartElement && html.name() == u"div"
            && html.attributes().value(QStringLiteral("class")) == u"page")
            ++pages;
        if (token == QXmlStreamReader::StartElement && html.name() == u"img")
            images << html.attributes().value(QStringLiteral("src")).toString();
        // The newline keeps texts of neighbouring elements apart, so a searched text can't be
        // matched across two of them.
        if (token == QXmlStreamReader::Characters)
            all += html.text() + u'\n';
    }
    EXPECT_FALSE(html.hasError()) << qPrintable(html.errorString());
    EXPECT_EQ(pages, 3);
    expectInOrder(all, {kTitle, QStringLiteral("Pozycja 1"), QStringLiteral("Strona 3 z 3")});
    // Picture files take the report's base name and a running number. The links hold the bare file
    // name, so the page finds its pictures only in its own folder.
    ASSERT_EQ(images, (QStringList{QStringLiteral("raport_obraz1.png"), QStringLiteral("raport_obraz2.png")}));
    const QImage picture(path(images.first()));
    // The size is that of the memo at one pixel per unit, not the 40 by 40 of the source bitmap.
    EXPECT_EQ(picture.size(), QSize(60, 60));
    EXPECT_EQ(picture.pixelColor(30, 30), QColor(Qt::red));
}

TEST_F(ExportTest, ImagesArePagesOfTheRightSizeNamedByPage)
{
    // A format and the extension its writer is expected to add when the given name has none.
    struct Case
    {
        int code;
        const char *suffix;
    };
    const QSize a4 = data.prepared().image(0).size();   // A4 at 96 dpi
    // A4 is 297 mm high: 297 * 96 / 25.4 = 1122.5, rounded to 1123.
    EXPECT_EQ(a4.height(), 1123);
    for (const Case c : {Case{ExportBmp, "bmp"}, Case{ExportJpeg, "jpg"}, Case{ExportGif, "gif"}}) {
        ASSERT_TRUE(write(data.prepared(), c.code, path(QStringLiteral("strona"))));
        for (int page = 1; page <= 3; ++page) {
            const QString name = path(QStringLiteral("strona_%1.%2").arg(page).arg(QLatin1String(c.suffix)));
            QImage image(name);
            ASSERT_FALSE(image.isNull()) << qPrintable(name);
            EXPECT_EQ(image.size(), a4) << qPrintable(name);
            // A point inside the 10 mm margin, about 38 pixels wide, where nothing is drawn and
            // the paper must stay white.
            EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white)) << qPrintable(name);
        }
        // With several pages only the numbered files exist. The name without a number is used for
        // a single page.
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("strona.%1").arg(QLatin1String(c.suffix)))));
    }
    // The GIF holds the drawing: the red picture at its place (10 mm margin + 420 units).
    const QImage gif(path(QStringLiteral("strona_1.gif")));
    // The margin is 37.8 pixels, rounded to 38. The probe is at x = 38 + 450 = 488 and y = 38 + 30
    // = 68, the middle of the picture, which starts at 420 and is 60 wide.
    EXPECT_EQ(gif.pixelColor(qRound(10 * 96 / 25.4) + 450, qRound(10 * 96 / 25.4) + 30), QColor(Qt::red));
    const QImage png = data.prepared().image(0);
    int differ = 0;
    for (int y = 0; y < png.height(); y += 7)
        for (int x = 0; x < png.width(); x += 7)
            differ += gif.pixel(x, y) != png.pixel(x, y) ? 1 : 0;
    // Every seventh pixel is compared in both directions, one in 49, and fewer than a twentieth of
    // the samples may differ. For a page of 794 by 1123 pixels that is 18197 samples and a limit
    // of 909.
    EXPECT_LT(differ, png.width() * png.height() / 49 / 20);   // a palette of the page's few colours

    // One page: the name as given.
    PreparedReport single;
    single.sheets << data.prepared().sheets.first();
    ASSERT_TRUE(write(single, ExportGif, path(QStringLiteral("jedna.gif"))));
    EXPECT_FALSE(QImage(path(QStringLiteral("jedna.gif"))).isNull());
}

TEST_F(ExportTest, FailedWritesAnswerFalseAndLeaveNothing)
{
    QString error;
    // The folder "brak" doesn't exist, so the file can't even be created.
    EXPECT_FALSE(write(data.prepared(), ExportCsv, path(QStringLiteral("brak/raport.csv")), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("raport.csv"))) << qPrintable(error);
    // A folder of the target's name: the rename fails after the whole file was written.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("zajety.xlsx")));
    // Stands in the way of the second page of the image export. The first page has its own file
    // name, free to be written, so the final listing also shows whether zajety_1.png was left
    // behind.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("zajety_2.png")));
    for (const auto &[code, name] : {std::pair{int(ExportXls), "zajety.xlsx"}, {int(ExportBmp), "zajety.png"}}) {
        error.clear();
        EXPECT_FALSE(write(data.prepared(), code, path(QLatin1String(name)), &error)) << name;
        EXPECT_FALSE(error.isEmpty());
    }
    error.clear();
    // An empty file name is refused with a message of its own.
    EXPECT_FALSE(write(data.prepared(), ExportPdf, QString(), &error));
    EXPECT_EQ(error, QStringLiteral("Nie podano nazwy pliku."));
    const QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Only the two folders made by the test may remain, with neither finished pages nor temporary
    // files, hidden ones included.
    EXPECT_EQ(left, (QStringList{QStringLiteral("zajety.xlsx"), QStringLiteral("zajety_2.png")}));
}

TEST_F(ExportTest, DialogChoicesStayForLaterExports)
{
    int asked = 0;
    QString proposed;
    // Replaces the dialog for the whole process and hands back the one used before. The lambda
    // refers to local variables of this test, so it must not stay installed after the test ends.
    const auto previous = setExportDialogFunction([&](ReportExporter &writer, QString &fileName, QWidget *) {
        ++asked;
        proposed = fileName;
        // Sets every text option to a comma and leaves options of other types alone. For CSV this
        // changes the separator.
        for (const ExportOption &option : writer.options())
            if (auto *text = std::get_if<QString *>(&option.value))
                **text = QStringLiteral(",");
        fileName = path(QStringLiteral("z_okna.csv"));
        return true;
    });
    // The dialog flag is left at its default, which is to ask.
    ExportRequest request;
    request.fileName = QStringLiteral("proponowany.csv");
    QString written;
    ASSERT_TRUE(exportReport(data.prepared(), ExportCsv, request, nullptr, &written));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(proposed, QStringLiteral("proponowany.csv"));
    EXPECT_EQ(written, path(QStringLiteral("z_okna.csv")));   // the file chosen in the dialog
    EXPECT_TRUE(readText(path(QStringLiteral("z_okna.csv"))).contains(QStringLiteral("Nazwa,Kwota")));

    // Without the dialog the separator chosen stays.
    ASSERT_TRUE(write(data.prepared(), ExportCsv, path(QStringLiteral("potem.csv"))));
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(readText(path(QStringLiteral("potem.csv"))).contains(QStringLiteral("Nazwa,Kwota")));

    // A cancelled dialog writes nothing and reports no error.
    setExportDialogFunction([](ReportExporter &, QString &, QWidget *) { return false; });
    // Starts non-empty, so the check below shows that exportReport clears the text when the dialog
    // is cancelled and doesn't merely leave it untouched.
    QString error = QStringLiteral("x");
    request.fileName = path(QStringLiteral("anulowany.csv"));
    EXPECT_FALSE(exportReport(data.prepared(), ExportCsv, request, &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(request.fileName));
    // Puts the semicolon back, because the exporter keeps its options after this test and the CSV
    // test expects semicolons.
    for (const ExportOption &option : exporter(ExportCsv)->options())
        if (auto *text = std::get_if<QString *>(&option.value))
            **text = QStringLiteral(";");
    setExportDialogFunction(previous);
}

TEST_F(ExportTest, DefaultDialogAsksForTheFileAndKeepsTheOptionsChosen)
{
    ReportExporter *text = exporter(ExportSimpleText);
    bool *emptyLines = nullptr;
    // Keeps a pointer to the exporter's own setting, so the test can watch the dialog change it.
    // It must start as false, the value the character grid test counts on.
    for (const ExportOption &option : text->options())
        if (option.caption == u"Puste wiersze")
            emptyLines = std::get<bool *>(option.value);
    ASSERT_NE(emptyLines, nullptr);
    ASSERT_FALSE(*emptyLines);
    QString fileName = QStringLiteral("propozycja.txt");
    int boxes = 0;
    DialogAnswers answers;
    // The answer is registered before the dialog is opened, because defaultExportDialog returns
    // only once the dialog has been answered.
    answers.then([&](QWidget *dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Eksport do pliku tekstowego"));
        auto *edit = dialog->findChild<QLineEdit *>();
        // A failed assertion leaves only this lambda, not the test, and then no button is pressed.
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), QStringLiteral("propozycja.txt"));
        edit->setText(path(QStringLiteral("wybrany.txt")));
        const auto checks = dialog->findChildren<QCheckBox *>();
        boxes = int(checks.size());
        for (QCheckBox *box : checks)
            if (box->text() == u"Puste wiersze")
                box->setChecked(true);
        // The picture goes to the current folder and not to the temporary one, so it is still
        // there after the test.
        dialog->grab().save(QDir::current().filePath(QStringLiteral("eksport.png")));
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->text() == u"Zapisz")
                button->click();
    });
    EXPECT_TRUE(defaultExportDialog(*text, fileName, nullptr));
    EXPECT_EQ(boxes, 4);
    EXPECT_EQ(fileName, path(QStringLiteral("wybrany.txt")));
    EXPECT_TRUE(*emptyLines);
    *emptyLines = false;

    // Cancelled: nothing changes.
    answers.then([](QWidget *dialog) {
        for (QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->text() == u"Anuluj")
                button->click();
    });
    // The second answer presses "Anuluj" without editing anything, so the name chosen the first
    // time must come back unchanged.
    EXPECT_FALSE(defaultExportDialog(*text, fileName, nullptr));
    EXPECT_EQ(fileName, path(QStringLiteral("wybrany.txt")));
    EXPECT_EQ(answers.pending(), 0);
    EXPECT_EQ(answers.unanswered(), 0);
}

// ---- the preview ----------------------------------------------------------------------------

TEST_F(ExportTest, PreviewMovesZoomsAndShowsThumbnailsAndOutline)
{
    ReportPreview preview;
    preview.resize(1100, 800);
    QSignalSpy pages(&preview, &ReportPreview::pageChanged);
    preview.setReport(&data.prepared());
    preview.show();
    ASSERT_FALSE(pages.isEmpty());
    // The signal carries the current page, counted from 1, and the number of pages.
    EXPECT_EQ(pages.takeLast(), (QList<QVariant>{1, 3}));
    EXPECT_EQ(preview.pageCount(), 3);

    using Move = void (ReportPreview::*)();
    // Each step names the page expected after it. Moving past either end stays put: next on page 3
    // gives 3 and prior on page 1 gives 1. Exactly one signal is still expected for every step.
    // The last step leaves page 3, which the zoom checks below rely on.
    const std::pair<Move, int> moves[] = {
        {&ReportPreview::next, 2},  {&ReportPreview::next, 3},  {&ReportPreview::next, 3}, {&ReportPreview::prior, 2},
        {&ReportPreview::first, 1}, {&ReportPreview::prior, 1}, {&ReportPreview::last, 3}};
    for (const auto &[move, page] : moves) {
        pages.clear();
        (preview.*move)();
        ASSERT_EQ(pages.size(), 1);
        EXPECT_EQ(pages.first(), (QList<QVariant>{page, 3}));
        EXPECT_EQ(preview.currentPage(), page);
    }

    preview.setZoom(1.5);
    EXPECT_DOUBLE_EQ(preview.zoom(), 1.5);
    EXPECT_EQ(preview.currentPage(), 3);
    // The page is 794 pixels wide at 96 dpi, so 1191 at this zoom. The widget must be wider than
    // the page alone.
    EXPECT_GT(preview.pageArea()->widget()->width(), 794 * 1.5);
    preview.setZoomMode(ReportPreview::WholePage);
    const QSize view = preview.pageArea()->viewport()->size();
    const double whole = preview.zoom();
    // The whole page must fit the viewport both ways. In this wide window the height limits a
    // portrait page, so fitting the width must give a larger zoom and showing many pages a smaller
    // one.
    EXPECT_LE(1123 * whole, view.height());
    EXPECT_LE(794 * whole, view.width());
    EXPECT_EQ(preview.currentPage(), 3);
    preview.setZoomMode(ReportPreview::PageWidth);
    EXPECT_GT(preview.zoom(), whole);
    preview.setZoomMode(ReportPreview::ManyPages);
    EXPECT_LT(preview.zoom(), whole);

    preview.setThumbnailsVisible(true);
    preview.setOutlineVisible(true);
    auto *thumbs = qobject_cast<QListWidget *>(preview.thumbnails());
    auto *tree = qobject_cast<QTreeWidget *>(preview.outline());
    ASSERT_NE(thumbs, nullptr);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(thumbs->count(), 3);
    // List rows count from 0, so page 3, still current after the moves and the zoom changes, is
    // row 2.
    EXPECT_EQ(thumbs->currentRow(), 2);
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(tree->topLevelItem(1)->text(0), QStringLiteral("Grupa B"));

    // Thumbnails and outline entries lead to their pages.
    pages.clear();
    thumbs->setCurrentRow(0);
    EXPECT_EQ(preview.currentPage(), 1);
    const QTreeWidgetItem *groupC = tree->topLevelItem(2);
    // Looks the page up in the report's outline and turns it into a number from 1. If the group
    // were missing the result would be 0, which is no page.
    const int pageOfC = [&] {
        for (const OutlineEntry &entry : data.prepared().outline)
            if (entry.text == u"Grupa C")
                return entry.page + 1;
        return 0;
    }();
    // Raises the signal a click would raise, so no mouse position is needed. The item was fetched
    // as const and the signal takes a plain pointer, hence the cast.
    Q_EMIT tree->itemClicked(const_cast<QTreeWidgetItem *>(groupC), 0);
    EXPECT_EQ(preview.currentPage(), pageOfC);

    preview.setZoomMode(ReportPreview::WholePage);
    preview.first();
    // Lets pending layout and paint events run, so the picture shows the new zoom and page.
    QApplication::processEvents();
    const QImage shot = preview.grab().toImage();
    EXPECT_TRUE(shot.save(QDir::current().filePath(QStringLiteral("podglad.png"))));

    // The wheel scrolls; the form's menu shows on the pages.
    preview.setZoom(1.5);
    const int before = preview.pageArea()->verticalScrollBar()->value();
    preview.scrollByWheel(-240);
    // A wheel step down is negative and moves the scroll bar up by the same amount, here 240. At
    // zoom 1.5 a page is about 1684 pixels high in a window of 800, so there is room to scroll.
    EXPECT_EQ(preview.pageArea()->verticalScrollBar()->value(), before + 240);
    QMenu menu;
    preview.setPageMenu(&menu);
    EXPECT_EQ(preview.pageMenu(), &menu);
}

TEST_F(ExportTest, PreviewPrintsThroughThePrintFunction)
{
    std::vector<PrintSettings> calls;
    // Collects the settings instead of printing, so no printer is needed. The lambda holds a
    // reference to the local list, so the previous function is put back before the test ends.
    const auto previous = setPrintFunction([&](const PreparedReport &report, const PrintSettings &settings) {
        EXPECT_EQ(report.pageCount(), 3);
        calls.push_back(settings);
        return true;
    });
    ReportPreview preview;
    // Without a report print() answers false and must not reach the print function. The count of
    // exactly two calls below confirms it.
    EXPECT_FALSE(preview.print());   // nothing shown yet
    preview.setReport(&data.prepared());
    EXPECT_TRUE(preview.print());
    EXPECT_TRUE(preview.print(false, QStringLiteral("Biuro"), 2));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[0].showDialog);
    EXPECT_TRUE(calls[0].printerName.isEmpty());
    EXPECT_FALSE(calls[1].showDialog);
    EXPECT_EQ(calls[1].printerName, QStringLiteral("Biuro"));
    EXPECT_EQ(calls[1].copies, 2);
    setPrintFunction(previous);
}

namespace {

// One text cell longer than an XLSX cell holds: the export writes it cut at the format's limit.
TEST(ExportLimits, AnOverlongTextCellIsWrittenCutToTheXlsxLimit)
{
    Report report;
    Page page;
    Band title = band(QStringLiteral("TitleBand"), BandKind::ReportTitle, 0, 30);
    // The letter is one UTF-16 unit but two bytes in UTF-8. The cut must leave 32767 letters, so a
    // writer that counted bytes would keep about half as many and fail.
    title.memos << text(QStringLiteral("Dlugi"), 0, 400, 20, QString(40000, u'ż'));
    page.bands << title;
    report.addPage(page);
    report.prepare();
    QTemporaryDir dir;
    const QString plik = dir.filePath(QStringLiteral("dlugi.xlsx"));
    QString error;
    ASSERT_TRUE(write(report.prepared(), ExportXls, plik, &error)) << qPrintable(error);
    vyn::workbook::Workbook book;
    ASSERT_TRUE(book.open(plik)) << qPrintable(book.errorString());
    ASSERT_FALSE(book.sheetNames().isEmpty());
    const QString cell = book.sheet(book.sheetNames().first())->rows.value(0).value(0);
    EXPECT_EQ(cell.size(), 32767);
    EXPECT_EQ(cell, QString(32767, u'ż'));
}

// With numbers kept as numbers, a date keeps its printed text in every spreadsheet (its value used
// to reach the cell as the number 0) while the number beside it stays a number.
TEST(ExportLimits, SpreadsheetsKeepADateAsItsText)
{
    QStandardItemModel model;
    model.setHorizontalHeaderLabels({QStringLiteral("dzien"), QStringLiteral("kwota")});
    auto *dzien = new QStandardItem;
    dzien->setData(QDate(2026, 3, 15), Qt::DisplayRole);
    auto *kwota = new QStandardItem;
    kwota->setData(1234.0, Qt::DisplayRole);
    model.appendRow({dzien, kwota});
    Report report;
    report.addData(QStringLiteral("dane"), std::make_unique<ItemModelReportData>(&model));
    Page page;
    Band rows = band(QStringLiteral("Wiersze"), BandKind::MasterData, 0, 20);
    rows.dataName = QStringLiteral("dane");
    rows.memos << text(QStringLiteral("Dzien"), 0, 200, 20, QStringLiteral("[dane.\"dzien\"]"))
               << text(QStringLiteral("Kwota"), 200, 200, 20, QStringLiteral("[dane.\"kwota\"]"));
    page.bands << rows;
    report.addPage(page);
    report.prepare();
    // The expected text is taken from the prepared memo, so the test doesn't depend on how dates
    // are printed.
    QString printed;
    for (const PlacedMemo &memo : report.prepared().sheets.value(0).memos)
        if (memo.name() == u"Dzien")
            printed = memo.text;
    ASSERT_FALSE(printed.isEmpty());
    ASSERT_EQ(report.prepared().sheets.value(0).memos.size(), 2);

    QTemporaryDir dir;
    const QString xlsx = dir.filePath(QStringLiteral("daty.xlsx"));
    ASSERT_TRUE(write(report.prepared(), ExportXls, xlsx));
    vyn::workbook::Workbook book;
    ASSERT_TRUE(book.open(xlsx)) << qPrintable(book.errorString());
    const vyn::workbook::Row row = book.sheet(book.sheetNames().value(0))->rows.value(0);
    EXPECT_EQ(row.value(0), printed);
    EXPECT_EQ(row.value(1), QStringLiteral("1234"));

    const QString ods = dir.filePath(QStringLiteral("daty.ods"));
    ASSERT_TRUE(write(report.prepared(), ExportOds, ods));
    QXmlStreamReader content(zipEntry(ods, "content.xml"));
    QStringList types;
    while (!content.atEnd())
        if (content.readNext() == QXmlStreamReader::StartElement && content.name() == u"table-cell")
            types << content.attributes().value(QStringLiteral("office:value-type")).toString();
    // The list covers every cell of the table, so an extra filler cell would fail the test, as
    // would a date typed as a number.
    EXPECT_EQ(types, QStringList({QStringLiteral("string"), QStringLiteral("float")}));

    const QString xmlPath = dir.filePath(QStringLiteral("daty.xml"));
    ASSERT_TRUE(write(report.prepared(), ExportXml, xmlPath));
    const QString xml = readText(xmlPath);
    // The closing bracket and the next tag are part of the searched text, so the date must be the
    // cell's entire content.
    EXPECT_TRUE(xml.contains(QStringLiteral("ss:Type=\"String\">") + printed + u'<')) << qPrintable(xml);
    EXPECT_TRUE(xml.contains(QStringLiteral("ss:Type=\"Number\">1234<"))) << qPrintable(xml);
}

// A barcode as large as a template may make it is drawn at a bounded size: the HTML and RTF exports
// end in seconds (the HTML export took minutes and gigabytes).
TEST(ExportLimits, AHugeBarcodeIsDrawnAtABoundedSize)
{
    Report report;
    Page page;
    Band title = band(QStringLiteral("TitleBand"), BandKind::ReportTitle, 0, 10000);
    Memo barcode;
    barcode.kind = ObjectKind::Barcode;
    barcode.name = QStringLiteral("Kod");
    // At one pixel per unit the drawing would have 100 million pixels, 400 MB at four bytes each.
    // This is the size the writers must not take literally.
    barcode.width = 10000;
    barcode.height = 10000;
    barcode.barcodeType = QStringLiteral("Code128");
    barcode.text = QStringLiteral("TARVO123");
    title.memos << barcode;
    page.bands << title;
    report.addPage(page);
    report.prepare();
    QTemporaryDir dir;
    for (const int code : {int(ExportHtml), int(ExportRtf)}) {
        SCOPED_TRACE(code);
        QString error;
        EXPECT_TRUE(write(report.prepared(), code, dir.filePath(QStringLiteral("kod%1").arg(code)), &error))
            << qPrintable(error);
    }
    // Adds up everything both exports left in the folder, picture files beside the HTML included.
    // The sum must stay under 64 MiB.
    qint64 bytes = 0;
    for (const QFileInfo &file : QDir(dir.path()).entryInfoList(QDir::Files))
        bytes += file.size();
    EXPECT_LT(bytes, 64 * 1024 * 1024);
}

// A sheet of very many objects exports to RTF and ODT (their time: bench_report_engine).
TEST(ExportLimits, ASheetOfManyObjectsExportsToFlowFormats)
{
    Report report;
    Page page;
    Band title = band(QStringLiteral("TitleBand"), BandKind::ReportTitle, 0, 40);
    // The memos stand side by side in one band, each 8 units wide, the last one starting at 79992.
    // They all share one line, so the writers have to sort out 10000 columns at once.
    for (int i = 0; i < 10000; ++i)
        title.memos << text(QStringLiteral("T%1").arg(i), i * 8.0, 8, 20, QStringLiteral("x"));
    page.bands << title;
    report.addPage(page);
    report.prepare();
    QTemporaryDir dir;
    for (const int code : {int(ExportRtf), int(ExportOdt)}) {
        SCOPED_TRACE(code);
        QString error;
        EXPECT_TRUE(write(report.prepared(), code, dir.filePath(QStringLiteral("wiele%1").arg(code)), &error))
            << qPrintable(error);
    }
}

}   // namespace
