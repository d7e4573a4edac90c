// SPDX-License-Identifier: GPL-3.0-or-later
// The plug-in's registration, called once by the program at start.
#include "uMfgRejestracja.h"
#include "vynModul.h"

extern "C" VYN_MODUL_EXPORT bool _RejestrujModul(TvynInterface *rejestr, TAppInterface *app)
{
    try {
        RejestrujModul(rejestr, app, MfgTabelaRejestracji());
        MfgRejestrujAkcje(rejestr);
    } catch (...) {
        // RejestrujModul logs its own failures; nothing else may leave the plug-in.
    }
    return true;
}
