// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogPlj: the logic of the loyalty points ledger (PROGRAM_LOJALNOSCIOWY, MI_PLJ), keys from P_PLJ_ID.
// Slot 0 awards a sales document's points: the card-number dialog through the document logic's
// slot, then P_PLJ_WARTOSC when "Nalicz punkty" was ticked. Slot 1 takes a document's awarded points
// back out unless the card's balance is below them. The program writes no ledger rows itself.

#include "uLog.h"

class LogPlj : public TLog
{
public:
    LogPlj();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;

    // Slot 0, for the sales document `id`: what the procedure answers, 0 when nothing was asked.
    int NaliczPunkty(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 1, for the sales document `id`: -201 (shown) when the card has spent them, else what the
    // deletion answers.
    int UsunPunkty(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
};
