// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operation slots of pkgDoc's logic objects by name: the registration (TLog::UstawOperacje) and
// every caller (TLog::OperacjaObiektu), in this plug-in or another, use the name, never the number.
// The document logic (MI_DEW) has every slot named here, its own calls and its registration too.

namespace sloty {

// MI_DEW, LogDew: documents.
namespace dew {
inline constexpr int kZatwierdzDokument = 0;
inline constexpr int kDokumentSprzedazy = 1;
inline constexpr int kWyborKontrahenta = 2;
inline constexpr int kWydanieZRezerwacji = 3;
inline constexpr int kWprowadzCeny = 4;
inline constexpr int kDrukujDokument = 5;
inline constexpr int kKorekta = 6;
inline constexpr int kParagon2Faktury = 7;
inline constexpr int kFakturaProForma = 8;
inline constexpr int kDrukujProFormeZZamowienia = 9;
inline constexpr int kBrudnopis = 10;
inline constexpr int kDokumentKasjera = 11;
inline constexpr int kWyslijDokument = 12;
inline constexpr int kPrzyjecieNaDokumentSprzedazy = 13;
inline constexpr int kAkcjaPoZatwierdzeniu = 15;
inline constexpr int kPobierzNumerKlj = 16;
inline constexpr int kDrukujLokalizacje = 17;
inline constexpr int kDokumentWka = 18;
inline constexpr int kDokumentPka = 19;
inline constexpr int kOpakowaniaPlanuj = 20;
inline constexpr int kFakturaZakupu = 21;
inline constexpr int kFakturaZakupuZWieluPrzyjec = 22;
inline constexpr int kDowolnePrzyjecieKolektor = 23;
inline constexpr int kDowolneWydanieKolektor = 24;
inline constexpr int kPrzesuniecieMiedzymagazynoweKolektor = 25;
inline constexpr int kWydajSurowce = 26;
inline constexpr int kWydajSurowceZpr = 27;
}   // namespace dew

// MI_DPZ, LogDpz: document lines (LogDpz::NazwySlotow holds their names as texts).
namespace dpz {
inline constexpr int kRezerwacjaAsortymentu = 0;
inline constexpr int kWydajAsortyment = 1;
inline constexpr int kWydajCzytnikiem = 2;
inline constexpr int kPrzyjmijCzytnikiem = 3;
inline constexpr int kGenerujDokumentAuto = 4;
inline constexpr int kRezerwacjaPozycjiWydania = 5;
inline constexpr int kZmienStatusRealizacji = 6;
inline constexpr int kEdycjaPozycjiPrzyjecia = 7;
}   // namespace dpz

}   // namespace sloty
