// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogRspZal: the service receipts of a complaint report (REKLAMACJE_SPECYFIKACJA, MI_RSP): the key
// generator and the validation of the number (unique over all receipts), of the sales line or
// product, and of the completion date against the report date and today.

#include "uLog.h"

class LogRspZal : public TLog
{
public:
    LogRspZal();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool pomin) override;
    // A new record numbered automatically takes its number and code in the insert's transaction.
    int Wstaw(TAppMapa *wartosci, const TWstawienie &wstawienie) override;

private:
    int SprawdzDaty(const TAppMapa *wartosci);
};
