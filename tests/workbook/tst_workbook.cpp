// SPDX-License-Identifier: GPL-3.0-or-later
// Workbooks read as sheets of text: the same sheet written as .xls, .xlsx and .csv reads alike.
#include "Workbook.h"
#include "WorkbookQuery.h"
#include "XlsWriter.h"

#include "Convert.h"
#include "XlsxWriter.h"

#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zip.h>

using vyn::workbook::Workbook;
using vyn::workbook::WorkbookQuery;

namespace {

// Writes small workbooks into temporary folders, opens them with Workbook and compares the text
// that comes back, mostly through a SELECT over one sheet and in places through the Sheet and Row
// objects. Ordinary files come from the writer helpers and libraries; writeRawXlsx packs hand-made
// XML for content those would not produce. kRows is the common sheet: the .xls and .xlsx files are
// built from it, while writeCsv and the expected texts repeat it by hand, so a change to one must
// be carried to the others.
const QString kPolish = QStringLiteral("Zażółć gęślą jaźń");

// Kod | Nazwa | Ilość | (no title) | Uwagi
const QList<QVariantList> kRows = {
    {QStringLiteral("Kod"), QStringLiteral("Nazwa"), QStringLiteral("Ilość"), QVariant(), QStringLiteral("Uwagi")},
    {QStringLiteral("00123"), kPolish, 12.5, QStringLiteral("x"), QVariant()},
    {QStringLiteral("A-1"), QVariant(), 7.0, QVariant(), QStringLiteral("ąę")},
};

// Makes three sheets: the rows of kRows, an empty one and one with dates. The ASSERT at its end
// returns from this helper alone, so a calling test goes on to open the file even after a failed
// write.
void writeXlsx(const QString &path)
{
    lxw_workbook *book = workbook_new(path.toUtf8().constData());
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Arkusz1");
    for (int r = 0; r < kRows.size(); ++r)
        for (int c = 0; c < kRows.at(r).size(); ++c) {
            // An invalid QVariant passes both branches and writes nothing, so a gap in kRows, such
            // as row 2 column 1, is an absent cell in the file and not an empty text.
            const QVariant &cell = kRows.at(r).at(c);
            // The stored type picks the kind of cell: 00123 goes in as text and keeps its leading
            // zeros, while 12.5 goes in as a number that the reader must turn into text.
            if (cell.typeId() == QMetaType::QString)
                worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), cell.toString().toUtf8().constData(),
                                       nullptr);
            else if (cell.isValid())
                worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), cell.toDouble(), nullptr);
        }
    workbook_add_worksheet(book, "Dane 2");
    lxw_worksheet *dates = workbook_add_worksheet(book, "Daty");
    // A date cell in .xlsx is a plain number; the number format on it is what marks it as a date.
    // Without these two formats the reader would see 41332 instead of 2013-02-27.
    lxw_format *day = workbook_add_format(book);
    format_set_num_format(day, "yyyy-mm-dd");
    lxw_format *moment = workbook_add_format(book);
    format_set_num_format(moment, "dd.mm.yyyy hh:mm:ss");
    worksheet_write_string(dates, 0, 0, "Data", nullptr);
    worksheet_write_string(dates, 0, 1, "Chwila", nullptr);
    lxw_datetime d1{2013, 2, 27, 0, 0, 0};
    // Serial 1 plus a fraction for the time. Excel's calendar counts a 29 February 1900 that did
    // not exist, so the day offset that suits 2013 is one day off here; this value covers the
    // early side of that gap.
    lxw_datetime d2{1900, 1, 1, 14, 5, 9};
    worksheet_write_datetime(dates, 1, 0, &d1, day);
    worksheet_write_datetime(dates, 1, 1, &d2, moment);
    // libxlsxwriter assembles the file and frees the book in this call, so nothing can be read
    // from the path before it.
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
}

// The sheet of kRows as semicolon-separated UTF-8. The semicolon lets 12,5 stand unquoted with its
// decimal comma, and the empty fields between and after separators stand for the cells that kRows
// leaves invalid.
void writeCsv(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("Kod;Nazwa;Ilość;;Uwagi\r\n"
                              "00123;\"Zażółć gęślą jaźń\";12,5;x;\r\n"
                              "A-1;;7;;ąę\r\n")
                   .toUtf8());
}

// Returns the field names at index 0 and the records after them, so a sheet with a title row and
// two more rows gives three entries. A failed open is recorded by EXPECT and does not stop the
// calling test.
QList<QStringList> selectAll(const Workbook &book, const QString &sheet)
{
    WorkbookQuery query;
    query.setWorkbook(&book);
    query.setSql(QStringLiteral("SELECT * FROM [%1$]").arg(sheet));
    EXPECT_TRUE(query.open()) << query.errorText().toStdString();
    QList<QStringList> rows{query.fieldNames()};
    for (bool more = query.first(); more; more = query.next()) {
        QStringList row;
        // Null gets a visible mark, because toString would turn it into the same empty string as
        // an empty text and the comparison could not tell them apart.
        for (int c = 0; c < query.fieldCount(); ++c)
            row << (vyn::rtl::VarIsNull(query.value(c)) ? QStringLiteral("<null>") : query.value(c).toString());
        rows << row;
    }
    return rows;
}

// GoogleTest builds a new fixture for each parameter, so the three formats write into separate
// folders that are removed with the fixture.
class WorkbookFormats : public ::testing::TestWithParam<const char *>
{
protected:
    QTemporaryDir dir;
};

TEST_P(WorkbookFormats, ReadsTheSheetAsText)
{
    const QString suffix = QString::fromLatin1(GetParam());
    const QString path = dir.filePath(QStringLiteral("Arkusz1.") + suffix);
    if (suffix == u"xls") {
        ASSERT_TRUE(writeXls(path, {{QStringLiteral("Arkusz1"), kRows}, {QStringLiteral("Dane 2"), {}}}));
    } else if (suffix == u"xlsx") {
        writeXlsx(path);
    } else {
        writeCsv(path);
    }

    Workbook book;
    ASSERT_TRUE(book.open(path)) << book.errorString().toStdString();
    // A .csv has no sheet names inside; its one sheet is expected under the file's base name,
    // which is why the path is built as Arkusz1 plus the suffix. Taking the first two names leaves
    // out the date sheet that only the .xlsx has.
    const QStringList sheets = suffix == u"csv" ? QStringList{"Arkusz1"} : QStringList{"Arkusz1", "Dane 2"};
    EXPECT_EQ(book.sheetNames().mid(0, 2), sheets);
    // The fourth column has no title and is named F4 from its one-based position. The numbers 12.5
    // and 7.0 come back as 12,5 and 7, with a decimal comma and no trailing zero, and absent cells
    // come back as null.
    const QList<QStringList> expected{
        {"Kod", "Nazwa", "Ilość", "F4", "Uwagi"},
        {"00123", kPolish, "12,5", "x", "<null>"},
        {"A-1", "<null>", "7", "<null>", "ąę"},
    };
    // The sheet is called Arkusz1 in the file; asking in lower case checks that the lookup ignores
    // case.
    EXPECT_EQ(selectAll(book, QStringLiteral("arkusz1")), expected);
}

// The test body treats a suffix other than xls and xlsx as CSV, so a new format here needs its own
// branch there as well.
INSTANTIATE_TEST_SUITE_P(Files, WorkbookFormats, ::testing::Values("xls", "xlsx", "csv"));

// A sheet larger than one FAT sector of the file and one record of the shared string table (the
// texts continue in CONTINUE records) is read whole.
TEST(Workbook, LargeXlsReadsWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("duzy.xls"));
    // Two different texts per row give 10,000 distinct strings besides the titles, enough to push
    // the shared strings over many records.
    constexpr int rows = 5000;
    XlsSheet sheet{QStringLiteral("Dane"), {{QStringLiteral("Kod"), QStringLiteral("Nazwa"), QStringLiteral("Ilość")}}};
    for (int r = 1; r <= rows; ++r)
        sheet.rows << QVariantList{QStringLiteral("K-%1").arg(r), QStringLiteral("Pozycja zażółć %1").arg(r),
                                   double(r)};
    ASSERT_TRUE(writeXls(path, {sheet}));
    Workbook book;
    ASSERT_TRUE(book.open(path)) << book.errorString().toStdString();
    const QList<QStringList> all = selectAll(book, QStringLiteral("Dane"));
    // The title row becomes the field names and selectAll puts them back at index 0, so the size
    // is 5001, record 1 is at index 1 and the last record at index 5000.
    ASSERT_EQ(all.size(), rows + 1);
    EXPECT_EQ(all.at(1), (QStringList{"K-1", "Pozycja zażółć 1", "1"}));
    EXPECT_EQ(all.at(rows), (QStringList{"K-5000", "Pozycja zażółć 5000", "5000"}));
}

// A sheet of the format's full width with two used columns gives two fields.
TEST(Workbook, OnlyColumnsHoldingACellAreFields)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("szeroki.xlsx"));
    lxw_workbook *book = workbook_new(path.toUtf8().constData());
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Arkusz1");
    worksheet_write_string(sheet, 0, 0, "Kod", nullptr);
    // Column indexes count from zero, so 16383 is XFD, the last column of the format.
    worksheet_write_string(sheet, 0, 16383, "Koniec", nullptr);
    worksheet_write_string(sheet, 1, 0, "K-1", nullptr);
    // This column has a cell but no title. It becomes a field named after its place in the sheet,
    // F201 for index 200, not after its place among the fields, where it is second.
    worksheet_write_string(sheet, 2, 200, "daleko", nullptr);
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
    Workbook workbook;
    ASSERT_TRUE(workbook.open(path));
    const QList<QStringList> expected{
        {"Kod", "F201", "Koniec"}, {"K-1", "<null>", "<null>"}, {"<null>", "daleko", "<null>"}};
    EXPECT_EQ(selectAll(workbook, QStringLiteral("Arkusz1")), expected);
}

TEST(Workbook, DatesOfXlsxReadAsDates)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("daty.xlsx"));
    writeXlsx(path);
    Workbook book;
    ASSERT_TRUE(book.open(path));
    const QList<QStringList> rows = selectAll(book, QStringLiteral("Daty"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(1), QStringList({"2013-02-27", "1900-01-01 14:05:09"}));
}

TEST(Workbook, RefusesWhatItCannotRead)
{
    QTemporaryDir dir;
    // One Workbook is used for the whole test, so the CSV further down also shows that two refused
    // opens do not keep it from opening a good file.
    Workbook book;
    EXPECT_FALSE(book.open(dir.filePath(QStringLiteral("brak.xls"))));
    const QString broken = dir.filePath(QStringLiteral("zly.xlsx"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a zip");
    file.close();
    EXPECT_FALSE(book.open(broken));

    const QString csv = dir.filePath(QStringLiteral("a.csv"));
    writeCsv(csv);
    ASSERT_TRUE(book.open(csv));
    WorkbookQuery query;
    query.setWorkbook(&book);
    query.setSql(QStringLiteral("SELECT * FROM [Nieznany$]"));
    EXPECT_FALSE(query.open());
    // The sheet a exists, taken from a.csv, so the refusal is due to the kind of statement and not
    // to an unknown sheet as in the query before.
    query.setSql(QStringLiteral("DELETE FROM [a$]"));
    EXPECT_FALSE(query.open());
}

// An .xlsx of one sheet with the given sheet XML, written part by part.
bool writeRawXlsx(const QString &path, const QByteArray &sheetXml, const QByteArray &stylesXml = {})
{
    // A minimal package: workbook, its relationships and the sheet. The styles part gets no
    // relationship, so the date test depends on the reader finding it by its path xl/styles.xml.
    QList<QPair<const char *, QByteArray>> parts = {
        {"xl/workbook.xml",
         "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
         "<sheets><sheet name=\"Arkusz1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", sheetXml},
    };
    if (!stylesXml.isEmpty())
        parts.append({"xl/styles.xml", stylesXml});
    zip_t *archive = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive)
        return false;
    for (const auto &[name, data] : parts) {
        // The last argument 0 tells libzip not to take over the buffer. It reads the bytes as late
        // as zip_close, so parts must stay alive and unchanged until then; the loop therefore
        // binds references and does not copy.
        zip_source_t *source = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
        // A successful zip_file_add takes ownership of the source; after a failure it is still
        // ours and has to be freed before the archive is dropped unwritten.
        if (!source || zip_file_add(archive, name, source, ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    // The file is written here, so errors of the disk or path show up in this result and not in
    // the calls above.
    return zip_close(archive) == 0;
}

}   // namespace

// The open dialog offers what the readers open: every extension of the filter is read, not
// refused as a type the workbook does not know.
TEST(Workbook, TheOpenDialogsFilterListsEveryReadableFormat)
{
    const QString filter = Workbook::fileFilter();
    // Entries of a Qt dialog filter are separated by two semicolons; the first one is expected to
    // cover all formats together.
    const QString all = filter.section(QStringLiteral(";;"), 0, 0);
    for (const char *pattern : {"*.xlsx", "*.xls", "*.csv"})
        EXPECT_TRUE(all.contains(QLatin1String(pattern))) << pattern;
    QTemporaryDir dir;
    const QRegularExpression extension(QStringLiteral("\\*\\.(\\w+)"));
    // The suffixes are taken from the filter itself, so an extension added there is tried here
    // without a change to the test.
    for (auto m = extension.globalMatch(all); m.hasNext();) {
        const QString suffix = m.next().captured(1);
        const QString path = dir.filePath(QStringLiteral("plik.") + suffix);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        Workbook book;
        // One letter is not a valid .xlsx, so the result of open is left unchecked. What counts is
        // the reason: it must not begin with the message for an unsupported type.
        book.open(path);
        EXPECT_FALSE(book.errorString().startsWith(QStringLiteral("Nieobsługiwany"))) << suffix.toStdString();
    }
}

// The one .xlsx writer of the program: what it writes reads back; a file it cannot make is a
// failure with its reason.
TEST(Workbook, TheSpreadsheetWriterWritesWhatTheReaderReads)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zapis.xlsx"));
    {
        // The inner block ends the writer's life before the file is opened for reading.
        vyn::rtl::XlsxWriter writer(path, QStringLiteral("Raport"));
        writer.setColumnWidth(0, 12);
        writer.writeText(0, 0, kPolish, {true, QString()});
        writer.writeNumber(1, 0, 12.5, {false, QStringLiteral("0.00")});
        writer.setPageBreaks({1});
        QString error;
        EXPECT_TRUE(writer.close(&error)) << error.toStdString();
    }
    Workbook book;
    ASSERT_TRUE(book.open(path)) << book.errorString().toStdString();
    const vyn::workbook::Sheet *sheet = book.sheet(QStringLiteral("Raport"));
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->rows.size(), 2);
    EXPECT_EQ(sheet->rows.at(0).value(0), kPolish);
    // The cell is text, so it is converted back before comparing; -1 would show that the text is
    // not a number.
    EXPECT_EQ(vyn::rtl::StrToFloatDef(sheet->rows.at(1).value(0), -1), 12.5);

    // The folder brak was not created, so the file cannot be made. The test expects the failure
    // from close, together with a text that explains it.
    vyn::rtl::XlsxWriter nowhere(dir.filePath(QStringLiteral("brak/zapis.xlsx")));
    nowhere.writeText(0, 0, QStringLiteral("x"));
    QString error;
    EXPECT_FALSE(nowhere.close(&error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(Workbook, XlsxCellsBeyondTheSheetLimitsAreLeftOut)
{
    // A damaged file: a row and columns far beyond what a sheet may hold, next to good cells.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("uszkodzony.xlsx"));
    // XFE is the first column after XFD, and ZZZZZZZZ stands for a number above 217 billion, too
    // large for 32 bits. Row 2000000000 does fit an int but is far past the limit of 1,048,576
    // rows. If one of these cells were kept, the result would gain a field or a record.
    ASSERT_TRUE(
        writeRawXlsx(path,
                     "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
                     "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Kod</t></is></c>"
                     "<c r=\"ZZZZZZZZ1\" t=\"inlineStr\"><is><t>za daleko</t></is></c>"
                     "<c r=\"XFE1\"><v>1</v></c></row>"
                     "<row r=\"2\"><c r=\"A2\"><v>7</v></c></row>"
                     "<row r=\"2000000000\"><c r=\"A2000000000\"><v>8</v></c></row>"
                     "</sheetData></worksheet>"));
    Workbook book;
    ASSERT_TRUE(book.open(path)) << book.errorString().toStdString();
    const QList<QStringList> rows = selectAll(book, QStringLiteral("Arkusz1"));
    EXPECT_EQ(rows, (QList<QStringList>{{"Kod"}, {"7"}}));
}

namespace {

// The frame for hand-made sheets; a test puts its row elements between the two halves.
const QByteArray kSheetStart =
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
const QByteArray kSheetEnd = "</sheetData></worksheet>";

}   // namespace

TEST(Workbook, DeeplyNestedXlsxIsRefused)
{
    // 70,000 nested runs inside one inline text: a few kilobytes once packed.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gleboki.xlsx"));
    const int depth = 70000;
    // The tags are balanced, so the XML is well formed and its depth is what the reader has to
    // object to.
    ASSERT_TRUE(writeRawXlsx(path,
                             kSheetStart + "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is>"
                                 + QByteArray("<r>").repeated(depth) + "<t>x</t>" + QByteArray("</r>").repeated(depth)
                                 + "</is></c></row>" + kSheetEnd));
    Workbook book;
    EXPECT_FALSE(book.open(path));
    // The message must speak of nesting; otherwise a file refused for another reason would pass as
    // well.
    EXPECT_TRUE(book.errorString().contains(QStringLiteral("zagnieżdżenia"))) << book.errorString().toStdString();
}

TEST(Workbook, XlsxCellsAreKeptSparse)
{
    // Each row holds one cell in the sheet's last column.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("szeroki.xlsx"));
    // Stored densely, 20,000 rows of 16,384 columns would be more than 327 million cells; the test
    // expects one stored cell per row.
    const int rows = 20000;
    QByteArray xml = kSheetStart;
    for (int r = 1; r <= rows; ++r)
        xml += "<row r=\"" + QByteArray::number(r) + "\"><c r=\"XFD" + QByteArray::number(r) + "\"><v>"
            + QByteArray::number(r) + "</v></c></row>";
    ASSERT_TRUE(writeRawXlsx(path, xml + kSheetEnd));
    Workbook book;
    ASSERT_TRUE(book.open(path)) << book.errorString().toStdString();
    const vyn::workbook::Sheet *sheet = book.sheet(QStringLiteral("Arkusz1"));
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->rows.size(), rows);
    // Width is the last used column plus one, not the number of cells, so it stays 16384 although
    // each row holds a single cell.
    EXPECT_EQ(sheet->width(), 16384);
    for (const vyn::workbook::Row &row : sheet->rows)
        ASSERT_EQ(row.cells().size(), 1);

    WorkbookQuery query;
    query.setWorkbook(&book);
    query.setSql(QStringLiteral("SELECT * FROM [Arkusz1$]"));
    ASSERT_TRUE(query.open()) << query.errorText().toStdString();
    // The query's fields are the one column that holds cells.
    EXPECT_EQ(query.fieldCount(), 1);
    // The first row serves as titles even though it holds a number: the field is named 1, the
    // first record is 2 and 19,999 records remain.
    EXPECT_EQ(query.recordCount(), rows - 1);
    EXPECT_EQ(query.fieldDef(0).name, QStringLiteral("1"));
    EXPECT_TRUE(query.first());
    EXPECT_EQ(query.value(0).toString(), QStringLiteral("2"));
}

TEST(Workbook, XlsxTextEscapesAreDecoded)
{
    QTemporaryDir dir;
    const QString written = dir.filePath(QStringLiteral("tekst.xlsx"));
    // An XML parser turns a literal CR LF into LF, so the carriage return survives only if it is
    // stored as the escape _x000D_ and decoded on reading.
    const QString twoLines = QStringLiteral("Wiersz 1\r\nWiersz 2");
    lxw_workbook *out = workbook_new(written.toUtf8().constData());
    lxw_worksheet *sheet = workbook_add_worksheet(out, "Arkusz1");
    worksheet_write_string(sheet, 0, 0, "Uwagi", nullptr);
    worksheet_write_string(sheet, 1, 0, twoLines.toUtf8().constData(), nullptr);
    ASSERT_EQ(workbook_close(out), LXW_NO_ERROR);
    Workbook book;
    ASSERT_TRUE(book.open(written)) << book.errorString().toStdString();
    EXPECT_EQ(selectAll(book, QStringLiteral("Arkusz1")), (QList<QStringList>{{"Uwagi"}, {twoLines}}));

    // Inline texts: an escaped underscore keeps what follows as it is; a broken escape stays.
    const QString inline_ = dir.filePath(QStringLiteral("inline.xlsx"));
    // In B1, _x005F_ decodes to an underscore and the remaining x000D_ is not looked at again,
    // giving _x000D_. In C1, G is no hex digit and _x12 is too short, so both stay. D1 takes the
    // other route, a plain string value, and gives A.
    ASSERT_TRUE(writeRawXlsx(inline_,
                             kSheetStart
                                 + "<row r=\"1\">"
                                   "<c r=\"A1\" t=\"inlineStr\"><is><t>a_x000D__x000A_b</t></is></c>"
                                   "<c r=\"B1\" t=\"inlineStr\"><is><t>_x005F_x000D_</t></is></c>"
                                   "<c r=\"C1\" t=\"inlineStr\"><is><t>_x00G1_ _x12</t></is></c>"
                                   "<c r=\"D1\" t=\"str\"><v>_x0041_</v></c></row>"
                                 + kSheetEnd));
    ASSERT_TRUE(book.open(inline_)) << book.errorString().toStdString();
    EXPECT_EQ(book.sheet(QStringLiteral("Arkusz1"))->rows.value(0).texts(),
              (QStringList{"a\r\nb", "_x000D_", "_x00G1_ _x12", "A"}));
}

TEST(Workbook, XlsxDateSerialsOutOfRangeAreEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("daty.xlsx"));
    // The s attribute of a cell is a zero-based index into cellXfs. Index 1 has the built-in date
    // format 14, so each number below is read as a date.
    const QByteArray styles = "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                              "<cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\"/></cellXfs></styleSheet>";
    // 41332 is the good one. The others lie below the calendar, are not finite, or are too large:
    // 2958465 is 31 December 9999, so 2958466 is the first day past the end.
    const QList<QByteArray> serials = {"41332", "1e300", "-1e300", "NaN", "INF", "-1", "2958466", "1e10"};
    QByteArray xml = kSheetStart + "<row r=\"1\">";
    for (int c = 0; c < serials.size(); ++c)
        xml += "<c r=\"" + QByteArray(1, char('A' + c)) + "1\" s=\"1\"><v>" + serials.at(c) + "</v></c>";
    ASSERT_TRUE(writeRawXlsx(path, xml + "</row>" + kSheetEnd, styles));
    Workbook book;
    ASSERT_TRUE(book.open(path)) << book.errorString().toStdString();
    const vyn::workbook::Row row = book.sheet(QStringLiteral("Arkusz1"))->rows.value(0);
    EXPECT_EQ(row.value(0), QStringLiteral("2013-02-27"));
    // A bad serial empties its own cell; the file still opens and its neighbours are unaffected.
    for (int c = 1; c < serials.size(); ++c)
        EXPECT_EQ(row.value(c), QString()) << serials.at(c).constData();
}

TEST(Workbook, DamagedXlsFilesEndTheReadNotTheProgram)
{
    // Mutations of a good file: bytes overwritten at random places, or the file cut short.
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("dobry.xls"));
    ASSERT_TRUE(writeXls(good, {{QStringLiteral("Arkusz1"), kRows}}));
    QFile source(good);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray original = source.readAll();
    source.close();

    // The fixed seed gives the same damage on each run, so a failing round can be repeated.
    QRandomGenerator random(19);
    const QString path = dir.filePath(QStringLiteral("zmieniony.xls"));
    int refused = 0;
    for (int i = 0; i < 60; ++i) {
        QByteArray bytes = original;
        // Rounds 5, 11 and so on up to 59 cut the file, ten of the sixty. The new length is below
        // the old one, so at least one byte goes, and it may be zero.
        if (i % 6 == 5) {
            bytes.truncate(random.bounded(int(bytes.size())));
        } else {
            // Writes i % 12 + 1 bytes, from one in round 0 to eleven in round 10. A byte may be
            // hit twice or get the value it already had.
            for (int k = 0; k <= i % 12; ++k)
                bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
        }
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        Workbook book;
        // Either outcome is accepted, since damage may fall where it does not matter. A refusal
        // must give a reason, and a crash or an endless loop would end the test run.
        if (!book.open(path)) {
            ++refused;
            EXPECT_FALSE(book.errorString().isEmpty());
        }
    }
    EXPECT_GT(refused, 0);
    // The program reads on.
    Workbook book;
    ASSERT_TRUE(book.open(good)) << book.errorString().toStdString();
    EXPECT_EQ(selectAll(book, QStringLiteral("Arkusz1")).size(), kRows.size());
}

TEST(Workbook, RowsHoldOnlyTheirCellsInColumnOrder)
{
    vyn::workbook::Row row;
    row.set(5, QStringLiteral("f"));
    row.set(1, QStringLiteral("b"));
    row.set(3, QStringLiteral("d"));
    row.set(1, QStringLiteral("B"));   // replaced
    row.set(3, QString());             // cleared
    row.set(7, QString());             // nothing stored
    // Columns 1 and 5 remain. The width is 6, the last used column plus one, and texts fills the
    // gaps with empty strings up to that width.
    EXPECT_EQ(row.cells().size(), 2);
    EXPECT_EQ(row.width(), 6);
    EXPECT_EQ(row.texts(), (QStringList{"", "B", "", "", "", "f"}));
    EXPECT_EQ(row.value(5), QStringLiteral("f"));
    EXPECT_EQ(row.value(4), QString());
    EXPECT_EQ(vyn::workbook::Row(QStringList{"a", "", "c"}).texts(), (QStringList{"a", "", "c"}));
}
