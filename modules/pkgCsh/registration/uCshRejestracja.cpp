// SPDX-License-Identifier: GPL-3.0-or-later
#include "uCshRejestracja.h"

#include "uLogBnk.h"
#include "uLogFnn.h"
#include "uLogRbn.h"
#include "uLogRkb.h"
#include "ufmBnkLst.h"
#include "ufmFnnLst.h"
#include "ufmRbnLst.h"
#include "ufmRbnRjLst.h"
#include "ufmRkbLst.h"
#include "ufmRkbWybLst.h"
#include "ufrBnkEdc.h"
#include "ufrFnnEdc.h"
#include "ufrKpKwPrn.h"
#include "ufrRbnEdc.h"
#include "ufrRkbEdc.h"
#include "ufrRkbPrn.h"
#include "uxfrLista.h"

#include <initializer_list>

namespace {

using K = std::initializer_list<TKrokRejestracji>;
// The steps of a row in the order performed: list window, frame action, list frame, edit form,
// logic object.
const K kLista = {krOkno, krAkcja, krRamka};
const K kEncja = {krOkno, krAkcja, krRamka, krEdycja, krLogika};

}   // namespace

const std::vector<TWierszRejestracji> &CshTabelaRejestracji()
{
    // Name, steps, frame (print) class, edit form, logic class.
    static const std::vector<TWierszRejestracji> tabela = {
        {"MI_BNK", kEncja, "TfmBnkLst", "TfrBnkEdc", "LogBnk",
         Lista<TfmBnkLst, TxfrLista>() | Edycja<TfrBnkEdc>() | Logika<LogBnk>()},
        {"MI_FNN", kEncja, "TfmFnnLst", "TfrFnnEdc", "LogFnn",
         Lista<TfmFnnLst, TxfrLista>() | Edycja<TfrFnnEdc>() | Logika<LogFnn>()},
        {"MI_RBNRJ", kLista, "TfmRbnRjLst", "", "", Lista<TfmRbnRjLst, TxfrLista>()},
        {"MI_RBN", kEncja, "TfmRbnLst", "TfrRbnEdc", "LogRbn",
         Lista<TfmRbnLst, TxfrLista>() | Edycja<TfrRbnEdc>() | Logika<LogRbn>()},
        {"MI_RKBWYB", kLista, "TfmRkbWybLst", "", "", Lista<TfmRkbWybLst, TxfrLista>()},
        {"MI_RKB", kEncja, "TfmRkbLst", "TfrRkbEdc", "LogRkb",
         Lista<TfmRkbLst, TxfrLista>() | Edycja<TfrRkbEdc>() | Logika<LogRkb>()},
        // the cash slip and the report
        {"PI_KPKW", {krWydruk}, "TfrKpKwPrn", "", "", Wydruk<TfrKpKwPrn>()},
        {"PI_RKB", {krWydruk}, "TfrRkbPrn", "", "", Wydruk<TfrRkbPrn>()},
    };
    return tabela;
}
