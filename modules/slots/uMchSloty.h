// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operation slots of pkgMch's logic objects that other plug-ins call.

namespace sloty {

// MI_SRW, LogSrw: service orders.
namespace srw {
// A service order of type 0 for the machine of a service receipt's batch (the receipt's key as id).
inline constexpr int kZlecenieZRewersu = 3;
}   // namespace srw

}   // namespace sloty
