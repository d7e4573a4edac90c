// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestDatabase.h"

#include "FbScript.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

using vyn::fb::FbAttachment;
using vyn::fb::FbConnectParams;

namespace {

QStringList &extraFolders()
{
    static QStringList folders;
    return folders;
}

TestDatabase *s_instance = nullptr;

[[noreturn]] void fail(const QString &what, const vyn::fb::FbError &error)
{
    qFatal("%s", qPrintable(what + QStringLiteral(": ") + error.toString()));
}

}   // namespace

struct TestDatabase::Private
{
    QTemporaryDir folder;
    FbConnectParams params;
    FbAttachment attachment;
    FbAttachment companion;
};

TestDatabase &TestDatabase::instance()
{
    if (!s_instance) {
        s_instance = new TestDatabase;
        // Detached and removed before the engine shuts down with the process.
        qAddPostRoutine([] {
            delete s_instance;
            s_instance = nullptr;
        });
    }
    return *s_instance;
}

bool TestDatabase::addScriptFolders(const QStringList &folders)
{
    extraFolders() << folders;
    return true;
}

vyn::fb::FbCreateOptions TestDatabase::createOptions()
{
    vyn::fb::FbCreateOptions options;
    options.forcedWrites = false;
    return options;
}

QString TestDatabase::scriptRoot()
{
    return QStringLiteral(TARVO_DB_SCRIPTS_DIR);
}

TestDatabase::TestDatabase() : d(std::make_unique<Private>())
{
    if (!d->folder.isValid())
        qFatal("cannot make a temporary folder for the test database");
    d->params.database = QDir(d->folder.path()).filePath(QStringLiteral("TARVO_TEST.FDB"));
    QStringList folders{QDir(scriptRoot()).filePath(QStringLiteral("main"))};
    folders << extraFolders();
    vyn::fb::FbError error;
    if (!vyn::fb::createDatabaseFromScripts(d->params, folders, &error, createOptions()))
        fail(QStringLiteral("cannot create the test database"), error);
    if (!d->attachment.attach(d->params))
        fail(QStringLiteral("cannot attach the test database"), d->attachment.lastError());
}

TestDatabase::~TestDatabase()
{
    d->attachment.detach();
    d->companion.detach();
}

FbAttachment TestDatabase::attachment() const
{
    return d->attachment;
}

FbAttachment TestDatabase::openAttachment() const
{
    FbAttachment a;
    if (!a.attach(d->params))
        fail(QStringLiteral("cannot attach the test database again"), a.lastError());
    return a;
}

FbAttachment TestDatabase::companion()
{
    if (!d->companion.isAttached()) {
        FbConnectParams params = d->params;
        params.database = vyn::fb::companionDatabasePath(d->params.database);
        vyn::fb::FbError error;
        if (!vyn::fb::createDatabaseFromScripts(params, {QDir(scriptRoot()).filePath(QStringLiteral("bin"))}, &error,
                                                createOptions()))
            fail(QStringLiteral("cannot create the test companion database"), error);
        if (!d->companion.attach(params))
            fail(QStringLiteral("cannot attach the test companion database"), d->companion.lastError());
    }
    return d->companion;
}

FbConnectParams TestDatabase::params() const
{
    return d->params;
}

QString TestDatabase::path() const
{
    return d->params.database;
}
