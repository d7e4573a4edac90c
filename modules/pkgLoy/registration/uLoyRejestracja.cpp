// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLoyRejestracja.h"

#include "uLogKlj.h"
#include "uLogPlj.h"
#include "ufmKljLst.h"
#include "ufmPljLst.h"
#include "ufmPljToKljLst.h"
#include "ufrKljEdc.h"
#include "ufrKljNumerDlg.h"
#include "uxfrLista.h"

const std::vector<TWierszRejestracji> &LoyTabelaRejestracji()
{
    // Name, steps, frame (dialog) class, edit form, logic class. The operations of one card have
    // neither edit form nor logic: they open with MI_PLJ's.
    static const std::vector<TWierszRejestracji> tabela = {
        {"MI_KLJ",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmKljLst",
         "TfrKljEdc",
         "LogKlj",
         Lista<TfmKljLst, TxfrLista>() | Edycja<TfrKljEdc>() | Logika<LogKlj>()},
        {"MI_PLJTOKLJ", {krOkno, krAkcja, krRamka}, "TfmPljToKljLst", "", "", Lista<TfmPljToKljLst, TxfrLista>()},
        {"MI_PLJ",
         {krOkno, krAkcja, krRamka, krLogika},
         "TfmPljLst",
         "",
         "LogPlj",
         Lista<TfmPljLst, TxfrLista>() | Logika<LogPlj>()},
        {"DI_KLJNUMER", {krDialog}, "TfrKljNumerDlg", "", "", Dialog<TfrKljNumerDlg>()},
    };
    return tabela;
}
