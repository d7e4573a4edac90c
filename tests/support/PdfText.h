// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text of a PDF file as `pdftotext -layout` lays it out, for tests that read back an exported
// print; empty when the tool cannot run or the file is no PDF.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace vyn::test {

inline QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

}   // namespace vyn::test
