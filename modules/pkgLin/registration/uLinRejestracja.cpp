// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLinRejestracja.h"

#include "uLogPbf.h"
#include "uLogPbfKor.h"
#include "uLogRbf.h"
#include "ufmRbfLst.h"
#include "ufrRbfEdc.h"
#include "ufmPbfLst.h"
#include "ufrPbfEdc.h"
#include "ufmKorektyLst.h"
#include "ufrPbfKorEdc.h"
#include "ufrPbfZakKorEdc.h"
#include "uxfrLista.h"

namespace {

// The steps of a row with a list: window, action, frame, edit form, logic object.
const std::initializer_list<TKrokRejestracji> kLista = {krOkno, krAkcja, krRamka, krEdycja, krLogika};

}   // namespace

const std::vector<TWierszRejestracji> &LinTabelaRejestracji()
{
    // Name, steps in the order performed, frame (dialog) class, edit form, logic class. A row with
    // CzekaReszta() has some of its classes; its other steps wait. The correction classes are
    // stored under their own identifiers but built on MI_PBF or MI_RBF (their constructors).
    static const std::vector<TWierszRejestracji> tabela = {
        // receipt corrections
        {"MI_PBFKOR", kLista, "TfmPbfKorLst", "TfrPbfKorEdc", "LogPbfKor",
         Lista<TfmPbfKorLst, TxfrLista>() | Edycja<TfrPbfKorEdc>() | Logika<LogPbfKor>()},
        // purchase corrections
        {"MI_PBFZAKKOR", kLista, "TfmPbfZakKorLst", "TfrPbfZakKorEdc", "LogPbfZakKor",
         Lista<TfmPbfZakKorLst, TxfrLista>() | Edycja<TfrPbfZakKorEdc>() | Logika<LogPbfZakKor>()},
        // receipt lines; their logic object after the import dialog
        ZLogikaPoNastepnym({"MI_PBF", kLista, "TfmPbfLst", "TfrPbfEdc", "LogPbf",
                            Lista<TfmPbfLst, TxfrLista>() | Edycja<TfrPbfEdc>() | Logika<LogPbf>()}),
        // the import of receipt lines from a spreadsheet
        {"DI_PBF_IMP", {krDialog}, "TfrPbfImpDlg", "", "", Czeka},
        // imported lines waiting to be matched
        {"MI_PBFIMP", kLista, "TfmPbfImpLst", "TfrPbfImpEdc", "LogPbfImp", Czeka},
        // issue corrections
        {"MI_RBFKOR", kLista, "TfmRbfKorLst", "TfrRbfKorEdc", "LogRbfKor", Czeka},
        // issue lines
        {"MI_RBF", kLista, "TfmRbfLst", "TfrRbfEdc", "LogRbf",
         Lista<TfmRbfLst, TxfrLista>() | Edycja<TfrRbfEdc>() | Logika<LogRbf>()},
        // sales corrections
        {"MI_RBFSPRKOR", kLista, "TfmRbfSprKorLst", "TfrRbfSprKorEdc", "LogRbfSprKor", Czeka},
        // advance-invoice corrections: an edit form and a logic object only
        {"MI_ZALKOR", {krEdycja, krLogika}, "", "TfrZalKorEdc", "LogZalKor", Czeka},
    };
    return tabela;
}
