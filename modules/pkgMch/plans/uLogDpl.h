// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogDpl: the activity plan (DZIALANIA_PLAN, MI_DPL). Plan rows come from the database's plan
// generation (P_DPL_GENERUJ), which the named function Dpl_Planuj runs for a period the user picks
// in the dialog DI_DPL; adding, editing and deleting a row are TLog's.

#include "uLog.h"

#include <QVariant>

class TvynParametry;

class LogDpl : public TLog
{
public:
    // Enters Dpl_Planuj into the registry's named functions (a function of that name stays).
    LogDpl();

    QString NewPKValue() override;

    // The period dialog (today to today + 30 days), the check run and the generation run; a zero
    // planned time asks first. The generation run's result; the dialog's when cancelled, -2041 when
    // the user stops at the question, -1 without a result.
    QVariant Dpl_Planuj(TvynParametry *parametry);
};
