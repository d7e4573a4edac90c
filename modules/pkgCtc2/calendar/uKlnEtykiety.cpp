// SPDX-License-Identifier: GPL-3.0-or-later
#include "uKlnEtykiety.h"

namespace kln {

QColor KolorEtykiety(int wartosc)
{
    return QColor(wartosc & 0xFF, (wartosc >> 8) & 0xFF, (wartosc >> 16) & 0xFF);
}

std::optional<int> PozycjaEtykiety(int kolor)
{
    for (std::size_t i = 0; i < kEtykiety.size(); ++i)
        if (kEtykiety[i].kolor == kolor)
            return int(i);
    return std::nullopt;
}

int GetMinutesFromCombo(int pozycja)
{
    if (pozycja < 0 || pozycja >= int(kWyprzedzenia.size()))
        return -1;
    return kWyprzedzenia[std::size_t(pozycja)].minuty;
}

int GetMinutesItemCombo(qint64 minuty)
{
    for (std::size_t i = 1; i < kWyprzedzenia.size(); ++i) {
        const int m = kWyprzedzenia[i].minuty;
        // A distance stored a few seconds short of its lead time reads as it.
        if (minuty == m || (m > 0 && minuty == m - 1))
            return int(i);
    }
    return 0;
}

}   // namespace kln
