// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmSzgZalLst: the failure reports of one object (MI_SZGZAL over V_SERWIS_ZGLOSZENIA), on the object
// lists' tab "Zgłoszenia". A report added here belongs to the object, so only the reporting employee
// is asked for; the service-order button makes an order from the current report.

#include "uMchListaZalezna.h"

class QToolButton;

extern const TOpisListy kOpisSzgZalLst;

class TfmSzgZalLst : public TfmMchListaZalezna
{
    Q_OBJECT
public:
    TfmSzgZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmSzgZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    QToolButton *sbGenerujSerwis = nullptr;

private:
    void zbuduj();
};
