#pragma once
// The application interface record with its identifier table, as the program's start-up makes them,
// and, for the database tests, the data module on the test program's database.

#include "AppBaseTestSupport.h"
#include "uAppConst.h"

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
    TAppInterface &i = appIF();
    if (!i.AppConst) {
        i.AppConst = new TAppConst();
        i.AppConst->SetPaths(testConfigFolder());
        i.IConst = [](const QString &name) { return AppIF->AppConst->IConst(name); };
    }
    return i;
}
