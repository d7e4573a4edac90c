// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the edit forms of document lines share: numbers of texts and editors, setting an editor
// with its change signal, labels, rows of controls in a layout group, the text of a combo box and
// the state of a check box.

#include <QString>
#include <QVariant>
#include <initializer_list>

class QLabel;
class QWidget;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class CheckBoxEdit;
class ComboBoxEdit;
class EditorWidget;
class LayoutGroup;
class LayoutItem;
class TextEdit;
}   // namespace vyn::widgets

namespace lin {

// The number of the text (either decimal separator); 0 when it is none.
double liczba(const QString &tekst);
double liczba(const vyn::widgets::EditorWidget *e);
// 0 counts as 1 (a factor or rate never entered).
double nieZero(double v);
// The whole number of the text; 0 when it is none.
int calkowita(const QString &tekst);
// The editor's value, with its change signal when it changes.
void ustaw(vyn::widgets::EditorWidget *e, const QVariant &v);
QLabel *napis(const char *nazwa, const QString &tekst);
// A labelled row of controls in the group: the first with the caption, the others after it. The
// first control's item.
vyn::widgets::LayoutItem *rzad(vyn::widgets::LayoutGroup *g, const char *nazwa, const QString &podpis,
                               std::initializer_list<QWidget *> kontrolki);
// The read-only product picker "Asortyment" and the name "Nazwa" (never focused) of a line's form.
void produktINazwa(vyn::widgets::LayoutGroup *g, vyn::widgets::ButtonEdit *&produkt, vyn::widgets::TextEdit *&nazwa);
// The controls on the panel, hidden: bound values the form carries but does not show.
void ukryte(QWidget *panel, std::initializer_list<QWidget *> kontrolki);
// Disabled and out of the tab order.
vyn::widgets::CalcEdit *wylaczony(vyn::widgets::CalcEdit *e);
QString tekstListy(const vyn::widgets::ComboBoxEdit *cb);
// The product's free stock in the warehouse as the product logic (slot 4) answers it; 0 without.
double stanProduktu(int produkt, const QString &magazyn);
// What an edited issue line already holds towards the stock check: its reserved sum (V_RZW_RBF_SUMY)
// when it has one, else its ILOSC_ORYGINALNA; 0 for a new line.
double przydzialLinii(bool edycja, const QString &klucz);
bool zaznaczony(const vyn::widgets::CheckBoxEdit *ck);

}   // namespace lin
