// The workbook back-end: sheets of a spreadsheet file read as tables.
#include "uvynDbTechADO.h"

#include "MessageRecorder.h"
#include "Workbook.h"
#include "WorkbookQuery.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace {

class WorkbookDb : public ::testing::Test
{
protected:
    WorkbookDb()
    {
        path = dir.filePath("import.xlsx");
        lxw_workbook *book = workbook_new(path.toUtf8().constData());
        lxw_worksheet *sheet = workbook_add_worksheet(book, "Maszyny");
        worksheet_write_string(sheet, 0, 0, "Numer", nullptr);
        worksheet_write_string(sheet, 0, 1, "Nazwa", nullptr);
        worksheet_write_string(sheet, 1, 0, "M-001", nullptr);
        worksheet_write_string(sheet, 1, 1, "Tokarka żółta", nullptr);
        worksheet_write_number(sheet, 2, 0, 2, nullptr);
        workbook_add_worksheet(book, "Pusty");
        EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
        tech.SetMainConnection(&workbook);
        tech.Path = path;
        tech.Repeat = 1;
    }

    QTemporaryDir dir;
    QString path;
    vyn::workbook::Workbook workbook;
    TvynDbTechADO tech;
    MessageRecorder messages;
};

TEST_F(WorkbookDb, ConnectsOnlyToAFileThatIsThere)
{
    tech.Path = dir.filePath("brak.xlsx");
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
    vyn::workbook::WorkbookQuery *query = tech.getQuery();
    EXPECT_EQ(query->fieldNames(), QStringList({"Numer", "Nazwa"}));
    ASSERT_EQ(query->recordCount(), 2);
    EXPECT_EQ(query->value(0, 1).toString(), "Tokarka żółta");
    EXPECT_EQ(query->value(1, 0).toString(), "2");
    EXPECT_EQ(query->text(1, 1), "");

    QString value = "stara";
    EXPECT_EQ(tech.SelSqlField("SELECT * FROM [Maszyny$]", value, false), 2);
    EXPECT_EQ(value, "M-001");
    EXPECT_EQ(tech.SelSqlField("SELECT * FROM [Pusty$]", value, false), 0);
    EXPECT_EQ(value, "");
    EXPECT_EQ(tech.SelSqlField("SELECT * FROM [Brak$]", value, false), -1);

    vyn::workbook::WorkbookQuery own;
    own.setWorkbook(&workbook);
    EXPECT_EQ(tech.SelSql("SELECT * FROM [maszyny$]", &own), 1);
    EXPECT_EQ(own.recordCount(), 2);

    // Read-only, and the record operations of the database back-ends are not there.
    EXPECT_EQ(tech.ModSql("DELETE FROM [Maszyny$]"), -1);
    TvynRecord record;
    EXPECT_EQ(tech.SelRecord("SELECT * FROM [Maszyny$]", &record, false), -1);
    EXPECT_EQ(tech.SelField("SELECT * FROM [Maszyny$]", value, false), -1);
    EXPECT_EQ(tech.ExecProc("P", nullptr, nullptr), -1);
    EXPECT_EQ(messages.count(), 0);
}

} // namespace
