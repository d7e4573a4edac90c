// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogLprsp: the logic of a waybill's delivery lines (LISTY_PRZEWOZOWE_SPECYFIKACJA,
// MI_LPRSP), keys from G_LPRSP_ID. Lines are made by the waybill's planning; an edit may lower a
// line's quantity, never raise it or bring it to 0; a loaded line (one an LPRSP_2_DPZ row names) is
// neither edited nor deleted. A line planned from a document item opens its form with PRODUKT "1".
// Rights: UPR_LGS.

#include "uLog.h"

class LogLprsp : public TLog
{
public:
    LogLprsp();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // An edit: -201 above the stored quantity, -202 at 0 or below; anything else 1.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // The line's form; 0 (told) for a loaded line.
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // Deletes the line; 0 (told) for a loaded line.
    int Usun(const QString &pk, TAppMapa *params) override;

private:
    // 1 when the line is loaded, 0 when not, the lookup's negative code when it failed.
    int zaladowana(int id) const;
};
