// SPDX-License-Identifier: GPL-3.0-or-later
// The plug-in's registration, called once by the program at start.
#include "uLoyRejestracja.h"
#include "vynModul.h"

extern "C" VYN_MODUL_EXPORT bool _RejestrujModul(TvynInterface *rejestr, TAppInterface *app)
{
    try {
        RejestrujModul(rejestr, app, LoyTabelaRejestracji());
    } catch (...) {
        // The registration logs its own failures; nothing else may leave the plug-in.
    }
    return true;
}
