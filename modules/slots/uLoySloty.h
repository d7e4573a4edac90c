// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operation slots of pkgLoy's logic objects by name: the registration (TLog::UstawOperacje) and
// every caller (TLog::OperacjaObiektu) use the name, never the number.

namespace sloty {

// MI_KLJ, LogKlj: loyalty cards.
namespace klj {
inline constexpr int kSprawdzKlj = 0;
}   // namespace klj

// MI_PLJ, LogPlj: loyalty points of a document.
namespace plj {
inline constexpr int kNaliczPunkty = 0;
inline constexpr int kUsunPunkty = 1;
}   // namespace plj

}   // namespace sloty
