// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the .xls helper process (tarvo-xls) passes back to the program: the sheets as plain data,
// numbers as numbers (the program formats them under its own regional settings).

#include <QIODevice>
#include <QList>
#include <QString>

namespace vyn::workbook::detail {

struct TransferCell
{
    int column = 0;
    bool number = false;
    double value = 0.0;
    QString text;
};

struct TransferSheet
{
    QString name;
    QList<QList<TransferCell>> rows;
};

struct Transfer
{
    bool ok = false;
    QString error;   // when not ok
    QList<TransferSheet> sheets;
};

void writeTransfer(QIODevice &out, const Transfer &transfer);
// False when the data is no complete transfer (a helper that died mid-way).
bool readTransfer(QIODevice &in, Transfer &transfer);

}   // namespace vyn::workbook::detail
