// SPDX-License-Identifier: GPL-3.0-or-later
#include "uRteRejestracja.h"

#include "uLogCzn.h"
#include "uLogGprd.h"
#include "uLogOpw.h"
#include "uLogOtc.h"
#include "uLogTgn.h"
#include "uLogTop.h"
#include "uLogTpr.h"
#include "ufmCznLst.h"
#include "ufmGprdLst.h"
#include "ufmOpwLst.h"
#include "ufmOtcLst.h"
#include "ufmOtcTree.h"
#include "ufmRcpTree.h"
#include "ufmTgnLst.h"
#include "ufmTopLst.h"
#include "ufmTprLst.h"
#include "ufrTprEdc.h"
#include "ufrTprKrtEdc.h"
#include "ufrCznEdc.h"
#include "ufrCznPrn.h"
#include "ufrGprdDlg.h"
#include "ufrGprdEdc.h"
#include "ufrOtcDlg.h"
#include "ufrOtcEdc.h"
#include "ufrTgnEdc.h"
#include "ufrTopEdc.h"
#include "uxfrLista.h"

#include <initializer_list>

namespace {

using K = std::initializer_list<TKrokRejestracji>;
// The steps of a row in the order performed: list window, frame action, list frame, edit form,
// logic object.
const K kEncja = {krOkno, krAkcja, krRamka, krEdycja, krLogika};
const K kLista = {krOkno, krAkcja, krRamka};
const K kRamka = {krAkcja, krRamka};

}   // namespace

const std::vector<TWierszRejestracji> &RteTabelaRejestracji()
{
    // Name, steps, frame (dialog, print) class, edit form, logic class.
    static const std::vector<TWierszRejestracji> tabela = {
        // work centres and their dialog
        {"MI_GPRD", kEncja, "TfmGprdLst", "TfrGprdEdc", "LogGprd",
         Lista<TfmGprdLst, TxfrLista>() | Edycja<TfrGprdEdc>() | Logika<LogGprd>()},
        {"DI_GPRD", {krDialog}, "TfrGprdDlg", "", "", Dialog<TfrGprdDlg>()},
        {"MI_GPRD_", kLista, "TfmGprd_Lst", "", "", Lista<TfmGprd_Lst, TxfrLista>()},
        // operations and the operation card
        {"MI_OTC", kEncja, "TfmOtcLst", "TfrOtcEdc", "LogOtc",
         Lista<TfmOtcLst, TxfrLista>() | Edycja<TfrOtcEdc>() | Logika<LogOtc>()},
        {"DI_OTC_KRT", {krDialog}, "TfrOtcDlg", "", "", Dialog<TfrOtcDlg>()},
        // activities and their print
        {"MI_CZN", kEncja, "TfmCznLst", "TfrCznEdc", "LogCzn",
         Lista<TfmCznLst, TxfrLista>() | Edycja<TfrCznEdc>() | Logika<LogCzn>()},
        {"PI_CZNPRN", {krWydruk}, "TfrCznPrn", "", "", Wydruk<TfrCznPrn>()},
        // work-centre types
        {"MI_TGN", kEncja, "TfmTgnLst", "TfrTgnEdc", "LogTgn",
         Lista<TfmTgnLst, TxfrLista>() | Edycja<TfrTgnEdc>() | Logika<LogTgn>()},
        // stages of a technology, the stage choice list and the predecessor links
        {"MI_TOP", kEncja, "TfmTopLst", "TfrTopEdc", "LogTop",
         Lista<TfmTopLst, TxfrLista>() | Edycja<TfrTopEdc>() | Logika<LogTop>()},
        {"MI_TOP_", kLista, "TfmTop_Lst", "", "", Lista<TfmTop_Lst, TxfrLista>()},
        {"MI_OPW",
         {krOkno, krAkcja, krRamka, krLogika},
         "TfmOpwLst",
         "",
         "LogOpw",
         Lista<TfmOpwLst, TxfrLista>() | Logika<LogOpw>()},
        // technologies: the group's list, the form and the logic; the list with the chart
        {"MI_TPR", kEncja, "TfmTprLst", "TfrTprEdc", "LogTpr",
         Lista<TfmTprLst, TxfrLista>() | Edycja<TfrTprEdc>() | Logika<LogTpr>()},
        {"MI_TPR2", kLista, "TfmTpr2Lst", "", "", Lista<TfmTpr2Lst, TxfrLista>()},
        // the technology wizard: an edit form alone
        {"MI_TPR_KRT", {krEdycja}, "", "TfrTprKrtEdc", "", Edycja<TfrTprKrtEdc>()},
        // the operations tree and the recipe tree: a frame and its action, no window
        {"MI_OTC_TREE", kRamka, "TfmOtcTree", "", "", Ramka<TfmOtcTree>()},
        {"MI_RCP_TREE", kRamka, "TfmRcpTree", "", "", Ramka<TfmRcpTree>()},
    };
    return tabela;
}
