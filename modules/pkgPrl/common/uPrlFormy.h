// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-in's two edit forms share: the radio groups of the update mode, a row of a control
// with a label after it, the binding of the rounding step's combo and the caption the base form
// names in its messages for a binding with no caption of its own.

#include "uvynDbControls2.h"

#include <QString>

class QLabel;
class QWidget;

namespace vyn::widgets {
class ComboBoxEdit;
class LayoutGroup;
class RadioGroupEdit;
}   // namespace vyn::widgets

namespace prl {

inline const QString kEtykietaOpisu = QStringLiteral("opis...");

// A radio group of two items (values 0 and 1) under its frame caption.
vyn::widgets::RadioGroupEdit *Radio(const char *nazwa, const char *podpis, const char *zero, const char *jeden);
// The update mode: "Ręczna (stała cena)" 0, "Automatyczna (stała marża)" 1, under " Aktualizacja ceny ".
vyn::widgets::RadioGroupEdit *RadioAktualizacji();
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

// The binding of a rounding step's combo: a stored number shows as the item of the same value (the
// database's "0,010000" as "0,01"), any other as its plain text; the value saved is the text shown.
class TKrokZaokraglenia : public TvynDbControl2
{
public:
    TKrokZaokraglenia(vyn::widgets::ComboBoxEdit *combo, const QString &domyslny);
    void Fill(const QString &text) override;
};

}   // namespace prl
