// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operation slots of pkgSal's logic objects by name: the registration (TLog::UstawOperacje) and
// every caller use the name, never the number.

namespace sloty {

// MI_KSJ, LogKsj: a point-of-sale cashier logged in and out under the current login.
namespace ksj {
inline constexpr int kZalogujKasjera = 0;
inline constexpr int kWylogujKasjera = 1;
}   // namespace ksj

// MI_KVT, LogKvt: the VAT registers' print, export and approval step.
namespace kvt {
inline constexpr int kDrukujRejestry = 0;
inline constexpr int kEksportujRejestry = 1;
inline constexpr int kZatwierdzRejestry = 2;
}   // namespace kvt

// MI_SEW, LogSew: the fiscal sale.
namespace sew {
inline constexpr int kDrukujParagon = 0;
inline constexpr int kTestujPolaczenie = 1;
inline constexpr int kRejestrSprzedazy = 2;
inline constexpr int kRaportSprzedazy = 3;
inline constexpr int kDokumentPowiazany = 4;
inline constexpr int kSzybkiParagon = 5;
inline constexpr int kUsunFiskalizacje = 6;
inline constexpr int kZamknijSprzedazDetaliczna = 7;
}   // namespace sew

// MI_WBF, LogWbf: barcode verification of a document.
namespace wbf {
inline constexpr int kWeryfikuj = 0;
inline constexpr int kRozpocznijWeryfikacje = 1;
}   // namespace wbf

// MI_ABN, LogAbn: subscriptions.
namespace abn {
inline constexpr int kWystawDokumenty = 0;
}   // namespace abn

}   // namespace sloty
