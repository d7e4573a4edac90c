// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the terminal's windows share: a finger's sizes, fonts in pixels, the disabled fields that
// stay legible from a step away, and the view records they read.

class QFont;
class QLineEdit;
class QWidget;
class TvynView;

namespace trm {

inline constexpr int kWysokoscPrzycisku = 56;   // buttons and fields
inline constexpr int kWysokoscWiersza = 44;     // list rows and headers

// The application's font at that pixel size.
QFont Czcionka(int piksele, bool gruba = false);
// A field named so; read-only fields are disabled, take no focus and keep black text.
QLineEdit *Pole(const char *nazwa, QWidget *rodzic, bool tylkoOdczyt, int piksele = 18, bool gruba = false);

// True when the worker (above 0) holds the terminal right of the modules' area.
bool PrawoTerminala(int pracownik, const char *kod);

// The view record AppIF holds under the identifier's number; null without one.
TvynView *Widok(int indeks);

}   // namespace trm
