// SPDX-License-Identifier: GPL-3.0-or-later
#include "uEmpRejestracja.h"

#include "uLogKdn.h"
#include "uLogKrt.h"
#include "uLogOdc.h"
#include "uLogPbn.h"
#include "uLogPrc.h"
#include "uLogRjs.h"
#include "uLogRzl.h"
#include "uLogUrp.h"
#include "ufmKrtLst.h"
#include "ufmPbnLst.h"
#include "ufmPrcKln.h"
#include "ufrPrcEdc.h"
#include "ufrPrcEdc_.h"
#include "uLogGprc.h"
#include "ufmGprcLst.h"
#include "ufrGprcEdc.h"
#include "ufmOdcLst.h"
#include "ufmPrcLst.h"
#include "ufmRjsLst.h"
#include "ufmRzlLst.h"
#include "ufmUrpLst.h"
#include "ufrKlnPrcDlg.h"
#include "ufrKrtEdc.h"
#include "ufrOdcDlg.h"
#include "ufrOdcEdc.h"
#include "ufrPbnEdc.h"
#include "ufrRjsEdc.h"
#include "ufrRzlEdc.h"
#include "ufrUrpEdc.h"
#include "ufrPrcPrn.h"
#include "uxfrLista.h"

#include <initializer_list>

namespace {

using K = std::initializer_list<TKrokRejestracji>;
// The steps of a row in the order performed: list window, frame action, list frame, edit form,
// logic object.
const K kEncja = {krOkno, krAkcja, krRamka, krEdycja, krLogika};

// The full employee list in its window and tab.
TKlasyRejestracji ListaPracownikow()
{
    return Lista<TfmPrcLst, TxfrLista>();
}

// The full list in its window and tab; the frame other windows embed is the dependent variant.
TKlasyRejestracji ListaPracownikowZZalezna()
{
    TKlasyRejestracji zalezna;
    zalezna.ramka = &UtworzRamke<TfmPrcLstZal>;
    return ListaPracownikow() | zalezna;
}

}   // namespace

const std::vector<TWierszRejestracji> &EmpTabelaRejestracji()
{
    // Name, steps, frame (dialog, print) class, edit form, logic class.
    static const std::vector<TWierszRejestracji> tabela = {
        // time registrations and work-time settlements
        {"MI_RJS", kEncja, "TfmRjsLst", "TfrRjsEdc", "LogRjs",
         Lista<TfmRjsLst, TxfrLista>() | Edycja<TfrRjsEdc>() | Logika<LogRjs>()},
        {"MI_RZL", kEncja, "TfmRzlLst", "TfrRzlEdc", "LogRzl",
         Lista<TfmRzlLst, TxfrLista>() | Edycja<TfrRzlEdc>() | Logika<LogRzl>()},
        // employees: the full list opens, the dependent one embeds; the logic comes after the
        // multi-record edit
        ZLogikaPoNastepnym({"MI_PRC", kEncja, "TfmPrcLst", "TfrPrcEdc", "LogPrc",
                            ListaPracownikowZZalezna() | Edycja<TfrPrcEdc>() | Logika<LogPrc>()}),
        {"MI_PRC_", {krEdycja}, "", "TfrPrcEdc_", "", Edycja<TfrPrcEdc_>()},
        // the second identity of the full list (the list window of MI_PRC)
        {"MI_PRCMAIN", {krOkno, krAkcja, krRamka}, "TfmPrcLst", "", "", ListaPracownikow()},
        {"MI_GPRC", kEncja, "TfmGprcLst", "TfrGprcEdc", "LogGprc",
         Lista<TfmGprcLst, TxfrLista>() | Edycja<TfrGprcEdc>() | Logika<LogGprc>()},
        // the identity label, the settlement and the production list
        {"PI_PRCNSR", {krWydruk}, "TfrPrcNsrPrn", "", "", Wydruk<TfrPrcNsrPrn>()},
        {"PI_PRC", {krWydruk}, "TfrPrcPrn", "", "", Wydruk<TfrPrcPrn>()},
        {"PI_PRCPRD", {krWydruk}, "TfrPrcPrdPrn", "", "", Wydruk<TfrPrcPrdPrn>()},
        // readings with their dialog, leave, calendar days with the day dialog, cards
        {"DI_ODC", {krDialog}, "TfrOdcDlg", "", "", Dialog<TfrOdcDlg>()},
        {"MI_ODC", kEncja, "TfmOdcLst", "TfrOdcEdc", "LogOdc",
         Lista<TfmOdcLst, TxfrLista>() | Edycja<TfrOdcEdc>() | Logika<LogOdc>()},
        {"MI_URP", kEncja, "TfmUrpLst", "TfrUrpEdc", "LogUrp",
         Lista<TfmUrpLst, TxfrLista>() | Edycja<TfrUrpEdc>() | Logika<LogUrp>()},
        {"MI_KDN", {krLogika}, "", "", "LogKdn", Logika<LogKdn>()},
        {"DI_KLN_PRC", {krDialog}, "TfrKlnPrcDlg", "", "", Dialog<TfrKlnPrcDlg>()},
        {"MI_KRT", kEncja, "TfmKrtLst", "TfrKrtEdc", "LogKrt",
         Lista<TfmKrtLst, TxfrLista>() | Edycja<TfrKrtEdc>() | Logika<LogKrt>()},
        // absence reasons open only in a window of their own; the work calendar only in a tab
        {"MI_PBN",
         {krOkno, krEdycja, krLogika},
         "TfmPbnLst",
         "TfrPbnEdc",
         "LogPbn",
         Lista<TfmPbnLst, TxfrLista>() | Edycja<TfrPbnEdc>() | Logika<LogPbn>()},
        {"MI_PRCKLN", {krRamka, krAkcja}, "TfmPrcKln", "", "", Ramka<TfmPrcKln>()},
    };
    return tabela;
}
