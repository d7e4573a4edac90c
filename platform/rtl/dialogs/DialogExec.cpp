// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogExec.h"

#include <QDialog>
#include <utility>

namespace vyn::rtl {

namespace {

// Keeps one process-wide function that execDialog calls in place of QDialog::exec; while it is
// empty, the dialog runs its own modal loop.
DialogExecFunction &dialogExecFunction()
{
    static DialogExecFunction function;
    return function;
}

}   // namespace

int execDialog(QDialog &dialog)
{
    const DialogExecFunction &function = dialogExecFunction();
    return function ? function(dialog) : dialog.exec();
}

DialogExecFunction setDialogExecFunction(DialogExecFunction function)
{
    return std::exchange(dialogExecFunction(), std::move(function));
}

}   // namespace vyn::rtl
