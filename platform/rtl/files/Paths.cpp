// SPDX-License-Identifier: GPL-3.0-or-later
#include "Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vyn::rtl {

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

QString baseOrProgramFile(const QString &fileName)
{
    for (const QString &folder : {baseFolder(), programFolder()}) {
        const QString path = QDir(folder).filePath(fileName);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

QString documentsFolder()
{
    // The platform names ~/Documents whether or not it exists: a missing one is made, since a file
    // dialog started in a missing folder would take its name into the file name.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return folder.isEmpty() || !QDir().mkpath(folder) ? QDir::homePath() : folder;
}

QString documentsFilePath(const QString &title, const QString &extension, const QString &fallback)
{
    QString name;
    for (const QChar c : title.simplified())
        name += c.category() == QChar::Other_Control || QStringView(u"/\\:*?\"<>|").contains(c) ? u'_' : c;
    // Titles are often framed by dots (" · Obiekty · "); a leading dot would hide the file.
    const auto ramka = [](QChar c) { return c == u'.' || c == u' ' || c == QChar(0xB7); };
    while (!name.isEmpty() && ramka(name.front()))
        name.remove(0, 1);
    while (!name.isEmpty() && ramka(name.back()))
        name.chop(1);
    if (name.isEmpty())
        name = fallback;
    return QDir(documentsFolder()).filePath(extension.isEmpty() ? name : name + u'.' + extension);
}

bool makeOwnerOnlyPath(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QString path = QDir::cleanPath(QDir(folder).absolutePath());
    if (QFileInfo(path).isDir())
        return true;
    const QString parent = QFileInfo(path).path();
    if (parent != path && !makeOwnerOnlyPath(parent))
        return false;
    return QDir().mkdir(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
        || QFileInfo(path).isDir();
}

}   // namespace vyn::rtl
