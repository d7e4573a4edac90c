// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fixture rows of plan generation and notifications: activities with their recurrence, links to
// objects, the system meter of an object and its readings, executions; dates relative to the
// server's date.

#include "LogikaTestSupport.h"

#include <QDate>

namespace plan_test {

using logika_test::ile;
using logika_test::nowyKlucz;
using logika_test::wartosc;
using logika_test::wykonaj;

inline QDate dzis()
{
    return wartosc(QStringLiteral("SELECT CURRENT_DATE FROM RDB$DATABASE")).toDate();
}

inline QString sqlData(const QDate &d)
{
    return QLatin1Char('\'') + d.toString(Qt::ISODate) + QLatin1Char('\'');
}

// The recurrence of an activity: a period (step in units of FK_DZL_OJD from `start`), a meter
// (step in minutes from `licznikOd`) or both; the time in hours and minutes (an hour unless set).
struct Dzialanie
{
    QString kod{};
    int godziny = 1;
    int minuty = 0;
    int coIleOkresow = 0;   // 0: not periodic
    int jednostka = 3;
    QDate start{};
    int dniPrzed = 0;
    double coIleJednostek = 0;   // 0: not meter-driven
    double jednostekPrzed = 0;
    double licznikOd = 0;
    bool nieaktywne = false;
};

inline int dzialanie(const Dzialanie &d)
{
    const int id = nowyKlucz("G_DZL_ID");
    wykonaj(QStringLiteral(
                "INSERT INTO DZIALANIA (ID, KOD, OPIS, RODZAJ, GODZINA, MINUTA, NIEAKTYWNE, POWIADOMIENIA_OKRES, "
                "CO_ILE_OKRESOW, FK_DZL_OJD, POWIADOMIENIA_OKRES_OD, PRZYPOMNIJ_DNI_PRZED, POWIADOMIENIA_LICZNIK, "
                "CO_ILE_JEDNOSTEK, PRZYPOMNIJ_JEDNOSTEK_PRZED, POWIADOMIENIA_LICZNIK_OD) "
                "VALUES (%1, '%2', '%2', 1, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13, %14)")
                .arg(id)
                .arg(d.kod)
                .arg(d.godziny)
                .arg(d.minuty)
                .arg(d.nieaktywne ? 1 : 0)
                .arg(d.coIleOkresow > 0 ? 1 : 0)
                .arg(d.coIleOkresow)
                .arg(d.jednostka)
                .arg(d.start.isValid() ? sqlData(d.start) : QStringLiteral("NULL"))
                .arg(d.dniPrzed)
                .arg(d.coIleJednostek > 0 ? 1 : 0)
                .arg(d.coIleJednostek)
                .arg(d.jednostekPrzed)
                .arg(d.licznikOd));
    return id;
}

inline void powiaz(int obiekt, int dzialanie)
{
    wykonaj(QStringLiteral("INSERT INTO MASZYNY_DZIALANIA (ID, FK_MDZ_MSZ, FK_MDZ_DZL) VALUES (%1, %2, %3)")
                .arg(nowyKlucz("G_MDZ_ID"))
                .arg(obiekt)
                .arg(dzialanie));
}

// The object's system meter: the one the database made, else a new one.
inline int licznikSystemowy(int obiekt)
{
    const int istniejacy =
        ile(QStringLiteral("SELECT MIN(ID) FROM LICZNIKI WHERE FK_LCZ_MSZ = %1 AND SYSTEMOWY = 1").arg(obiekt));
    if (istniejacy > 0)
        return istniejacy;
    const int id = nowyKlucz("G_LCZ_ID");
    wykonaj(QStringLiteral("INSERT INTO LICZNIKI (ID, FK_LCZ_MSZ, KOD, RODZAJ, SYSTEMOWY) VALUES (%1, %2, 'SYS', 1, 1)")
                .arg(id)
                .arg(obiekt));
    return id;
}

// A reading of `ilosc` minutes on that day.
inline void odczyt(int licznik, double ilosc, const QDate &dzien)
{
    wykonaj(
        QStringLiteral("INSERT INTO LICZNIKI_WPISY (ID, FK_LWP_LCZ, DATA, STAN, ZEROWANIE) VALUES (%1, %2, %3, %4, 0)")
            .arg(nowyKlucz("G_LWP_ID"))
            .arg(licznik)
            .arg(sqlData(dzien))
            .arg(ilosc));
}

// An executed activity row (result positive) of an order-less schedule.
inline void wykonanie(int obiekt, int dzialanie, const QDate &dzien, double stanLicznika = 0)
{
    wykonaj(QStringLiteral("INSERT INTO SERWIS_DZIALANIA (ID, FK_SDZ_DZL, FK_SDZ_MSZ, WYKONANO, DATA, STAN_LICZNIKA) "
                           "VALUES (%1, %2, %3, 1, %4, %5)")
                .arg(nowyKlucz("G_SRWDZL_ID"))
                .arg(dzialanie)
                .arg(obiekt)
                .arg(sqlData(dzien))
                .arg(stanLicznika));
}

// A plan row written directly.
inline void planWiersz(int obiekt, int dzialanie, const QDate &dzien, int czas, int rzeczywisty)
{
    wykonaj(QStringLiteral("INSERT INTO DZIALANIA_PLAN (ID, FK_DPL_MSZ, FK_DPL_DZL, DATA_PLANOWANA, CZAS_PLANOWANY, "
                           "CZAS_RZECZYWISTY) VALUES (NEXT VALUE FOR G_DPL_ID, %1, %2, %3, %4, %5)")
                .arg(obiekt)
                .arg(dzialanie)
                .arg(sqlData(dzien))
                .arg(czas)
                .arg(rzeczywisty));
}

// Runs the procedure (committed); its PO_WYNIK.
inline int procedura(const QString &wywolanie)
{
    return wartosc(QStringLiteral("EXECUTE PROCEDURE %1").arg(wywolanie)).toInt();
}

// The rows of a query of one text column, in its order (joined by the database).
inline QStringList wiersze(const QString &sql)
{
    const QString tekst = wartosc(QStringLiteral("SELECT LIST(W, ';') FROM (%1) AS Q (W)").arg(sql)).toString();
    return tekst.isEmpty() ? QStringList() : tekst.split(u';');
}

// "day|threshold|kind|status" of the notifications of an object and activity, in key order.
inline QStringList powiadomienia(int obiekt, int dzialanie)
{
    return wiersze(
        QStringLiteral("SELECT CAST(DATA AS DATE) || '|' || CAST(STAN_LICZNIKA AS INTEGER) || '|' || RODZAJ "
                       "|| '|' || STATUS FROM POWIADOMIENIA WHERE FK_PWD_MSZ = %1 AND FK_PWD_DZL = %2 ORDER BY ID")
            .arg(obiekt)
            .arg(dzialanie));
}

inline QString powiadomienie(const QDate &dzien, int prog, int rodzaj, int status = 0)
{
    return QStringLiteral("%1|%2|%3|%4").arg(dzien.toString(Qt::ISODate)).arg(prog).arg(rodzaj).arg(status);
}

}   // namespace plan_test
