// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogAbn: the subscriptions (ABONAMENTY, MI_ABN). Validation before a save (code, series and its
// reuse, service, name), the key generator, and the issue run of slot 0: per subscriber one sales
// document for every due date from after its latest issued document (or today) up to its end date,
// through P_ABN_WYSTAW_DOKUMENT. Dates are "yyyy-MM-dd" texts at the edges.

#include "uLog.h"

class QDate;

class LogAbn : public TLog
{
public:
    LogAbn();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool pomin) override;

    // Slot 0: the number of documents the database accepted.
    int WystawDokumenty(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

    // The template with %DT, %DP, %R and %M expanded for the issue date; "" for no key, template or date.
    QString ParsujUwagi(const QString &klucz, const QString &szablon, const QString &data);

    // The issue date of the subscription's latest document before the date, "" when none.
    QString PoprzedniaData(int abn, const QString &data);
    // The template with its placeholders expanded for the date and the previous document's date.
    static QString Rozwin(const QString &szablon, const QString &data, const QString &poprzednia);

    // The next issue date of the period kind (0 weekly .. 3 yearly) and day from date; "" otherwise.
    static QString WyznaczDate(const QString &data, int rodzaj, int dzien);
    static int DayOfYear(const QDate &data);
    static int DayOfQuarter(const QDate &data);
    // The month's Polish name, 1..12; "" otherwise.
    static QString NazwaMiesiaca(int miesiac);
    // " dokument", " dokumenty" or " dokumentów" after the count.
    static QString Rzeczownik(int n);
};
