// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogSzg: the logic of failure reports (MI_SZG, table SERWIS_ZGLOSZENIA). Adding asks for the object
// and the reporting employee unless the values carry them, then opens the report's form; a report
// stored that way is announced by mail (slot 5 of the e-mail logic of MI_EML) to the employees of
// the object flagged for failure mail. Cloning starts the copy as a new report at the server's time
// without a stop time and sends no mail.

#include "uLog.h"

class LogSzg : public TLog
{
public:
    LogSzg();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool pomin) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Usun(const QString &pk, TAppMapa *params) override;

    // The addresses of the employees of the object flagged for failure mail, in the order read, as
    // comma text; an address without "@" or with a line break is left out. Empty when none is left.
    QString GetEmailePowiadomienia(int obiekt);

private:
    bool prawo(const char *kod);
    // The notification mail of the stored report id; nothing when it cannot be read or nobody is
    // to be told.
    void powiadom(int id, QWidget *owner);
};
