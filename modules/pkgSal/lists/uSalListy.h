// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the sales lists share: keys of the frame parameters filled only when absent, permanent
// conditions of the refresh object, the turnover conditions of the document lists, the validated
// key list of a condition, the dependent lists of the detail pages and the lists' state editors.

#include "EditItem.h"
#include "uAppInterface.h"
#include "uvynSql.h"

#include <QString>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class QWidget;
class TxfmLista;
class TxfmListaBazowa;

namespace sal {

// Each key set only when the parameters lack it.
void UzupelnijKlucze(TxfmListaBazowa &lista, std::initializer_list<std::pair<const char *, QString>> klucze);

// A permanent condition of the list's refresh object (second value empty, flags off).
void WarunekStaly(TxfmListaBazowa &lista, const char *pole, vynSqlGlobal::vynWhereOperators op, const QString &wartosc);

// DPW_ID = 0 always, DKM_NIEOBROTOWY = 0 for a user without UPR_SPR_WSZ.
void WarunkiObrotu(TxfmListaBazowa &lista);

// A dependent list of a detail page: its frame, logic (null: none, -1) and SQL identifiers and the
// master's field in the dependent view.
struct Zakladka
{
    QWidget *strona;
    const char *ramka;
    const char *logika;
    const char *widok;
    const char *pole;
};
// The list's tab set made and each page's list created and registered on the master key ID at the
// page's own index; a page whose frame is no dependent list is left alone.
void Zakladki(TxfmLista &lista, const std::vector<Zakladka> &zakladki);

// The action image of an error mark ("Błąd") in the sales lists.
inline constexpr int kObrazekBledu = 52;

// A read-only picture list of states over the action images; icon only when `obrazekTylko`.
std::shared_ptr<vyn::widgets::EditItem> Stany(const char *nazwa, std::vector<vyn::widgets::EditChoice> stany,
                                              bool obrazekTylko);

}   // namespace sal
