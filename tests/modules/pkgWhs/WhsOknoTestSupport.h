// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window of the warehouse walks: its tab controller and the frame requests, as the
// program registers them at start.

#include "WhsTestSupport.h"

#include "ucxPageControlFrameController.h"
#include "ufrMain.h"
#include "uvynFrameController.h"
#include "uvynParametry.h"

namespace whs_test {

// A closed main window disconnects the database, as the program does at its end. Made before the
// window, this connects it again once the window has gone, so that the program's other tests read
// through it whatever their order.
struct PolaczenieZaOknem
{
    PolaczenieZaOknem() = default;
    PolaczenieZaOknem(const PolaczenieZaOknem &) = delete;
    PolaczenieZaOknem &operator=(const PolaczenieZaOknem &) = delete;
    ~PolaczenieZaOknem()
    {
        if (AppDM && AppDM->DbT)
            AppDM->DbT->Connect();
    }
};

inline void kontrolerZakladek(TfrMain &okno)
{
    static const bool akcja = IF->ActReg(QStringLiteral("FRAME_REGISTER"), vynNew<TvynFCn_FrameRegister>());
    (void)akcja;
    IF->FrameControllers.Del(QStringLiteral("MAIN"));
    TvynParametry p;
    p.InsOvr(QStringLiteral("NAME"), QStringLiteral("MAIN"));
    p.Obiekty.Ins(QStringLiteral("PAGE_CONTROL"), okno.cxPageControl1);
    TcxPageControlFrameControllerCreate().Action(&p);
}

}   // namespace whs_test
