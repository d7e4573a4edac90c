// SPDX-License-Identifier: GPL-3.0-or-later
#include "uPrlRejestracja.h"

#include "uLogAcs.h"
#include "uLogCen.h"
#include "uLogCnn.h"
#include "ufmAcsLst.h"
#include "ufmCenLst.h"
#include "ufmCnnLst.h"
#include "ufmPCnZkLst.h"
#include "ufrCenEdc.h"
#include "ufrCenEdc_.h"
#include "ufrCnnEdc.h"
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
        {"MI_GCNGR", kEncja, "TfmGcnGrLst", "TfrGcnGrEdc", "LogGcnGr", Czeka},
        {"MI_GCNAS", kEncja, "TfmGcnAsLst", "TfrGcnAsEdc", "LogGcnAs", Czeka},
        {"MI_GCNKW", {krLogika}, "", "", "LogGcnKw", Czeka},
        {"MI_GCNPR", kEncja, "TfmGcnPrLst", "TfrGcnPrEdc", "LogGcnPr", Czeka},
        // the purchase-price changes awaiting approval, opened with the logic of MI_ACS
        {"MI_PCNZK", kLista, "TfmPCnZkLst", "", "", Lista<TfmPCnZkLst, TxfrLista>()},
    };
    return tabela;
}
