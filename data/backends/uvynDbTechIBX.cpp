// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynDbTechIBX.h"

#include "FbLogText.h"

// Builds the failure text from the statement alone, passed through textForLog; the FbError
// argument stays unnamed and unused.
TvynDbTechIBX::TvynDbTechIBX(QObject *owner) : TvynDbTechIBC(owner)
{}

TvynDbTechIBX::~TvynDbTechIBX() = default;

QString TvynDbTechIBX::failureMessage(const QString &sql, const vyn::fb::FbError &) const
{
    return QStringLiteral("Błąd zapytania: ") + vyn::fb::textForLog(sql);
}
