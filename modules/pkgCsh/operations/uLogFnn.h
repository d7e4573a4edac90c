// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogFnn: the logic of financial operations (FINANSE, MI_FNN), keys from G_FNN_ID. Operations are
// added, changed and deleted only in open reports, dated inside their report's period, with a rate
// type and a rate, and never below what is already settled against them. Adding runs on a
// back-end of its own: the row is inserted provisional (NUMER -1, so no numbering lock is held while
// the form is open) into the user's default open report, its form opened on it, and committed only
// when the form confirms; a negative report balance is then warned about. A stored payout whose
// change would leave its report below zero asks before it is saved ("Nie" saves nothing). The slots are named in
// uCshSloty.h; slot 3 imports a bank statement (uLogFnnImport.cpp).
// Rights: UPR_FNN_EWD.

#include "uLog.h"

class QDate;

class LogFnn : public TLog
{
public:
    static constexpr int iBRAK_RAPORTU = -901;
    static constexpr int iDATA_POZA_OKRESEM = -902;
    static constexpr int iBRAK_TYPU_KURSU = -906;
    static constexpr int iWYBIERZ_TYP_KURSU = -907;
    static constexpr int iZLY_KURS = -908;
    static constexpr int iPONIZEJ_ROZLICZEN = -909;
    static constexpr int iRAPORT_ZAMKNIETY = -910;
    static constexpr int iUSUN_ZAMKNIETY = -911;
    // A change of a payout refused by the user at the question about the balance below zero.
    static constexpr int iSALDO_UJEMNE = -912;

    LogFnn();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Usun(const QString &pk, TAppMapa *params) override;
    // Refused (-911, nothing deleted) when one of the operations belongs to a closed report.
    int UsunWiele(const QString &pkList, TAppMapa *params) override;
    // The operations' table and view, the free-amount and default-report procedures, the kinds, the
    // reports, the settlement links' table and view.
    void ZmienDbTech(TvynDbTech *dbt) override;

    // The values' empty defaults filled in (the map receives them): the currency (the register's of
    // FK_RKB's report, else the base one), the user, the rate type (default, else the system one),
    // the rate and its date for today. Then saved as a new row without validation: its key or the
    // refusing code.
    int WstawNowyRekord(TAppMapa *wartosci);
    // The defaults alone, as WstawNowyRekord fills them.
    void UzupelnijDomyslne(TAppMapa *wartosci);
    // Whether the one settlement of an operation follows its amount lowered below it: asked, "Nie"
    // by default.
    bool ZmniejszycRozliczenie(double kwota, double rozliczone) const;
    bool CzyRaportOtwarty(const QString &idRaportu) const;
    // The question of a report's balance below zero, asked of the report of the values (else of the
    // stored operation) with the stored operation's effect replaced by theirs (none given: as stored).
    // Before a save a payout asks ("Nie" by default); after one any other operation is warned about.
    // Whether the save goes on.
    bool SaldoPozwala(const TAppMapa &zapisana, const TAppMapa *wartosci, bool zapisano);
    bool CzyRaportOtwartyFnn(const QString &idOperacji) const;
    // Whether the day lies in the report's period, both ends included.
    bool DataPoprawna(const QString &idRaportu, const QDate &data) const;

    // The rate of the type and currency for the day through the rate logic object, or its procedure
    // while that object is not registered: PO_KURS and PO_DATA_KURSU in the result; below 1 when
    // the call failed (no rate: the procedure has told the user).
    int PobierzKurs(TAppMapa &params, TAppMapa &wynik) const;

private:
    int WstawNowyRekord2(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int RkbInfo(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int DomyslnyRaportUzytkownika(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ImportujWyciag(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    QString RaportOperacji(const QString &idOperacji) const;
};
