// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the lists of scheduled activities share: the keys of the selected rows, assigning and
// removing employees through the named functions of the activities' logic, the instruction of the
// current row's activity and its activity card. Each does nothing when the list has no current row.

#include "uvynPrzyciski.h"

#include <QList>
#include <QString>
#include <functional>
#include <vector>

class QToolButton;
class TxfmListaBazowa;

namespace sdz {

// The integer keys of the selected rows (field ID), in the grid's order.
QList<int> Zaznaczone(TxfmListaBazowa &lista);

// A button of the list's panel after the print button (the further ones after it), with the
// freedesktop icon and the handler; with bezTytulu only the icon and the hint show.
struct TPrzycisk
{
    vyn::views::Przycisk opis;
    const char *ikona;
    std::function<void()> akcja;
};
std::vector<QToolButton *> Przyciski(TxfmListaBazowa &lista, const std::vector<TPrzycisk> &przyciski, bool bezTytulu);

// Runs Sdz_Przypisz_Pracownikow (or Sdz_Usun_Pracownikow) with SDZ_IDS = the selected keys and
// refreshes the list when the result is positive.
void Pracownicy(TxfmListaBazowa &lista, bool usun);
// The instruction of the current row's activity definition, read-only (DI_RTFVIEW), when registered.
void Instrukcja(TxfmListaBazowa &lista);
// The edit form of the current row's activity definition (MI_DZL logic), when registered.
void KartaCzynnosci(TxfmListaBazowa &lista);

}   // namespace sdz
