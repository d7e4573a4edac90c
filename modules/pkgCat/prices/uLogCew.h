// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogCew: the logic of a product's evidence prices (CENY_EWIDENCYJNE, MI_CEW). The series stays
// consistent with the issue valuation: a price starting on or before the last valued day (the end
// of the latest closed valuation) can be neither added, edited nor deleted, a new price starts after
// the product's latest one, and a product keeps at least one price. DATA_OBOWIAZYWANIA_DO is never
// written: readers take the latest start on or before a day. Dates are compared as calendar days.
// It publishes no operations.

#include "uLog.h"

class QDate;

class LogCew : public TLog
{
public:
    enum Bledy {
        iOKRES_WYCENY = -201,
        iNIE_POZNIEJSZA = -202,
        iBRAK_EDYCJI = -203,
        iBRAK_USUWANIA = -204,
        iOSTATNI_REKORD = -205,
    };

    LogCew();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // An insert only (edits and deletions are guarded by Edytuj and Usun): -201 when the start is on
    // or before the last valued day, -202 when not after the product's latest start. An empty start
    // is refused with -201 while either of those exists.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // The edit form, or -203 for a locked price (no form then).
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // -205 for the product's last price, -204 for a locked one; else the deletion's result.
    int Usun(const QString &pk, TAppMapa *params) override;

    // Whether price pk may change: no such row, nothing valued yet, or it starts after the last
    // valued day.
    bool SprawdzMozliwoscModyfikacji(const QString &pk) const;
    // The last valued day as text; empty when no valuation is closed.
    QString MaxDataWyceny() const;
    // Whether the product of price pk has another price.
    bool CzyWiecejNizJedenRekord(const QString &pk) const;

    // The calendar day of a date text as the database or a date edit gives it; invalid for none.
    static QDate Dzien(const QString &tekst);
};
