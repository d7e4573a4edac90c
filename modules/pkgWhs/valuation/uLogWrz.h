// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogWrz: the logic of issue valuation runs (WYCENA_ROZCHODU, MI_WRZ). The pricing runs in the
// database (db/README.md, "Issue valuation"); this object decides what the procedures are given,
// in which order, what is written around them and what the user is told. Published operations,
// called by position (parameter map, owner, record id, result map):
//     0 WycenRozchod             the period dialog DI_WRZ in valuation mode, which runs the valuation
//     1 AnulujWycene             cancels valuations from a day the dialog asks for (id: the proposed run)
//     2 SymulacjaWycenyRozchodu  the simulation of a period and its analysis list (-2: the open one shown)
//     3 Wycen                    values one period (DATA_OD, DATA_DO, ZAKSIEGUJ; WYCENIONYCH_POZYCJI out)
//     4 ZakonczWycene            closes a run (WYNIK > 0) or rolls it back (ZAMKNIETA out: "1" closed)
//     5 RozpocznijWycene         the run's record; its key
// A second run while one is open elsewhere is refused by the database; its sentence is set here.

#include "uLog.h"

class LogWrz : public TLog
{
public:
    LogWrz();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // The run's record alone: its history row is written when the run closes (the change history
    // only grows), so a run rolled back leaves none.
    int Wstaw(TAppMapa *wartosci, const TWstawienie &wstawienie) override;

    int WycenRozchod(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int AnulujWycene(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int SymulacjaWycenyRozchodu(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int Wycen(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ZakonczWycene(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int RozpocznijWycene(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

private:
    // PO_DATA_OD of P_DEW_RZ_WYCEN_DATA_OD: the first day not valued.
    static QString pierwszyDzien();
};
