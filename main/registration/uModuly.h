// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The loader of the 23 module plug-ins. Each is a library of a fixed file name in the program's
// folder, loaded by its absolute path (never through the library search path) with every symbol
// resolved at load, and never unloaded. Its export "_RejestrujModul" (vynModul.h) is called with
// IF and AppIF. The loader keeps nothing about the plug-ins.
//
//     tarvo::ZaladujModuly(vyn::rtl::programFolder());   // all 23, in order, results ignored

#include <QString>
#include <span>

namespace tarvo {

// The file names in the order of loading.
std::span<const char16_t *const> PlikiModulow();

// Loads one plug-in from the folder and runs its registration: the registration's result, false
// when the library does not load (message "Nie powiodła się rejestracja modułu: " + file name),
// lacks the export (message "Nie odnaleziono funkcji rejestracji w module: " + file name; the
// library stays loaded) or throws (an ERROR line).
bool LoadModule(const QString &folder, const QString &plik);

// LoadModule for every plug-in of the table, in its order.
void ZaladujModuly(const QString &folder);

}   // namespace tarvo
