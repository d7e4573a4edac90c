// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one replaceable file-open/save dialog function. Every file the program asks the user to
// pick goes through fileDialog(), so that tests can answer without a screen.

#include "vynrtl_export.h"

#include <QString>
#include <functional>

class QWidget;

namespace vyn::rtl {

struct FileDialogRequest
{
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QWidget *parent = nullptr;   // owner of the dialog; none: the active window
    QString caption;
    QString folder;                 // starting folder; empty: the platform's choice
    QString fileName;               // proposed name (save) or starting selection
    QString filter;                 // Qt filter, e.g. "Obrazy (*.png *.jpg)"; entries separated by ";;"
    bool confirmOverwrite = true;   // save only
    QString defaultSuffix;          // save only: added to a name typed without one, before the overwrite question
};

using FileDialogFunction = std::function<QString(const FileDialogRequest &)>;

// Shows the dialog through the current function; the chosen path, or empty when cancelled.
VYNRTL_EXPORT QString fileDialog(const FileDialogRequest &request);

// Replaces the function; returns the previous one. An empty function restores the default.
VYNRTL_EXPORT FileDialogFunction setFileDialogFunction(FileDialogFunction function);

// The default: QFileDialog (without a GUI application, empty).
VYNRTL_EXPORT QString defaultFileDialog(const FileDialogRequest &request);

// Says where a saved file went: "Zapisano plik: " and its path on the status bar of the window's
// main window, else of the application's first (a dialog shown over it has none of its own).
VYNRTL_EXPORT void showSavedFile(const QWidget *from, const QString &path);

}   // namespace vyn::rtl
