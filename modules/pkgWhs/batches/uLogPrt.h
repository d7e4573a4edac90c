// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogPrt: the logic of batches (PARTIE, MI_PRT). Adding proposes what the receipt line still misses,
// the product's quality flag and, for a product with expiry dates, today's date (the caller's
// values win); editing asks first for a batch of a split family and opens the batch edit form
// registered for MI_PRT. Published operations, called by position:
//     0 RozdzielPartie             splits the quantity the user enters off batch id
//                                  (params SPR_ID, KJK_ID, KJK_WYDZIEL); the new batch's key
//     1 ZmianaLokalizacjiKolektor  imports the collector's "MM" rows of the current warehouse and
//                                  moves its batches to the locations they name
// Its constructor registers the named function "Prt_Oznacz_Jako" (PRT_ID, KJK_ID): the quality
// status the user picks, set by the control and blocking the batch.

#include "uLog.h"

#include <QVariant>

class TvynParametry;

class LogPrt : public TLog
{
public:
    static constexpr int iBEZ_PARTII = -201;
    static constexpr int iBEZ_KONTROLI = -301;
    static constexpr int iKONTROLA_ZAKONCZONA = -302;
    static constexpr int iPARTIA_Z_KONTROLA = -303;

    LogPrt();
    ~LogPrt() override;

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

    int RozdzielPartie(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ZmianaLokalizacjiKolektor(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    QVariant Prt_Oznacz_Jako(TvynParametry *parametry);

    // Whether batch id belongs to a split family: it names another batch as its source, or
    // another batch names it.
    bool Rozdzielona(int id) const;

private:
    // The entered quantity (dialog accepted) or the dialog's result below 1.
    int wprowadzIlosc(int id, QString &ilosc) const;

    bool m_funkcja = false;
};
