// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-in's edit forms share: a text editor of a length, and before a save links left
// empty become NULL.

#include <QString>
#include <initializer_list>
#include <map>

namespace vyn::widgets {
class TextEdit;
}   // namespace vyn::widgets

namespace emp {

// A text editor named nazwa taking at most dlugosc characters.
vyn::widgets::TextEdit *EdytorTekstu(const char *nazwa, int dlugosc);

// The database engine's null marker.
QString ZnacznikNull();

// Each of the keys whose value read as an integer (0 when it is no number) is below 1 gets the null
// marker, so that a link left empty is stored as NULL.
void PusteLaczaNaNull(std::map<QString, QString> *wartosci, std::initializer_list<const char *> klucze);

}   // namespace emp
