// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operation slots of pkgDic's logic objects by name: the registration (TLog::UstawOperacje) and
// every caller use the name, never the number.

namespace sloty {

// MI_KWL, LogKwl: exchange rates; the rate of a currency and type for a day.
namespace kwl {
inline constexpr int kPobierzKurs = 0;
}   // namespace kwl

// MI_TKR, LogTkr: rate types; the type to use for a currency.
namespace tkr {
inline constexpr int kDomyslnyTypKursu = 0;
}   // namespace tkr

// MI_SVT, LogSvt: VAT rates; the where-clause of the rates a picker offers (TLog::iWARIANTY), and
// the move of every product from a superseded rate to the rate replacing it.
namespace svt {
inline constexpr int kWarianty = 0;
inline constexpr int kAktualizacja = 1;
}   // namespace svt

}   // namespace sloty
