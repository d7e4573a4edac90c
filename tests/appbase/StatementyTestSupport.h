// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counting the work a step asks of the database: the statements run and the rows read, through the
// engine's monitoring tables on the data module's connection.

#include "AppDmTestSupport.h"
#include "uAppDM.h"
#include "uvynDbTech.h"

// The id of a statement run now on the data module's connection: statement ids are numbered in
// order across the database, so the difference of two counts every statement run between them, on
// any attachment (a probe counts itself).
inline qint64 numerStatementu()
{
    QString id;
    AppDM->DbT->CommitTrans();   // the monitoring tables are a snapshot of the transaction
    AppDM->DbT->SelField(QStringLiteral("SELECT MAX(MON$STATEMENT_ID) FROM MON$STATEMENTS "
                                        "WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION"),
                         id, false);
    return id.toLongLong();
}

// The rows read by every attachment so far.
inline qint64 wierszeCzytane()
{
    return wartoscZBazy(
               QStringLiteral("SELECT SUM(R.MON$RECORD_SEQ_READS + R.MON$RECORD_IDX_READS) "
                              "FROM MON$ATTACHMENTS A JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = A.MON$STAT_ID"))
        .toLongLong();
}

// The statements run by `krok`, the probes' own left out.
template <class Krok>
qint64 statementyKroku(Krok &&krok)
{
    const qint64 przed = numerStatementu();
    const qint64 sonda = numerStatementu() - przed;
    krok();
    return numerStatementu() - przed - 2 * sonda;
}
