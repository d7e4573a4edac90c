// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of AppData's nine text maps by their number (TAppData::Mapa, TAppData::Val): every
// caller names the map it reads, never its number.

namespace mapy {

inline constexpr int kSystemowe = 0;    // STALE_SYSTEMOWE row 1
inline constexpr int kUzytkownik = 1;   // the logged-in user's row with its rights
inline constexpr int kFirma = 2;        // the own company
inline constexpr int kMagazyn = 3;      // the current warehouse
inline constexpr int kStanowisko = 4;   // this workstation's row
inline constexpr int kWaluta = 5;       // the base currency
inline constexpr int kSesja = 6;        // BAZA, KMP_ID, UZT_ID, LGW_ID
inline constexpr int kUstawienia = 7;   // USTAWIENIA row 1
inline constexpr int kWartosci = 8;     // free values, among them "ID" of the current login

}   // namespace mapy
