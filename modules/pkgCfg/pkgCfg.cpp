// SPDX-License-Identifier: GPL-3.0-or-later
// The plug-in's registration, called once by the program at start.
#include "uAppInterface.h"
#include "uLogLgw.h"
#include "vynModul.h"

#include <QString>
#include <memory>

extern "C" VYN_MODUL_EXPORT bool _RejestrujModul(TvynInterface *, TAppInterface *app)
{
    try {
        if (!app)
            return false;
        auto lgw = std::make_unique<LogLgw>();
        if (!app->Logs.InsOvr(lgw->Identyfikator(), lgw.get()))
            return false;
        lgw.release();   // the logic-object table owns it from here
        return true;
    } catch (...) {
        return false;
    }
}
