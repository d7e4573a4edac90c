// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operation slots of pkgMch's logic objects by name, for their registration and every caller.

namespace sloty {

// MI_SRW, LogSrw: service orders.
namespace srw {
inline constexpr int kZlecenieZeZgloszenia = 0;
inline constexpr int kWykonajZlecenie = 1;
inline constexpr int kDodajCyklicznie = 2;
// A service order of type 0 for the machine of a service receipt's batch (the receipt's key as id).
inline constexpr int kZlecenieZRewersu = 3;
inline constexpr int kZlecenieZPowiadomien = 4;
}   // namespace srw

// MI_SCZ, LogScz: the parts of a service order.
namespace scz {
inline constexpr int kWydajCzesci = 0;
inline constexpr int kZwrocStan = 1;
inline constexpr int kSprawdzCzyWydacCzesci = 2;
}   // namespace scz

}   // namespace sloty
