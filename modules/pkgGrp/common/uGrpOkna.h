// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-in's lists and forms share: a list's columns over the data module's editors with
// its footer and its sort on the code, and the description the forms give their bindings.

#include "uAppLog.h"
#include "uxfmKolumny.h"

#include <QString>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <vector>

class TxfmListaBazowa;

namespace vyn::widgets {
class EditItem;
}

namespace grp {

inline const QString kOpis = QStringLiteral("opis...");
inline const QString kZero = QStringLiteral("0");
using AppLog::kJeden;

// The frame's component name, its columns over the data module's editors and the list's own ones,
// the footer counting `licznik` and the grid sorted ascending on that column (the code).
void UstawListe(TxfmListaBazowa &lista, const char *obiekt, std::initializer_list<TKolumnaListy> kolumny,
                const char *licznik, std::vector<std::shared_ptr<vyn::widgets::EditItem>> wlasne = {});

// A read-only picture list item of the shared 16-pixel action pictures over the choices (value,
// text, picture or -1), only the pictures shown when asked.
std::shared_ptr<vyn::widgets::EditItem> Wartosci(const char *nazwa,
                                                 std::initializer_list<std::tuple<int, const char *, int>> wybory,
                                                 bool tylkoObrazki);

}   // namespace grp
