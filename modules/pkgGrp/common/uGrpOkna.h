// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-in's lists and forms share: a list's columns over the data module's editors with
// its footer and its sort on the code, and the description the forms give their bindings.

#include "uxfmKolumny.h"

#include <QString>
#include <initializer_list>

class TxfmListaBazowa;

namespace grp {

inline const QString kOpis = QStringLiteral("opis...");
inline const QString kZero = QStringLiteral("0");
inline const QString kJeden = QStringLiteral("1");

// The frame's component name, its columns over the data module's editors, the footer counting
// `licznik` and the grid sorted ascending on KOD.
void UstawListe(TxfmListaBazowa &lista, const char *obiekt, std::initializer_list<TKolumnaListy> kolumny,
                const char *licznik);

}   // namespace grp
