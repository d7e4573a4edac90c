// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-in's two edit forms share: the radio groups of the update mode, a row of a control
// with a label after it, the binding of the rounding step's combo and the caption the base form
// names in its messages for a binding with no caption of its own.

#include "uvynDbControls2.h"

#include <QString>
#include <QStyle>

class QLabel;
class QWidget;
class TvynEditId2;

namespace vyn::widgets {
class CheckBoxEdit;
class ComboBoxEdit;
class LayoutGroup;
class LayoutItem;
class RadioGroupEdit;
class TextEdit;
}   // namespace vyn::widgets

namespace prl {

inline const QString kEtykietaOpisu = QStringLiteral("opis...");

// A radio group of two items (values 0 and 1) under its frame caption.
vyn::widgets::RadioGroupEdit *Radio(const char *nazwa, const char *podpis, const char *zero, const char *jeden);
// The update mode: "Ręczna (stała cena)" 0, "Automatyczna (stała marża)" 1, under " Aktualizacja ceny ".
vyn::widgets::RadioGroupEdit *RadioAktualizacji();
// A check box named nazwa with its caption (UTF-8).
vyn::widgets::CheckBoxEdit *Pole(const char *nazwa, const char *podpis);
// A label named nazwa with its text (UTF-8).
QLabel *Napis(const char *nazwa, const char *tekst = "");
// A row of a group: its items' names (each "lci" + name) and the control's caption.
struct TWiersz
{
    const char *nazwa;
    const char *podpis;
    const char *napis;   // the item of the label after the control
};
// The group's row "lcg" + name: the captioned control, then the label without a caption.
void ZNapisem(vyn::widgets::LayoutGroup *grupa, const TWiersz &wiersz, QWidget *kontrolka, QLabel *za);
// A combo of rounding steps (its items written as the texts given, the list fixed).
vyn::widgets::ComboBoxEdit *KombiKrokow(const char *nazwa, const QStringList &kroki);
// The step's text as a number, ',' or '.' as the separator; 0 when no number.
double Liczba(const QString &tekst);
// An image item "lci..." of the group with its hint, hidden at start.
vyn::widgets::LayoutItem *Obrazek(vyn::widgets::LayoutGroup *grupa, const char *nazwa, const char *podpowiedz,
                                  QStyle::StandardPixmap ikona);
// Selects the price list's currency in `waluta` and shows its price type in `typ` ("Brutto" or
// "Netto"), the form's VAT image item `obrazek` only for a gross list; true for a gross list.
bool WalutaITypCennika(QWidget *forma, TvynEditId2 *cennik, TvynEditId2 *waluta, vyn::widgets::TextEdit *typ,
                       const char *obrazek);
// The error a form shows for a section it does not have.
void NieistniejacaSekcja(int sekcja);

// The binding of a rounding step's combo: a stored number shows as the item of the same value (the
// database's "0,010000" as "0,01"), any other as its plain text; the value saved is the text shown.
class TKrokZaokraglenia : public TvynDbControl2
{
public:
    TKrokZaokraglenia(vyn::widgets::ComboBoxEdit *combo, const QString &domyslny);
    void Fill(const QString &text) override;
};

}   // namespace prl
