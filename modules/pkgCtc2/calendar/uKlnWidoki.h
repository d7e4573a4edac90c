// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The view box shared by the calendar frames: its six items in their order and the position of
// each scheduler view in it ("Miesięczny" is the week view with a month selected); switching the
// scheduler to an item, the day view of a clicked cell, and the time ruler's menu.

#include <functional>

class QComboBox;
class QDate;
class QHBoxLayout;
class QMenu;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace vyn::widgets {
class Scheduler;
enum class SchedulerView;
}   // namespace vyn::widgets

namespace kln {

constexpr int kWidokMiesieczny = 5;

// Fills the box with "Dzienny" .. "Miesięczny".
void WypelnijWidoki(QComboBox *pole);
// The filter bar under the frame's buttons: "Widok" and the filled box (cbWidok); its layout, for
// what a frame adds after the box.
QHBoxLayout *PasekWidoku(QWidget *ramka, QVBoxLayout *uklad, QComboBox *&pole);
// The box's position of a view.
int PozycjaWidoku(vyn::widgets::SchedulerView widok);

// The scheduler in the item's view: "Dzienny" on today, "Miesięczny" the month of `dzien`
// (WidokMiesieczny); any other position changes nothing.
void UstawWidok(vyn::widgets::Scheduler *sch, QComboBox *pole, int pozycja, const QDate &dzien);
// The days of the month of `dzien` selected in the week view (the year and time-line views left
// for it), the box on "Miesięczny".
void WidokMiesieczny(vyn::widgets::Scheduler *sch, QComboBox *pole, const QDate &dzien);
// The day view of the time cell under the last click; false when the click was not on one.
bool PokazDzien(vyn::widgets::Scheduler *sch);
// A text button of a frame's button bar.
QToolButton *Przycisk(QWidget *rodzic, QHBoxLayout *uklad, const char *nazwa, const char *podpis,
                      const char *podpowiedz);
// Adds a personal event (the events logic at MI_KLN) over the scheduler's selection: a time cell
// of the day view for one step of its scale, else the selected days; Dodaj's result (0 without
// the logic).
int DodajZdarzenie(QWidget *ramka, vyn::widgets::Scheduler *sch, bool calodzienne);
// The time ruler's menu (pmDayView, in the program's look of popup menus): "Dodaj zdarzenie",
// "Dodaj zdarzenie całodzienne" (dodaj(false/true)) and the six time scales.
QMenu *MenuLinijki(QWidget *ramka, vyn::widgets::Scheduler *sch, const std::function<void(bool)> &dodaj);

}   // namespace kln
