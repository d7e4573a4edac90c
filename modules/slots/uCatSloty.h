// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operation slots of pkgCat's logic objects by name: the registration (TLog::UstawOperacje) and
// every caller (TLog::OperacjaObiektu), in this plug-in or another, use the name, never the number.

namespace sloty {

// MI_PRD, LogPrd: products.
namespace prd {
inline constexpr int kIloscPomocniczychJm = 0;
inline constexpr int kCenaSprzedazy = 1;
inline constexpr int kCenyZakupu = 2;
inline constexpr int kKlonujProdukt = 3;
inline constexpr int kStanProduktu = 4;
inline constexpr int kKompletacja = 5;
inline constexpr int kDekompletacja = 6;
inline constexpr int kCenaEwidencyjna = 7;
}   // namespace prd

}   // namespace sloty
