// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Amounts of the settlements as exact decimals: whole ten-thousandths (the four places the database
// keeps), read from the text a record map carries ("1 000,25", "100.0000") and written back in the
// workstation's decimal notation, so that what is written equals what was read.

#include <QString>
#include <optional>

class QDateTime;

namespace stl {

// Ten-thousandths of the currency unit.
using TKwota = qint64;
inline constexpr TKwota kJednostka = 10000;

// The text as an amount; nullopt for a text that is no number (more places are rounded half to even).
std::optional<TKwota> CzytajKwote(const QString &tekst);
// The same with 0 for a text that is no number.
TKwota Kwota(const QString &tekst);
// Rounded to two places, halves to even.
TKwota DoGroszy(TKwota kwota);
// The amount with that many places (2 or 4) and the workstation's decimal separator, rounded half to even.
QString TekstKwoty(TKwota kwota, int miejsca = 2);
// The date in the workstation's short date format.
QString DataKrotka(const QDateTime &data);

}   // namespace stl
