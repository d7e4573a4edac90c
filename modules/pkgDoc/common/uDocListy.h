// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the lists of the documents plug-in share: fixed where-conditions, integer parameters and key
// lists checked before they reach SQL, hidden record commands and editing left to administrators.

#include "uvynSql.h"

#include <QString>
#include <QStringList>
#include <initializer_list>

class QAction;
class QToolButton;
class TxfmListaBazowa;

namespace doc {

// A condition of the list kept for every refresh; `tekst` compares the value as a text.
void Warunek(TxfmListaBazowa &lista, const QString &pole, vynSqlGlobal::vynWhereOperators op, const QString &wartosc,
             bool tekst = false);
// The parameter's value as a condition when it is an integer (woEqual) or a list of keys as
// vyn::views::KluczeCalkowite takes it (woIn); anything else adds no condition and writes a log line.
// False then.
bool WarunekLiczbowy(TxfmListaBazowa &lista, const QString &pole, const QString &wartosc, bool wiele);
// The buttons and menu items hidden for good.
void UkryjPrzyciski(std::initializer_list<QToolButton *> przyciski, std::initializer_list<QAction *> polecenia);
// The footer and every group footer count the rows under the column of the field ("# ##0 pozycji").
void Licznik(TxfmListaBazowa &lista, const char *pole);
// "_@DISABLE_EDITING" = "1" unless given, for a logged-in user who is no administrator.
void EdycjaTylkoAdministratora(TxfmListaBazowa &lista);

}   // namespace doc
