// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operation slots of pkgEmp's logic objects by name: the registration (TLog::UstawOperacje) and
// every caller (TLog::OperacjaObiektu), in this plug-in or another, use the name, never the number.

namespace sloty {

// MI_PRC, LogPrc: employees.
namespace prc {
inline constexpr int kDrukujRozliczeniePracownikow = 0;
inline constexpr int kIdPrcFromNumSer = 1;
inline constexpr int kGenerujIdPracownika = 2;
inline constexpr int kUstawDzienWolny = 3;
inline constexpr int kZaznaczUprawnienie = 4;
}   // namespace prc

// MI_ODC, LogOdc: card readings.
namespace odc {
inline constexpr int kOdczytajKarte = 0;
}   // namespace odc

}   // namespace sloty
