// SPDX-License-Identifier: GPL-3.0-or-later
#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vyn::rtl {

// Locates the program's folders and creates the writable one on demand. basePath() goes through
// baseFolder(), which picks TARVO_HOME or the user data folder, makes it absolute and hands it to
// makeOwnerOnlyPath().
QString programFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
}

QString userDataFolder()
{
    // $XDG_DATA_HOME, by default ~/.local/share.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tarvo");
}

QString baseFolder()
{
    QString folder = qEnvironmentVariable("TARVO_HOME");
    if (folder.isEmpty())
        folder = userDataFolder();
    folder = QDir::cleanPath(QDir(folder).absolutePath());
    makeOwnerOnlyPath(folder);
    return folder;
}

QString basePath(const QString &fileName)
{
    return baseFolder() + u'/' + fileName;
}

bool makeOwnerOnlyPath(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    if (QFileInfo(path).isDir())
        return true;
    const QString parent = QFileInfo(path).path();
    // Parents are made first, since mkdir creates one level; the root is its own parent, which
    // ends the recursion.
    if (parent != path && !makeOwnerOnlyPath(parent))
        return false;
    // The second test covers a folder that another process created in the meantime.
    return QDir().mkdir(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
        || QFileInfo(path).isDir();
}

} // namespace vyn::rtl
