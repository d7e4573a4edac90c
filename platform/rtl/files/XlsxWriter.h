// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one .xlsx writer of the program (grid exports and report exports): a workbook of one sheet,
// written cell by cell and saved by close(). The first failure stops the writing; close() reports it.
//
//     vyn::rtl::XlsxWriter book(path, QStringLiteral("Raport"));
//     book.setColumnWidth(0, 12);
//     book.writeText(0, 0, QStringLiteral("Kod"), {true});
//     book.writeNumber(1, 0, 3.5, {false, QStringLiteral("0.00")});
//     if (!book.close(&error)) ...

#include "vynrtl_export.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <vector>

namespace vyn::rtl {

struct XlsxCellFormat
{
    bool bold = false;
    QString numberFormat;   // Excel's number format ("#,##0.00"); empty: the general one
};

class VYNRTL_EXPORT XlsxWriter
{
public:
    using CellFormat = XlsxCellFormat;

    // A new workbook at fileName (replaced when it exists) with one sheet (empty name: "Sheet1").
    explicit XlsxWriter(const QString &fileName, const QString &sheetName = QString());
    ~XlsxWriter();   // a book not closed is closed, its result lost
    XlsxWriter(const XlsxWriter &) = delete;
    XlsxWriter &operator=(const XlsxWriter &) = delete;

    bool ok() const;
    // Width in characters of the default font; height in points.
    void setColumnWidth(int column, double characters);
    void setRowHeight(int row, double points);
    void writeText(int row, int column, const QString &text, const CellFormat &format = {});
    void writeNumber(int row, int column, double value, const CellFormat &format = {});
    // A PNG picture with its top-left corner in the cell, at its own size.
    void insertPng(int row, int column, const QByteArray &png);
    // Page breaks above the given rows (at most 1023 are kept).
    void setPageBreaks(std::vector<int> rows);
    // Writes the file; false with the reason in error when anything failed.
    bool close(QString *error = nullptr);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}   // namespace vyn::rtl
