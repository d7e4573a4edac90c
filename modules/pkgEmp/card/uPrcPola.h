// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The employee fields shared by the card and the multi-record edit: one table of bindings (column,
// control, kind, caption of messages, length, default, where the card shows it), the editors made
// and placed from it, the bindings made over them, and the lists of used values.

#include "uAppLog.h"

#include <QDate>
#include <QString>
#include <span>

class QWidget;
class TvynDbControl2;
class TvynTable;

namespace vyn::widgets {
class CheckBoxEdit;
class LayoutGroup;
}   // namespace vyn::widgets

namespace prc {

enum class Rodzaj {
    Tekst,
    Maska,
    Memo,
    Kwota,
    Calkowita,
    Czas,
    Data,
    DataZFlaga,
    Flaga,
    Lista,
    StalaLista,
    Grupa,
    Wybor
};

// One binding and where the card shows it: column, control, kind, the caption of messages,
// maximum length, default ("=30": today minus 30 years, "=": today), the card's layout group, the
// label on the form, and for a dated check its box (for a number its unit label, for a fixed list
// its items separated by "|").
struct Pole
{
    const char *kolumna;
    const char *kontrolka;
    Rodzaj rodzaj;
    const char *podpis;
    int dlugosc;
    const char *domyslna;
    const char *grupa;
    const char *etykieta;
    const char *dodatek;
};

std::span<const Pole> Pola();
// The row of a column (it is in the table).
const Pole &PoleKolumny(const char *kolumna);

using AppLog::kNull;
// The frame controller of the card's work-calendar tab.
inline const QString kKontrolerKalendarza = QStringLiteral("MAIN_FROM_FRAME");

// The table record registered for the identifier named.
TvynTable *Tabela(const char *identyfikator);

// The date the application holds for the user.
QDate Dzis();

vyn::widgets::CheckBoxEdit *Flaga(const QString &nazwa, const QString &podpis);

// The row's editor placed into the group (a dated check with its box, a number with its unit),
// with the "Zmień" box at its left when one is given; the editor.
QWidget *UmiescPole(vyn::widgets::LayoutGroup *grupa, const Pole &p, QWidget *zmien = nullptr);

// The binding of the row over its editor in the form (the group and record choosers unpointed).
TvynDbControl2 *Wiazanie(const QWidget *forma, const Pole &p);

// The four editable lists filled with the distinct non-empty used values of their columns.
void WypelnijListyUzytych(const QWidget *forma);

}   // namespace prc
