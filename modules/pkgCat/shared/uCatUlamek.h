// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fraction of a unit conversion as the catalogue forms take it: the switch " Typ ułamka "
// (0 a common fraction typed as numerator "/" denominator, 1 a decimal number stored over 1) and
// the three edits, each in a layout item of its own so that only the chosen type's items show.

#include <QString>
#include <map>

class QWidget;

namespace vyn::widgets {
class CalcEdit;
class LayoutGroup;
class RadioGroupEdit;
}   // namespace vyn::widgets

namespace cat {

// Whether the numerator or the denominator column of the values is 0 (or absent) as a number.
bool ZeroWPrzeliczniku(const std::map<QString, QString> *wartosci, const char *licznik, const char *mianownik);

struct Ulamek
{
    // The edits under the given names: numerator and denominator over the whole-quantity item, the
    // decimal edit over its own item of the data module's repository; the switch's two choices.
    Ulamek(const char *licznik, const char *mianownik, const char *dziesietny, const char *pozycjaDziesietnego,
           const char *zwykly = "Ułamek zwykły", const char *dziesietnyWybor = "Ułamek dziesiętny");

    // Appends the decimal item, then numerator, "/" and denominator items to the group.
    void Wstaw(vyn::widgets::LayoutGroup *grupa) const;
    // The type the switch shows (0 or 1).
    int Typ() const;
    // Shows the items of the type (1 the decimal one, any other numerator "/" denominator).
    void Pokaz(QWidget *forma, int typ) const;
    // The decimal edit, the numerator and the denominator all at 1.
    void Jedynki() const;
    double Dziesietny() const;
    double Licznik() const;
    // Before saving a decimal conversion: a decimal 0 becomes 1 in the edit, the numerator column
    // takes the decimal as text and the denominator column "1". Nothing for a common fraction.
    void DoZapisu(std::map<QString, QString> *wartosci, const QString &kolumnaLicznika,
                  const QString &kolumnaMianownika) const;

    vyn::widgets::RadioGroupEdit *rgRodzaj = nullptr;
    vyn::widgets::CalcEdit *licznik = nullptr;
    vyn::widgets::CalcEdit *mianownik = nullptr;
    vyn::widgets::CalcEdit *dziesietny = nullptr;
};

}   // namespace cat
