// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operation slots that built plug-ins call on logic objects whose plug-in is not built yet (the
// call answers -1 until it is). Each namespace moves to its plug-in's slot header, which the
// registration then uses, when that plug-in is built; the callers keep the name.

namespace sloty {

// MI_LPE, LogLpe: waybills.
namespace lpe {
inline constexpr int kPlanujZProdukcji = 5;
inline constexpr int kPlanujStany = 7;
inline constexpr int kPlanujZsz = 8;
}   // namespace lpe

// MI_PCC, LogPcc: product features.
namespace pcc {
inline constexpr int kPodepnijPrd = 0;
inline constexpr int kDodajCechePrd = 1;
}   // namespace pcc

}   // namespace sloty
