// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogGprd: production work centres (GNIAZDA_PRODUKCYJNE, MI_GPRD). A work centre needs a type and a
// code no other work centre holds; one that production stages name is not deleted. The machine
// registry assigns its machines to a work centre and removes them through the two hooks.

#include "uLog.h"

class LogGprd : public TLog
{
public:
    // The hooks, by slot (an interface: the machine registry calls them by number).
    static constexpr int sPrzypiszMszDoGprd = 0;
    static constexpr int sOdlaczMszOdGprd = 1;

    LogGprd();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // Deletion: no production stage on the work centre (-903). Otherwise a type (-901) and a code
    // unique among the work centres, its own row excepted (-902).
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;

    // A machine without a work centre, picked in the machine list, assigned to the work centre of
    // params "FK_GPRD": the machine's key; 0 when nothing was asked or picked; -1 when the update fails.
    int PrzypiszMszDoGprd(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The machine of params "ID_MSZ" taken off its work centre: its key; 0 when nothing was asked; -1
    // when the update fails.
    int OdlaczMszOdGprd(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

private:
    // FK_GPRD of the machine set to the value: the machine's key, or -1.
    int ustawGniazdo(int maszyna, const QString &gniazdo) const;
};
