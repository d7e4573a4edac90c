// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The e-shop frame's grid columns and buttons as data, for every unit of the frame.

#include <span>

class QToolButton;
class QWidget;

namespace vyn::widgets {
class GridTableView;
}   // namespace vyn::widgets

namespace etarvo_ramka {

struct TKolumna
{
    const char *pole;
    const char *podpis;
    int szerokosc;
    const char *format;
    const char *edytor;   // the editor item of an editable column
    bool ukryta;
};

// The grid's columns in the table's order.
void kolumny(vyn::widgets::GridTableView &siatka, std::span<const TKolumna> opis);
// A text button (name and caption UTF-8).
QToolButton *przycisk(QWidget *rodzic, const char *nazwa, const char *podpis);

}   // namespace etarvo_ramka
