// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window in a plug-in's walk: its tab controller and the frame requests, as the program
// registers them at start, and the database connection given back once the window has gone.

#include "uAppDM.h"
#include "ucxPageControlFrameController.h"
#include "ufrMain.h"
#include "uvynDbTechIBC.h"
#include "uvynFrameController.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

#include <QTabWidget>

namespace okno_test {

// A closed main window disconnects the database, as the program does at its end. Made before the
// window, this connects it again once the window has gone, so that the program's other tests read
// through it whatever their order; the binaries database too when the program had one (attachments
// read after the window otherwise find it closed).
struct PolaczenieZaOknem
{
    PolaczenieZaOknem() = default;
    PolaczenieZaOknem(const PolaczenieZaOknem &) = delete;
    PolaczenieZaOknem &operator=(const PolaczenieZaOknem &) = delete;
    ~PolaczenieZaOknem()
    {
        if (AppDM && AppDM->DbT)
            AppDM->DbT->Connect();
        if (binaria)
            AppDM->DbTBin->Connect();
    }
    const bool binaria = AppDM && AppDM->DbTBin && !AppDM->DbTBin->Path.isEmpty();
};

// The window's page control becomes the frame controller "MAIN" that opens lists in tabs.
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

// The window's tab controller made and its item clicked: the frame named `nazwa` of the one tab it
// opened, null when it opened no tab, several or another frame.
template <class T>
T *ramkaElementu(TfrMain &okno, const QString &element, const QString &nazwa)
{
    kontrolerZakladek(okno);
    okno.KliknijElement(element);
    QWidget *karta = okno.cxPageControl1->count() == 1 ? okno.cxPageControl1->currentWidget() : nullptr;
    return karta ? karta->findChild<T *>(nazwa) : nullptr;
}

}   // namespace okno_test
