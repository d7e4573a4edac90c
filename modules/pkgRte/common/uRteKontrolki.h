// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-in's forms build their controls from: an id picker combo of the codes of an
// identifier's table rows, a check box with its caption, a tab of a tabbed group, the place of a
// dependent list.

#include <QString>

class QWidget;
class TvynComboBoxId2;

namespace vyn::widgets {
class CheckBoxEdit;
class ComboBoxEdit;
class LayoutGroup;
class LayoutItem;
}   // namespace vyn::widgets

namespace rte {

// The combo's binding over the table of `identyfikator` showing KOD, not filled yet.
TvynComboBoxId2 *ListaKodow(vyn::widgets::ComboBoxEdit *cb, const QString &domyslna, const char *identyfikator);
// A check box with its caption (UTF-8).
vyn::widgets::CheckBoxEdit *PoleWyboru(const char *nazwa, const char *napis);
// A tab of the group with its caption (UTF-8).
vyn::widgets::LayoutGroup *Zakladka(vyn::widgets::LayoutGroup *grupa, const char *nazwa, const char *tytul);
// An item holding a dependent list (or the chart), 250 pixels high, filling the group's height.
vyn::widgets::LayoutItem *MiejsceListy(vyn::widgets::LayoutGroup *grupa, const char *nazwa);
// The control under its label (UTF-8) in the group.
void DodajPozycje(vyn::widgets::LayoutGroup *grupa, const char *nazwa, const char *etykieta, QWidget *kontrolka);

}   // namespace rte
