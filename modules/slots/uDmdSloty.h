// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operation slots of pkgDmd's logic objects by name: the registration (TLog::UstawOperacje) and
// every caller (TLog::OperacjaObiektu), in this plug-in or another, use the name, never the number.

namespace sloty {

// MI_MRP, LogMrp: the material requirements run.
namespace mrp {
inline constexpr int kMRP = 0;
inline constexpr int kUsunZapotrzebowanie = 1;
}   // namespace mrp

// MI_ZPT, LogZpt: demand.
namespace zpt {
inline constexpr int kZamowienie = 0;
inline constexpr int kUsunZapotrzebowanie = 1;
}   // namespace zpt

}   // namespace sloty
