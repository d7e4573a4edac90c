// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operation slots of pkgOrd's logic objects by name: the registration (TLog::UstawOperacje) and
// every caller use the name, never the number. The numbering is an interface between plug-ins.

namespace sloty {

// MI_ZEW, LogZew: customer and supplier orders.
namespace zew {
inline constexpr int kWydanie = 0;
inline constexpr int kSzczegolyZamowienia = 1;
inline constexpr int kDostawaZZamowienia = 2;
inline constexpr int kBrudnopis = 3;
inline constexpr int kZaliczkaZZamowienia = 4;
inline constexpr int kRezerwujAsortyment = 5;
inline constexpr int kZDBrudnopis = 6;
inline constexpr int kZmienTrybRezerwacji = 7;
inline constexpr int kZmienStatusyRealizacji = 8;
inline constexpr int kZmienTrybRezerwacjiZprpz = 9;
inline constexpr int kWyslijDoKolektora = 10;
inline constexpr int kImportujZKolektora = 11;
inline constexpr int kPrzetwarzajDaneKolektoraPrzyjecie = 12;
inline constexpr int kWycofajZKolektora = 13;
inline constexpr int kPrzetwarzajDaneKolektoraWydanie = 14;
inline constexpr int kZmienStatus = 15;
}   // namespace zew

// MI_ZSZ, LogZsz: order items; slots 6 to 9 the recipe formulas.
namespace zsz {
inline constexpr int kDodajPozycje = 0;
inline constexpr int kRezerwuj = 1;
inline constexpr int kPrzepnij = 2;
inline constexpr int kSzacujWartosc = 3;
inline constexpr int kUstawIloscDoProdukcji = 4;
inline constexpr int kImportExcel = 5;
inline constexpr int kPobierzWartosciZmiennych = 6;
inline constexpr int kAktualizujZuzycieZeWzoru = 7;
inline constexpr int kSzacujWartoscZeWzoru = 8;
inline constexpr int kZmienneDlaReceptury = 9;
}   // namespace zsz

// MI_DEW, LogDewTrs: a document's route.
namespace dewtrs {
inline constexpr int kPrzypiszDokumentDoTrasy = 0;
}   // namespace dewtrs

}   // namespace sloty
