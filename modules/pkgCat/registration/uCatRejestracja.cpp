// SPDX-License-Identifier: GPL-3.0-or-later
#include "uCatRejestracja.h"

#include "uLogCew.h"
#include "uLogDpzOp.h"
#include "ufmDpzOpLst.h"
#include "ufmDpzWdOpLst.h"
#include "uLogDzialania.h"
#include "uLogOpakowania.h"
#include "ufmOscLst.h"
#include "ufmOscPrd2Lst.h"
#include "ufmOscPrdLst.h"
#include "ufmOspLst.h"
#include "ufmPdzLst.h"
#include "ufmPegLst.h"
#include "ufmPpcLst.h"
#include "ufrOpakowaniaEdc.h"
#include "ufrPdzEdc.h"
#include "uLogPrd.h"
#include "ufmCewLst.h"
#include "ufmPdkLst.h"
#include "ufmPrtDewZalLst.h"
#include "ufmPrtDpzLst.h"
#include "ufrPrtEdc.h"
#include "ufmDewHsSprLst.h"
#include "ufrCewEdc.h"
#include "uLogPrd2Jm.h"
#include "ufrPrdPrn.h"
#include "uLogKnt2Prd.h"
#include "ufmKnt2PrdLst.h"
#include "ufmPrdKntLst.h"
#include "ufrKnt2PrdEdc.h"
#include "uLogZmn.h"
#include "ufmZmnLst.h"
#include "ufrZmnEdc.h"
#include "ufmPrd2JmLst.h"
#include "ufrPrd2JmEdc.h"
#include "ufmPrdLst.h"
#include "uxfrLista.h"
#include "ufrPrdEdc.h"
#include "ufrPrdWieleEdc.h"
#include "ufrPrdNowyEdc.h"
#include "uLogZlc.h"
#include "uLogZng.h"
#include "ufrPrdIloscDlg.h"
#include "ufmBnrLst.h"
#include "ufmGlbZlcLst.h"
#include "ufmZlcLst.h"
#include "ufrZlcEdc.h"
#include "uxfrLista.h"

const std::vector<TWierszRejestracji> &CatTabelaRejestracji()
{
    // Name, steps in the order performed, frame (dialog, print) class, edit form, logic class. A row
    // with CzekaReszta() has some of its classes; its other steps wait.
    static const std::vector<TWierszRejestracji> tabela = {
        // batches: only their edit form; the warehouse plug-in registers the rest
        {"MI_PRT", {krEdycja}, "", "TfrPrtEdc", "", Edycja<TfrPrtEdc>()},
        // suppliers of a product
        {"MI_KNT2PRD",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmKnt2PrdLst",
         "TfrKnt2PrdEdc",
         "LogKnt2Prd",
         Lista<TfmKnt2PrdLst, TxfrLista>() | Edycja<TfrKnt2PrdEdc>() | Logika<LogKnt2Prd>()},
        // packed document lines (the logic object is bound to the document lines' number)
        {"MI_DPZOP",
         {krOkno, krAkcja, krRamka, krLogika},
         "TfmDpzOpLst",
         "",
         "LogDpzOp",
         Lista<TfmDpzOpLst, TxfrLista>() | Logika<LogDpzOp>()},
        // packaging schemes
        {"MI_OSC",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmOscLst",
         "TfrOscEdc",
         "LogOsc",
         Lista<TfmOscLst, TxfrLista>() | Edycja<TfrOscEdc>() | Logika<LogOsc>()},
        // packaging scheme items
        {"MI_OSP",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmOspLst",
         "TfrOspEdc",
         "LogOsp",
         Lista<TfmOspLst, TxfrLista>() | Edycja<TfrOspEdc>() | Logika<LogOsp>()},
        // packaging schemes of a product
        {"MI_OSCPRD",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmOscPrdLst",
         "TfrOscPrdEdc",
         "LogOscPrd",
         Lista<TfmOscPrdLst, TxfrLista>() | Edycja<TfrOscPrdEdc>() | Logika<LogOscPrd>()},
        // products
        {"MI_PRD",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmPrdLst",
         "TfrPrdEdc",
         "LogPrd",
         Lista<TfmPrdLst, TxfrLista>() | Edycja<TfrPrdEdc>() | Logika<LogPrd>()},
        // multi-record product edit
        {"MI_PRD_", {krEdycja}, "", "TfrPrdEdc_", "", Edycja<TfrPrdEdc_>()},
        // new-product wizard
        {"MI_PRDNW", {krEdycja}, "", "TfrPrdNowyEdc", "", Edycja<TfrPrdNowyEdc>()},
        // auxiliary units of measure
        {"MI_PRD2JM",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmPrd2JmLst",
         "TfrPrd2JmEdc",
         "LogPrd2Jm",
         Lista<TfmPrd2JmLst, TxfrLista>() | Edycja<TfrPrd2JmEdc>() | Logika<LogPrd2Jm>()},
        // attachments
        {"MI_ZLC",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmZlcLst",
         "TfrZlcEdc",
         "LogZlc",
         Lista<TfmZlcLst, TxfrLista>() | Edycja<TfrZlcEdc>() | Logika<LogZlc>()},
        // attachment overview
        {"MI_GLBZLC", {krOkno, krAkcja, krRamka}, "TfmGlbZlcLst", "", "", Lista<TfmGlbZlcLst, TxfrLista>()},
        // attachment groups
        {"MI_ZNG", {krLogika}, "", "", "LogZng", Logika<LogZng>()},
        // product photos
        {"MI_BNR", {krOkno, krAkcja, krRamka}, "TfmBnrLst", "", "", Lista<TfmBnrLst, TxfrLista>()},
        // substitutes
        {"MI_ZMN",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmZmnLst",
         "TfrZmnEdc",
         "LogZmn",
         Lista<TfmZmnLst, TxfrLista>() | Edycja<TfrZmnEdc>() | Logika<LogZmn>()},
        // packages of a document line: the frame creator before the action
        {"MI_DPZWDOP", {krOkno, krRamka, krAkcja}, "TfmDpzWdOpLst", "", "", Lista<TfmDpzWdOpLst, TxfrLista>()},
        // packaging schemes of products: the frame creator before the action
        {"MI_OSCPRD2", {krOkno, krRamka, krAkcja}, "TfmOscPrd2Lst", "", "", Lista<TfmOscPrd2Lst, TxfrLista>()},
        // batches with their stock: of a document, or a picker
        {"MI_PRTDPZ", {krOkno, krAkcja, krRamka}, "TfmPrtDpzLst", "", "", Lista<TfmPrtDpzLst, TxfrLista>()},
        // batches in stock for reservation
        {"MI_PDK", {krOkno, krAkcja, krRamka}, "TfmPdkLst", "", "", Lista<TfmPdkLst, TxfrLista>()},
        // product variants
        {"MI_PEG",
         {krOkno, krAkcja, krRamka, krLogika},
         "TfmPegLst",
         "",
         "LogPeg",
         Lista<TfmPegLst, TxfrLista>() | Logika<LogPeg>()},
        // product packages
        {"MI_PPC",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmPpcLst",
         "TfrPpcEdc",
         "LogPpc",
         Lista<TfmPpcLst, TxfrLista>() | Edycja<TfrPpcEdc>() | Logika<LogPpc>()},
        // batches of a document
        {"MI_PRTDEW", {krOkno, krAkcja, krRamka}, "TfmPrtDewZalLst", "", "", Lista<TfmPrtDewZalLst, TxfrLista>()},
        // sales history
        {"MI_DEWHSSPR", {krOkno, krAkcja, krRamka}, "TfmDewHsSprLst", "", "", Lista<TfmDewHsSprLst, TxfrLista>()},
        // product label print
        {"PI_PRD", {krWydruk}, "TfrPrdPrn", "", "", Wydruk<TfrPrdPrn>()},
        // products of a contractor
        {"MI_PRDKNT", {krOkno, krAkcja, krRamka}, "TfmPrdKntLst", "", "", Lista<TfmPrdKntLst, TxfrLista>()},
        // kitting quantity
        {"DI_PRD_ILOSC", {krDialog}, "TfrPrdIloscDlg", "", "", Dialog<TfrPrdIloscDlg>()},
        // product activities
        {"MI_PDZ",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmPdzLst",
         "TfrPdzEdc",
         "LogPdz",
         Lista<TfmPdzLst, TxfrLista>() | Edycja<TfrPdzEdc>() | Logika<LogPdz>()},
        // evidence prices
        {"MI_CEW",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmCewLst",
         "TfrCewEdc",
         "LogCew",
         Lista<TfmCewLst, TxfrLista>() | Edycja<TfrCewEdc>() | Logika<LogCew>()},
    };
    return tabela;
}
