// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operation slots of pkgIst's logic objects by name: the registration (TLog::UstawOperacje) and
// every caller (the program's main window among them) use the name, never the number.

namespace sloty {

// MI_IEW, LogIew: Intrastat declarations; the report of intra-Community acquisitions or supplies.
namespace iew {
inline constexpr int kRaport = 0;
}   // namespace iew

}   // namespace sloty
