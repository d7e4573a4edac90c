// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Back-end over a workbook file (.xls, .xlsx, .csv), read as a spreadsheet database: a sheet
// is a table ("SELECT * FROM [Arkusz1$]"), its first row the column names, every cell text.
// Read-only: ModSql and the transaction operations change nothing. Shows no message.

#include "uvynDbTech.h"

#include <memory>

namespace vyn::workbook {
class Workbook;
class WorkbookQuery;
}   // namespace vyn::workbook

class VYN_DATA16_EXPORT TvynDbTechADO : public TvynDbTech
{
public:
    explicit TvynDbTechADO(QObject *owner = nullptr);
    ~TvynDbTechADO() override;

    void SetMainConnection(vyn::workbook::Workbook *workbook);
    vyn::workbook::Workbook *MainConnection() const { return m_connection; }
    vyn::workbook::WorkbookQuery *getQuery() const { return m_query.get(); }

    // 0 opened; -1 no file at Path; -2 not opened after the attempts; -3 no workbook bound;
    // -4 the preceding disconnect failed.
    int Connect() override;
    int Disconnect() override;
    int SelSql(const QString &sql, bool paramCheck) override;
    int ModSql(const QString &sql) override;
    // The first column of the current row into value; the number of rows, or -1.
    virtual int SelSqlField(const QString &sql, QString &value, bool paramCheck);
    // Runs sql in the caller's query (with its own workbook); 1 or -1.
    int SelSql(const QString &sql, vyn::workbook::WorkbookQuery *query);

private:
    vyn::workbook::Workbook *m_connection = nullptr;
    std::unique_ptr<vyn::workbook::WorkbookQuery> m_query;
};
