// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogMain: the logic object of "MI_MAIN", the production main list of the boards; its commands ask
// the production right UPR_PRD. "Add" opens the edit form of the identifier named by "MISQL" in the
// values (only "MI_AGR" has one); new keys come from the generator of "P_ADR_ID":
//     AppIF->Logs.InsOvr(AppIF->IConst(QStringLiteral("MI_MAIN")), new LogMain);   // the registration
//     TAppMapa w{{QStringLiteral("MISQL"), QStringLiteral("MI_AGR")}};
//     log->Dodaj(&params, &w, owner);   // the "MI_AGR" form in add mode, record "0"

#include "pkgXViews_export.h"
#include "uLog.h"

class PKGXVIEWS_EXPORT LogMain : public TLog
{
public:
    LogMain();

    // The next value of G_ADR_ID as text; empty when it cannot be read.
    QString NewPKValue() override;
    // Without "MISQL": a plain message and 0. "MI_AGR": its edit opener's result (-1 without one);
    // any other name: 0, nothing opened.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
