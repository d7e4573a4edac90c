// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnansweredDialogs.h"

#include "DialogExec.h"
#include "FileDialog.h"
#include "FolderChooser.h"
#include "MessageBox.h"

#include <QDialog>
#include <gtest/gtest.h>

namespace vyn::test {

namespace {

std::string quoted(const QString &text)
{
    return '"' + text.toStdString() + '"';
}

// The answer that changes nothing: cancel where offered, otherwise no, otherwise OK.
rtl::MessageAnswer cautiousAnswer(rtl::MessageButtons buttons)
{
    switch (buttons) {
    case rtl::MessageButtons::OkCancel:
    case rtl::MessageButtons::YesNoCancel: return rtl::MessageAnswer::Cancel;
    case rtl::MessageButtons::YesNo: return rtl::MessageAnswer::No;
    case rtl::MessageButtons::Ok: break;
    }
    return rtl::MessageAnswer::Ok;
}

const char *const kHow = " (answer it in the test: MessageRecorder, DialogAnswers, ModalDriver or a replaced function)";

}   // namespace

void installUnansweredDialogFailures()
{
    rtl::setMessageBoxFunction([](const rtl::MessageRequest &request) {
        ADD_FAILURE() << "A message box nobody answered: title " << quoted(request.caption) << ", text "
                      << quoted(request.text) << kHow;
        return cautiousAnswer(request.buttons);
    });
    rtl::setFileDialogFunction([](const rtl::FileDialogRequest &request) {
        ADD_FAILURE() << "A file dialog nobody answered: title " << quoted(request.caption) << ", filter "
                      << quoted(request.filter) << kHow;
        return QString();
    });
    rtl::setFolderChooserFunction([](const rtl::FolderRequest &request) {
        ADD_FAILURE() << "A folder dialog nobody answered: title " << quoted(request.caption) << kHow;
        return QString();
    });
    rtl::setDialogExecFunction([](QDialog &dialog) {
        ADD_FAILURE() << "A dialog nobody answered: title " << quoted(dialog.windowTitle()) << ", "
                      << dialog.metaObject()->className() << " " << quoted(dialog.objectName()) << kHow;
        dialog.setResult(QDialog::Rejected);
        return int(QDialog::Rejected);
    });
}

}   // namespace vyn::test
