// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportTestSupport.h"

#include <QFile>

namespace reporttest {

using namespace vyn::report;

// Fills memos and bands from plain values and compares output with files kept in the test data
// folder. golden() goes through regenerating(), dataPath() and readFile(). Fields not passed in
// keep their defaults, except the memo's font family, which is fixed.
Memo text(const QString &name, double left, double top, double width, double height, const QString &content)
{
    Memo m;
    m.name = name;
    m.left = left;
    m.top = top;
    m.width = width;
    m.height = height;
    m.text = content;
    m.font.family = QStringLiteral("DejaVu Sans");
    return m;
}

Band band(const QString &name, BandKind kind, double top, double height, const QString &dataName)
{
    Band b;
    b.name = name;
    b.kind = kind;
    b.top = top;
    b.height = height;
    b.dataName = dataName;
    return b;
}

QString dataPath(const QString &name)
{
    return QStringLiteral(TARVO_REPORT_TEST_DATA "/") + name;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that can't be opened reads as an empty array, just like an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool regenerating()
{
    return qEnvironmentVariable("TARVO_REGENERATE_GOLDEN") == u"1";
}

QByteArray golden(const QString &name, const QByteArray &actual)
{
    // Written first and read back below, so a regenerating run compares against its own bytes.
    if (regenerating()) {
        QFile file(dataPath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(actual);
    }
    return readFile(dataPath(name));
}

}   // namespace reporttest
