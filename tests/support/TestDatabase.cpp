// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestDatabase.h"

#include "FbScript.h"
#include "FbTransaction.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

using vyn::fb::FbAttachment;
using vyn::fb::FbConnectParams;

namespace {

// The cache of made databases: TARVO_BENCH_CACHE/testdb-cache when the environment names a folder
// (a read-only build measured), else the build's own.
QString cacheRoot()
{
    const QString chosen = qEnvironmentVariable("TARVO_BENCH_CACHE");
    return chosen.isEmpty() ? QStringLiteral(TARVO_TEST_DB_CACHE_DIR)
                            : QDir(chosen).filePath(QStringLiteral("testdb-cache"));
}

QStringList &extraFolders()
{
    static QStringList folders;
    return folders;
}

bool s_keepFilled = false;

TestDatabase *s_instance = nullptr;

[[noreturn]] void fail(const QString &what, const vyn::fb::FbError &error)
{
    qFatal("%s", qPrintable(what + QStringLiteral(": ") + error.toString()));
}

// Adds each named file of a folder to the hash, name and text; false when one cannot be read.
bool addFiles(QCryptographicHash &hash, const QDir &dir, const QStringList &names)
{
    for (const QString &name : names) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        hash.addData(name.toUtf8());
        hash.addData(QByteArrayView("\0", 1));
        hash.addData(file.readAll());
        hash.addData(QByteArrayView("\0", 1));
    }
    return true;
}

// The name of a script folder's finished database in the cache: it changes with the run order, every
// script's path or text, the files the scripts read and with the options the database is made with.
QString templateName(const QString &folder)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const vyn::fb::FbCreateOptions options = TestDatabase::createOptions();
    hash.addData(QStringLiteral("%1 %2 %3\n")
                     .arg(options.pageSize)
                     .arg(options.defaultCharset)
                     .arg(options.forcedWrites)
                     .toUtf8());
    const QDir dir(folder);
    vyn::fb::FbError error;
    const QStringList order = vyn::fb::scriptOrder(folder, &error);
    if (error || !addFiles(hash, dir, order))
        return QString();
    // The files its scripts read (FILE_TEXT) lie below the folder's parent.
    const QDir templates(dir.filePath(QStringLiteral("../templates")));
    QStringList files;
    for (QDirIterator it(templates.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << templates.relativeFilePath(it.next());
    std::sort(files.begin(), files.end());
    if (!addFiles(hash, templates, files))
        return QString();
    return dir.dirName() + u'-' + QString::fromLatin1(hash.result().toHex().left(24)) + QStringLiteral(".FDB");
}

// Builds the database of one script folder at `target` from its scripts.
bool buildFromFolder(const QString &target, const QString &folder, vyn::fb::FbError *error)
{
    FbConnectParams params;
    params.database = target;
    return vyn::fb::createDatabaseFromScripts(params, {folder}, error, TestDatabase::createOptions());
}

// Makes the database of one script folder at `target`. Building it from the scripts takes seconds
// and every test program needs the same one, so a finished copy is kept in the build's cache
// folder and copied; the first program to need it builds it and moves it there whole.
bool createFromFolder(const QString &target, const QString &folder, vyn::fb::FbError *error)
{
    const QString root = cacheRoot();
    const QString name = templateName(folder);
    if (root.isEmpty() || name.isEmpty() || !QDir().mkpath(root))
        return buildFromFolder(target, folder, error);
    const QString cached = QDir(root).filePath(name);
    if (!QFile::exists(cached)) {
        const QString building =
            QDir(root).filePath(QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".tmp"));
        if (!buildFromFolder(building, folder, error))
            return false;
        // Another program may have finished first: its copy is as good.
        if (!QFile::rename(building, cached))
            QFile::remove(building);
        // Copies made from earlier scripts are of no further use.
        const QDir cache(root);
        for (const QString &old : cache.entryList({QDir(folder).dirName() + QStringLiteral("-*.FDB")}, QDir::Files))
            if (old != name)
                QFile::remove(cache.filePath(old));
    }
    if (!QFile::copy(cached, target))
        return buildFromFolder(target, folder, error);
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

// The cache's name of the database the extra folders leave over db/main: it changes with db/main's
// name and with every script of the folders, its path or text. Empty without a cache.
QString filledName(const QString &mainFolder)
{
    const QString main = templateName(mainFolder);
    if (cacheRoot().isEmpty() || main.isEmpty())
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(main.toUtf8());
    QStringList names;
    for (const QString &folder : extraFolders()) {
        vyn::fb::FbError error;
        const QStringList order = vyn::fb::scriptOrder(folder, &error);
        hash.addData(folder.toUtf8());
        if (error || !addFiles(hash, QDir(folder), order))
            return QString();
        names << QDir(folder).dirName();
    }
    return QDir(cacheRoot())
        .filePath(QStringLiteral("filled-") + names.join(u'+') + u'-'
                  + QString::fromLatin1(hash.result().toHex().left(24)) + QStringLiteral(".FDB"));
}

// Keeps a copy of the filled database at `cached` (built aside, then renamed) and drops the copies
// the same folders left with other scripts.
void keepFilledCopy(const QString &database, const QString &cached)
{
    const QDir cache(QFileInfo(cached).path());
    const QString building = cache.filePath(QUuid::createUuid().toString(QUuid::Id128) + QStringLiteral(".tmp"));
    if (!QFile::copy(database, building))
        return;
    if (!QFile::rename(building, cached))
        QFile::remove(building);
    const QString prefix = QFileInfo(cached).fileName().section(u'-', 0, -2);
    for (const QString &old : cache.entryList({prefix + QStringLiteral("-*.FDB")}, QDir::Files))
        if (old != QFileInfo(cached).fileName())
            QFile::remove(cache.filePath(old));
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

bool TestDatabase::addScriptFolders(const QStringList &folders, bool keepFilled)
{
    extraFolders() << folders;
    s_keepFilled = s_keepFilled || keepFilled;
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
    // A row the test itself holds on another attachment is refused after a second; a test that
    // drives a wait gives its transaction a lock timeout of its own.
    vyn::fb::setDefaultLockTimeout(1);
    d->params.database = QDir(d->folder.path()).filePath(QStringLiteral("TARVO_TEST.FDB"));
    vyn::fb::FbError error;
    const QString mainFolder = QDir(scriptRoot()).filePath(QStringLiteral("main"));
    const QString filled = s_keepFilled && !extraFolders().isEmpty() ? filledName(mainFolder) : QString();
    QElapsedTimer timer;
    timer.start();
    if (!filled.isEmpty() && QFile::copy(filled, d->params.database)) {
        QFile::setPermissions(d->params.database, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        qInfo().noquote() << QStringLiteral("the filled database copied from %1 in %2 s")
                                 .arg(filled)
                                 .arg(timer.elapsed() / 1000.0, 0, 'f', 1);
    } else {
        if (!createFromFolder(d->params.database, mainFolder, &error))
            fail(QStringLiteral("cannot create the test database"), error);
        // The program's own scripts, on an attachment of their own before the tests' one is made.
        {
            vyn::fb::FbAttachment scripts;
            if (!scripts.attach(d->params))
                fail(QStringLiteral("cannot attach the test database"), scripts.lastError());
            vyn::fb::FbScriptRunner runner(scripts);
            for (const QString &folder : extraFolders())
                if (!runner.runFolder(folder))
                    fail(QStringLiteral("cannot create the test database"), runner.lastError());
        }
        if (!filled.isEmpty()) {
            qInfo().noquote() << QStringLiteral("the fill took %1 s").arg(timer.elapsed() / 1000.0, 0, 'f', 1);
            keepFilledCopy(d->params.database, filled);
        }
    }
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
        if (!createFromFolder(params.database, QDir(scriptRoot()).filePath(QStringLiteral("bin")), &error))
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
