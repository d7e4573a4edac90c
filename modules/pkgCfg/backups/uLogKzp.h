// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogKzp: the logic of database backups (KOPIE_ZAPASOWE, MI_KZP). Its slot 0 WykonajKopieZapasowa
// decides whether a backup is due (the user is connected, no backup of today by any workstation
// unless NO_DATE_CHECKING, this workstation's KOPIE_AUTOMATYCZNE allows it, asking first when it
// says so) and makes it through AppKopieZapasowe: the database and its attachments database in one
// run, counted only when both files are complete.

#include "uLog.h"

class LogKzp : public TLog
{
public:
    LogKzp();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;

    // 0 when nothing was due, the user declined or the backup was made; the code of the message
    // shown otherwise.
    int WykonajKopieZapasowa(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

    // True when this workstation's KOPIE_AUTOMATYCZNE says "Nigdy" (or its row cannot be read): the
    // operation then makes no backup, whoever asks.
    static bool KopieWylaczone();
};
