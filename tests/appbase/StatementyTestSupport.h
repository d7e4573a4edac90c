// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counting the work a step asks of the database: the statements run, by the program's own count
// (vyn::fb::statementsRun), and the rows read, through the engine's monitoring tables.

#include "AppDmTestSupport.h"
#include "FbStatementsRun.h"
#include "uAppDM.h"
#include "uvynDbTech.h"

// The statements the program has run so far, on any attachment: the difference of two readings
// counts every statement run between them, exactly (the engine's statement ids come in ranges per
// attachment and would not). A reading runs no statement.
inline qint64 numerStatementu()
{
    return qint64(vyn::fb::statementsRun());
}

// The rows read by every attachment so far.
inline qint64 wierszeCzytane()
{
    return wartoscZBazy(
               QStringLiteral("SELECT SUM(R.MON$RECORD_SEQ_READS + R.MON$RECORD_IDX_READS) "
                              "FROM MON$ATTACHMENTS A JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = A.MON$STAT_ID"))
        .toLongLong();
}

// The statements run by `krok`.
template <class Krok>
qint64 statementyKroku(Krok &&krok)
{
    const qint64 przed = numerStatementu();
    krok();
    return numerStatementu() - przed;
}
