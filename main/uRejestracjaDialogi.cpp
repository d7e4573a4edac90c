// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in dialog openers of the registration step.
#include "uRejestracja.h"

#include "ufrPrintGridDlg.h"
#include "uxfrDialog.h"

namespace tarvo {

int OtworzDrukListy(TAppMapa *wartosci, TAppMapa *params, QWidget *owner)
{
    return OtworzDialog<TfrPrintGridDlg>(wartosci, params, owner);
}

} // namespace tarvo
