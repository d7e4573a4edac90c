// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the shipment lists share: the priority shown as its picture, and the prints of the current
// row's shipment through the shipment logic's slots.

class TxfmListaBazowa;
class QToolButton;

namespace przesylki {

// The grid's editors with the priority picture list "imPrzPriorytet" (image 34 for 1, none for 0).
void EdytoryList(TxfmListaBazowa &lista);

// Slot `slot` of the shipment logic for the current row's key (nothing for a key below 1).
void DrukujBiezaca(TxfmListaBazowa &lista, int slot);

// The list's print button shown, its menu dropped, clicking it printing the shipping form.
void PrzyciskWysylki(TxfmListaBazowa &lista, QToolButton *przycisk);

}   // namespace przesylki
