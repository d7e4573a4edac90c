// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrDzlEdc: the edit form of a maintenance activity (MI_DZL). LogDzl opens it in edit mode only:
// on the blank row of a new activity (NOWY = "1"), on an existing one or on a fresh copy. The kind
// is chosen only while creating, and not even then when the caller preset a failure (4). The kind
// decides what is shown, from the first fill on: a failure hides the parts tab and the cost and
// time group, a failure or a repair the recurrence tab (and saves both recurrence flags as 0). The
// three meter values are shown in whole hours and stored in minutes (x 60).

#include "uxfrEdycja.h"

#include <functional>
#include <memory>

class QPushButton;

class TfrDzlEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrDzlEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrDzlEdc() override;

    void RamkiZalezne() override;
    void PrzypiszKontrolki() override;
    void WczytajWartosci(TMapa *wartosci) override;
    // The base's, then the kind rule on the filled kind.
    void AfterCreate() override;
    void BeforeShow() override;

    // Shows the parts tab, the cost and time group and the recurrence tab the selected kind allows.
    void rgRodzajPropertiesChange();
    // Button 0 chooses in the list window, button 1 clears; an inactive employee is refused.
    void edFk_Dzl_PrcPropertiesButtonClick(int przycisk);
    void edFk_Dzl_GdzPropertiesButtonClick(int przycisk);
    void edFk_Dzl_KntPropertiesButtonClick(int przycisk);
    // The instruction document (DI_RTFVIEW) filed under MI_DZC and the record key.
    void btInstrukcjaClick();

    vyn::widgets::RadioGroupEdit *rgRodzaj = nullptr;
    QPushButton *btInstrukcja = nullptr;

private:
    struct Uklad;
    void zbudujUklad();
    // Button 1 clears the picker of the column; button 0 chooses in the identifier's list window
    // with the params, and the picker takes the key unless the check refuses it.
    void wybierz(const char *pole, int przycisk, int identyfikator, TMapa params,
                 const std::function<bool(int)> &przyjmij);
    // The selected kind; -1 when none is selected.
    int rodzaj() const;

    std::unique_ptr<Uklad> m_uklad;
};
