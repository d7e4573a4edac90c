// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the user is told where a function of the program is missing (an opener, a creator, a list
// window, a dialog or a picker that no module registered yet): one Polish message, and a WARN line
// naming what was missing.

#include "pkgAppBase_export.h"

#include <QString>

inline const QString kFunkcjaNiedostepna = QStringLiteral("Ta funkcja nie jest jeszcze dostępna w tym programie.");

// Logs "[AppIF] Funkcja niedostępna: " + what and shows kFunkcjaNiedostepna.
PKGAPPBASE_EXPORT void FunkcjaNiedostepna(const QString &co);
