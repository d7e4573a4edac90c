// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operation slots of pkgMfg's logic objects by name: the registration (TLog::UstawOperacje) and
// every caller (TLog::OperacjaObiektu), in this plug-in or another, use the name, never the number.
// A slot named here whose operation is not built yet answers -1.

namespace sloty {

// MI_ZPR, LogZpr: production orders.
namespace zpr {
inline constexpr int kZprStart = 0;
inline constexpr int kZprZatwierdz = 1;
inline constexpr int kZprAnuluj = 2;
inline constexpr int kDodajListeZsz = 3;
inline constexpr int kZatwierdzDokument = 4;
inline constexpr int kPlanujZLogistyki = 5;
}   // namespace zpr

// MI_ZPRPZ, LogZprPz: production order items.
namespace zprpz {
inline constexpr int kZakonczProdukcje = 0;
inline constexpr int kDokumentRozchodu = 1;
inline constexpr int kKorektaZuzycia = 2;
inline constexpr int kRozpocznijProdukcje = 3;
inline constexpr int kUruchomProdukcje = 4;
inline constexpr int kZakonczEtap = 5;
inline constexpr int kIloscNieprzydzielonychPracownikow = 6;
inline constexpr int kPokazKarteProduktu = 7;
inline constexpr int kWycofajZProdukcji = 8;
inline constexpr int kZmienGniazdoProdukcyjne = 9;
inline constexpr int kZakonczProdukcjeMultiSel = 10;
inline constexpr int kZakonczEtapMultiSel = 11;
inline constexpr int kWycofajZPlanowania = 12;
inline constexpr int kIloscDoZakonczenia = 13;
}   // namespace zprpz

// MI_ZSR, LogZsr: the components of an item.
namespace zsr {
inline constexpr int kZamiennik = 2;
inline constexpr int kDodajSurowiecDoProdukcji = 3;
inline constexpr int kPrzeliczIlosc = 4;
}   // namespace zsr

// MI_PRZR, LogPrzr: raw materials handed to workers.
namespace przr {
inline constexpr int kPrzydzielSurowce = 0;
}   // namespace przr

// MI_EPR, LogEpr: production stages.
namespace epr {
inline constexpr int kPrzydzielPracownika = 0;
inline constexpr int kIdentyfikujNsr = 1;
inline constexpr int kPrzydzielMaszyne = 2;
inline constexpr int kCofnijEtapProdukcji = 3;
inline constexpr int kZmniejszIloscNaEpr = 4;
}   // namespace epr

// MI_ECZ, LogEcz: work-time registrations.
namespace ecz {
inline constexpr int kStop = 0;
inline constexpr int kSzukajKod = 1;
inline constexpr int kSprawdzOdczyt = 2;
inline constexpr int kSzukajCzynnosci = 3;
inline constexpr int kIloscWstrzymanych = 4;
inline constexpr int kStopPracownicy = 5;
inline constexpr int kStopGrupy = 6;
inline constexpr int kCzytnik = 7;
inline constexpr int kRejestrujCzasPracyOrazIlosci = 8;
inline constexpr int kCzyOstatniEczPracownika = 9;
inline constexpr int kWstrzymajCzasPracyPracownikowEtapu = 10;
inline constexpr int kWznowWszystkieWstrzymaneEczDlaPracownika = 11;
}   // namespace ecz

// MI_KJK, LogKjk: quality controls.
namespace kjk {
inline constexpr int kZakonczKontrole = 0;
inline constexpr int kIloscWadKontroli = 1;
}   // namespace kjk

}   // namespace sloty
