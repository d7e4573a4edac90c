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

// The object a statement creates: CREATE, RECREATE or CREATE OR ALTER of a table, view, procedure,
// trigger, index, sequence (GENERATOR counts as SEQUENCE), domain, exception, function, collation, role
// or package. `kind` upper case, `name` as written in double quotes or else upper case; empty when the
// statement creates none.
struct FbCreatedObject
{
    QString kind;
    QString name;
    bool orAlter = false;   // CREATE OR ALTER: may redefine an object an earlier script created
};
VYNFB_EXPORT FbCreatedObject createdObject(const QString &statement);

class VYNFB_EXPORT FbScriptRunner
{
public:
    explicit FbScriptRunner(const FbAttachment &attachment);

    // Stops at the first failing statement: work since the last commit is rolled back and
    // lastError() names the statement, the script and the place.
    bool runScript(const QString &script, const QString &sourceName = QString());
    bool runFile(const QString &path);       // UTF-8
    bool runFolder(const QString &folder);   // its scripts in scriptOrder(), each named by its path there
    // FILE_TEXT('<path>') in a statement, outside quoted text, stands for the text of that file (UTF-8,
    // without the line break that ends it) as a bound parameter; the path is relative to the file
    // folder and may not leave it. runFolder sets the folder to the script folder's parent (db/).
    void setFileFolder(const QString &folder) { m_fileFolder = folder; }
    // Told before each file runFolder runs (see FbCreateOptions::beforeScript).
    void setBeforeScript(std::function<void(const QString &, int, int)> before) { m_before = std::move(before); }
    int executedCount() const { return m_executed; }
    const FbError &lastError() const { return m_error; }

private:
    bool runFile(const QString &path, const QString &sourceName);
    bool fileTexts(QString &statement, QVariantList *values);

    FbAttachment m_attachment;
    FbError m_error;
    QString m_fileFolder;
    int m_executed = 0;
    std::function<void(const QString &, int, int)> m_before;
};

// The name of the file in a script folder that lists its scripts in run order.
inline constexpr char kScriptOrderFile[] = "ORDER";

// The scripts of a folder in run order, as paths relative to it: the lines of its ORDER file (`#`
// begins a comment, blank lines are skipped), or without one its *.sql files in name order. A listed
// file missing, a path listed twice or outside the folder, or a *.sql of the folder or its sub-folders
// that ORDER leaves out is an error: the list is then empty and `error` names the fault.
VYNFB_EXPORT QStringList scriptOrder(const QString &folder, FbError *error = nullptr);

// Creates a database and builds it with the scripts of the given folders (each folder's scripts in
// scriptOrder(), folders in the order given). A database it created and could not finish is dropped;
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
