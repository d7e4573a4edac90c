// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operation slots of pkgStl's logic objects by name: the registration (TLog::UstawOperacje) and
// every caller use the name, never the number.

namespace sloty {

// MI_RZR, LogRzr: receivables and payables; settling one (by its remaining value or by what the
// user leaves in the operation's form) or several of one contractor with one new operation.
namespace rzr {
inline constexpr int kRozlicz = 0;
inline constexpr int kRozliczRozrachunek = 1;
inline constexpr int kRozliczRozrachunki = 2;
}   // namespace rzr

// MI_DFN, LogDfn: dunning documents; approving the document of parameter DFN_ID, printing the
// document of the record id.
namespace dfn {
inline constexpr int kZatwierdzDokument = 0;
inline constexpr int kDrukujDfn = 1;
}   // namespace dfn

}   // namespace sloty
