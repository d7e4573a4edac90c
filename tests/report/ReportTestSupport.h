// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers of the report tests: building bands and objects, the source folder of test data,
// and comparing output with committed files (rewritten only when TARVO_REGENERATE_GOLDEN=1).

#include "ReportModel.h"

#include <QByteArray>
#include <QString>

namespace reporttest {

vyn::report::Memo text(const QString &name, double left, double top, double width, double height, const QString &text);
vyn::report::Band band(const QString &name, vyn::report::BandKind kind, double top, double height,
                       const QString &dataName = {});

// A file of tests/report/data.
QString dataPath(const QString &name);
QByteArray readFile(const QString &path);
bool regenerating();
// The committed file's bytes; when regenerating, first writes `actual` there.
QByteArray golden(const QString &name, const QByteArray &actual);

}   // namespace reporttest
