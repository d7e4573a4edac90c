// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogSsz: the cost rows of service orders (SERWIS_SZCZEGOLY, MI_SSZ), planned (RZECZYWISTY 0) or
// real (1). The database writes the automatic rows (AUTOMAT 1) of work times and document lines;
// they cannot be edited here, nor deleted, one by one or among several selected rows.

#include "uLog.h"

class LogSsz : public TLog
{
public:
    LogSsz();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // A negative KOSZT (-203) or CZAS (-204) is refused; the multi-record flag accepts at once.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool wiele) override;
    // -201 for an automatic row (no form); otherwise the base edit.
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // -202 for an automatic row (nothing deleted); otherwise the row is deleted.
    int Usun(const QString &pk, TAppMapa *params) override;
    // -202 and nothing deleted when any row of the list is automatic; otherwise the base delete.
    int UsunWiele(const QString &pkList, TAppMapa *params) override;

    // Whether the row of the key is an automatic one (false also for no such row).
    bool SprawdzCzyKosztAuto(int id) const;
};
