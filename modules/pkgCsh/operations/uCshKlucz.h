// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The integer key of a text ("" when it is none), so that nothing else reaches a where-text.

#include <QString>

namespace csh {

inline QString Klucz(const QString &tekst)
{
    bool ok = false;
    const qlonglong k = tekst.trimmed().toLongLong(&ok);
    return ok ? QString::number(k) : QString();
}

}   // namespace csh
