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

// MI_PEG, LogPeg: product instances.
namespace peg {
inline constexpr int kIdEgzemplarza = 0;
inline constexpr int kIloscEgzemplarzy = 2;
}   // namespace peg

// MI_ZLC, LogZlc: attachments.
namespace zlc {
inline constexpr int kDodajZalacznik = 0;
inline constexpr int kZapiszBinJako = 1;
inline constexpr int kZapiszBinIOtworz = 2;
inline constexpr int kZmienPlikZalacznika = 3;
inline constexpr int kUsunZalacznik = 4;
inline constexpr int kUtworzNowaWersjeZalacznika = 5;
}   // namespace zlc

}   // namespace sloty
