// SPDX-License-Identifier: GPL-3.0-or-later
// .xls (BIFF) through FreeXL.
#include "Readers.h"

#include <QFile>

#include <freexl.h>

#include <memory>

namespace vyn::workbook::detail {

namespace {

struct XlsCloser
{
    void operator()(const void *handle) const { freexl_close(handle); }
};
using XlsHandle = std::unique_ptr<const void, XlsCloser>;

QString cellText(const FreeXL_CellValue &cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT: return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE: return numberText(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: return QString::fromUtf8(cell.value.text_value);
    default: return QString();
    }
}

bool readSheet(const void *handle, unsigned short index, Sheet &sheet)
{
    const char *name = nullptr;
    if (freexl_get_worksheet_name(handle, index, &name) != FREEXL_OK
        || freexl_select_active_worksheet(handle, index) != FREEXL_OK)
        return false;
    sheet.name = QString::fromUtf8(name);
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK)
        return false;
    for (unsigned int r = 0; r < rows; ++r) {
        QStringList row;
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            row << (freexl_get_cell_value(handle, r, c, &cell) == FREEXL_OK ? cellText(cell) : QString());
        }
        sheet.rows << row;
    }
    return true;
}

} // namespace

bool readXls(const QString &path, QList<Sheet> &sheets, QString &error)
{
    const void *raw = nullptr;
    const int opened = freexl_open(QFile::encodeName(path).constData(), &raw);
    XlsHandle handle(raw);
    unsigned int count = 0;
    if (opened != FREEXL_OK || freexl_get_info(raw, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
        error = QStringLiteral("Nie można odczytać pliku %1 (kod %2).").arg(path).arg(opened);
        return false;
    }
    for (unsigned int i = 0; i < count; ++i) {
        Sheet sheet;
        if (!readSheet(raw, static_cast<unsigned short>(i), sheet)) {
            error = QStringLiteral("Nie można odczytać arkusza %1 pliku %2.").arg(i + 1).arg(path);
            return false;
        }
        sheets << sheet;
    }
    return true;
}

} // namespace vyn::workbook::detail
