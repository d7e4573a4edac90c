// SPDX-License-Identifier: GPL-3.0-or-later
#include "uDocRejestracja.h"

#include "uDvt.h"
#include "uLogCmr.h"
#include "uLogDdp.h"
#include "uLogDew.h"
#include "uLogDewCen.h"
#include "uLogDgr.h"
#include "uLogDkm.h"
#include "uLogDpd.h"
#include "uLogDpz.h"
#include "uLogDpw.h"
#include "ufmCmrLst.h"
#include "ufmDdpLst.h"
#include "ufmDewMgzDsLst.h"
#include "ufmDewMgzWdLst.h"
#include "ufmDgrLst.h"
#include "ufmDpw2DkmLst.h"
#include "ufrCmrEdc.h"
#include "ufrCmrPrn.h"
#include "ufrDdkDlg.h"
#include "ufrDdpDlg.h"
#include "ufrDewCenEdc.h"
#include "ufrDewEdc.h"
#include "ufrDewWzPrn.h"
#include "ufrDewZatwierdzDlg.h"
#include "ufmDkmLst.h"
#include "ufmDpzCenLst.h"
#include "ufmDpzLst.h"
#include "ufrDgrEdc.h"
#include "ufrDkmEdc.h"
#include "ufrDpdEdc.h"
#include "ufrDpzCenEdc.h"
#include "ufrDpzDsEdc.h"
#include "ufrDpzEdc.h"
#include "ufrKntFiltrDlg.h"
#include "ufrNsr2Dlg.h"
#include "ufrZtwDokDlg.h"
#include "uxfrLista.h"

const std::vector<TWierszRejestracji> &DocTabelaRejestracji()
{
    // Name, steps in the order performed, frame (dialog, print) class, edit form, logic class. A row
    // with CzekaReszta() has some of its classes; its other steps wait.
    static const std::vector<TWierszRejestracji> tabela = {
        // documents linked to a document, with the kind of relation
        {"MI_DPW2DKM", {krOkno, krAkcja, krRamka}, "TfmDpw2DkmLst", "", "", Lista<TfmDpw2DkmLst, TxfrLista>()},
        // duplicates of documents
        {"MI_DDP",
         {krOkno, krAkcja, krRamka, krLogika},
         "TfmDdpLst",
         "",
         "LogDdp",
         Lista<TfmDdpLst, TxfrLista>() | Logika<LogDdp>()},
        // printing a duplicate
        {"DI_DDP", {krDialog}, "TfrDdpDlg", "", "", Dialog<TfrDdpDlg>()},
        // warehouse receipt documents
        {"MI_DEWMGZDS", {krOkno, krAkcja, krRamka}, "TfmDewMgzDsLst", "", "", Lista<TfmDewMgzDsLst, TxfrLista>()},
        // warehouse issue documents
        {"MI_DEWMGZWD", {krOkno, krAkcja, krRamka}, "TfmDewMgzWdLst", "", "", Lista<TfmDewMgzWdLst, TxfrLista>()},
        // document kinds
        {"MI_DKM",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmDkmLst",
         "TfrDkmEdc",
         "LogDkm",
         Lista<TfmDkmLst, TxfrLista>() | Edycja<TfrDkmEdc>() | Logika<LogDkm>()},
        // document groups (the two contractor roles of a kind)
        {"MI_DGR",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmDgrLst",
         "TfrDgrEdc",
         "LogDgr",
         Lista<TfmDgrLst, TxfrLista>() | Edycja<TfrDgrEdc>() | Logika<LogDgr>()},
        // linked documents
        {"MI_DPW", {krLogika}, "", "", "LogDpw", Logika<LogDpw>()},
        // items of a receipt document
        {"MI_DPZDS",
         {krOkno, krAkcja, krRamka, krEdycja},
         "TfmDpzDsLstZal",
         "TfrDpzDsEdc",
         "",
         Lista<TfmDpzDsLstZal, TxfrLista>() | Edycja<TfrDpzDsEdc>()},
        // items of a sales document
        {"MI_DPZSP", {krOkno, krAkcja, krRamka}, "TfmDpzSpLst", "", "", Lista<TfmDpzSpLst, TxfrLista>()},
        // items of an issue document
        {"MI_DPZWD", {krOkno, krAkcja, krRamka}, "TfmDpzWdLstZal", "", "", Lista<TfmDpzWdLstZal, TxfrLista>()},
        // VAT lines of a document
        {"MI_DVT",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmDvtLst",
         "TfrDvtEdc",
         "LogDvt",
         Lista<TfmDvtLst, TxfrLista>() | Edycja<TfrDvtEdc>() | Logika<LogDvt>()},
        // document headers (the document register)
        {"MI_DEW", {krEdycja, krLogika}, "", "TfrDewEdc", "LogDew", Edycja<TfrDewEdc>() | Logika<LogDew>()},
        // document items
        {"MI_DPZ", {krEdycja, krLogika}, "", "TfrDpzEdc", "LogDpz", Edycja<TfrDpzEdc>() | Logika<LogDpz>()},
        // purchase prices of a document
        {"MI_DEWCEN",
         {krEdycja, krLogika},
         "",
         "TfrDewCenEdc",
         "LogDewCen",
         Edycja<TfrDewCenEdc>() | Logika<LogDewCen>()},
        // purchase prices of document items
        {"MI_DPZCEN",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmDpzCenLst",
         "TfrDpzCenEdc",
         "LogDpzCen",
         Lista<TfmDpzCenLst, TxfrLista>() | Edycja<TfrDpzCenEdc>() | Logika<LogDpzCen>()},
        // document parties
        {"MI_DPD", {krEdycja, krLogika}, "", "TfrDpdEdc", "LogDpd", Edycja<TfrDpdEdc>() | Logika<LogDpd>()},
        // CMR consignment notes
        {"MI_CMR",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmCmrLst",
         "TfrCmrEdc",
         "LogCmr",
         Lista<TfmCmrLst, TxfrLista>() | Edycja<TfrCmrEdc>() | Logika<LogCmr>()},
        // documents attached to a CMR note
        {"MI_CMRDOK",
         {krOkno, krAkcja, krRamka, krLogika},
         "TfmCmrDokLst",
         "",
         "LogCmrdok",
         Lista<TfmCmrDokLst, TxfrLista>() | Logika<LogCmrdok>()},
        // CMR notes of a document
        {"MI_CMRDEW", {krOkno, krAkcja, krRamka}, "TfmCmrDewLst", "", "", Lista<TfmCmrDewLst, TxfrLista>()},
        // approval of a document
        {"DI_DEW_ZATWIERDZ", {krDialog}, "TfrDewZatwierdzDlg", "", "", Dialog<TfrDewZatwierdzDlg>()},
        // contractor filter
        {"DI_KNT_FILTR", {krDialog}, "TfrKntFiltrDlg", "", "", Dialog<TfrKntFiltrDlg>()},
        // issue of goods by serial number
        {"DI_NSR2", {krDialog}, "TfrNsr2Dlg", "", "", Dialog<TfrNsr2Dlg>()},
        // print of a CMR note
        {"PI_CMRPRN", {krWydruk}, "TfrCmrPrn", "", "", Wydruk<TfrCmrPrn>()},
        // printing, previewing or e-mailing a document
        {"DI_SZBSPR", {krDialog}, "TfrZtwDokDlg", "", "", Dialog<TfrZtwDokDlg>()},
        // print of an issue document
        {"PI_DEWWZ", {krWydruk}, "TfrDewWzPrn", "", "", Wydruk<TfrDewWzPrn>()},
        // print of a document with the realisation dates and quantities of its items
        {"PI_DEWZD", {krWydruk}, "TfrDewZdPrn", "", "", Wydruk<TfrDewZdPrn>()},
        // tree of related documents
        {"DI_DDK", {krDialog}, "TfrDdkDlg", "", "", Dialog<TfrDdkDlg>()},
    };
    return tabela;
}
