// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The user's files an earlier version kept in the program folder, moved into the base folder.

#include <QString>
#include <QStringList>

namespace tarvo {

// Moves the user's files (database list, settings, the databases' folder, backups) from the
// folder `stary` into `nowy`, each one the new folder does not hold yet; a file both hold stays
// where it is. Paths into the old folder in the moved INI files are rewritten to the new one.
struct Przeniesienie
{
    QStringList przeniesione;   // a line for each entry moved
    QStringList pozostawione;   // a line for each entry that could not be moved or both folders hold
};
Przeniesienie PrzeniesDaneUzytkownika(const QString &stary, const QString &nowy);

// The same from the program folder into the user's data folder, at start, logged in log.vyn.
// Nothing is moved when $TARVO_HOME names the base folder.
void PrzeniesDaneZFolderuProgramu();

}   // namespace tarvo
