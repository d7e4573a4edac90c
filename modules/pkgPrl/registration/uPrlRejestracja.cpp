// SPDX-License-Identifier: GPL-3.0-or-later
#include "uPrlRejestracja.h"

#include "uLogAcs.h"
#include "uLogCen.h"
#include "uLogCnn.h"
#include "uLogGcnAs.h"
#include "uLogGcnGr.h"
#include "uLogGcnKw.h"
#include "uLogGcnPr.h"
#include "ufmAcsLst.h"
#include "ufmCenLst.h"
#include "ufmCnnLst.h"
#include "ufmGcnAsLst.h"
#include "ufmGcnGrLst.h"
#include "ufmGcnPrLst.h"
#include "ufmPCnZkLst.h"
#include "ufrCenEdc.h"
#include "ufrCenEdc_.h"
#include "ufrCnnEdc.h"
#include "ufrGcnAsEdc.h"
#include "ufrGcnGrEdc.h"
#include "ufrGcnPrEdc.h"
#include "uxfrLista.h"

namespace {

// The steps of a list, and of an entity with its form and logic, in the order performed.
const std::initializer_list<TKrokRejestracji> kLista = {krOkno, krAkcja, krRamka};
const std::initializer_list<TKrokRejestracji> kEncja = {krOkno, krAkcja, krRamka, krEdycja, krLogika};

}   // namespace

const std::vector<TWierszRejestracji> &PrlTabelaRejestracji()
{
    // Name, steps in the order performed, list frame class, edit form, logic class.
    static const std::vector<TWierszRejestracji> tabela = {
        // price approvals
        {"MI_ACS",
         {krOkno, krAkcja, krRamka, krLogika},
         "TfmAcsLst",
         "",
         "LogAcs",
         Lista<TfmAcsLst, TxfrLista>() | Logika<LogAcs>()},
        // sale prices, and the bulk edit of several
        {"MI_CEN", kEncja, "TfmCenLst", "TfrCenEdc", "LogCen",
         Lista<TfmCenLst, TxfrLista>() | Edycja<TfrCenEdc>() | Logika<LogCen>()},
        {"MI_CEN_", {krEdycja}, "", "TfrCenEdc_", "", Edycja<TfrCenEdc_>()},
        // price lists
        {"MI_CNN", kEncja, "TfmCnnLst", "TfrCnnEdc", "LogCnn",
         Lista<TfmCnnLst, TxfrLista>() | Edycja<TfrCnnEdc>() | Logika<LogCnn>()},
        // price groups, their products and prices
        {"MI_GCNGR", kEncja, "TfmGcnGrLst", "TfrGcnGrEdc", "LogGcnGr",
         Lista<TfmGcnGrLst, TxfrLista>() | Edycja<TfrGcnGrEdc>() | Logika<LogGcnGr>()},
        {"MI_GCNAS", kEncja, "TfmGcnAsLst", "TfrGcnAsEdc", "LogGcnAs",
         Lista<TfmGcnAsLst, TxfrLista>() | Edycja<TfrGcnAsEdc>() | Logika<LogGcnAs>()},
        {"MI_GCNKW", {krLogika}, "", "", "LogGcnKw", Logika<LogGcnKw>()},
        {"MI_GCNPR", kEncja, "TfmGcnPrLst", "TfrGcnPrEdc", "LogGcnPr",
         Lista<TfmGcnPrLst, TxfrLista>() | Edycja<TfrGcnPrEdc>() | Logika<LogGcnPr>()},
        // the purchase-price changes awaiting approval, opened with the logic of MI_ACS
        {"MI_PCNZK", kLista, "TfmPCnZkLst", "", "", Lista<TfmPCnZkLst, TxfrLista>()},
    };
    return tabela;
}
