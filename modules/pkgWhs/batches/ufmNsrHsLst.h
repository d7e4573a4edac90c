// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmNsrHsLst: the documents of a batch family (MI_NSRHS), read-only, production, receipts, issues
// and sales only (DKM_GRUPA 0, 1, 3, 4), in the order of their approval.

#include "uxfmListaZalezna.h"

class TfmNsrHsLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmNsrHsLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmNsrHsLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmNsrHsLst() override;

    void AfterCreate() override;
    // Knows no command.
    int ExecCmd(const QString &command, TAppMapa *values) override;

private:
    void zbuduj();
};
