// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers shared by the login units inside this library (not exported).

#include <QString>

namespace AppLogLogin {

// A constant of AppIF's constant table; empty without it.
QString Stala(const QString &nazwa);

// A value of the installation's settings file (section "install"): the base folder's copy, or,
// when it has none, the copy shipped beside the program. Empty when neither has it.
QString UstawienieInstalacji(const QString &klucz);

// An absolute folder for a folder setting: a relative one lies in the program's base folder.
QString FolderBezwzgledny(const QString &folder);

}   // namespace AppLogLogin
