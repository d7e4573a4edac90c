// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tables the event editor and the calendar's menus share: the eleven labels with their colour
// values (stored in KOLOR_ETYKIETY: blue in the high byte, red in the low byte) and the eleven
// reminder lead times of the editor's minutes box.

#include <QColor>
#include <QString>
#include <array>
#include <optional>

namespace kln {

struct Etykieta
{
    const char *nazwa;
    int kolor;
};

inline constexpr std::array<Etykieta, 11> kEtykiety{{
    {"Brak", 16777215},
    {"Ważne", 8689404},
    {"Biznesowe", 14982788},
    {"Osobiste", 6610596},
    {"Wakacje", 13952740},
    {"Obowiązkowe", 7649020},
    {"Wymaga podróży", 16051844},
    {"Wymaga przygotowań", 8703700},
    {"Urodziny", 16033476},
    {"Rocznica", 12897956},
    {"Rozmowa telefoniczna", 7661308},
}};

struct Wyprzedzenie
{
    const char *tekst;
    int minuty;   // -1: the user's own date and time
};

inline constexpr std::array<Wyprzedzenie, 11> kWyprzedzenia{{
    {"własne ustawienia", -1},
    {"0 minut", 0},
    {"5 minut", 5},
    {"15 minut", 15},
    {"30 minut", 30},
    {"1 godzina", 60},
    {"2 godziny", 120},
    {"1 dzień", 1440},
    {"2 dni", 2880},
    {"1 tydzień", 10080},
    {"2 tygodnie", 20160},
}};

// The colour of a stored colour value (red in the low byte).
QColor KolorEtykiety(int wartosc);
// The position of the label of that colour value; nullopt when none has it.
std::optional<int> PozycjaEtykiety(int kolor);
// The minutes of a position of the minutes box; -1 for the user's own setting or a bad position.
int GetMinutesFromCombo(int pozycja);
// The position for a distance in whole minutes: a lead time or one minute less; 0 for any other.
int GetMinutesItemCombo(qint64 minuty);

}   // namespace kln
