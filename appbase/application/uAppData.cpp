// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAppData.h"

#include "uvynInterface.h"
#include "uvynSystemLog.h"

#include "uAppInterface.h"

// Gives access to the nine maps by number, refusing any outside 0..8: Mapa logs the refusal, Val
// stays silent.
TAppData::TMapa *TAppData::Mapa(int i)
{
    if (i >= 0 && i < iLICZBA_MAP)
        return &m_mapy[std::size_t(i)];
    IF->Log->Error(QStringLiteral("[AppData] Nie ma mapy o numerze %1.").arg(i));
    return nullptr;
}

QString TAppData::Val(int i, const QString &klucz) const
{
    if (i < 0 || i >= iLICZBA_MAP)
        return QString();
    const TMapa &mapa = m_mapy[std::size_t(i)];
    // Unlike operator[], find adds no empty entry for a missing key.
    const auto it = mapa.find(klucz);
    return it == mapa.end() ? QString() : it->second;
}
