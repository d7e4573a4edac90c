// SPDX-License-Identifier: GPL-3.0-or-later
// The plug-in's registration, called once by the program at start.
#include "uDmdRejestracja.h"
#include "vynModul.h"

extern "C" VYN_MODUL_EXPORT bool _RejestrujModul(TvynInterface *rejestr, TAppInterface *app)
{
    RejestrujModul(rejestr, app, DmdTabelaRejestracji());
    return true;
}
