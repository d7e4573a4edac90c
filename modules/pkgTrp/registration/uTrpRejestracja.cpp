// SPDX-License-Identifier: GPL-3.0-or-later
#include "uTrpRejestracja.h"

#include "uLogLpe.h"
#include "uLogLpe2Prc.h"
#include "uLogLpp.h"
#include "uLogLprsp.h"
#include "uLogTpz.h"
#include "uLogTrs.h"
#include "uLogTsm.h"
#include "ufmDtrLst.h"
#include "ufmKrwLpeLstZal.h"
#include "ufmLpeLst.h"
#include "ufmLppLst.h"
#include "ufmLprspLst.h"
#include "ufmNsrZamLst.h"
#include "ufmLprPzZldLst.h"
#include "ufmTpzLstZal.h"
#include "ufmTrsLst.h"
#include "ufmTsmLst.h"
#include "ufrLpeDataDlg.h"
#include "ufrLpeEdc.h"
#include "ufrLpePrn.h"
#include "ufrLppEdc.h"
#include "ufrLprspEdc.h"
#include "ufrTpzEdc.h"
#include "ufrTrsEdc.h"
#include "ufrTsmEdc.h"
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

const std::vector<TWierszRejestracji> &TrpTabelaRejestracji()
{
    // Name, steps, frame (dialog, print) class, edit form, logic class.
    static const std::vector<TWierszRejestracji> tabela = {
        // documents carried on waybills, the drivers of a waybill (a dependent frame alone)
        {"MI_DTR", kLista, "TfmDtrLst", "", "", Lista<TfmDtrLst, TxfrLista>()},
        {"MI_KRWLPE", {krRamka}, "TfmKrwLpeLstZal", "", "", Ramka<TfmKrwLpeLstZal>()},
        // waybills and their loaded units
        {"MI_LPE", kEncja, "TfmLpeLst", "TfrLpeEdc", "LogLpe", Encja<TfmLpeLst, TfrLpeEdc, LogLpe>()},
        {"MI_LPP", kEncja, "TfmLppLst", "TfrLppEdc", "LogLpp", Encja<TfmLppLst, TfrLppEdc, LogLpp>()},
        // the loading of delivery-list lines, the units of orders
        {"MI_LPRPZZLD", kLista, "TfmLprPzZldLst", "", "", Lista<TfmLprPzZldLst, TxfrLista>()},
        {"MI_NSRZAM", kLista, "TfmNsrZamLst", "", "", Lista<TfmNsrZamLst, TxfrLista>()},
        // routes, their stops, vehicles
        {"MI_TRS", kEncja, "TfmTrsLst", "TfrTrsEdc", "LogTrs", Encja<TfmTrsLst, TfrTrsEdc, LogTrs>()},
        {"MI_TPZ", kEncja, "TfmTpzLstZal", "TfrTpzEdc", "LogTpz", Encja<TfmTpzLstZal, TfrTpzEdc, LogTpz>()},
        {"MI_TSM", kEncja, "TfmTsmLst", "TfrTsmEdc", "LogTsm", Encja<TfmTsmLst, TfrTsmEdc, LogTsm>()},
        // the waybill's data dialog, its drivers' logic, its print
        {"DI_LPE", {krDialog}, "TfrLpeDataDlg", "", "", Dialog<TfrLpeDataDlg>()},
        {"MI_LPE2PRC", {krLogika}, "", "", "LogLpe2Prc", Logika<LogLpe2Prc>()},
        {"PI_LPE", {krWydruk}, "TfrLpePrn", "", "", Wydruk<TfrLpePrn>()},
        // the delivery list: its logic first
        {"MI_LPRSP",
         {krLogika, krOkno, krAkcja, krRamka, krEdycja},
         "TfmLprspLst",
         "TfrLprspEdc",
         "LogLprsp",
         Encja<TfmLprspLst, TfrLprspEdc, LogLprsp>()},
    };
    return tabela;
}
