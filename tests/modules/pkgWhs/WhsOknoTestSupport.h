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
