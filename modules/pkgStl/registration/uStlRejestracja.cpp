// SPDX-License-Identifier: GPL-3.0-or-later
#include "uStlRejestracja.h"

#include "uLogDfn.h"
#include "uLogDfp.h"
#include "uLogRzr.h"
#include "uLogRzr2Fnn.h"
#include "ufmRzr2Fnn2Lst.h"
#include "ufmRzr2FnnLst.h"
#include "ufmRzrKntLst.h"
#include "ufmRzrLst.h"
#include "ufmDfnLst.h"
#include "ufmDfpLst.h"
#include "ufrDfnEdc.h"
#include "ufrDfnPrn.h"
#include "ufrRzr2FnnEdc.h"
#include "ufrRzrEdc.h"
#include "uxfrLista.h"

#include <initializer_list>

namespace {

using K = std::initializer_list<TKrokRejestracji>;
// The steps of a row in the order performed: list window, frame action, list frame, edit form,
// logic object.
const K kLista = {krOkno, krAkcja, krRamka};
const K kEncja = {krOkno, krAkcja, krRamka, krEdycja, krLogika};
const K kListaZLogika = {krOkno, krAkcja, krRamka, krLogika};

}   // namespace

const std::vector<TWierszRejestracji> &StlTabelaRejestracji()
{
    // Name, steps, frame (print) class, edit form, logic class.
    static const std::vector<TWierszRejestracji> tabela = {
        // settlements; their list over the view is a frame alone
        {"MI_RZR2FNN", kEncja, "TfmRzr2FnnLst", "TfrRzr2FnnEdc", "LogRzr2Fnn",
         Lista<TfmRzr2FnnLst, TxfrLista>() | Edycja<TfrRzr2FnnEdc>() | Logika<LogRzr2Fnn>()},
        {"MI_RZR2FNN2", {krRamka}, "TfmRzr2Fnn2Lst", "", "", Ramka<TfmRzr2Fnn2Lst>()},
        // a contractor's receivables, and receivables and payables
        {"MI_RZRKNT", kLista, "TfmRzrKntLst", "", "", Lista<TfmRzrKntLst, TxfrLista>()},
        {"MI_RZR", kEncja, "TfmRzrLst", "TfrRzrEdc", "LogRzr",
         Lista<TfmRzrLst, TxfrLista>() | Edycja<TfrRzrEdc>() | Logika<LogRzr>()},
        // dunning documents, their positions and print
        {"MI_DFN", kEncja, "TfmDfnLst", "TfrDfnEdc", "LogDfn",
         Lista<TfmDfnLst, TxfrLista>() | Edycja<TfrDfnEdc>() | Logika<LogDfn>()},
        {"MI_DFPZAL", kLista, "TfmDfpLstZal", "", "", Lista<TfmDfpLstZal, TxfrLista>()},
        {"MI_DFP", kListaZLogika, "TfmDfpLst", "", "LogDfp", Lista<TfmDfpLst, TxfrLista>() | Logika<LogDfp>()},
        {"PI_DFN", {krWydruk}, "TfrDfnPrn", "", "", Wydruk<TfrDfnPrn>()},
    };
    return tabela;
}
