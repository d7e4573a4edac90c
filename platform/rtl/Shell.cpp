// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QUrl>

namespace vyn::rtl {

namespace {

// Opens documents and starts programs through one shared slot: openDocument and startProgram each
// fill in a request, and shellExecute hands it to the function held there, or to
// defaultShellFunction while the slot is empty. A replacement therefore sees both kinds of
// request.
ShellFunction &current()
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
    // "C:/dane/a.pdf" parses with the scheme "c", one letter long, so it falls through to the
    // local path, as does "a.pdf" with no scheme at all.
    if (url.isValid() && url.scheme().size() > 1)
        return url;
    return QUrl::fromLocalFile(QDir::current().absoluteFilePath(target));
}

} // namespace

bool defaultShellFunction(const ShellRequest &request)
{
    // An empty target would otherwise resolve in urlOf to the current folder and open it.
    if (request.target.isEmpty())
        return false;
    if (request.kind == ShellRequest::Kind::Open)
        return QDesktopServices::openUrl(urlOf(request.target));
    return QProcess::startDetached(request.target, request.arguments, request.workingDirectory);
}

bool shellExecute(const ShellRequest &request)
{
    const ShellFunction &function = current();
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
    // Moved out before the slot is overwritten, so the caller can put the old function back later.
    ShellFunction previous = std::move(current());
    current() = std::move(function);
    return previous;
}

} // namespace vyn::rtl
