// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileDialog.h"

#include "DialogExec.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMainWindow>
#include <QStatusBar>
#include <utility>

namespace vyn::rtl {

namespace {

// Asks for a file path through one replaceable function, with defaultFileDialog used while none is
// set. The default relies on Qt's static open and save calls, except when saving with a default
// suffix: that case builds its own dialog and runs it through execDialog, so a function set there
// answers it too.
FileDialogFunction &currentFileDialog()
{
    static FileDialogFunction function;
    return function;
}

}   // namespace

QString defaultFileDialog(const FileDialogRequest &request)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return {};
    QWidget *parent = request.parent ? request.parent : QApplication::activeWindow();
    QString start = request.folder;
    // Folder "/dane" and name "a.csv" start at "/dane/a.csv"; an absolute file name is kept as it
    // is and the folder is ignored.
    if (!request.fileName.isEmpty())
        start = start.isEmpty() ? request.fileName : QDir(start).filePath(request.fileName);
    if (request.mode == FileDialogRequest::Mode::Save) {
        const QFileDialog::Options options =
            request.confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
        // The static call has no parameter for a suffix, so it serves only requests without one.
        if (request.defaultSuffix.isEmpty())
            return QFileDialog::getSaveFileName(parent, request.caption, start, request.filter, nullptr, options);
        // The dialog adds the suffix itself, so the overwrite question names the file really written.
        QFileDialog dialog(parent, request.caption, start, request.filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setOptions(options);
        dialog.setDefaultSuffix(request.defaultSuffix);
        // A cancelled dialog and an accepted one with no selection both end as the empty path that
        // callers read as "cancelled".
        if (execDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }
    return QFileDialog::getOpenFileName(parent, request.caption, start, request.filter);
}

QString fileDialog(const FileDialogRequest &request)
{
    const FileDialogFunction &function = currentFileDialog();
    return function ? function(request) : defaultFileDialog(request);
}

void showSavedFile(const QWidget *from, const QString &path)
{
    auto *window = qobject_cast<QMainWindow *>(from ? from->window() : nullptr);
    // Does work only when the starting window is null or not a QMainWindow; once one is found, the
    // remaining turns change nothing.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (!window)
            window = qobject_cast<QMainWindow *>(w);
    // With no main window the message is dropped. statusBar() creates a bar if the window has
    // none; the text stays for 15 seconds.
    if (window)
        window->statusBar()->showMessage(QStringLiteral("Zapisano plik: ") + QDir::toNativeSeparators(path), 15000);
}

FileDialogFunction setFileDialogFunction(FileDialogFunction function)
{
    return std::exchange(currentFileDialog(), std::move(function));
}

}   // namespace vyn::rtl
