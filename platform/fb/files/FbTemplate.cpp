// SPDX-License-Identifier: GPL-3.0-or-later
#include "FbTemplate.h"

#include "FbAttachment.h"
#include "FbPrivate.h"
#include "FbScript.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace vyn::fb {

namespace {

// The suffix of the folder a template is built in before it takes its place.
constexpr char kBuilding[] = ".new";

// `source` carries the file or folder concerned, apart from the message text.
FbError templateError(const QString &text, const QString &source = QString())
{
    FbError error = FbError::client(0, 0, text);
    error.source = source;
    return error;
}

// Always answers false, so a bool function can report and leave in one statement. `error` may be
// null.
bool failWith(FbError *error, const FbError &failure)
{
    if (error)
        *error = failure;
    return false;
}

// A missing or unreadable stamp gives an empty text. The caller rules out an empty expected stamp
// before comparing, so two empty texts never count as a match.
QString readStamp(const QString &folder)
{
    QFile file(QDir(folder).filePath(QLatin1String(kTemplateStampFile)));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Copies one file; the copy is the program user's only. False (and nothing left) when it fails.
bool copyFile(const QString &from, const QString &to, FbError &failure)
{
    // QFile::copy refuses to overwrite an existing target.
    QFile source(from);
    if (!source.copy(to)) {
        failure = templateError(QStringLiteral("cannot copy the database template: ") + source.errorString(), to);
        return false;
    }
    // The copy takes over the permissions of its source, and a template may be installed
    // read-only; the owner needs write access for the engine to work on the database.
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

// The copies open with this engine and get the forced writes asked for; the engine refuses a file
// of another on-disk structure here.
bool openCopies(const FbConnectParams &params, const FbConnectParams &companion, bool forcedWrites, FbError &failure)
{
    for (const FbConnectParams *p : {&params, &companion}) {
        FbAttachment attachment;
        if (!attachment.attach(*p)) {
            failure = attachment.lastError();
            return false;
        }
        // The trial attachment is closed before the setting is changed, which goes by the
        // connection parameters and not by this attachment.
        attachment.detach();
        if (!forcedWrites && !detail::setForcedWrites(*p, false, failure))
            return false;
    }
    return true;
}

}   // namespace

// The result is compared as a whole text, so a change in any one of its four lines makes a
// template unusable. On success it is never empty, which lets callers take an empty text for
// failure.
QString templateStamp(const QString &scriptRoot, const FbCreateOptions &options, FbError *error)
{
    // Every file the scripts are or may read (main/, bin/ and the files they load), but the template's.
    const QDir root(scriptRoot);
    if (!root.exists()) {
        failWith(error, templateError(QStringLiteral("no script folder"), scriptRoot));
        return QString();
    }
    QStringList files;
    QDirIterator it(root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = root.relativeFilePath(it.next());
        // The first path component, "template" for "template/STAMP". The template and its build
        // folder must stay out, or building a template would change the very stamp it is compared
        // with. Names at the top that begin with a dot are left out too.
        const QString top = path.section(u'/', 0, 0);
        if (top != QLatin1String(kTemplateFolder) && top != QLatin1String(kTemplateFolder) + kBuilding
            && !path.startsWith(u'.'))
            files << path;
    }
    // The iterator promises no order, and the hash depends on it; sorting makes equal folders give
    // equal stamps.
    std::sort(files.begin(), files.end());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString &path : files) {
        QFile file(root.filePath(path));
        if (!file.open(QIODevice::ReadOnly)) {
            failWith(error,
                     templateError(QStringLiteral("cannot read the script: ") + file.errorString(), file.fileName()));
            return QString();
        }
        // The path and the length before the contents: no two sets of files hash alike.
        const QByteArray contents = file.readAll();
        const QByteArray header = path.toUtf8() + '\0' + QByteArray::number(contents.size()) + '\0';
        hash.addData(header);
        hash.addData(contents);
    }
    if (error)
        *error = FbError();
    // The two-argument arg() fills %1 and %2 in one pass; each later call fills the lowest number
    // still open, so the order of the calls matters.
    return QStringLiteral("scripts %1\nengine %2\npage_size %3\ncharset %4\n")
        .arg(QString::fromLatin1(hash.result().toHex()), FbAttachment::clientVersion().toString())
        .arg(options.pageSize)
        .arg(options.defaultCharset);
}

// Takes the stamp first, builds both databases in the ".new" folder, adds the stamp there and only
// then swaps the folders.
bool createProgramTemplate(const QString &scriptRoot, const QString &folder, FbError *error)
{
    // Default options throughout: a later call that asks for another page size or character set
    // gets a different stamp and runs the scripts instead.
    const FbCreateOptions options;
    const QString stamp = templateStamp(scriptRoot, options, error);
    if (stamp.isEmpty())
        return false;
    // Built beside the folder and put in its place when whole: a failed build leaves no template.
    const QString building = QDir::cleanPath(folder) + QLatin1String(kBuilding);
    // Clears what an interrupted build may have left, since the databases are to be created in an
    // empty folder.
    QDir(building).removeRecursively();
    if (!QDir().mkpath(building))
        return failWith(error, templateError(QStringLiteral("cannot make the template folder"), building));
    FbConnectParams params;
    params.database = QDir(building).filePath(QLatin1String(kTemplateDatabaseFile));
    if (!createProgramDatabases(params, scriptRoot, error, options)) {
        QDir(building).removeRecursively();
        return false;
    }
    // Written after both databases, so a stamp is found only beside a finished pair. QSaveFile
    // puts the file in place on commit(), never half written.
    QSaveFile file(QDir(building).filePath(QLatin1String(kTemplateStampFile)));
    if (!file.open(QIODevice::WriteOnly) || file.write(stamp.toUtf8()) < 0 || !file.commit()) {
        QDir(building).removeRecursively();
        return failWith(error, templateError(QStringLiteral("cannot write the template's stamp"), file.fileName()));
    }
    // The old template has to go first, because the rename does not replace an existing folder
    // with contents.
    QDir(folder).removeRecursively();
    if (!QDir().rename(building, folder))
        return failWith(error, templateError(QStringLiteral("cannot put the template in place"), folder));
    return true;
}

// Tries the template first and falls back to the scripts at any obstacle: a different stamp, a
// missing file, a failed copy or a copy that does not open.
FbTemplateResult createProgramDatabasesFromTemplate(const FbConnectParams &params, const QString &scriptRoot,
                                                    const QString &templateFolder, FbError *error,
                                                    const FbCreateOptions &options)
{
    FbConnectParams companion = params;
    companion.database = companionDatabasePath(params.database);
    // Both places are checked before anything is written. The clean-up below relies on this:
    // whatever lies there afterwards was put there by this call.
    for (const QString &file : {params.database, companion.database})
        if (QFileInfo::exists(file)) {
            failWith(error, templateError(QStringLiteral("the database file exists already"), file));
            return FbTemplateResult::Failed;
        }
    const QString source = QDir(templateFolder).filePath(QLatin1String(kTemplateDatabaseFile));
    // No `error` is passed: an unreadable script folder merely rules out the template here, and
    // the scripts then report their own failure.
    const QString stamp = templateStamp(scriptRoot, options);
    FbError failure;
    if (!stamp.isEmpty() && readStamp(templateFolder) == stamp && QFileInfo::exists(source)
        && QFileInfo::exists(companionDatabasePath(source))) {
        const bool mainCopied = copyFile(source, params.database, failure);
        // Depends on the first copy, so a true value means that both files exist.
        const bool companionCopied = mainCopied && copyFile(companionDatabasePath(source), companion.database, failure);
        if (companionCopied && openCopies(params, companion, options.forcedWrites, failure)) {
            if (error)
                *error = FbError();
            return FbTemplateResult::Copied;
        }
        // Only the files copied here are removed: neither existed before.
        if (mainCopied)
            QFile::remove(params.database);
        if (companionCopied)
            QFile::remove(companion.database);
    }
    // The copies have been removed by now, so the scripts find both places free. The reason why
    // the template failed stays in `failure` and is not passed on; `error` tells about the
    // scripts.
    if (createProgramDatabases(params, scriptRoot, error, options))
        return FbTemplateResult::Scripts;
    return FbTemplateResult::Failed;
}

}   // namespace vyn::fb
