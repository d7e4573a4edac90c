// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the attachment lists share: the toggle "Wszystkie załączniki" and the conditions of who may
// see which row (V_ZALACZNIKI's WYSWIETL and ID_WLASCICIELA).

#include "uvynSql.h"

class QBoxLayout;
class QToolButton;
class QWidget;

namespace zlc {

// The toggle, pressed at first, added to the layout.
QToolButton *PrzyciskWszystkich(QWidget *panel, QBoxLayout *uklad);
// A lasting condition of the refresh component.
void Warunek(TvynConditions &warunki, const QString &pole, vynSqlGlobal::vynWhereOperators op, const QString &wartosc);
// Replaces the visibility conditions: pressed, without UPR_QVR_OPR, the rows shown to everyone or
// to the user (WYSWIETL IN 0, user); pressed with the right, every row; released, the user's own.
void WarunkiWidocznosci(TvynConditions &warunki, bool wszystkie);

}   // namespace zlc
