// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one replaceable run of a modal dialog the program builds itself: code that waits for such a
// dialog's answer calls execDialog(), so that tests fill in and answer it without an event loop
// (as messageBox() and fileDialog() are answered).

#include "vynrtl_export.h"

#include <functional>

class QDialog;

namespace vyn::rtl {

// Runs the dialog; its result (QDialog::Accepted or Rejected, or a done() code).
using DialogExecFunction = std::function<int(QDialog &dialog)>;

VYNRTL_EXPORT int execDialog(QDialog &dialog);
// Replaces the function; returns the previous one. An empty function restores the default.
VYNRTL_EXPORT DialogExecFunction setDialogExecFunction(DialogExecFunction function);

}   // namespace vyn::rtl
