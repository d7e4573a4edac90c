// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogRzr: the logic of receivables and payables (ROZRACHUNKI, MI_RZR), keys from G_RZR_ID. It
// validates a row (its value never below what is already settled), adds one with its contractor
// chosen first, and settles receivables with a new cash operation booked into an open report:
// slot 0 by the remaining value, slot 1 by what the user leaves in the operation's form (never more
// than the receivable still owes), slot 2 several receivables of one contractor, currency, rate type
// and direction by one operation. Each settling runs in a transaction of its own, committed only when
// the operation's form is confirmed; every record is back on the main back-end however it ends.
// Rights: UPR_FNN_RZR (settling as an edit of the receivable).

#include "uLog.h"

class LogRzr : public TLog
{
public:
    static constexpr int iBRAK_WARTOSCI = -901;
    static constexpr int iROZLICZONY = -902;
    static constexpr int iBRAK_TYPU_KURSU_WALUTY = -903;
    static constexpr int iBRAK_KURSU = -904;
    static constexpr int iBRAK_TYPU_KURSU = -905;
    static constexpr int iROZNE_ROZRACHUNKI = -906;
    static constexpr int iWARTOSC_PONIZEJ_ROZLICZEN = -907;

    LogRzr();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The receivables' records, the settlements' logic and records, the operations' logic and the
    // free-amount procedure.
    void ZmienDbTech(TvynDbTech *dbt) override;

private:
    int Rozlicz(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int RozliczRozrachunek(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int RozliczRozrachunki(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
};
