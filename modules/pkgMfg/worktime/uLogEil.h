// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogEil: the logic of the quantities done within work-time registrations (ETAPY_ILOSCI, MI_EIL).
// Editing and deleting keep the finished quantity of the stage in step with them, refuse settled
// periods (through the registry's "Ecz_Data_w_okresie_nie_rozliczonym") and warn of a disagreement.
// Keys from P_EIL_ID. Rights: UPR_PRD_ZPR.

#include "uLog.h"

class LogEil : public TLog
{
public:
    static constexpr int iUSUN_ZAKONCZONY = -201;
    static constexpr int iTYLKO_NA_MINUS = -202;
    static constexpr int iUJEMNA = -203;
    static constexpr int iEDYTUJ_ILOSC = -204;

    LogEil();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // Not in a settled period; a quantity below 0 refused (-203) on edit.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // The form in a transaction of its own: a changed quantity lowers an unfinished stage by the
    // difference (a raise is refused, -202), the agreement is asked, a history row is written for the
    // stage. The form's result when saved or unchanged, else the refusal (0 or its code).
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // Deletes the quantity and lowers its unfinished stage by it, with a history row; -201 on a
    // finished stage, 0 without a stage or in a settled period.
    int Usun(const QString &pk, TAppMapa *params) override;
    // The quantities, their view and the stages move onto the transaction's back-end.
    void ZmienDbTech(TvynDbTech *dbt) override;

    QString ZwrocEprId(const QString &id) const;
    QString ZwrocEczId(const QString &id) const;
    QString ZwrocEczDataStart(const QString &id) const;
    double ZwrocEilIlosc(const QString &id) const;
    bool CzyEtapZakonczony(const QString &etap) const;
    // The stage's finished pieces times its activities per piece.
    double ZwrocEpr_IloscZakonczona(const QString &etap) const;
    // The sum of the quantities registered on the stage.
    double ZwrocEil_SumaIlosci(const QString &etap) const;
    // True when the two agree (at 4 decimal places) or the operator accepts the disagreement.
    bool ZgodnoscIlosciEpr_Eil(const QString &etap);
    // The stage lowered by before - after; a raise refused with -202 shown.
    bool ModyfikacjaIlosciEpr(const QString &etap, double przed, double po);

private:
    // 1 when lowered, else -202 or the stage logic's result.
    int obnizEtap(const QString &etap, double przed, double po);
    bool okresNieRozliczony(const QString &data) const;
    void historia(const QString &etap, int status, const QString &zmiany);
};
