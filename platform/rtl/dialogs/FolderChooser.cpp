// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderChooser.h"

#include "DialogExec.h"

#include <QApplication>
#include <QFileDialog>

namespace vyn::rtl {

namespace {

// Asks for a folder through one replaceable function; the default builds a QFileDialog, sets it up
// in prepareFolderDialog and runs it through execDialog. A replacement can thus take over the
// whole choice here, or only the running of the prepared dialog there.
FolderChooserFunction &currentFolderChooser()
{
    static FolderChooserFunction function;
    return function;
}

}   // namespace

void prepareFolderDialog(QFileDialog &dialog, const FolderRequest &request)
{
    dialog.setWindowTitle(request.caption);
    if (!request.root.isEmpty())
        dialog.setDirectory(request.root);
    // Directory mode is what lets the user accept a folder as the answer; ShowDirsOnly concerns
    // only what is listed.
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's own dialog is the new style everywhere and always offers "new folder"; the platform's
    // one may not.
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
}

QString defaultFolderChooser(const FolderRequest &request)
{
    // QFileDialog is a widget and needs a QApplication, so this test must come before it is
    // constructed.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return {};
    QFileDialog dialog(request.parent);
    prepareFolderDialog(dialog, request);
    if (execDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString chooseFolder(const FolderRequest &request)
{
    const FolderChooserFunction &function = currentFolderChooser();
    return function ? function(request) : defaultFolderChooser(request);
}

FolderChooserFunction setFolderChooserFunction(FolderChooserFunction function)
{
    FolderChooserFunction previous = std::move(currentFolderChooser());
    currentFolderChooser() = std::move(function);
    return previous;
}

}   // namespace vyn::rtl
