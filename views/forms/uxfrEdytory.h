// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Before a form or dialog reads its values for saving, each of its editors that holds a text typed
// since its value was last taken posts it (the binding set reads what the editor shows). A text that
// is no valid value is refused with the field's message: "Niepoprawna wartość pola '<caption>'."
// (the caption of the layout item holding the editor), the editor gets the focus, nothing is read.

#include "pkgXViews_export.h"

class QWidget;

// True when every typed text was taken; false after the message.
PKGXVIEWS_EXPORT bool PrzyjmijEdytory(QWidget *okno);
