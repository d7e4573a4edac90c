// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Folders of the installation on Linux.

#include "vynrtl_export.h"

#include <QString>

namespace vyn::rtl {

// The folder of the running program (absolute, no trailing separator).
VYNRTL_EXPORT QString programFolder();

// The user's data folder of the program: $XDG_DATA_HOME/tarvo (by default ~/.local/share/tarvo).
VYNRTL_EXPORT QString userDataFolder();

// The one writable base folder of the user's files (databases, backups, INI files, logs, tmp):
// $TARVO_HOME when set, else the user's data folder, never the program folder (a rebuild or a
// new installation must not take the user's data with it).
// Absolute, no trailing separator; created when missing.
VYNRTL_EXPORT QString baseFolder();

// A path inside the base folder.
VYNRTL_EXPORT QString basePath(const QString &fileName);
// A file the user may keep in the base folder or the installation ships beside the program (an
// account map): its path in the base folder, else beside the program; empty when neither has it.
VYNRTL_EXPORT QString baseOrProgramFile(const QString &fileName);

// The user's documents folder (the home folder when there is none).
VYNRTL_EXPORT QString documentsFolder();

// A file in the user's documents folder named after a title (list, print): characters a file name
// cannot hold become "_", the extension (without its dot) is added; `fallback` for an empty title.
VYNRTL_EXPORT QString documentsFilePath(const QString &title, const QString &extension,
                                        const QString &fallback = QStringLiteral("Wydruk"));

// Creates the folder and any missing parents; the folders it creates are owner-only (0700),
// existing ones keep their mode. False when the folder does not exist afterwards.
VYNRTL_EXPORT bool makeOwnerOnlyPath(const QString &folder);

}   // namespace vyn::rtl
