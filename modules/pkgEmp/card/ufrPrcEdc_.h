// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrPrcEdc_: the multi-record employee edit (MI_PRC_), opened by LogPrc::EdytujWiele for the
// employees of "_@PK_LIST". The employment, leave and template fields of the card, each behind its
// "Zmień" box (the two working hours behind one); only the ticked fields are collected and written
// to every selected employee in one update. A ticked "Grupa" left at no group is refused.

#include "uxfrEdycja.h"

class TvynComboBoxId2;
class TvynEditId2;

class TfrPrcEdc_ : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrPrcEdc_(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);

    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    void BeforeShow() override;
    int Zatwierdz() override;

    // The "Zmień" boxes of a group applied to their fields: 1 "Dane firmowe", 3 "Urlopy i kalendarz pracy".
    void ControlsDep(int grupa);
    // The template chooser: 0 chooses from the template list, 1 clears; nothing is written at once.
    void cxButtonEdit1PropertiesButtonClick(int przycisk);

    TvynComboBoxId2 *Grupa = nullptr;
    TvynEditId2 *Szablon = nullptr;

private:
    void zbuduj();
};
