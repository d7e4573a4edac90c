// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operation slots of pkgCsh's logic objects by name: the registration (TLog::UstawOperacje) and
// every caller use the name, never the number.

namespace sloty {

// MI_FNN, LogFnn: financial operations; a new row with its defaults, a report's figures, the
// user's default open report, the bank-statement import.
namespace fnn {
inline constexpr int kWstawNowyRekord = 0;
inline constexpr int kRkbInfo = 1;
inline constexpr int kDomyslnyRaportUzytkownika = 2;
inline constexpr int kImportujWyciag = 3;
}   // namespace fnn

// MI_RKB, LogRkb: cash and bank reports; the check for registers without an open report, closing a
// report.
namespace rkb {
inline constexpr int kOtwartyRaport = 0;
inline constexpr int kZamknijRaport = 1;
}   // namespace rkb

}   // namespace sloty
