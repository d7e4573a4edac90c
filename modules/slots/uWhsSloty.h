// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operation slots of pkgWhs's logic objects by name: the registration (TLog::UstawOperacje) and
// every caller (TLog::OperacjaObiektu), in this plug-in or another, use the name, never the number.

namespace sloty {

// MI_MGZ, LogMgz: warehouses.
namespace mgz {
inline constexpr int kDrukujMgzOdDo = 0;
inline constexpr int kInwentaryzuj = 1;
inline constexpr int kJestInwentaryzacja = 2;
inline constexpr int kIloscMagazynow = 3;
inline constexpr int kEksportMagazynyKolektor = 4;
inline constexpr int kEksportDoSymfoni = 5;
}   // namespace mgz

// MI_RZW, LogRzw: reservations.
namespace rzw {
inline constexpr int kZarezerwujZPartii = 0;
inline constexpr int kZwolnijRezerwacjeOgolna = 1;
inline constexpr int kPokazListeRezerwacji = 2;
inline constexpr int kZwolnijCalaRezerwacje = 3;
inline constexpr int kRezerwujPracownikom = 4;
}   // namespace rzw

// MI_PRT, LogPrt: batches.
namespace prt {
inline constexpr int kRozdzielPartie = 0;
inline constexpr int kZmianaLokalizacjiKolektor = 1;
}   // namespace prt

// MI_INW, LogInw: stocktaking.
namespace inw {
inline constexpr int kRozpocznijInwentaryzacje = 0;
inline constexpr int kZakonczInwentaryzacje = 1;
}   // namespace inw

// MI_PLK, LogPlk: products in locations.
namespace plk {
inline constexpr int kDodajWiele = 0;
}   // namespace plk

// MI_WRZ, LogWrz: issue valuation.
namespace wrz {
inline constexpr int kWycenRozchod = 0;
inline constexpr int kAnulujWycene = 1;
inline constexpr int kSymulacjaWycenyRozchodu = 2;
// The simulation's answer when its analysis list was open already and is shown again.
inline constexpr int kSymulacjaOtwarta = -2;
inline constexpr int kWycen = 3;
inline constexpr int kZakonczWycene = 4;
inline constexpr int kRozpocznijWycene = 5;
}   // namespace wrz

}   // namespace sloty
