// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One stored-procedure call for logic code, instead of a wrapper of its own in every unit: the
// inputs are the call's own copy (a braced list serves, the caller's map is left as it was) and
// the outputs go to a throw-away map when the caller reads none.
//
//     if (AppLog::Procedura(IDX("SPI_P_DEW_USUN"), {{"PI_DEW_ID", id}}) > 0) ...

#include "uAppLog.h"

namespace AppLog {

// PO_WYNIK of the procedure of the SPI_ number, as SPExecute answers it (a refusal shown once).
inline int Procedura(int numer, TAppMapa we, TAppMapa *wy = nullptr, TvynDbTech *dbt = nullptr)
{
    return SPExecute(numer, &we, wy, dbt);
}

// The refusal of the database itself in the procedure's last call (on dbt, else on its own
// connection), in the back-end's words, once; false when that call failed with a code of its own,
// lost the connection (told already) or ran.
PKGAPPBASE_EXPORT bool ZglosOdmoweBazy(int procedura, TvynDbTech *dbt = nullptr);

}   // namespace AppLog

#include "uvynDbTech.h"

#include <QStringList>
#include <QVariantList>
#include <functional>

namespace AppLog {

// A procedure the dictionary has no record of, run by name on the back-end: in a transaction of its
// own on a back-end of automatic transactions, else in the caller's. The first form gives its outputs
// in *wy (the keys asked for), the second binds the inputs in the procedure's order and reads none.
// 1; -1 when it failed, the failure shown by the back-end.
inline int WTransakcjiProcedury(TvynDbTech *dbt, const std::function<bool()> &wywolanie)
{
    if (!dbt || (dbt->AutoTransactions && dbt->StartTrans() < 0))
        return -1;
    const bool wykonana = wywolanie();
    if (dbt->AutoTransactions && !(wykonana && dbt->CommitTrans() > 0)) {
        dbt->RollbackTrans();
        return -1;
    }
    return wykonana ? 1 : -1;
}

inline int ProceduraNazwana(const QString &nazwa, TvynRecord we, TvynRecord *wy, TvynDbTech *dbt)
{
    return WTransakcjiProcedury(dbt, [&] {
        TvynRecord puste;
        const bool wykonana = dbt->ExecProc(nazwa, &we, wy ? wy : &puste) > 0;
        if (!wykonana)
            dbt->ReportLastProcFailure();
        return wykonana;
    });
}

inline int ProceduraNazwana(const QString &nazwa, const QVariantList &we, TvynDbTech *dbt)
{
    QStringList znaki;
    for (qsizetype i = 0; i < we.size(); ++i)
        znaki << QStringLiteral("?");
    const QString sql = QStringLiteral("EXECUTE PROCEDURE %1(%2)").arg(nazwa, znaki.join(QStringLiteral(", ")));
    return WTransakcjiProcedury(dbt, [&] { return dbt->ModSqlBound(sql, we) > 0; });
}

}   // namespace AppLog
