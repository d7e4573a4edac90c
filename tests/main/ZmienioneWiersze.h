// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rows inserted, updated or deleted so far by every attachment the program's user sees (the
// monitoring tables are a snapshot of the transaction: a fresh one is read), through the program's
// own connection.

#include "uAppDM.h"
#include "uvynDbTechIBC.h"

#include <QString>

inline qint64 zmienioneWiersze()
{
    AppDM->DbT->CommitTrans();
    QString n;
    AppDM->DbT->SelField(
        QStringLiteral("SELECT SUM(R.MON$RECORD_INSERTS + R.MON$RECORD_UPDATES + R.MON$RECORD_DELETES) "
                       "FROM MON$ATTACHMENTS A JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = A.MON$STAT_ID"),
        n, false);
    AppDM->DbT->CommitTrans();
    return n.toLongLong();
}
