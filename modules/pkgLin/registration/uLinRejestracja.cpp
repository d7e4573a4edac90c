// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLinRejestracja.h"

#include "uLogPbf.h"
#include "uLogPbfImp.h"
#include "uLogPbfKor.h"
#include "uLogRbf.h"
#include "uLogRbfKor.h"
#include "ufmRbfLst.h"
#include "ufrRbfEdc.h"
#include "ufmPbfLst.h"
#include "ufrPbfEdc.h"
#include "ufrPbfImpDlg.h"
#include "ufmPbfImpLst.h"
#include "ufrPbfImpEdc.h"
#include "ufmKorektyLst.h"
#include "ufmRbfKorLst.h"
#include "ufrPbfKorEdc.h"
#include "ufrPbfZakKorEdc.h"
#include "ufrRbfKorEdc.h"
#include "ufrRbfSprKorEdc.h"
#include "ufrZalKorEdc.h"
#include "uxfrLista.h"

namespace {

// The steps of a row with a list: window, action, frame, edit form, logic object.
const std::initializer_list<TKrokRejestracji> kLista = {krOkno, krAkcja, krRamka, krEdycja, krLogika};
// The steps of a row without a list: edit form, logic object.
const std::initializer_list<TKrokRejestracji> kFormaILogika = {krEdycja, krLogika};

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
        {"DI_PBF_IMP", {krDialog}, "TfrPbfImpDlg", "", "", Dialog<TfrPbfImpDlg>()},
        // imported lines waiting to be matched
        {"MI_PBFIMP", kLista, "TfmPbfImpLst", "TfrPbfImpEdc", "LogPbfImp",
         Lista<TfmPbfImpLst, TxfrLista>() | Edycja<TfrPbfImpEdc>() | Logika<LogPbfImp>()},
        // issue corrections
        {"MI_RBFKOR", kLista, "TfmRbfKorLst", "TfrRbfKorEdc", "LogRbfKor",
         Lista<TfmRbfKorLst, TxfrLista>() | Edycja<TfrRbfKorEdc>() | Logika<LogRbfKor>()},
        // issue lines
        {"MI_RBF", kLista, "TfmRbfLst", "TfrRbfEdc", "LogRbf",
         Lista<TfmRbfLst, TxfrLista>() | Edycja<TfrRbfEdc>() | Logika<LogRbf>()},
        // sales corrections
        {"MI_RBFSPRKOR", kLista, "TfmRbfSprKorLst", "TfrRbfSprKorEdc", "LogRbfSprKor",
         Lista<TfmRbfSprKorLst, TxfrLista>() | Edycja<TfrRbfSprKorEdc>() | Logika<LogRbfSprKor>()},
        // advance-invoice corrections: an edit form and a logic object only
        {"MI_ZALKOR", kFormaILogika, "", "TfrZalKorEdc", "LogZalKor", Edycja<TfrZalKorEdc>() | Logika<LogZalKor>()},
    };
    return tabela;
}
