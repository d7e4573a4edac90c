// SPDX-License-Identifier: GPL-3.0-or-later
#include "uIstRejestracja.h"

#include "uLogIew.h"
#include "uLogKcn.h"
#include "ufmIewLst.h"
#include "ufmIewRapLst.h"
#include "ufmIspSzLst.h"
#include "ufmKcnLst.h"
#include "ufrIewEdc.h"
#include "ufrKcnEdc.h"
#include "uxfrLista.h"

const std::vector<TWierszRejestracji> &IstTabelaRejestracji()
{
    // Name, steps (list window, frame action, list frame, edit form, logic object), frame class, edit
    // form, logic class. The report and the goods list are read-only lists without logic.
    const auto wpis = {krOkno, krAkcja, krRamka, krEdycja, krLogika};
    const auto lista = {krOkno, krAkcja, krRamka};
    static const std::vector<TWierszRejestracji> tabela = {
        {"MI_IEW", wpis, "TfmIewLst", "TfrIewEdc", "LogIew",
         Lista<TfmIewLst, TxfrLista>() | Edycja<TfrIewEdc>() | Logika<LogIew>()},
        {"MI_IEWRAP", lista, "TfmIewRapLst", "", "", Lista<TfmIewRapLst, TxfrLista>()},
        {"MI_ISPSZ", lista, "TfmIspSzLst", "", "", Lista<TfmIspSzLst, TxfrLista>()},
        {"MI_KCN", wpis, "TfmKcnLst", "TfrKcnEdc", "LogKcn",
         Lista<TfmKcnLst, TxfrLista>() | Edycja<TfrKcnEdc>() | Logika<LogKcn>()},
    };
    return tabela;
}
