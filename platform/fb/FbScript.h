// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs SQL scripts written for isql: statements end with the current terminator (";" until
// SET TERM changes it), comments and quoted texts are skipped over, COMMIT and ROLLBACK end the
// script's transaction, and each DDL statement is committed as it runs (isql's AUTODDL).
// A script never creates or connects a database itself.

#include "FbAttachment.h"
#include "FbError.h"
#include "vynfb_export.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vyn::fb {

struct FbScriptStatement
{
    QString text;   // without its terminator
    int line = 0;   // where it begins, from 1
    int column = 0;
};

// Splits a script into statements, applying SET TERM. A text after the last terminator counts as a
// statement. An unterminated quoted text or comment is an error (with its line and column).
VYNFB_EXPORT QList<FbScriptStatement> splitScript(const QString &script, FbError *error = nullptr);

class VYNFB_EXPORT FbScriptRunner
{
public:
    explicit FbScriptRunner(const FbAttachment &attachment);

    // Stops at the first failing statement: work since the last commit is rolled back and
    // lastError() names the statement, the script and the place.
    bool runScript(const QString &script, const QString &sourceName = QString());
    bool runFile(const QString &path);       // UTF-8
    bool runFolder(const QString &folder);   // its *.sql files in name order
    // Told before each file runFolder runs (see FbCreateOptions::beforeScript).
    void setBeforeScript(std::function<void(const QString &, int, int)> before) { m_before = std::move(before); }
    int executedCount() const { return m_executed; }
    const FbError &lastError() const { return m_error; }

private:
    FbAttachment m_attachment;
    FbError m_error;
    int m_executed = 0;
    std::function<void(const QString &, int, int)> m_before;
};

// Creates a database and builds it with the scripts of the given folders (each folder's *.sql in
// name order, folders in the order given). A database it created and could not finish is dropped;
// an existing file is never touched.
VYNFB_EXPORT bool createDatabaseFromScripts(const FbConnectParams &params, const QStringList &scriptFolders,
                                            FbError *error, const FbCreateOptions &options = {});

// The binaries companion of a database: the file name prefixed with "bin_" ("host:/d/T.FDB" gives
// "host:/d/bin_T.FDB").
VYNFB_EXPORT QString companionDatabasePath(const QString &database);

// Creates the program's database from <scriptRoot>/main and its companion from <scriptRoot>/bin;
// both or neither.
VYNFB_EXPORT bool createProgramDatabases(const FbConnectParams &params, const QString &scriptRoot, FbError *error,
                                         const FbCreateOptions &options = {});

}   // namespace vyn::fb
