// SPDX-License-Identifier: GPL-3.0-or-later
#include "uWhsRejestracja.h"

#include "uLogInw.h"
#include "uLogIwp.h"
#include "ufmInwLst.h"
#include "ufrInwEdc.h"
#include "uLogLkl.h"
#include "uLogMgz.h"
#include "uLogPlk.h"
#include "uLogPrt.h"
#include "uLogRzw.h"
#include "ufrDekompletacjaPrn.h"
#include "ufmDpzDsPv.h"
#include "ufmDpzRzrLst.h"
#include "ufmDpzRzwLst.h"
#include "ufmDewZkLst.h"
#include "ufmDpzSzLst.h"
#include "ufmMgzDkmLst.h"
#include "ufmPlkLst.h"
#include "ufmSmgLst.h"
#include "ufmStnZalezne.h"
#include "uLogWrz.h"
#include "ufmLklLst.h"
#include "ufmMgzLst.h"
#include "ufmNsrHsLst.h"
#include "ufmPrtZalLst.h"
#include "ufmRzwLst.h"
#include "ufmSmgPrdLst.h"
#include "ufmSmgPrLst.h"
#include "ufmSmgWdLst.h"
#include "ufmPccLst.h"
#include "ufmMgzWrtLst.h"
#include "ufmMgzWrtPv.h"
#include "ufrMgzOdDoPrn.h"
#include "ufrLklEdc.h"
#include "ufrLklPrn.h"
#include "ufrPrtDsPrnDlg.h"
#include "ufrPrtNsrDsPrn.h"
#include "ufrRzwEdc.h"
#include "ufrMgzEdc.h"
#include "ufrWrzDlg.h"
#include "ufmWrzLst.h"
#include "uxfrLista.h"

const std::vector<TWierszRejestracji> &WhsTabelaRejestracji()
{
    // Name, steps in the order performed, frame (dialog, print) class, edit form, logic class. A row
    // with CzekaReszta() has some of its classes; its other steps wait.
    static const std::vector<TWierszRejestracji> tabela = {
        // batch stock of a document line
        {"MI_DPZSZ", {krOkno, krAkcja, krRamka}, "TfmDpzSzLst", "", "", Lista<TfmDpzSzLst, TxfrLista>()},
        // order lines with their reservations
        {"MI_DPZRZR", {krOkno, krAkcja, krRamka}, "TfmDpzRzrLst", "", "", Lista<TfmDpzRzrLst, TxfrLista>()},
        // stocktakings
        {"MI_INW",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmInwLst",
         "TfrInwEdc",
         "LogInw",
         Lista<TfmInwLst, TxfrLista>() | Edycja<TfrInwEdc>() | Logika<LogInw>()},
        // stocktaking items: no list frame of their own
        {"MI_IWP",
         {krOkno, krAkcja, krEdycja, krLogika},
         "TfmIwpLst",
         "TfrIwpEdc",
         "LogIwp",
         Lista<TfmIwpLst, TxfrLista>() | Edycja<TfrIwpEdc>() | Logika<LogIwp>()},
        // stocktaking counters
        {"MI_IPR",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmIprLst",
         "TfrIprEdc",
         "LogIpr",
         Lista<TfmIprLst, TxfrLista>() | Edycja<TfrIprEdc>() | Logika<LogIpr>()},
        // stocktaking items of a stocktaking
        {"MI_IWP2INW", {krOkno, krAkcja, krRamka}, "TfmIwp2InwLst", "", "", Lista<TfmIwp2InwLst, TxfrLista>()},
        // warehouse documents
        {"MI_MGZDKM", {krOkno, krAkcja, krRamka}, "TfmMgzDkmLst", "", "", Lista<TfmMgzDkmLst, TxfrLista>()},
        // warehouses
        {"MI_MGZ",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmMgzLst",
         "TfrMgzEdc",
         "LogMgz",
         Lista<TfmMgzLst, TxfrLista>() | Edycja<TfrMgzEdc>() | Logika<LogMgz>()},
        // stock values; the same list as the stock-level view under MI_MGZWRT_STANY
        ZDrugaAkcja({"MI_MGZWRT", {krOkno, krAkcja, krRamka}, "TfmMgzWrtLst", "", "", Lista<TfmMgzWrtLst, TxfrLista>()},
                    "MI_MGZWRT_STANY"),
        // batch history
        {"MI_NSRHS", {krOkno, krAkcja, krRamka}, "TfmNsrHsLst", "", "", Lista<TfmNsrHsLst, TxfrLista>()},
        // issue valuation of products
        {"MI_PCCPR", {krOkno, krAkcja, krRamka}, "TfmPccPrLst", "", "", Lista<TfmPccPrLst, TxfrLista>()},
        // issue valuation of stock
        {"MI_PCCSMG", {krOkno, krAkcja, krRamka}, "TfmPccSmgLst", "", "", Lista<TfmPccSmgLst, TxfrLista>()},
        // stock in units
        {"MI_SJN", {krOkno, krAkcja, krRamka}, "TfmSjnLst", "", "", Lista<TfmSjnLst, TxfrLista>()},
        // stock levels, dependent list
        {"MI_SMGZAL", {krOkno, krAkcja, krRamka}, "TfmSmgLstZal", "", "", Lista<TfmSmgLstZal, TxfrLista>()},
        // stock levels
        {"MI_SMG", {krOkno, krAkcja, krRamka}, "TfmSmgLst", "", "", Lista<TfmSmgLst, TxfrLista>()},
        // serial items in stock
        {"MI_SMGPRD", {krOkno, krAkcja, krRamka}, "TfmSmgPrdLst", "", "", Lista<TfmSmgPrdLst, TxfrLista>()},
        // products with stock, chosen for receipts
        {"MI_SMGPR", {krOkno, krAkcja, krRamka}, "TfmSmgPrLst", "", "", Lista<TfmSmgPrLst, TxfrLista>()},
        // stock of substitutes
        {"MI_SMGWD", {krOkno, krAkcja, krRamka}, "TfmSmgWdLst", "", "", Lista<TfmSmgWdLst, TxfrLista>()},
        // stock changes
        {"MI_ZMNSTN", {krOkno, krAkcja, krRamka}, "TfmZmnStnLst", "", "", Lista<TfmZmnStnLst, TxfrLista>()},
        // storage locations
        {"MI_LKL",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmLklLst",
         "TfrLklEdc",
         "LogLkl",
         Lista<TfmLklLst, TxfrLista>() | Edycja<TfrLklEdc>() | Logika<LogLkl>()},
        // products in locations
        {"MI_PLK",
         {krOkno, krAkcja, krRamka, krLogika},
         "TfmPlkLst",
         "",
         "LogPlk",
         Lista<TfmPlkLst, TxfrLista>() | Logika<LogPlk>()},
        // purchase analysis
        {"PV_DPZDS", {krPivot, krAkcja}, "TfmDpzDsPv", "", "", Pivot<TfmDpzDsPv>()},
        // locations of a document
        {"PI_LKL", {krWydruk}, "TfrLklPrn", "", "", Wydruk<TfrLklPrn>()},
        // disassembly document
        {"PI_DEWDKM", {krWydruk}, "TfrDekompletacjaPrn", "", "", Wydruk<TfrDekompletacjaPrn>()},
        // reservations
        {"MI_RZW",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmRzwLst",
         "TfrRzwEdc",
         "LogRzw",
         Lista<TfmRzwLst, TxfrLista>() | Edycja<TfrRzwEdc>() | Logika<LogRzw>()},
        // issue valuation runs
        {"MI_WRZ",
         {krOkno, krAkcja, krRamka, krLogika},
         "TfmWrzLst",
         "",
         "LogWrz",
         Lista<TfmWrzLst, TxfrLista>() | Logika<LogWrz>()},
        // purchases (Magazyn › Zakupy): the purchase invoices, approved from here
        {"MI_DEWZK", {krOkno, krAkcja, krRamka}, "TfmDewZkLst", "", "", Lista<TfmDewZkLst, TxfrLista>()},
        // goods valued at purchase prices
        {"MI_TWCRZ", {krOkno, krAkcja, krRamka}, "TfmTwcrzLst", "", "", Lista<TfmTwcrzLst, TxfrLista>()},
        // reservations of document lines
        {"MI_DPZRZW", {krOkno, krAkcja, krRamka}, "TfmDpzRzwLst", "", "", Lista<TfmDpzRzwLst, TxfrLista>()},
        // issue valuation
        {"DI_WRZ", {krDialog}, "TfrWrzDlg", "", "", Dialog<TfrWrzDlg>()},
        // batch labels
        {"DI_PRT_DS_PRN", {krDialog}, "TfrPrtDsPrnDlg", "", "", Dialog<TfrPrtDsPrnDlg>()},
        // stock value analysis
        {"PV_MGZWRT", {krPivot, krAkcja}, "TfmMgzWrtPv", "", "", Pivot<TfmMgzWrtPv>()},
        // batches, dependent list; their edit form is the catalogue plug-in's
        {"MI_PRT",
         {krOkno, krAkcja, krRamka, krLogika},
         "TfmPrtZalLst",
         "",
         "LogPrt",
         Lista<TfmPrtZalLst, TxfrLista>() | Logika<LogPrt>()},
        // batch labels print
        {"PI_PRTNSRDS", {krWydruk}, "TfrPrtNsrDsPrn", "", "", Wydruk<TfrPrtNsrDsPrn>()},
        // stock from date to date
        {"PI_MOD", {krWydruk}, "TfrMgzOdDoPrn", "", "", Wydruk<TfrMgzOdDoPrn>()},
        // receipts and purchase invoices
        {"PI_MGZPZFZ", {krWydruk}, "TfrMgzPzFzPrn", "", "", Wydruk<TfrMgzPzFzPrn>()},
    };
    return tabela;
}
