// SPDX-License-Identifier: GPL-3.0-or-later
// tarvo-xls: reads one .xls file through FreeXL in a process of its own and writes what it read
// to standard output (see XlsTransfer.h). FreeXL may read past its buffers on a damaged file: here
// that can end only this process, and nothing of the program's memory can reach a cell.
//
//     tarvo-xls <file.xls>      exit code 0 with the transfer on stdout
#include "XlsTransfer.h"

#include <QFile>

#include <freexl.h>

#include <cstdio>
#include <memory>

namespace {

using namespace vyn::workbook::detail;

struct XlsCloser
{
    void operator()(const void *handle) const { freexl_close(handle); }
};
using XlsHandle = std::unique_ptr<const void, XlsCloser>;

TransferCell cellOf(unsigned short column, const FreeXL_CellValue &cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT: return {column, true, double(cell.value.int_value), {}};
    case FREEXL_CELL_DOUBLE: return {column, true, cell.value.double_value, {}};
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: return {column, false, 0.0, QString::fromUtf8(cell.value.text_value)};
    default: return {column, false, 0.0, {}};
    }
}

bool readSheet(const void *handle, unsigned short index, TransferSheet &sheet)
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
    sheet.rows.resize(rows);
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK)
                continue;
            const TransferCell value = cellOf(c, cell);
            if (value.number || !value.text.isEmpty())
                sheet.rows[r].append(value);
        }
    }
    return true;
}

Transfer read(const QString &path)
{
    Transfer result;
    const void *raw = nullptr;
    const int opened = freexl_open(QFile::encodeName(path).constData(), &raw);
    XlsHandle handle(raw);
    unsigned int count = 0;
    if (opened != FREEXL_OK || freexl_get_info(raw, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
        result.error = QStringLiteral("Nie można odczytać pliku %1 (kod %2).").arg(path).arg(opened);
        return result;
    }
    for (unsigned int i = 0; i < count; ++i) {
        TransferSheet sheet;
        if (!readSheet(raw, static_cast<unsigned short>(i), sheet)) {
            result.error = QStringLiteral("Nie można odczytać arkusza %1 pliku %2.").arg(i + 1).arg(path);
            return result;
        }
        result.sheets << sheet;
    }
    result.ok = true;
    return result;
}

}   // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 3;
    writeTransfer(out, read(QFile::decodeName(argv[1])));
    return 0;
}
