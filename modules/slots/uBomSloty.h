// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operation slots of the recipes plug-in (pkgBom) that other plug-ins call.

namespace sloty {

// MI_RCP, LogRcp: the recipe list as a picker, opened for a product or a technology; the chosen key.
namespace rcp {
inline constexpr int kPokazListeReceptur = 3;
// The recipes params "_@PK_LIST_RCP" (keys) bound to the existing product params "FK_PRD": their
// count, or the refusal shown.
inline constexpr int kPrzypiszProdukt = 5;
}   // namespace rcp

}   // namespace sloty
