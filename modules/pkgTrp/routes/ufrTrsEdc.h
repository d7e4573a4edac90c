// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrTrsEdc: the edit form of one route (MI_TRS): code, the average travel time in days, hours and
// minutes, the description, and the tab "Miejscowości" with the route's stops (MI_TPZ), listed
// through the transaction the route's logic opened, so that the stops of a route being added show
// before it is committed. A route made by the logic's add is edited as a stored record; NOWY = "1"
// gives it the title of a new route.

#include "uxfrEdycja.h"

class TxfmListaZalezna;

namespace vyn::widgets {
class CalcEdit;
class LayoutGroup;
class LayoutItem;
class MemoEdit;
class TextEdit;
}   // namespace vyn::widgets

class TfrTrsEdc : public TxfrEdycja
{
    Q_OBJECT
public:
    TfrTrsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner);
    ~TfrTrsEdc() override;

    void PrzypiszKontrolki() override;
    void RamkiZalezne() override;

    // The stop list of the tab; null until RamkiZalezne made it.
    TxfmListaZalezna *Przystanki() const;

    vyn::widgets::TextEdit *edKod = nullptr;
    vyn::widgets::MemoEdit *meOpis = nullptr;
    vyn::widgets::CalcEdit *meCzas_Podrozy_Dni = nullptr;
    vyn::widgets::CalcEdit *meCzas_Podrozy_Godziny = nullptr;
    vyn::widgets::CalcEdit *meCzas_Podrozy_Minuty = nullptr;
    vyn::widgets::LayoutGroup *lcgTabbed = nullptr;
    vyn::widgets::LayoutItem *lciMiejscowosciTab = nullptr;
};
