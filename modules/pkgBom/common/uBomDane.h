// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-in's logic classes read alike: an integer of a record map, one column of a row by
// key, the number of rows holding given values.

#include <QString>
#include <map>

namespace bom {

// The integer of the map's text; `domyslna` when it is missing, empty or not a number.
int Liczba(const std::map<QString, QString> *mapa, const QString &klucz, int domyslna = 0);
// One column of the identifier's row by key; `domyslna` when it cannot be read.
QString Pole(int identyfikator, const QString &kolumna, int klucz, const QString &domyslna = QString());
// The number of rows of the identifier's table that hold the values (equality of each column).
int IleWierszy(int identyfikator, const std::map<QString, QString> &warunki);

}   // namespace bom
