// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the price groups' logic, lists and forms share. Their logic opens the form, which only fills
// the caller's values and validates; the logic then writes the group and the value of its row (the
// amount in one currency, the price in one price list) that the database made for it. Their lists
// filter by one picker of the filter panel.

#include "uxfmKolumny.h"

#include <QString>
#include <initializer_list>
#include <map>
#include <memory>

class QWidget;
class TLog;
class TvynComboBoxId2;
class TvynTable;
class TxfmListaBazowa;
class TxfrEdycja;

namespace vyn::widgets {
class ComboBoxEdit;
}   // namespace vyn::widgets

namespace prl {

using TMapa = std::map<QString, QString>;

// The form of the edit opener of the identifier (its name); the opener's result, -1 after the
// message of a missing function.
int OtworzFormeGrupy(const char *identyfikator, bool edycja, const QString &id, TMapa *params, TMapa *wartosci,
                     QWidget *owner);
// The value under the key, taken out of the map.
QString Wez(TMapa &mapa, const QString &klucz);
// The table record of the identifier; null when none.
TvynTable *Tabela(const char *identyfikator);
// The key of the row of the table with these values (SelectPkValue's result).
int Wiersz(TvynTable *tabela, const TMapa &warunki);
// One column of row pk written without checks (UpdatePk's result).
int UstawKolumne(TvynTable *tabela, const QString &pk, const char *kolumna, const QString &wartosc);
// The key of the group that row pk of `wiersze` names in `kolumna`; empty when the row cannot be read.
QString GrupaWiersza(TvynTable *wiersze, const QString &pk, const char *kolumna);

// The confirmation of a form that writes nothing: the caller's values refilled by the form's
// read-back, then validated by its logic object; a negative result shown naming 'KOD', the focus on
// the code. The result.
int ZatwierdzBezZapisu(TxfrEdycja &forma, QWidget *edKod);

// A list of groups: its columns, sorted on the code with the code's count in the footer; no clone.
void ListaGrup(TxfmListaBazowa &lista, const char *obiekt, std::initializer_list<TKolumnaListy> kolumny);
// A disabled combo with its label on the left of the list's filter panel, which is shown.
vyn::widgets::ComboBoxEdit *KombiFiltru(TxfmListaBazowa &lista, const char *etykieta, const char *nazwa, int szerokosc);
// The picker as the list's one where-control on the column (no condition at id 0); the list owns it.
void FiltrListy(TxfmListaBazowa &lista, const char *kolumna, std::unique_ptr<TvynComboBoxId2> picker);

}   // namespace prl
