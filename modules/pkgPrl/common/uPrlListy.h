// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-in's lists share: the grid's columns over the data module's editors, the default
// title, the filter that leaves out the rows of inactive price lists, the captioned buttons and
// tabs, and the approval of proposals.

#include "uxfmKolumny.h"

#include <initializer_list>
#include <functional>
#include <map>

class QTabWidget;
class QToolButton;
class QWidget;
class TxfmListaBazowa;

namespace prl {

// The frame's component name and its columns, the editors of the data module's repository applied.
void UstawKolumny(TxfmListaBazowa &lista, const char *obiekt, std::initializer_list<TKolumnaListy> kolumny);

// Sets _@TITLE to the title (UTF-8) unless the caller gave one.
void TytulDomyslny(TxfmListaBazowa &lista, const char *tytul);

// The condition NIEAKTYWNY = 0 under the key "NIEAKTYWNY".
void TylkoAktywne(TxfmListaBazowa &lista);

// A captioned button (UTF-8) of the list's button panel, with its hint, calling `klik`.
QToolButton *Przycisk(TxfmListaBazowa &lista, const char *nazwa, const char *tytul, const char *podpowiedz,
                      std::function<void()> klik);

// A tab page named nazwa of the page control, captioned (UTF-8), shown.
QWidget *Zakladka(QTabWidget *strony, const char *nazwa, const char *tytul);

// Hands the parameters (PI_ZATWIERDZ "1" added when approving) to the list's logic object's
// approval slot, then refreshes the list positioned on the row after the current one. The slot's
// result; 0 without a logic object.
int ZatwierdzOdrzuc(TxfmListaBazowa &lista, std::map<QString, QString> &params, bool zatwierdz);

}   // namespace prl
