// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application interface record with its identifier table, as the program's start-up makes them,
// and, for the database tests, the data module on the test program's database.

#include "AppBaseTestSupport.h"

#include <QDir>
#include <QTemporaryDir>

// The configuration folder of the tests (the folders of SetPaths lie under it).
inline QString testConfigFolder()
{
    static QTemporaryDir dir;
    return dir.path();
}

inline TAppInterface &commonIF()
{
    appConst().SetPaths(testConfigFolder());   // only the first call enters the folders
    return *AppIF;
}
