// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sheet of a workbook as a data set, selected as a spreadsheet driver would take it:
//     SELECT * FROM [Arkusz1$]
// The first row gives the column names (an empty one is "F" + its column number); every
// cell is a text column value, an empty cell is NULL. Only the columns that hold a cell (in the
// header or below) are fields.

#include "Workbook.h"
#include "vynworkbook_export.h"

#include "DataSet.h"

#include <memory>

namespace vyn::workbook {

class VYNWORKBOOK_EXPORT WorkbookQuery : public vyn::rtl::DataSet
{
    Q_OBJECT
public:
    explicit WorkbookQuery(QObject *parent = nullptr);
    ~WorkbookQuery() override;

    // The workbook the query reads (not owned; it must stay open while the query is).
    void setWorkbook(const Workbook *workbook);
    const Workbook *workbook() const { return m_workbook; }
    // Replacing the text closes the query.
    void setSql(const QString &sql);
    QString sql() const { return m_sql; }

    QString errorText() const override { return m_error; }
    int fieldCount() const override;
    vyn::rtl::FieldDef fieldDef(int column) const override;
    int recordCount() const override;
    bool isFullyFetched() const override { return true; }
    QVariant value(int row, int column) const override;
    using DataSet::value;

protected:
    bool openData() override;
    void closeData() override;
    int fetchRows(int) override { return 0; }

private:
    const Workbook *m_workbook = nullptr;
    QString m_sql;
    QString m_error;
    QStringList m_names;
    QList<int> m_columns;   // the sheet column of each field
    QList<Row> m_rows;
};

}   // namespace vyn::workbook
