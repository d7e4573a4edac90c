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

// The user's folder of the program (the last login, the per-user settings) an earlier version kept
// in `stary` (<application data>/VYN/<program>, outside the data folder) moved whole to `nowy`,
// unless `nowy` exists already: the line for the log, empty when nothing was to move.
QString PrzeniesFolderUzytkownika(const QString &stary, const QString &nowy);
// The same at start, for the program named by PROGRAM_NAME, into the data folder, logged in
// log.vyn. Not when $TARVO_HOME names the data folder: the old folder is every installation's.
void PrzeniesFolderUzytkownikaDoDanych();

}   // namespace tarvo
