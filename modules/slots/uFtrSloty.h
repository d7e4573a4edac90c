// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operation slots of pkgFtr's logic objects by name: the registration (TLog::UstawOperacje) and
// every caller (TLog::OperacjaObiektu), in this plug-in or another, use the name, never the number.

namespace sloty {

// MI_PCC, LogPcc: a product's features.
namespace pcc {
inline constexpr int kPodepnij = 0;
inline constexpr int kDodajCeche = 1;
}   // namespace pcc

// MI_MCN, LogMcn: price modifiers.
namespace mcn {
inline constexpr int kAktualizujModyfikator = 0;
}   // namespace mcn

}   // namespace sloty
