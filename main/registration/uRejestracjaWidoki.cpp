// SPDX-License-Identifier: GPL-3.0-or-later
// The registration step's frames and dialogs of views/ whose headers cannot share a unit with the
// local database's.
#include "uRejestracjaKroki.h"

#include "ufmAnalizy.h"
#include "ufmInfo.h"
#include "ufmOProgramie.h"
#include "ufmPrzegladarkaWWW.h"
#include "ufmTstLst.h"
#include "ufrDewUwagiEdc.h"
#include "ufrOkresDlg.h"
#include "ufrZglosBladDlg.h"
#include "ufrPrintGridDlg.h"
#include "uxfmDynPivot.h"
#include "uxfrDialog.h"

#include <map>

namespace tarvo {

// Supplies the steps for the view frames and dialogs, and this ready opener for the print options.
// Calling a maker registers nothing; the step it returns does so when run, reading AppIF and the
// identifier's number then. Frames pass through ramka() into the Pivots or ListFrames table, while
// the dialog and edit-form openers go into Dialogs and Edits.
int OtworzDrukListy(TAppMapa *wartosci, TAppMapa *params, QWidget *owner)
{
    return OtworzDialog<TfrPrintGridDlg>(wartosci, params, owner);
}

Krok ramkaDynPivot(const QString &identyfikator)
{
    // The pivot goes into the Pivots table, not ListFrames, but gets its frame action from ramka()
    // like the others.
    return [identyfikator] { ramka<TxfmDynPivot>(identyfikator, AppIF ? &AppIF->Pivots : nullptr)(); };
}

namespace {

template <class T>
Krok listaOkienProduktu(const QString &identyfikator)
{
    return [identyfikator] { ramka<T>(identyfikator, AppIF ? &AppIF->ListFrames : nullptr)(); };
}

}   // namespace

Krok ramkaOkienProduktu(const QString &identyfikator)
{
    using Tworca = Krok (*)(const QString &);
    // The two browser identifiers share one frame class; each is still registered under its own
    // number and action name.
    static const std::map<QString, Tworca> ramki = {
        {QStringLiteral("MI_ANALIZY"), &listaOkienProduktu<TfmAnalizy>},
        {QStringLiteral("MI_INFO"), &listaOkienProduktu<TfmInfo>},
        {QStringLiteral("MI_OPROGRAMIE"), &listaOkienProduktu<TfmOProgramie>},
        {QStringLiteral("MI_TST"), &listaOkienProduktu<TfmTstLst>},
        {QStringLiteral("MI_PRZEGLADARKA_POMOC"), &listaOkienProduktu<TfmPrzegladarkaWWW>},
        {QStringLiteral("MI_PRZEGLADARKA_SERWIS"), &listaOkienProduktu<TfmPrzegladarkaWWW>},
    };
    const auto it = ramki.find(identyfikator);
    // An unknown identifier gives an empty Krok, which the registration loop skips.
    return it == ramki.end() ? Krok() : it->second(identyfikator);
}

Krok dialogOkienProduktu(const QString &identyfikator)
{
    static const std::map<QString, TDialogOpener> dialogi = {
        {QStringLiteral("DI_OKRES"), &OtworzDialog<TfrOkresDlg>},
        {QStringLiteral("DI_ZGLOS_BLAD"), &OtworzDialog<TfrZglosBladDlg>},
    };
    const auto it = dialogi.find(identyfikator);
    if (it == dialogi.end())
        return Krok();
    // The opener is copied into the closure, so the step does not depend on the iterator.
    return [identyfikator, otwieracz = it->second] {
        if (AppIF)
            AppIF->Dialogs.InsOvr(numer(identyfikator), otwieracz);
    };
}

// The edit-form opener of the document remarks form, stored in the edit-form table.
Krok edycjaUwagDokumentu(const QString &identyfikator)
{
    return [identyfikator] {
        if (AppIF)
            AppIF->Edits.InsOvr(numer(identyfikator), &OtworzEdycje<TfrDewUwagiEdc>);
    };
}

}   // namespace tarvo
