// SPDX-License-Identifier: GPL-3.0-or-later
#include "uCfgRejestracja.h"

#include "uLogEtk.h"
#include "uLogHst.h"
#include "uLogKmp.h"
#include "uLogKzp.h"
#include "uLogKnf.h"
#include "uLogLgw.h"
#include "uLogMain.h"
#include "uLogUst.h"
#include "uLogUzt.h"
#include "uLogWsc.h"
#include "ufmDpwRpMmLst.h"
#include "ufmEtkLst.h"
#include "ufmHstLst.h"
#include "ufmKmpLst.h"
#include "ufmKzpLst.h"
#include "ufmLgw2KmpLst.h"
#include "ufmMainLst.h"
#include "ufmUztLst.h"
#include "ufmWscLst.h"
#include "ufrBazaDlg.h"
#include "ufrEtkEdc.h"
#include "ufrFrmEdc.h"
#include "ufrKmpEdc.h"
#include "ufrKnfEdc.h"
#include "ufrKnfZmEdc.h"
#include "ufrUstEdc.h"
#include "ufrUztEdc.h"
#include "ufrWscEdc.h"
#include "uxfrLista.h"

const std::vector<TWierszRejestracji> &CfgTabelaRejestracji()
{
    // Name, steps in the order performed, frame (dialog) class, edit form, logic class. The logic
    // objects are made in the table's order: the named functions of LogKnf exist from its row on.
    static const std::vector<TWierszRejestracji> tabela = {
        // the discrepancy report of warehouse transfers
        {"MI_DPWRPMM", {krOkno, krAkcja, krRamka}, "TfmDpwRpMmLst", "", "", Lista<TfmDpwRpMmLst, TxfrLista>()},
        // workstations
        {"MI_KMP",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmKmpLst",
         "TfrKmpEdc",
         "LogKmp",
         Lista<TfmKmpLst, TxfrLista>() | Edycja<TfrKmpEdc>() | Logika<LogKmp>()},
        // logins: the logic only, its rows listed by MI_LGW2KMP
        {"MI_LGW", {krLogika}, "", "", "LogLgw", Logika<LogLgw>()},
        // the logins of a workstation
        {"MI_LGW2KMP", {krOkno, krAkcja, krRamka}, "TfmLgw2KmpLst", "", "", Lista<TfmLgw2KmpLst, TxfrLista>()},
        // print templates
        {"MI_WSC",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmWscLst",
         "TfrWscEdc",
         "LogWsc",
         Lista<TfmWscLst, TxfrLista>() | Edycja<TfrWscEdc>() | Logika<LogWsc>()},
        // the database connection dialog of the login
        {"DI_BAZA", {krDialog}, "TfrBazaDlg", "", "", Dialog<TfrBazaDlg>()},
        // the company data, saved through the contractors' logic
        {"MI_FRM", {krEdycja}, "", "TfrFrmEdc", "", Edycja<TfrFrmEdc>()},
        // the company configuration
        {"MI_KNF", {krEdycja, krLogika}, "", "TfrKnfEdc", "LogKnf", Edycja<TfrKnfEdc>() | Logika<LogKnf>()},
        // the optional feature switches
        {"MI_UST", {krEdycja, krLogika}, "", "TfrUstEdc", "LogUst", Edycja<TfrUstEdc>() | Logika<LogUst>()},
        // users
        {"MI_UZT",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmUztLst",
         "TfrUztEdc",
         "LogUzt",
         Lista<TfmUztLst, TxfrLista>() | Edycja<TfrUztEdc>() | Logika<LogUzt>()},
        // database backups
        {"MI_KZP",
         {krOkno, krAkcja, krRamka, krLogika},
         "TfmKzpLst",
         "",
         "LogKzp",
         Lista<TfmKzpLst, TxfrLista>() | Logika<LogKzp>()},
        // the change history
        {"MI_HST",
         {krOkno, krAkcja, krRamka, krLogika},
         "TfmHstLst",
         "",
         "LogHst",
         Lista<TfmHstLst, TxfrLista>() | Logika<LogHst>()},
        // labels
        {"MI_ETK",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmEtkLst",
         "TfrEtkEdc",
         "LogEtk",
         Lista<TfmEtkLst, TxfrLista>() | Edycja<TfrEtkEdc>() | Logika<LogEtk>()},
        // the general list of the boards and terminals
        {"MI_MAIN",
         {krOkno, krAkcja, krRamka, krLogika},
         "TfmMainLst",
         "",
         "LogMain",
         Lista<TfmMainLst, TxfrLista>() | Logika<LogMain>()},
        // the recipe variables, saved through the configuration's logic
        {"MI_KNFZM", {krEdycja}, "", "TfrKnfZmEdc", "", Edycja<TfrKnfZmEdc>()},
    };
    return tabela;
}
