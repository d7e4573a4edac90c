// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one replaceable folder chooser. Every choice of a folder goes through chooseFolder(), so
// that tests choose without a screen, as messageBox() answers messages.

#include "vynrtl_export.h"

#include <QString>
#include <functional>

class QFileDialog;
class QWidget;

namespace vyn::rtl {

struct FolderRequest
{
    QString caption;
    QString root;   // the folder the chooser starts in; empty: the platform's choice
    QWidget *parent = nullptr;
};

// The chosen folder, or an empty text when the user cancelled.
using FolderChooserFunction = std::function<QString(const FolderRequest &)>;

VYNRTL_EXPORT QString chooseFolder(const FolderRequest &request);
// Replaces the function; returns the previous one. An empty function restores the default.
VYNRTL_EXPORT FolderChooserFunction setFolderChooserFunction(FolderChooserFunction function);
// The default: a modal folder dialog in the new style with a button for a new folder (without a
// GUI application, an empty text).
VYNRTL_EXPORT QString defaultFolderChooser(const FolderRequest &request);
// Gives the dialog the options of the default: folders only, the new style, a new-folder button.
VYNRTL_EXPORT void prepareFolderDialog(QFileDialog &dialog, const FolderRequest &request);

}   // namespace vyn::rtl
