// SPDX-License-Identifier: GPL-3.0-or-later
// The plug-in's registration, called once by the program at start.
#include "uBomRejestracja.h"
#include "vynModul.h"

extern "C" VYN_MODUL_EXPORT bool _RejestrujModul(TvynInterface *rejestr, TAppInterface *app)
{
    try {
        RejestrujBom(rejestr, app);
    } catch (...) {
        // The registration logs its own failures; nothing else may leave the plug-in.
    }
    return true;
}
