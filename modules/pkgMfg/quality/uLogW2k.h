// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogW2k: the defect entries of a quality control (WKN_2_KJK, MI_W2K). Entries change only while
// their control is started; a new entry's defect is chosen from the controlled product's defect
// group; the entries of a control never exceed what it covers (an edited entry counts its new
// quantity in place of its stored one). Keys from G_W2K_ID. Rights: UPR_MGZ_KJK_RLZ.

#include "uLog.h"

class LogW2k : public TLog
{
public:
    static constexpr int iBRAK_WADY = -301;
    static constexpr int iPONAD_POZYCJE = -302;
    static constexpr int iPONAD_PARTIE = -303;
    static constexpr int iZLY_STATUS = -304;
    static constexpr int iBRAK_GRUPY = -305;

    LogW2k();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Usun(const QString &pk, TAppMapa *params) override;
    void ZmienDbTech(TvynDbTech *dbt) override;

private:
    // The entry's control open: positive; otherwise the status text is shown and 0 (the control's
    // row found) or the failed look-up's result returned.
    int KontrolaOtwarta(const QString &pk);
    // The defect picked from the group of the controlled batch's product: its key, 0 when none was
    // chosen or the control covers no batch's product, iBRAK_GRUPY (shown) without a group.
    int WybierzWade(const QString &kjk, QWidget *owner);
};
