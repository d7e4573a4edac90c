// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The configuration editor's settings as data: each bound column with its panel, group, caption,
// control, default, length and description; the panels with their captions; the navigation groups
// with their items.

#include <utility>
#include <vector>

namespace knfedc {

inline constexpr int kPanelZmiennych = 17;
inline constexpr int kPanelEam = 18;

enum class Rodzaj {
    Flaga,
    Tekst,
    Haslo,
    Liczba,
    Calkowita,
    Kwota,
    Procent,
    Opcje,
    Data,
    Czas,
    KodTransakcji,
    Cennik,
    NumerPaczki
};

// One bound setting: its panel, the framed group it sits in ("" none; "plj" the loyalty group
// enabled by its first box, "plj/heading" a framed group inside it), caption, column, control,
// default, maximum length, description ("opis..." when none) and, for a radio group, its options
// (the index is the value). A parcel number (NumerPaczki) is text between "(00)" and its check digit.
struct Pole
{
    int panel;
    const char *grupa;
    const char *etykieta;
    const char *kolumna;
    Rodzaj rodzaj;
    const char *domyslna;
    int max;
    const char *opis = nullptr;
    std::vector<const char *> opcje = {};
};

// The navigation groups, in order, with their items (caption, panel).
struct GrupaNawigacji
{
    const char *nazwa;
    const char *podpis;
    std::vector<std::pair<const char *, int>> pozycje;
};

// Every bound setting, the variables' and the extra machine fields' included.
const std::vector<Pole> &WszystkiePola();
// The panels in the order laid out, with their captions.
const std::vector<std::pair<int, const char *>> &Panele();
// The navigation groups, in order.
const std::vector<GrupaNawigacji> &Nawigacja();

}   // namespace knfedc
