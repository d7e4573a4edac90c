// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two consumption forms share: the material ("Składnik") with its norm and its consumption
// ("Zużycie faktyczne"), each quantity followed by the material's unit, and the box
// "Rezerwuj/zwolnij rezerwację automatycznie" in the layout item "Rezerwacja".

#include <tuple>

class QLabel;
class QWidget;
class TvynEditId2;

namespace vyn::widgets {
class ButtonEdit;
class CalcEdit;
class CheckBoxEdit;
class LayoutGroup;
}   // namespace vyn::widgets

namespace zsr {

struct TKontrolkiIlosci
{
    vyn::widgets::ButtonEdit *produkt = nullptr;
    vyn::widgets::CalcEdit *norma = nullptr;
    vyn::widgets::CalcEdit *zuzycie = nullptr;
    QLabel *jm1 = nullptr;
    QLabel *jm2 = nullptr;
    // In the order material, norm, consumption, the norm's unit, the consumption's.
    auto krotka() const { return std::tuple(produkt, norma, zuzycie, jm1, jm2); }
};

// The material, its norm (captioned `podpisNormy`, UTF-8) and the consumption placed in the group.
TKontrolkiIlosci KontrolkiIlosci(vyn::widgets::LayoutGroup *grupa, const char *podpisNormy);
// The material picker over the product table showing KOD; owned by the form's bindings.
TvynEditId2 *PickerProduktu(vyn::widgets::ButtonEdit *edycja);
// The reservation box in its layout item "Rezerwacja" at the end of the group.
vyn::widgets::CheckBoxEdit *PoleRezerwacji(vyn::widgets::LayoutGroup *grupa);
// Both unit labels show the picked material's unit.
void PokazJednostke(TvynEditId2 *produkt, QLabel *jm1, QLabel *jm2);
// The item "Rezerwacja" of the form shown or hidden, the box ticked or not.
void PokazRezerwacje(QWidget &forma, vyn::widgets::CheckBoxEdit *pole, bool widoczna, bool zaznaczona);

}   // namespace zsr
