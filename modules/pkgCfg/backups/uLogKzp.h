// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogKzp: the logic of database backups (KOPIE_ZAPASOWE, MI_KZP). Its slot 0 WykonajKopieZapasowa
// decides whether a backup is due (the user is connected, no backup of today by any workstation
// unless NO_DATE_CHECKING, this workstation's KOPIE_AUTOMATYCZNE allows it, asking first when it
// says so) and makes it through AppKopieZapasowe: the database and its attachments database in one
// run, counted only when both files are complete. NA_ZADANIE "1" is the backup a user asks for now:
// it needs his right to add a backup and neither the day's check nor the workstation's setting.

#include "uLog.h"

class LogKzp : public TLog
{
public:
    LogKzp();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;

    // 0 when nothing was due, the user declined or the backup was made; the code of the message
    // shown otherwise (every failure has one, naming the folder and the cause).
    int WykonajKopieZapasowa(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
};
