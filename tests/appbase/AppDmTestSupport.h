// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's data module on the test program's database.

#include "AppBaseTestSupport.h"
#include "FbTypes.h"
#include "TestDatabase.h"
#include "uAppDM.h"
#include "uvynDbTechIBC.h"

#include <QDir>
#include <QTemporaryDir>

// The per-user application-data folder of the tests: a temporary one, never the user's own.
inline QString testDataHome()
{
    static QTemporaryDir dir;
    return dir.path();
}

// The program's data module, connected to the test program's database as the login connects it.
inline TAppDM &appDM()
{
    if (!AppDM) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(testDataHome()));
        IF->SetKnf(QStringLiteral("PROGRAM_NAME"), QStringLiteral("TarvoTest"));
        appIF();
        AppDM = new TAppDM();
        const vyn::fb::FbConnectParams params = TestDatabase::instance().params();
        AppDM->DbT->Path = params.database;
        AppDM->DbT->User = params.user;
        AppDM->DbT->Password = params.password;
        AppDM->DbT->Connect();
    }
    return *AppDM;
}
