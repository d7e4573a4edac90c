// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operation slots of pkgCfg's logic objects by name: the registration (TLog::UstawOperacje) and
// every caller (the program's main window among them) use the name, never the number.

namespace sloty {

// MI_LGW, LogLgw: logins.
namespace lgw {
inline constexpr int kCzyMoznaLogowac = 0;
inline constexpr int kWyloguj = 1;
inline constexpr int kSprawdzDaty = 2;
}   // namespace lgw

// MI_KZP, LogKzp: database backups.
namespace kzp {
inline constexpr int kWykonajKopieZapasowa = 0;
// Its parameter "1" for a backup the user asks for now: his right, no day's check, no setting.
inline constexpr const char *kNaZadanie = "NA_ZADANIE";
}   // namespace kzp

// MI_KNF, LogKnf: the company configuration.
namespace knf {
inline constexpr int kAktualizujStawki = 3;
}   // namespace knf

// MI_UZT, LogUzt: users.
namespace uzt {
inline constexpr int kCheckData = 0;
inline constexpr int kChangeRights = 1;
}   // namespace uzt

}   // namespace sloty
