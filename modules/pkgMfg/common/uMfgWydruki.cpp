// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMfgWydruki.h"

#include <QStringList>

namespace mfg {

// Turns field names into alias lines joined by newlines, none after the last: KOD alone gives
// "-ID=ID", then "KOD=KOD".
QString AliasyWydruku(std::initializer_list<const char *> pola, bool zKluczem)
{
    QStringList linie;
    if (zKluczem)
        linie << QStringLiteral("-ID=ID");
    for (const char *pole : pola)
        linie << QStringLiteral("%1=%1").arg(QLatin1String(pole));
    return linie.join(u'\n');
}

}   // namespace mfg
