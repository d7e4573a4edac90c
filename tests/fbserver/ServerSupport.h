// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program on the private test server: the registry with the cipher libraries and the login's
// actions, AppIF with the constant table, AppData, the data module (connected by the tests through
// definitions of "bazy.ini") and the dictionary. Databases live on the server's disk.

#include "AppBaseTestSupport.h"
#include "FbAttachment.h"
#include "FbScript.h"
#include "FbTestServer.h"
#include "FbTransaction.h"
#include "IniFile.h"
#include "TestDatabase.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppLog.h"
#include "uAppLogLogin.h"
#include "uAppSql.h"
#include "uPkgTarvoRejestracja.h"
#include "uvynDbTechIBC.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fbserver {

// Fails the test, with the reason, when the server cannot run here (packages.txt installs it).
#define REQUIRE_SERVER()                                                                                               \
    do {                                                                                                               \
        if (!FbTestServer::instance().isRunning())                                                                     \
            GTEST_FAIL() << "the private server cannot run: " << FbTestServer::instance().skipReason().toStdString();  \
    } while (false)

inline FbTestServer &server()
{
    return FbTestServer::instance();
}

inline QString scriptRoot()
{
    return QStringLiteral(TARVO_DB_SCRIPTS_DIR);
}

// db/main with the test tables of documents and of this folder.
inline QStringList testScripts()
{
    return {QDir(scriptRoot()).filePath(QStringLiteral("main")), QStringLiteral(TARVO_COMMON_SCRIPTS_DIR),
            QStringLiteral(TARVO_SERVER_SCRIPTS_DIR)};
}

// The database of the tests that share one, made on the server on first use with its companion.
inline QString sharedPath()
{
    static const QString path = [] {
        const QString p = server().dataPath(QStringLiteral("WSPOLNA.FDB"));
        vyn::fb::FbError error;
        const vyn::fb::FbConnectParams params = server().params(p);
        if (!vyn::fb::createDatabaseFromScripts(params, testScripts(), &error, TestDatabase::createOptions()))
            ADD_FAILURE() << "cannot create the shared database: " << error.toString().toStdString();
        vyn::fb::FbConnectParams bin = params;
        bin.database = vyn::fb::companionDatabasePath(params.database);
        if (!vyn::fb::createDatabaseFromScripts(bin, {QDir(scriptRoot()).filePath(QStringLiteral("bin"))}, &error,
                                                TestDatabase::createOptions()))
            ADD_FAILURE() << "cannot create the shared companion: " << error.toString().toStdString();
        return p;
    }();
    return path;
}

inline vyn::fb::FbConnectParams sharedParams()
{
    return server().params(sharedPath());
}

// A statement in a transaction of its own on a new attachment; false with the error logged.
inline bool exec(const vyn::fb::FbConnectParams &params, const QString &sql, const QVariantList &values = {})
{
    vyn::fb::FbAttachment db;
    if (!db.attach(params)) {
        ADD_FAILURE() << db.lastError().toString().toStdString();
        return false;
    }
    vyn::fb::FbTransaction tr(db);
    const bool ok = db.execute(tr, sql, values) && tr.commit();
    EXPECT_TRUE(ok) << db.lastError().toString().toStdString();
    return ok;
}

inline QVariant value(const vyn::fb::FbConnectParams &params, const QString &sql, const QVariantList &values = {})
{
    vyn::fb::FbAttachment db;
    if (!db.attach(params))
        return QVariant(db.lastError().toString());
    vyn::fb::FbTransaction tr(db, vyn::fb::FbTransactionMode::ReadOnly);
    const QVariant v = db.selectValue(tr, sql, values);
    tr.commit();
    return v;
}

inline QString iniKey()
{
    return AppIF->AppConst->Const(QStringLiteral("INI_KEY"));
}

// Once per test program: the program as its start leaves it before the login.
inline void application()
{
    if (AppDM)
        return;
    static QTemporaryDir dane;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dane.path()));
    IF->SetKnf(QStringLiteral("PROGRAM_NAME"), QStringLiteral("TarvoTest"));
    appConst();
    AppData = new TAppData();
    AppDM = new TAppDM();
    AppDM->DbT->RepeatTime = 10;
    AppDM->DbTBin->RepeatTime = 10;
    AppSql = new TAppSql();
    IF->MdlReg(QStringLiteral("vyncipher1.so"), QStringLiteral("SZYFROWANIE_DCPCRYPT"));
    IF->MdlReg(QStringLiteral("vyncipher2.so"), QStringLiteral("SZYFROWANIE_LOCKBOX"));
    RejestrujAkcjePkgTarvo(IF);
    RejestrujAkcjeLogowania(IF);
}

// A definition of "bazy.ini" for a database on the test server, with the server's user and the
// given password (the server's own when none is given).
inline void definicja(const QString &nazwa, const QString &plik, const QString &serwer = QString(),
                      const QString &haslo = QString())
{
    vyn::rtl::IniFile &bazy = *AppDM->BazyIni;
    bazy.WriteString(nazwa, QStringLiteral("lokalizacja"), plik);
    bazy.WriteString(nazwa, QStringLiteral("serwer"), serwer.isEmpty() ? server().host() : serwer);
    bazy.WriteString(nazwa, QStringLiteral("konfiguracja"), QString());
    bazy.WriteString(nazwa, QStringLiteral("dbuzytkownik"), server().user());
    bazy.WriteString(nazwa, QStringLiteral("dbhaslo"),
                     AppLog::EncodePass(haslo.isEmpty() ? server().password() : haslo, iniKey()));
}

inline int polacz(const QString &nazwa)
{
    return AppLog::PolaczZBaza(AppDM->BazyIni.get(), nazwa, QString());
}

}   // namespace fbserver
