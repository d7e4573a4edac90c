// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The logic of the MRP results (MI_MWN) and of the MRP run (MI_MRP), and the deletion of a login's
// work rows that the run and the demand share.

#include "uLog.h"

// The MRP results: new keys from P_MWN_ID, no hooks.
class LogMwn : public TLog
{
public:
    LogMwn();
    QString NewPKValue() override;
};

// The MRP run, without a record: hook 0 runs it (the run's result unchanged), hook 1 deletes the
// current login's results. Both ignore their arguments.
class LogMRP : public TLog
{
public:
    LogMRP();
    QString NewPKValue() override;

private:
    int MRP(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int UsunZapotrzebowanie(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
};

// The right of the module's commands (the base's add, edit and delete); the hooks are the host's.
inline QString PrawoMrp()
{
    return QStringLiteral("UPR_MRP");
}

// Deletes the rows of the table record of the identifier whose column holds the current login's
// key, on the record's own back-end; the deletion's result (-1 without the record or a login).
int UsunWierszeLogowania(int identyfikator, const QString &kolumna);
