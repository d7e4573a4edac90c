// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one replaceable function that opens documents and addresses with the desktop's
// programs and starts programs. Every such call of the program goes through shellExecute(),
// so that tests can record the calls without starting anything.

#include "vynrtl_export.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace vyn::rtl {

struct ShellRequest
{
    enum class Kind {
        Open,    // a file or an address, with the program the desktop associates with it
        Start,   // a program with its arguments
    };
    Kind kind = Kind::Open;
    QString target;             // file path or address (Open), program path (Start)
    QStringList arguments;      // Start only; passed one by one, never through a shell
    QString workingDirectory;   // Start only; empty: the current one
};

using ShellFunction = std::function<bool(const ShellRequest &)>;

// Runs the request through the current function; true when it was handed on successfully.
VYNRTL_EXPORT bool shellExecute(const ShellRequest &request);

// Shorthands. openDocument takes a local path (relative to the current folder), a "file:" address,
// an address with a scheme ("https:", "mailto:") or one beginning with "www." (opened as http).
VYNRTL_EXPORT bool openDocument(const QString &pathOrAddress);
VYNRTL_EXPORT bool startProgram(const QString &program, const QStringList &arguments = {},
                                const QString &workingDirectory = {});

// Whether a link text (a cell or a field) may be opened: an http or https address with a host (also
// one beginning with "www."), a "mailto:" address, or an existing file or folder that is not a
// program (not executable, not a script or desktop launcher). Anything else could start a program.
VYNRTL_EXPORT bool isSafeLink(const QString &target);
// Opens a link through openDocument when isSafeLink allows it; false when refused or not handed on.
VYNRTL_EXPORT bool openLink(const QString &target);

// Replaces the function; returns the previous one. An empty function restores the default.
VYNRTL_EXPORT ShellFunction setShellFunction(ShellFunction function);

// The default: QDesktopServices::openUrl for Open, QProcess::startDetached for Start.
VYNRTL_EXPORT bool defaultShellFunction(const ShellRequest &request);

}   // namespace vyn::rtl
