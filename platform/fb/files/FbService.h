// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Database backup and restore through the Firebird service manager: the embedded engine's for a
// local database path, a server's for "host:path". Used on one thread; no call throws: failures
// answer false and leave lastError(). An action returns when the engine reports it finished, or
// with an error once its time limit has passed (the engine then finishes it on its own).

#include "FbError.h"
#include "FbTypes.h"
#include "vynfb_export.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace vyn::fb {

struct FbBackupOptions
{
    bool verbose = false;   // collect the engine's progress lines in output()
    bool ignoreChecksums = false;
    bool ignoreLimbo = false;   // leave out records of limbo transactions
    bool noGarbageCollect = false;
    int timeLimitSeconds = 6 * 3600;   // the longest wait for the end of the backup
};

struct FbRestoreOptions
{
    bool replace = false;   // overwrite an existing database; otherwise none may exist
    int pageSize = 0;       // bytes; 0 keeps the page size of the backed-up database
    bool verbose = false;
    int timeLimitSeconds = 6 * 3600;
};

class VYNFB_EXPORT FbService
{
public:
    FbService();
    ~FbService();
    FbService(const FbService &) = delete;
    FbService &operator=(const FbService &) = delete;

    // The service manager of the engine that serves params.database, with params.user and
    // params.password (the embedded engine needs no password).
    bool attach(const FbConnectParams &params);
    void detach();
    bool isAttached() const;

    // `database` is a location as attach() takes it; its "host:" part is dropped, the rest is the
    // path as the engine's machine sees it, like `backupFile`.
    bool backup(const QString &database, const QString &backupFile, const FbBackupOptions &options = {});
    bool restore(const QString &backupFile, const QString &database, const FbRestoreOptions &options = {});

    const FbError &lastError() const;
    // The lines the engine reported during the last action (progress of verbose runs, messages).
    const QStringList &output() const;

    // "host:path" gives "host", a local path (also "C:\..." and "\\share\...") an empty text.
    static QString serverOf(const QString &database);
    static QString pathOf(const QString &database);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}   // namespace vyn::fb
