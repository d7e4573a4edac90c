// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogRzg: the complaint reports (REKLAMACJE_ZGLOSZENIA, MI_RZG): the key generator, adding after the
// choice of the reporting contractor, and the validation of the contractor and the status; a
// contractor changed on a report that has receipts is asked about.

#include "uLog.h"

class LogRzg : public TLog
{
public:
    LogRzg();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool pomin) override;
    // A new record numbered automatically takes its number and code in the insert's transaction.
    int Wstaw(TAppMapa *wartosci, const TWstawienie &wstawienie) override;
    // The contractor is chosen first; nothing opens when none is chosen (0).
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};
