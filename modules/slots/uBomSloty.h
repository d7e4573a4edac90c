// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operation slots of the recipes plug-in (pkgBom) that other plug-ins call.

namespace sloty {

// MI_RCP, LogRcp: the recipe list as a picker, opened for a product or a technology; the chosen key.
namespace rcp {
inline constexpr int kPokazListeReceptur = 3;
}   // namespace rcp

}   // namespace sloty
