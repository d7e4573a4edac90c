// SPDX-License-Identifier: GPL-3.0-or-later
// Workbooks read as sheets of text: the same sheet written as .xls, .xlsx and .csv reads alike.
#include "Workbook.h"
#include "WorkbookQuery.h"
#include "XlsWriter.h"

#include "Convert.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zip.h>

using vyn::workbook::Workbook;
using vyn::workbook::WorkbookQuery;

namespace {

const QString kPolish = QStringLiteral("Zażółć gęślą jaźń");

// Kod | Nazwa | Ilość | (no title) | Uwagi
const QList<QVariantList> kRows = {
    {QStringLiteral("Kod"), QStringLiteral("Nazwa"), QStringLiteral("Ilość"), QVariant(), QStringLiteral("Uwagi")},
    {QStringLiteral("00123"), kPolish, 12.5, QStringLiteral("x"), QVariant()},
    {QStringLiteral("A-1"), QVariant(), 7.0, QVariant(), QStringLiteral("ąę")},
};

void writeXlsx(const QString &path)
{
    lxw_workbook *book = workbook_new(path.toUtf8().constData());
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Arkusz1");
    for (int r = 0; r < kRows.size(); ++r)
        for (int c = 0; c < kRows.at(r).size(); ++c) {
            const QVariant &cell = kRows.at(r).at(c);
            if (cell.typeId() == QMetaType::QString)
                worksheet_write_string(sheet, lxw_row_t(r), lxw_col_t(c), cell.toString().toUtf8().constData(), nullptr);
            else if (cell.isValid())
                worksheet_write_number(sheet, lxw_row_t(r), lxw_col_t(c), cell.toDouble(), nullptr);
        }
    workbook_add_worksheet(book, "Dane 2");
    lxw_worksheet *dates = workbook_add_worksheet(book, "Daty");
    lxw_format *day = workbook_add_format(book);
    format_set_num_format(day, "yyyy-mm-dd");
    lxw_format *moment = workbook_add_format(book);
    format_set_num_format(moment, "dd.mm.yyyy hh:mm:ss");
    worksheet_write_string(dates, 0, 0, "Data", nullptr);
    worksheet_write_string(dates, 0, 1, "Chwila", nullptr);
    lxw_datetime d1{2013, 2, 27, 0, 0, 0};
    lxw_datetime d2{1900, 1, 1, 14, 5, 9};
    worksheet_write_datetime(dates, 1, 0, &d1, day);
    worksheet_write_datetime(dates, 1, 1, &d2, moment);
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
}

void writeCsv(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("Kod;Nazwa;Ilość;;Uwagi\r\n"
                              "00123;\"Zażółć gęślą jaźń\";12,5;x;\r\n"
                              "A-1;;7;;ąę\r\n")
                   .toUtf8());
}

QList<QStringList> selectAll(const Workbook &book, const QString &sheet)
{
    WorkbookQuery query;
    query.setWorkbook(&book);
    query.setSql(QStringLiteral("SELECT * FROM [%1$]").arg(sheet));
    EXPECT_TRUE(query.open()) << query.errorText().toStdString();
    QList<QStringList> rows{query.fieldNames()};
    for (bool more = query.first(); more; more = query.next()) {
        QStringList row;
        for (int c = 0; c < query.fieldCount(); ++c)
            row << (vyn::rtl::VarIsNull(query.value(c)) ? QStringLiteral("<null>") : query.value(c).toString());
        rows << row;
    }
    return rows;
}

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
    const QStringList sheets = suffix == u"csv" ? QStringList{"Arkusz1"} : QStringList{"Arkusz1", "Dane 2"};
    EXPECT_EQ(book.sheetNames().mid(0, 2), sheets);
    const QList<QStringList> expected{
        {"Kod", "Nazwa", "Ilość", "F4", "Uwagi"},
        {"00123", kPolish, "12,5", "x", "<null>"},
        {"A-1", "<null>", "7", "<null>", "ąę"},
    };
    EXPECT_EQ(selectAll(book, QStringLiteral("arkusz1")), expected);
}

INSTANTIATE_TEST_SUITE_P(Files, WorkbookFormats, ::testing::Values("xls", "xlsx", "csv"));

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
    query.setSql(QStringLiteral("DELETE FROM [a$]"));
    EXPECT_FALSE(query.open());
}

// An .xlsx of one sheet with the given sheet XML, written part by part.
bool writeRawXlsx(const QString &path, const QByteArray &sheetXml)
{
    const QList<QPair<const char *, QByteArray>> parts = {
        {"xl/workbook.xml",
         "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
         "<sheets><sheet name=\"Arkusz1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", sheetXml},
    };
    zip_t *archive = zip_open(path.toUtf8().constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive)
        return false;
    for (const auto &[name, data] : parts) {
        zip_source_t *source = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
        if (!source || zip_file_add(archive, name, source, ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

} // namespace

TEST(Workbook, XlsxCellsBeyondTheSheetLimitsAreLeftOut)
{
    // A damaged file: a row and columns far beyond what a sheet may hold, next to good cells.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("uszkodzony.xlsx"));
    ASSERT_TRUE(writeRawXlsx(path,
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
