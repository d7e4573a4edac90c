// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Folders of the installation on Linux.

#include "vynrtl_export.h"

#include <QString>

namespace vyn::rtl {

// The folder of the running program (absolute, no trailing separator).
VYNRTL_EXPORT QString programFolder();

// The one writable base folder for files kept beside the program (INI files, logs, tmp):
// $TARVO_HOME when set, else the program folder when writable, else the application-data folder.
// Absolute, no trailing separator; created when missing.
VYNRTL_EXPORT QString baseFolder();

// A path inside the base folder.
VYNRTL_EXPORT QString basePath(const QString &fileName);

// Creates the folder and any missing parents; the folders it creates are owner-only (0700),
// existing ones keep their mode. False when the folder does not exist afterwards.
VYNRTL_EXPORT bool makeOwnerOnlyPath(const QString &folder);

} // namespace vyn::rtl
