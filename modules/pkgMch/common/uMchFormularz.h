// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building the plug-in's edit forms: an editor of a kind under a component name, placed in a group
// as a captioned layout item; the title.

#include "EditorTypes.h"
#include "uvynFormularz.h"

#include <QString>
#include <initializer_list>

class QDateTime;
class QWidget;
class TvynEditId2;
class TxfrEdycja;

namespace vyn::widgets {
class LayoutGroup;
class LayoutItem;
}   // namespace vyn::widgets

namespace mch {

// The form-building helpers the plug-ins share (views/forms/uvynFormularz.h).
using vyn::views::Edytor;
using vyn::views::Pozycja;
using vyn::views::PusteNaNull;

// Sets the form's title and keeps its controls at least as wide as the title.
void UstawTytul(TxfrEdycja *forma, const QString &tytul);

// A date edit (nazwaDaty) and a time edit of hours and minutes (nazwaCzasu) side by side in the
// group, as item "lci" + nazwaDaty with the caption; the binding takes both as one timestamp.
void DataICzas(vyn::widgets::LayoutGroup *grupa, const QString &nazwaDaty, const QString &nazwaCzasu,
               const QString &etykieta, vyn::widgets::DateEdit *&data, vyn::widgets::TimeEdit *&czas);

// The database server's current date and time to the minute; the local one when it cannot be read.
QDateTime CzasSerwera();

// A calculator named nazwa over the shared item of the data module's edit repository (cxerIlosc,
// cxerKwota); a plain calculator without the item.
vyn::widgets::CalcEdit *Kalkulator(const QString &nazwa, const char *pozycja);
// A radio group of the items, valued 0, 1, ... in order, in one row.
vyn::widgets::RadioGroupEdit *Opcje(const QString &nazwa, std::initializer_list<const char *> pozycje);
// The control as item "lci" + nazwa with the caption, followed by the unit label ("min", "PLN"), in a
// row of the group.
vyn::widgets::LayoutItem *ZJednostka(vyn::widgets::LayoutGroup *grupa, const QString &nazwa, const QString &etykieta,
                                     QWidget *kontrolka, const QString &jednostka);
// Whether the check box is ticked; ticks or clears it.
bool Zaznaczony(const vyn::widgets::CheckBoxEdit *ck);
void Zaznacz(vyn::widgets::CheckBoxEdit *ck, bool on);
// A picker over the button edit showing the column of the rows of the identifier's table, "0" and an
// empty text for no choice; the form's bindings take it over.
TvynEditId2 *WyborId(vyn::widgets::ButtonEdit *edytor, int identyfikator, const char *kolumna);
// The buttons of a picker of rows of the identifier: 0 opens its list window in choose mode
// ("_@NO_DETAILS" and the title), a chosen key replaces the picker's, a cancelled choice leaves it;
// 1 clears the picker.
void Wybor(TvynEditId2 *wybor, int przycisk, int identyfikator, const QString &tytul, QWidget *owner);

}   // namespace mch
