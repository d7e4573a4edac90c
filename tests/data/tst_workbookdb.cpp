// SPDX-License-Identifier: GPL-3.0-or-later
// The workbook back-end: sheets of a spreadsheet file read as tables.
#include "uvynDbTechADO.h"

#include "MessageRecorder.h"
#include "Workbook.h"
#include "WorkbookQuery.h"
#include "XlsWriter.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace {

// The sheet "Maszyny" as each format holds it: Numer | Nazwa; M-001 | Tokarka żółta; 2 | (empty).
const QList<QVariantList> kMaszyny = {
    {QStringLiteral("Numer"), QStringLiteral("Nazwa")},
    {QStringLiteral("M-001"), QStringLiteral("Tokarka żółta")},
    {2.0, QVariant()},
};

// The cell beside the number 2 is never written, so the reader has to supply an empty value for
// it.
void writeXlsx(const QString &path)
{
    lxw_workbook *book = workbook_new(path.toUtf8().constData());
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Maszyny");
    worksheet_write_string(sheet, 0, 0, "Numer", nullptr);
    worksheet_write_string(sheet, 0, 1, "Nazwa", nullptr);
    worksheet_write_string(sheet, 1, 0, "M-001", nullptr);
    worksheet_write_string(sheet, 1, 1, "Tokarka żółta", nullptr);
    worksheet_write_number(sheet, 2, 0, 2, nullptr);
    workbook_add_worksheet(book, "Pusty");
    // Closing is what writes the file; it also frees the book with its sheets, so neither pointer
    // may be used afterwards.
    EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
}

void writeCsv(const QString &path)
{
    QFile file(path);
    // ASSERT returns from the function it stands in, which must be void; that is why this is not
    // written inside write(), which returns a path.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("Numer;Nazwa\r\nM-001;Tokarka żółta\r\n2;\r\n").toUtf8());
}

// Each test gets its own folder with an .xlsx file in it and a back-end set up but not connected,
// so Connect is left to the test.
class WorkbookDb : public ::testing::Test
{
protected:
    WorkbookDb()
    {
        path = write(QStringLiteral("xlsx"));
        tech.SetMainConnection(&workbook);
        tech.Path = path;
        // At least one attempt has to be allowed, as Connect fails with 0 here even when the file
        // exists.
        tech.Repeat = 1;
    }

    // The sheet written as Maszyny.<suffix> (a .csv is one sheet named after its file).
    QString write(const QString &suffix)
    {
        const QString file = dir.filePath(QStringLiteral("Maszyny.") + suffix);
        if (suffix == u"xls")
            EXPECT_TRUE(writeXls(file, {{QStringLiteral("Maszyny"), kMaszyny}, {QStringLiteral("Pusty"), {}}}));
        else if (suffix == u"xlsx")
            writeXlsx(file);
        else
            writeCsv(file);
        return file;
    }

    QTemporaryDir dir;
    QString path;
    // Declared before the back-end that holds its address, so it is destroyed after it.
    vyn::workbook::Workbook workbook;
    TvynDbTechADO tech;
    MessageRecorder messages{MessageRecorder::Expecting};
};

TEST_F(WorkbookDb, EveryFormatGivesTheSameRows)
{
    // The first row of the sheet gives the field names. The number 2 must read as "2", without a
    // decimal part, to match the text of the .csv.
    const QList<QStringList> expected{{"Numer", "Nazwa"}, {"M-001", "Tokarka żółta"}, {"2", ""}};
    for (const char *suffix : {"xls", "xlsx", "csv"}) {
        SCOPED_TRACE(suffix);
        tech.Path = write(QString::fromLatin1(suffix));
        ASSERT_EQ(tech.Connect(), 0);
        ASSERT_EQ(tech.SelSql("SELECT * FROM [Maszyny$]", false), 1);
        const vyn::workbook::WorkbookQuery *query = tech.getQuery();
        QList<QStringList> rows{query->fieldNames()};
        // The row of names is not counted as a record, so two records remain.
        for (int r = 0; r < query->recordCount(); ++r)
            rows << QStringList{query->text(r, 0), query->text(r, 1)};
        EXPECT_EQ(rows, expected);
        EXPECT_EQ(tech.Disconnect(), 0);
    }
    EXPECT_EQ(messages.count(), 0);
}

TEST_F(WorkbookDb, ConnectsOnlyToAFileThatIsThere)
{
    tech.Path = dir.filePath("brak.xlsx");
    // The two failures differ: -1 for a file that is not there, -2 when no attempt is allowed.
    EXPECT_EQ(tech.Connect(), -1);
    tech.Path = path;
    tech.Repeat = 0;
    EXPECT_EQ(tech.Connect(), -2);
    tech.Repeat = 1;
    EXPECT_EQ(tech.Connect(), 0);
    EXPECT_EQ(workbook.sheetNames(), QStringList({"Maszyny", "Pusty"}));
    EXPECT_EQ(tech.Disconnect(), 0);
    EXPECT_FALSE(workbook.isOpen());
}

TEST_F(WorkbookDb, SelectsASheet)
{
    ASSERT_EQ(tech.Connect(), 0);
    ASSERT_EQ(tech.SelSql("SELECT * FROM [Maszyny$]", false), 1);

    QString value = "stara";
    // Gives the first field of the first row, with 2 as the result for a sheet of two records. The
    // empty sheet gives 0 and clears the value; a sheet that does not exist gives -1.
    EXPECT_EQ(tech.SelSqlField("SELECT * FROM [Maszyny$]", value, false), 2);
    EXPECT_EQ(value, "M-001");
    EXPECT_EQ(tech.SelSqlField("SELECT * FROM [Pusty$]", value, false), 0);
    EXPECT_EQ(value, "");
    EXPECT_EQ(tech.SelSqlField("SELECT * FROM [Brak$]", value, false), -1);

    vyn::workbook::WorkbookQuery own;
    own.setWorkbook(&workbook);
    // The caller's own query receives the rows here, and the sheet is found although its name is
    // in lower case.
    EXPECT_EQ(tech.SelSql("SELECT * FROM [maszyny$]", &own), 1);
    EXPECT_EQ(own.recordCount(), 2);

    // Read-only, and the record operations of the database back-ends are not there.
    EXPECT_EQ(tech.ModSql("DELETE FROM [Maszyny$]"), -1);
    TvynRecord record;
    EXPECT_EQ(tech.SelRecord("SELECT * FROM [Maszyny$]", &record, false), -1);
    EXPECT_EQ(tech.SelField("SELECT * FROM [Maszyny$]", value, false), -1);
    EXPECT_EQ(tech.ExecProc("P", nullptr, nullptr), -1);
    // The refused calls report only through their results: no message box is shown for them.
    EXPECT_EQ(messages.count(), 0);
}

}   // namespace
