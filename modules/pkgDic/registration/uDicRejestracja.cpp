// SPDX-License-Identifier: GPL-3.0-or-later
#include "uDicRejestracja.h"

#include "uLogJm.h"
#include "uLogKwl.h"
#include "uLogMjs.h"
#include "uLogOus.h"
#include "uLogSvt.h"
#include "uLogSzp.h"
#include "uLogTkr.h"
#include "uLogWlt.h"
#include "ufmJmLst.h"
#include "ufmKwlLst.h"
#include "ufmMjsLst.h"
#include "ufmOusLst.h"
#include "ufmSvtLst.h"
#include "ufmSzpLst.h"
#include "ufmTkrLst.h"
#include "ufmTkrZalLst.h"
#include "ufmWltLst.h"
#include "ufrJmEdc.h"
#include "ufrKwlEdc.h"
#include "ufrMjsEdc.h"
#include "ufrOusEdc.h"
#include "ufrSvtEdc.h"
#include "ufrSzpEdc.h"
#include "ufrTkrEdc.h"
#include "ufrWltEdc.h"
#include "uxfrLista.h"

namespace {

// The steps of a list, and of an entity with its form and logic, in the order performed.
const std::initializer_list<TKrokRejestracji> kLista = {krOkno, krAkcja, krRamka};
// The order matters, as the steps are performed from left to right. The backing array lives as
// long as this list, so the rows below can use it safely at their first construction.
const std::initializer_list<TKrokRejestracji> kEncja = {krOkno, krAkcja, krRamka, krEdycja, krLogika};

}   // namespace

// Built on the first call and kept until the program ends; later calls return the same vector. In
// a row the steps, the quoted class names and the parts joined with | must agree: kEncja goes with
// Lista, Edycja and Logika, as for MI_JM, while kLista goes with Lista alone and two empty names,
// as for MI_TKRZAL. The compiler checks the template arguments but not the quoted names, so
// renaming a class means changing both.
const std::vector<TWierszRejestracji> &DicTabelaRejestracji()
{
    // Name, steps in the order performed, list frame class, edit form, logic class.
    static const std::vector<TWierszRejestracji> tabela = {
        {"MI_JM", kEncja, "TfmJmLst", "TfrJmEdc", "LogJm",
         Lista<TfmJmLst, TxfrLista>() | Edycja<TfrJmEdc>() | Logika<LogJm>()},
        {"MI_KWL", kEncja, "TfmKwlLst", "TfrKwlEdc", "LogKwl",
         Lista<TfmKwlLst, TxfrLista>() | Edycja<TfrKwlEdc>() | Logika<LogKwl>()},
        {"MI_MJS", kEncja, "TfmMjsLst", "TfrMjsEdc", "LogMjs",
         Lista<TfmMjsLst, TxfrLista>() | Edycja<TfrMjsEdc>() | Logika<LogMjs>()},
        {"MI_OUS", kEncja, "TfmOusLst", "TfrOusEdc", "LogOus",
         Lista<TfmOusLst, TxfrLista>() | Edycja<TfrOusEdc>() | Logika<LogOus>()},
        {"MI_SVT", kEncja, "TfmSvtLst", "TfrSvtEdc", "LogSvt",
         Lista<TfmSvtLst, TxfrLista>() | Edycja<TfrSvtEdc>() | Logika<LogSvt>()},
        {"MI_SZP", kEncja, "TfmSzpLst", "TfrSzpEdc", "LogSzp",
         Lista<TfmSzpLst, TxfrLista>() | Edycja<TfrSzpEdc>() | Logika<LogSzp>()},
        {"MI_TKRZAL", kLista, "TfmTkrZalLst", "", "", Lista<TfmTkrZalLst, TxfrLista>()},
        {"MI_TKR", kEncja, "TfmTkrLst", "TfrTkrEdc", "LogTkr",
         Lista<TfmTkrLst, TxfrLista>() | Edycja<TfrTkrEdc>() | Logika<LogTkr>()},
        {"MI_WLT", kEncja, "TfmWltLst", "TfrWltEdc", "LogWlt",
         Lista<TfmWltLst, TxfrLista>() | Edycja<TfrWltEdc>() | Logika<LogWlt>()},
    };
    // The vector is static, so the reference stays valid after the call.
    return tabela;
}
