// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the reading dialog and the reading form share: the direction of a reading ("Wejście" 0,
// "Wyjście" 1), the lengths and the label of the bindings.

class QString;

namespace vyn::widgets {
class LayoutGroup;
class RadioGroupEdit;
}   // namespace vyn::widgets

namespace emp::odczyty {

inline constexpr int kDlugoscKodu = 35;
inline constexpr int kDlugoscLacza = 10;
inline constexpr int kDlugoscUwag = 500;

// The label of every binding of the readings' windows.
const QString &Opis();

// rgTyp: the direction in two columns, in a group captioned " Typ " added to grupa.
vyn::widgets::RadioGroupEdit *TypOdczytu(vyn::widgets::LayoutGroup *grupa);

}   // namespace emp::odczyty
