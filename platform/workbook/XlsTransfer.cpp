// SPDX-License-Identifier: GPL-3.0-or-later
#include "XlsTransfer.h"

#include <QDataStream>

namespace vyn::workbook::detail {

namespace {

// Writes a Transfer to a stream and reads it back, as a start mark, a header, nested counted lists
// and an end mark. The two functions mirror each other field by field, so a change of order or
// integer width in one must be made in the other. Both use QDataStream's default version, so the
// two sides must agree on that too.
constexpr quint32 kMagic = 0x54584c53;   // "TXLS"
constexpr quint32 kEnd = 0x454e4421;     // "END!": the helper wrote everything

}   // namespace

void writeTransfer(QIODevice &out, const Transfer &transfer)
{
    QDataStream s(&out);
    s << kMagic << transfer.ok << transfer.error << qint32(transfer.sheets.size());
    for (const TransferSheet &sheet : transfer.sheets) {
        s << sheet.name << qint32(sheet.rows.size());
        for (const QList<TransferCell> &row : sheet.rows) {
            s << qint32(row.size());
            for (const TransferCell &cell : row) {
                s << qint32(cell.column) << cell.number;
                // Only one of value and text is sent; the flag written just before tells the
                // reader which.
                if (cell.number)
                    s << cell.value;
                else
                    s << cell.text;
            }
        }
    }
    s << kEnd;
}

bool readTransfer(QIODevice &in, Transfer &transfer)
{
    QDataStream s(&in);
    quint32 magic = 0;
    qint32 sheets = 0;
    s >> magic >> transfer.ok >> transfer.error >> sheets;
    if (magic != kMagic || s.status() != QDataStream::Ok)
        return false;
    // The counts come from the stream, so they only bound the loops and reserve nothing. When the
    // data runs out, the status ends all three loops, however large the count was.
    for (qint32 i = 0; i < sheets && s.status() == QDataStream::Ok; ++i) {
        TransferSheet sheet;
        qint32 rows = 0;
        s >> sheet.name >> rows;
        for (qint32 r = 0; r < rows && s.status() == QDataStream::Ok; ++r) {
            QList<TransferCell> row;
            qint32 cells = 0;
            s >> cells;
            for (qint32 c = 0; c < cells && s.status() == QDataStream::Ok; ++c) {
                TransferCell cell;
                qint32 column = 0;
                s >> column >> cell.number;
                cell.column = column;
                if (cell.number)
                    s >> cell.value;
                else
                    s >> cell.text;
                row.append(cell);
            }
            sheet.rows.append(row);
        }
        transfer.sheets.append(sheet);
    }
    // Data cut off exactly between two fields is caught here. On false, transfer may already hold
    // some of the sheets, so the caller must not use it.
    quint32 end = 0;
    s >> end;
    return s.status() == QDataStream::Ok && end == kEnd;
}

}   // namespace vyn::workbook::detail
