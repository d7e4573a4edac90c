// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the service order lists (the main list and the to-do list) share: the mode by TRYB_SERWIS
// ("1" orders of product items, else orders of own objects), adding with the mode handed on, and
// the buttons "Wykonaj" and "Drukuj" for the current order.

#include <QString>
#include <map>

class QToolButton;
class TxfmListaBazowa;

using TAppMapa = std::map<QString, QString>;

namespace mch::srw {

// FK_MSZ_PRT IS NOT NULL among the standing conditions in the service mode, IS NULL otherwise.
void WarunekTrybu(TxfmListaBazowa &lista);
// The logic object's Dodaj with TRYB_SERWIS of the list (empty when absent) in the params unless
// they hold it: its result; 0 without a logic object.
int DodajWTrybie(TxfmListaBazowa &lista, TAppMapa *values, TAppMapa *params);
// Executes the current order through the logic object's slot 1; a positive result refreshes the
// list on the order it returns. The result; 0 and nothing done without a current order.
int Wykonaj(TxfmListaBazowa &lista);
// The order's print for the current order; nothing without one.
void Drukuj(TxfmListaBazowa &lista);
// The print button shown, "Wykonaj" after it, both wired to the list's current order.
QToolButton *PrzyciskiZlecenia(TxfmListaBazowa &lista);

}   // namespace mch::srw
