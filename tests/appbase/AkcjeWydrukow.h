// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registry actions the print forms run, registered as the host registers them at start-up
// (once per test program): FAST_REPORT_EXPORT and KWOTA_SLOWNIE.

#include "uAppInterface.h"
#include "uvynFastReportExport.h"
#include "uvynInterface.h"
#include "uvynKwotaSlownie.h"
#include "uvynObject.h"

namespace vyn::test {

inline void akcjeWydrukow()
{
    if (!IF->Obj(QStringLiteral("TvynAction"), QStringLiteral("FAST_REPORT_EXPORT")))
        IF->ActReg(QStringLiteral("FAST_REPORT_EXPORT"), vynNew<TvynFastReportExport>());
    if (!IF->Obj(QStringLiteral("TvynAction"), QStringLiteral("KWOTA_SLOWNIE")))
        IF->ActReg(QStringLiteral("KWOTA_SLOWNIE"), vynNew<TvynKwotaSlownie>());
}

}   // namespace vyn::test
