// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogIwp and LogIpr: the logic of a stocktaking's entries (INWENTARYZACJE_WPISY, MI_IWP) and of
// their batch positions (INWENTARYZACJE_PARTIE, MI_IPR). An entry's counted quantity is edited
// only for a product not handled in batches (-202); a batch position is added by choosing one of
// the product's batches in the count's warehouse, and edited or deleted unless its batch awaits
// or is under quality control (-302).

#include "uLog.h"

class LogIwp : public TLog
{
public:
    static constexpr int iPARTIE = -202;
    static constexpr int iEGZEMPLARZE = -201;

    LogIwp();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
};

class LogIpr : public TLog
{
public:
    static constexpr int iKONTROLA_JAKOSCI = -302;
    static constexpr int iPARTIE_PRODUKTOW = -301;

    LogIpr();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Usun(const QString &pk, TAppMapa *params) override;

private:
    // 1 when the batch position may change, else the refusal shown.
    int kontrola(const QString &pk);
};
