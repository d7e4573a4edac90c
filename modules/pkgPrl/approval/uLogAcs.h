// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogAcs: the proposals of sale prices awaiting approval (AKTUALIZACJA_CEN_SPRZEDAZY, MI_ACS). The
// database writes and handles them; this object asks its procedure to approve or reject them (slot
// kZatwierdzOdrzucCene), shows the window of products with proposals (kPokazCenyDoZatwierdzenia), and
// edits the sale price behind a proposal, which rejects the proposal once the price is saved.
// Rights: UPR_SPR_ECNSP for the edit and for every approval or rejection.

#include "uLog.h"

class LogAcs : public TLog
{
public:
    LogAcs();

    QString NewPKValue() override;
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;

    // One call (PI_ZATWIERDZ, PI_ACS_ID, PI_PRD_ID), or with _@MULTISELECT "1" one call per key of
    // _@PK_LIST (product keys when PI_PRD_ID is not "0", else proposal keys) until a result not above
    // 0. The last result; 0 for an empty list; -1 without a result or for a key that is no integer.
    int ZatwierdzOdrzucCene(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The modal window of MI_PCNZK when a proposal waits; always 0.
    int PokazCenyDoZatwierdzenia(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
};
