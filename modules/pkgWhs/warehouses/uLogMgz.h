// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogMgz: the logic of warehouses (MAGAZYNY, MI_MGZ). A warehouse with documents other than system
// ones, or the logged-in user's current one, is not deleted. Its constructor registers the named
// function "Mgz_Lista_Magazynow_Where", the condition of the warehouses the user may see, which
// warehouse choosers of every module ask for by name. Published operations, called by position:
//     0 DrukujMgzOdDo            the warehouse value print (PI_MOD) of record id
//     1 Inwentaryzuj             sets INWENTARYZACJA of warehouse id to params "inwId"
//     2 JestInwentaryzacja       INWENTARYZACJA of warehouse id as a number (0 none), -1 read failed
//     3 IloscMagazynow           the number of warehouses
//     4 EksportMagazynyKolektor  the warehouses queued into the data collector's database
//     5 EksportDoSymfoni         the stock documents of valuation id for the accounting program

#include "uLog.h"

#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class TvynParametry;

class LogMgz : public TLog
{
public:
    LogMgz();
    ~LogMgz() override;

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;

    // The where-clause (with its " WHERE ") of the warehouses the logged-in user may see.
    QVariant Mgz_Lista_Magazynow_Where(TvynParametry *parametry);

    int DrukujMgzOdDo(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int Inwentaryzuj(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int JestInwentaryzacja(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int IloscMagazynow(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

    // ---- The export to the data collector (exports/uMgzEksportKolektor.cpp) ----

    // Queues, through the action "SQLITE_INSERT", the statements that make the collector's own
    // warehouse table equal to MAGAZYNY, in the collector database named by "kolektor_db" of the
    // current database's section of bazy.ini; says how it went. The store's result, 0 when queued.
    int EksportMagazynyKolektor(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The whole script for the warehouses (ID, KOD, SYGNATURA) in the given order.
    static QString SkryptKolektora(const std::vector<TAppMapa> &magazyny);
};
