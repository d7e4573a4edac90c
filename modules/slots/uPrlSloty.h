// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operation slots of pkgPrl's logic objects by name: the registration (TLog::UstawOperacje) and
// every caller (TLog::OperacjaObiektu), in this plug-in or another, use the name, never the number.

namespace sloty {

// MI_ACS, LogAcs: price changes awaiting approval.
namespace acs {
inline constexpr int kZatwierdzOdrzucCene = 0;
inline constexpr int kPokazCenyDoZatwierdzenia = 1;
}   // namespace acs

}   // namespace sloty
