// SPDX-License-Identifier: GPL-3.0-or-later
#include "uSalRejestracja.h"

#include "ufmDewSprLst.h"
#include "ufmDpzSprLst.h"
#include "ufmKsjLst.h"
#include "ufmKvtLst.h"
#include "ufmPdpzSprLst.h"
#include "ufmSprPv.h"
#include "ufmSzbSpr.h"
#include "ufrDewFakPrn.h"
#include "ufrDewFzaPrn.h"
#include "ufrKsjEdc.h"
#include "ufmAbn2KntLst.h"
#include "ufmAbnLst.h"
#include "ufmDewAbnLst.h"
#include "ufrAbn2KntEdc.h"
#include "ufrAbnEdc.h"
#include "ufmOkrLst.h"
#include "ufrOkrEdc.h"
#include "ufrSprzedazOkresKntPrn.h"
#include "ufrSprzedazOkresPrn.h"
#include "uLogAbn.h"
#include "uLogAbn2knt.h"
#include "uLogDewAbn.h"
#include "uLogOkr.h"
#include "uLogKsj.h"
#include "uLogDewPrz.h"
#include "uLogPrz.h"
#include "uLogPrzDew.h"
#include "ufmDewPrzLst.h"
#include "ufmPrzDewLst.h"
#include "ufmPrzLst.h"
#include "ufrPrzEdc.h"
#include "uLogWbf.h"
#include "ufmWbfLst.h"
#include "ufmWbfNzgLst.h"
#include "uLogDpzSpr.h"
#include "uLogDpzZal.h"
#include "ufrDpzZalEdc.h"
#include "uLogRspZal.h"
#include "uLogRzg.h"
#include "ufmRspZalLst.h"
#include "ufmRzgLst.h"
#include "ufrRspZalEdc.h"
#include "ufrRzgEdc.h"
#include "ufrRspPrn.h"
#include "ufrRzgPrn.h"
#include "uLogKvt.h"
#include "uLogSew.h"
#include "ufrDvtRejPrn.h"
#include "ufrRejestryVatDlg.h"
#include "uxfrLista.h"

const std::vector<TWierszRejestracji> &SalTabelaRejestracji()
{
    // Name, steps in the order performed, frame (dialog, print) class, edit form, logic class. A row
    // with CzekaReszta() has some of its classes; its other steps wait.
    static const std::vector<TWierszRejestracji> tabela = {
        // shipments of a document
        {"MI_DEWPRZ",
         {krOkno, krAkcja, krRamka, krLogika},
         "TfmDewPrzLst",
         "",
         "LogDewPrz",
         Lista<TfmDewPrzLst, TxfrLista>() | Logika<LogDewPrz>()},
        // documents of a shipment
        {"MI_PRZDEW",
         {krOkno, krAkcja, krRamka, krLogika},
         "TfmPrzDewLst",
         "",
         "LogPrzDew",
         Lista<TfmPrzDewLst, TxfrLista>() | Logika<LogPrzDew>()},
        // shipments
        {"MI_PRZ",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmPrzLst",
         "TfrPrzEdc",
         "LogPrz",
         Lista<TfmPrzLst, TxfrLista>() | Edycja<TfrPrzEdc>() | Logika<LogPrz>()},
        // sales documents
        {"MI_DEWSPR", {krOkno, krAkcja, krRamka}, "TfmDewSprLst", "", "", Lista<TfmDewSprLst, TxfrLista>()},
        // items of a sales document
        {"MI_DPZSPR",
         {krOkno, krAkcja, krRamka, krLogika},
         "TfmDpzSprLst",
         "",
         "LogDpzSpr",
         Lista<TfmDpzSprLst, TxfrLista>() | Logika<LogDpzSpr>()},
        // VAT registers
        {"MI_KVT",
         {krOkno, krAkcja, krRamka, krLogika},
         "TfmKvtLst",
         "",
         "LogKvt",
         Lista<TfmKvtLst, TxfrLista>() | Logika<LogKvt>()},
        // cashiers
        {"MI_KSJ",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmKsjLst",
         "TfrKsjEdc",
         "LogKsj",
         Lista<TfmKsjLst, TxfrLista>() | Edycja<TfrKsjEdc>() | Logika<LogKsj>()},
        // subscriptions
        {"MI_ABN",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmAbnLst",
         "TfrAbnEdc",
         "LogAbn",
         Lista<TfmAbnLst, TxfrLista>() | Edycja<TfrAbnEdc>() | Logika<LogAbn>()},
        // subscribers of a subscription
        {"MI_ABN2KNT",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmAbn2KntLst",
         "TfrAbn2KntEdc",
         "LogAbn2knt",
         Lista<TfmAbn2KntLst, TxfrLista>() | Edycja<TfrAbn2KntEdc>() | Logika<LogAbn2knt>()},
        // subscription periods
        {"MI_OKR",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmOkrLst",
         "TfrOkrEdc",
         "LogOkr",
         Lista<TfmOkrLst, TxfrLista>() | Edycja<TfrOkrEdc>() | Logika<LogOkr>()},
        // documents issued for a subscription
        {"MI_DEWABN",
         {krOkno, krAkcja, krRamka, krLogika},
         "TfmDewAbnLst",
         "",
         "LogDewAbn",
         Lista<TfmDewAbnLst, TxfrLista>() | Logika<LogDewAbn>()},
        // complaint reports
        {"MI_RZG",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmRzgLst",
         "TfrRzgEdc",
         "LogRzg",
         Lista<TfmRzgLst, TxfrLista>() | Edycja<TfrRzgEdc>() | Logika<LogRzg>()},
        // service receipts
        {"MI_RSP",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmRspZalLst",
         "TfrRspZalEdc",
         "LogRspZal",
         Lista<TfmRspZalLst, TxfrLista>() | Edycja<TfrRspZalEdc>() | Logika<LogRspZal>()},
        // advance-payment items
        {"MI_DPZZAL",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmDpzZalLst",
         "TfrDpzZalEdc",
         "LogDpzZal",
         Lista<TfmDpzZalLst, TxfrLista>() | Edycja<TfrDpzZalEdc>() | Logika<LogDpzZal>()},
        // barcode verification buffer
        {"MI_WBF",
         {krOkno, krAkcja, krRamka, krLogika},
         "TfmWbfLst",
         "",
         "LogWbf",
         Lista<TfmWbfLst, TxfrLista>() | Logika<LogWbf>()},
        // verification discrepancies
        {"MI_WBFNZG", {krOkno, krAkcja, krRamka}, "TfmWbfNzgLst", "", "", Lista<TfmWbfNzgLst, TxfrLista>()},
        // sold batches
        {"MI_PDPZSPR", {krOkno, krAkcja, krRamka}, "TfmPdpzSprLst", "", "", Lista<TfmPdpzSprLst, TxfrLista>()},
        // fiscal receipts: a logic object only, on the document register's table
        {"MI_SEW", {krLogika}, "", "", "LogSew", Logika<LogSew>()},
        // internal invoices
        {"MI_DEWFWS", {krOkno, krAkcja, krRamka}, "TfmDewFwsLst", "", "", Lista<TfmDewFwsLst, TxfrLista>()},
        // point of sale: a frame and its action only, the creator stored first
        {"MI_SZBSPR", {krRamka, krAkcja}, "TfmSzbSpr", "", "", Ramka<TfmSzbSpr>()},
        // posting and export of VAT registers
        {"DI_REJESTRY_VAT", {krDialog}, "TfrRejestryVatDlg", "", "", Dialog<TfrRejestryVatDlg>()},
        // the prints: VAT register, sales in a period, by contractor, sales document, invoice,
        // advance invoice, complaint report, service receipt
        {"PI_DVTREJ", {krWydruk}, "TfrDvtRejPrn", "", "", Wydruk<TfrDvtRejPrn>()},
        {"PI_SPROKR", {krWydruk}, "TfrSprzedazOkresPrn", "", "", Wydruk<TfrSprzedazOkresPrn>()},
        {"PI_SPROKRKNT", {krWydruk}, "TfrSprzedazOkresKntPrn", "", "", Wydruk<TfrSprzedazOkresKntPrn>()},
        {"PI_DEWSPR", {krWydruk}, "TfrDewSprPrn", "", "", Wydruk<TfrDewSprPrn>()},
        {"PI_DEWFAK", {krWydruk}, "TfrDewFakPrn", "", "", Wydruk<TfrDewFakPrn>()},
        {"PI_DEWFZA", {krWydruk}, "TfrDewFzaPrn", "", "", Wydruk<TfrDewFzaPrn>()},
        {"PI_RZG", {krWydruk}, "TfrRzgPrn", "", "", Wydruk<TfrRzgPrn>()},
        {"PI_RSP", {krWydruk}, "TfrRspPrn", "", "", Wydruk<TfrRspPrn>()},
        // sales pivot: its creator in the pivot table, then its action
        {"PV_SPR", {krPivot, krAkcja}, "TfmSprPv", "", "", Pivot<TfmSprPv>()},
    };
    return tabela;
}
