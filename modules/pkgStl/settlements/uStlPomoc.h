// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the settlements plug-in's logic shares: a value of a record map by a column's name, the
// logic index of a list opened without a logic object, a WARN line of the log.

#include "uAppLog.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"

#include <QString>

namespace stl {

// A list opened without a logic object.
inline constexpr int kBezLogiki = -1;

inline QString Wartosc(const TAppMapa &m, const char *kolumna)
{
    return AppLog::vynValue(&m, QLatin1String(kolumna));
}

inline QString Wartosc(const TAppMapa *m, const char *kolumna)
{
    return AppLog::vynValue(m, QLatin1String(kolumna));
}

inline void Ostrzezenie(const QString &tekst)
{
    if (IF && IF->Log)
        IF->Log->Warning(tekst);
}

}   // namespace stl
