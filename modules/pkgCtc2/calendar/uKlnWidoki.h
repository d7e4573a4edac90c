// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The view box shared by the calendar frames: its six items in their order and the position of
// each scheduler view in it ("Miesięczny" is the week view with a month selected).

class QComboBox;
class QHBoxLayout;
class QVBoxLayout;
class QWidget;

namespace vyn::widgets {
enum class SchedulerView;
}

namespace kln {

constexpr int kWidokMiesieczny = 5;

// Fills the box with "Dzienny" .. "Miesięczny".
void WypelnijWidoki(QComboBox *pole);
// The filter bar under the frame's buttons: "Widok" and the filled box (cbWidok); its layout, for
// what a frame adds after the box.
QHBoxLayout *PasekWidoku(QWidget *ramka, QVBoxLayout *uklad, QComboBox *&pole);
// The box's position of a view.
int PozycjaWidoku(vyn::widgets::SchedulerView widok);

}   // namespace kln
