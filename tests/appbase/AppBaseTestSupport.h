// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's application interface record for the tests: created once, as the program's
// start-up does, and kept to the end of the test program.

#include "uAppConst.h"
#include "uAppInterface.h"
#include "uvynInterface.h"
#include "uvynLogLista.h"
#include "uvynSystemLog.h"
#include "QStringPrint.h"

#include <QStringList>
#include <ostream>

inline TAppInterface &appIF()
{
    if (!AppIF) {
        IF->SetKnf(QStringLiteral("PROGRAM_CAPTION"), QStringLiteral("Tarvo test"));
        AppIF = new TAppInterface();
    }
    return *AppIF;
}

// The constant table (the global AppConst, also in AppIF) with the identifier lookup bound to it, as
// the program's start makes them.
inline TAppConst &appConst()
{
    TAppInterface &i = appIF();
    if (!i.AppConst) {
        if (!::AppConst)
            ::AppConst = new TAppConst();
        i.AppConst = ::AppConst;
        i.IConst = [](const QString &name) { return ::AppConst->IConst(name); };
    }
    return *i.AppConst;
}

// Lines the system log received after the given count.
inline QStringList logLinesSince(qsizetype count)
{
    const QStringList &lines = IF->Log->GetWlasnaLista().Linie();
    return lines.mid(count);
}

inline qsizetype logLineCount()
{
    return IF->Log->GetWlasnaLista().Linie().size();
}
