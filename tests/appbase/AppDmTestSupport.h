// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's data module on the test program's database.

#include "ZatwierdzonySql.h"
#include "AppBaseTestSupport.h"
#include "FbTypes.h"
#include "TestDatabase.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppSql.h"
#include "FbTransaction.h"
#include "uvynDbTechIBC.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>
#include <QTemporaryDir>
#include "Screenshots.h"

// The per-user application-data folder of the tests: a temporary one, never the user's own.
inline QString testDataHome()
{
    static QTemporaryDir dir;
    return dir.path();
}

// The program's data module, connected to the database of `params` as the login connects it.
inline TAppDM &appDM(const vyn::fb::FbConnectParams &params)
{
    if (!AppDM) {
        qputenv("XDG_DATA_HOME", QFile::encodeName(testDataHome()));
        IF->SetKnf(QStringLiteral("PROGRAM_NAME"), QStringLiteral("TarvoTest"));
        appIF();
        AppDM = new TAppDM();
        AppDM->DbT->Path = params.database;
        AppDM->DbT->User = params.user;
        AppDM->DbT->Password = params.password;
        AppDM->DbT->Connect();
    }
    return *AppDM;
}

// The same over the test program's database.
inline TAppDM &appDM()
{
    return appDM(TestDatabase::instance().params());
}

// What is committed, read through a connection of the test's own in a transaction of its own.
inline QVariant wartoscZBazy(const QString &sql)
{
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db);
    const QVariant v = db.selectValue(tr, sql);
    tr.commit();
    return v;
}

// The same as text.
inline QString tekstZBazy(const QString &sql)
{
    return wartoscZBazy(sql).toString();
}

// The next value of the generator, taken through the test's own connection.
inline QString nastepnyZGeneratora(const char *generator)
{
    return tekstZBazy(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)));
}

// Saves the window to the screenshots folder when TARVO_SCREENSHOTS names one.
inline void zrzutOkna(QWidget *okno, const char *nazwa)
{
    vyn::test::saveScreenshot(okno, QLatin1String(nazwa));
}

// Runs the statement through the connection `db` in a transaction of its own and commits it; false
// after a failure.
inline bool wykonajWBazie(vyn::fb::FbAttachment &db, const QString &sql, QString *blad = nullptr)
{
    vyn::fb::FbTransaction tr(db);
    // A fixture writes stock, batches and lines of approved documents as the ledger would, closed
    // reports, fiscal marks and an approved document's VAT rows as their procedures would: under
    // their marks, which the database's guards ask.
    const QString znak =
        QStringLiteral("EXECUTE BLOCK AS DECLARE Z VARCHAR(255); BEGIN %1END").arg(vyn::test::ZnakiStraznikow("'1'"));
    if (!db.execute(tr, znak) || !db.execute(tr, sql)) {
        if (blad)
            *blad = db.lastError().toString();
        return false;
    }
    return tr.commit();
}

// The same through a connection of the test's own.
inline bool wykonajWBazie(const QString &sql, QString *blad = nullptr)
{
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    return wykonajWBazie(db, sql, blad);
}

// The binaries database beside the test's own, connected as the login connects it: 0, or the
// connection's error.
inline int polaczBinaria()
{
    const vyn::fb::FbConnectParams bin = TestDatabase::instance().companion().params();
    AppDM->DbTBin->Path = bin.database;
    AppDM->DbTBin->User = bin.user;
    AppDM->DbTBin->Password = bin.password;
    return AppDM->DbTBin->Connect();
}

// The application as the login leaves it, once: the data module, the dictionary records and the
// logged-in user 1.
inline void aplikacjaPoZalogowaniu()
{
    if (AppSql)
        return;
    appDM();
    appConst();
    AppData = new TAppData();
    AppData->Uzytkownik()[QStringLiteral("ID")] = QStringLiteral("1");
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki();
    IF->SetKnf(QStringLiteral("PROGRAM_CAPTION"), QStringLiteral("Tarvo test"));
    AppSql = new TAppSql();
}
