// SPDX-License-Identifier: GPL-3.0-or-later
// .xls (BIFF) through FreeXL, in the helper process tarvo-xls beside this library: a damaged file
// that makes FreeXL read past its buffers can end only the helper, never the program, and no
// memory of the program can reach a cell.
#include "Readers.h"
#include "XlsTransfer.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <dlfcn.h>

namespace vyn::workbook::detail {

namespace {

constexpr int kHelperTimeoutMs = 120000;

QString damaged()
{
    return QStringLiteral("Plik jest uszkodzony lub nie jest arkuszem programu Excel.");
}

// The helper lies beside the library that holds this code.
QString helperPath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void *>(&helperPath), &info) == 0 || !info.dli_fname)
        return QString();
    return QFileInfo(QFile::decodeName(info.dli_fname)).absoluteDir().filePath(QStringLiteral("tarvo-xls"));
}

Sheet sheetOf(const TransferSheet &read)
{
    Sheet sheet{read.name, {}};
    sheet.rows.reserve(read.rows.size());
    for (const QList<TransferCell> &cells : read.rows) {
        Row row;
        for (const TransferCell &cell : cells)
            row.set(cell.column, cell.number ? numberText(cell.value) : cell.text);
        sheet.rows << row;
    }
    return sheet;
}

}   // namespace

bool readXls(const QString &path, QList<Sheet> &sheets, QString &error)
{
    const QString helper = helperPath();
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(helper, {QFileInfo(path).absoluteFilePath()});
    if (!process.waitForStarted()) {
        error = QStringLiteral("Nie można uruchomić programu odczytu plików Excel: %1").arg(helper);
        return false;
    }
    if (!process.waitForFinished(kHelperTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        error = damaged();
        return false;
    }
    Transfer transfer;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !readTransfer(process, transfer)) {
        error = damaged();
        return false;
    }
    if (!transfer.ok) {
        error = transfer.error;
        return false;
    }
    for (const TransferSheet &sheet : transfer.sheets)
        sheets << sheetOf(sheet);
    return true;
}

}   // namespace vyn::workbook::detail
