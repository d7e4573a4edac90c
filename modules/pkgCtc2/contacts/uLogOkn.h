// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogOkn: the contact persons of contractors (OSOBY_KONTAKTOWE, MI_OKN). A person needs a contractor
// (-201); an e-mail address already held by another contact person, a user or an employee is
// questioned in that order, since the address is the person's login to the web service: "Nie" to
// any question ends the save (-203) with the focus on the address.

#include "uLog.h"

class LogOkn : public TLog
{
public:
    LogOkn();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
};
