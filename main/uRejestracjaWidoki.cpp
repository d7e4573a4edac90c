// SPDX-License-Identifier: GPL-3.0-or-later
// The registration step's frames and dialogs of views/ whose headers cannot share a unit with the
// local database's.
#include "uRejestracjaKroki.h"

#include "ufrPrintGridDlg.h"
#include "uxfmDynPivot.h"
#include "uxfrDialog.h"

namespace tarvo {

int OtworzDrukListy(TAppMapa *wartosci, TAppMapa *params, QWidget *owner)
{
    return OtworzDialog<TfrPrintGridDlg>(wartosci, params, owner);
}

Krok ramkaDynPivot(const QString &identyfikator)
{
    return [identyfikator] { ramka<TxfmDynPivot>(identyfikator, AppIF ? &AppIF->Pivots : nullptr)(); };
}

} // namespace tarvo
