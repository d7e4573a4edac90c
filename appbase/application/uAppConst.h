// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's constant table: the identifier registry, the settings constants and
// file-name prefixes, and (after login) the folders under the configuration folder.

#include "uConst.h"

class PKGAPPBASE_EXPORT TAppConst : public TConst
{
public:
    TAppConst();
    ~TAppConst() override;

    // Enters the ten folders under the configuration folder `base` (given without a final
    // separator). Rows already present keep their values, so only the first call counts.
    void SetPaths(const QString &base) override;

    // The version compiled into one of our binaries as four numbers joined by "."; "0.0.0.0"
    // for a file that carries none.
    static QString FileVersion(const QString &path);

    // The name of the installation file that holds the cipher keys and the maker's address.
    static QString InstallFileName();
    // The name of the file of its own that holds INI_KEY (see docs/architecture.md, Safety).
    static QString IniKeyFileName();

private:
    void AddIdentifiers();
    void AddSettings();
};

// The per-user settings folder: SETTINGS_DIRECTORY + "user_" + the user's id + "/".
// Empty while SETTINGS_DIRECTORY is not set.
PKGAPPBASE_EXPORT QString UserSettingsFolder(const TConst &constants, const QString &userId);
