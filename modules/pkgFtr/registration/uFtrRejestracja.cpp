// SPDX-License-Identifier: GPL-3.0-or-later
#include "uFtrRejestracja.h"

#include "uLogCgr.h"
#include "uLogCwr.h"
#include "uLogMcn.h"
#include "uLogPcc.h"
#include "ufmPCcWrLst.h"
#include "ufmPccLst.h"
#include "ufrPccEdc.h"
#include "ufrPrdCechyEdc.h"
#include "ufmCgrLst.h"
#include "ufmCwrLst.h"
#include "ufmMcnLst.h"
#include "ufrCgrEdc.h"
#include "ufrCwrEdc.h"
#include "ufrKwotaDlg.h"
#include "ufrMcnEdc.h"
#include "uxfrLista.h"

#include <initializer_list>

namespace {

using K = std::initializer_list<TKrokRejestracji>;
// The steps of a row in the order performed: list window, frame action, list frame, edit form,
// logic object.
const K kLista = {krOkno, krAkcja, krRamka};
const K kEncja = {krOkno, krAkcja, krRamka, krEdycja, krLogika};

template <class Lst, class Edc, class Log>
TKlasyRejestracji Encja()
{
    return Lista<Lst, TxfrLista>() | Edycja<Edc>() | Logika<Log>();
}

}   // namespace

const std::vector<TWierszRejestracji> &FtrTabelaRejestracji()
{
    // Name, steps, frame (dialog) class, edit form, logic class.
    static const std::vector<TWierszRejestracji> tabela = {
        // feature groups and their values
        {"MI_CGR", kEncja, "TfmCgrLst", "TfrCgrEdc", "LogCgr", Encja<TfmCgrLst, TfrCgrEdc, LogCgr>()},
        {"MI_CWR", kEncja, "TfmCwrLst", "TfrCwrEdc", "LogCwr", Encja<TfmCwrLst, TfrCwrEdc, LogCwr>()},
        // the features of products with the variants, the picker of a product's values
        {"MI_PCC", kEncja, "TfmPccLst", "TfrPccEdc", "LogPcc", Encja<TfmPccLst, TfrPccEdc, LogPcc>()},
        {"MI_PCCWR", kLista, "TfmPCcWrLst", "", "", Lista<TfmPCcWrLst, TxfrLista>()},
        // the price-list modifiers, the variant's product form, the amount dialog
        {"MI_MCN", kEncja, "TfmMcnLst", "TfrMcnEdc", "LogMcn", Encja<TfmMcnLst, TfrMcnEdc, LogMcn>()},
        {"MI_PRDCECHY", {krEdycja}, "", "TfrPrdCechyEdc", "", Edycja<TfrPrdCechyEdc>()},
        {"DI_KWOTA", {krDialog}, "TfrKwotaDlg", "", "", Dialog<TfrKwotaDlg>()},
    };
    return tabela;
}
