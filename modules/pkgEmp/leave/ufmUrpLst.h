// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmUrpLst: the leave of one employee (URLOPY, MI_URP), embedded in the employee card: first and
// last day and the leave days, the count in the footer, no clone. Each time its query opens it tells
// the host through the after-open notification.

#include "uxfmListaZalezna.h"

class TfmUrpLst : public TxfmListaZalezna
{
    Q_OBJECT
public:
    TfmUrpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmUrpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmUrpLst() override;

    void iqMainAfterOpen();

private:
    void zbuduj();
};
