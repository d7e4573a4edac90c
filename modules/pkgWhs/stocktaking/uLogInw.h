// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogInw: the logic of stocktakings (INWENTARYZACJE, MI_INW). Hook 0 starts a count of a warehouse
// as one unit of work (the header through the start form, the fill of its entries, the warehouse
// mark; any failing step undoes all), hook 1 finishes it (the question, the reservation check, the
// database's close, the warehouse freed).

#include "uLog.h"

class LogInw : public TLog
{
public:
    static constexpr int iKONTROLA_JAKOSCI = -201;
    static constexpr int iNIEZGODNOSC_EGZEMPLARZY = -1252;
    static constexpr int iNIEZGODNOSC_PARTII = -1253;

    LogInw();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    void ZmienDbTech(TvynDbTech *dbt) override;

private:
    int RozpocznijInwentaryzacje(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ZakonczInwentaryzacje(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The steps of the start after the header's form, on the start's back-end.
    int wypelnijIOznacz(int inw, const QString &mgz, QWidget *owner);
    static QString podsumowanieZakonczenia(const TAppMapa &wyniki);

    TvynDbTech *m_dbt = nullptr;
};
