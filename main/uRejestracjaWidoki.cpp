// SPDX-License-Identifier: GPL-3.0-or-later
// The registration step's frames and dialogs of views/ whose headers cannot share a unit with the
// local database's.
#include "uRejestracjaKroki.h"

#include "ufrDewUwagiEdc.h"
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

// The edit-form opener of the document remarks form, stored in the edit-form table.
Krok edycjaUwagDokumentu(const QString &identyfikator)
{
    return [identyfikator] {
        if (AppIF)
            AppIF->Edits.InsOvr(numer(identyfikator), &OtworzEdycje<TfrDewUwagiEdc>);
    };
}

} // namespace tarvo
