// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QUrl>

namespace vyn::rtl {

namespace {

// Opens documents and starts programs through one replaceable function, with Qt's desktop calls as
// the default. openDocument and startProgram build a request and pass it to shellExecute. Link
// text enters through openLink, which has isSafeLink judge the address urlOf makes of it and then
// passes the original text to openDocument; the default function resolves that text with urlOf
// again.
ShellFunction &currentShell()
{
    static ShellFunction function;
    return function;
}

// An address keeps its scheme; anything else is a local path. A one-letter scheme is a drive.
QUrl urlOf(const QString &target)
{
    if (target.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QLatin1String("http://") + target, QUrl::TolerantMode);
    const QUrl url(target, QUrl::TolerantMode);
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    // A relative path depends on the current folder at the moment of the call.
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(target));
}

// Files the desktop would run rather than show.
bool isProgramFile(const QFileInfo &file)
{
    static const QSet<QString> programs = {
        QStringLiteral("appimage"), QStringLiteral("bash"), QStringLiteral("bat"), QStringLiteral("bin"),
        QStringLiteral("cmd"),      QStringLiteral("com"),  QStringLiteral("csh"), QStringLiteral("desktop"),
        QStringLiteral("exe"),      QStringLiteral("jar"),  QStringLiteral("js"),  QStringLiteral("ksh"),
        QStringLiteral("msi"),      QStringLiteral("php"),  QStringLiteral("pl"),  QStringLiteral("ps1"),
        QStringLiteral("py"),       QStringLiteral("rb"),   QStringLiteral("run"), QStringLiteral("sh"),
        QStringLiteral("vbs"),      QStringLiteral("zsh")};
    // suffix() is the part after the last dot: "RAPORT.EXE" matches as "exe", and "a.sh.txt" is
    // judged by "txt". The execute permission alone is enough, whatever the name.
    return file.isExecutable() || programs.contains(file.suffix().toLower());
}

}   // namespace

bool isSafeLink(const QString &target)
{
    // Empty text would otherwise resolve to the current folder, which passes the test below as an
    // existing directory.
    if (target.trimmed().isEmpty())
        return false;
    const QUrl url = urlOf(target);
    const QString scheme = url.scheme().toLower();
    if (scheme == u"http" || scheme == u"https")
        return url.isValid() && !url.host().isEmpty();
    if (scheme == u"mailto")
        return url.isValid();
    // A plain path has the scheme "file" by now, so only other schemes, such as "ftp", end here.
    if (scheme != u"file")
        return false;
    const QFileInfo file(url.toLocalFile());
    // Folders are accepted before isProgramFile is asked, because on Unix they usually carry the
    // execute permission and would be refused as programs.
    return file.exists() && (file.isDir() || !isProgramFile(file));
}

bool openLink(const QString &target)
{
    if (!isSafeLink(target)) {
        qWarning("Refused link: %s", qUtf8Printable(target));
        return false;
    }
    return openDocument(target);
}

bool defaultShellFunction(const ShellRequest &request)
{
    // Stops an empty target from opening the current folder.
    if (request.target.isEmpty())
        return false;
    if (request.kind == ShellRequest::Kind::Open)
        return QDesktopServices::openUrl(urlOf(request.target));
    return QProcess::startDetached(request.target, request.arguments, request.workingDirectory);
}

bool shellExecute(const ShellRequest &request)
{
    const ShellFunction &function = currentShell();
    return function ? function(request) : defaultShellFunction(request);
}

bool openDocument(const QString &pathOrAddress)
{
    return shellExecute({ShellRequest::Kind::Open, pathOrAddress, {}, {}});
}

bool startProgram(const QString &program, const QStringList &arguments, const QString &workingDirectory)
{
    return shellExecute({ShellRequest::Kind::Start, program, arguments, workingDirectory});
}

ShellFunction setShellFunction(ShellFunction function)
{
    // The old function is moved out first, so the caller gets it back whole and can restore it.
    ShellFunction previous = std::move(currentShell());
    currentShell() = std::move(function);
    return previous;
}

}   // namespace vyn::rtl
