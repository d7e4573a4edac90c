// SPDX-License-Identifier: GPL-3.0-or-later
#include "uOrdRejestracja.h"

#include "uLogDewTrs.h"
#include "uLogDkl.h"
#include "uLogZew.h"
#include "uLogZsz.h"
#include "ufmDewTrsLst.h"
#include "ufmDewZdLst.h"
#include "ufmDewZoLst.h"
#include "ufmDpzZdLst.h"
#include "ufmDpzZoLst.h"
#include "ufrDewZoEtykietyPrn.h"
#include "ufrDewZoPrn.h"
#include "ufrPrzWplataPrn.h"
#include "ufmEtarvo.h"
#include "ufmZemLst.h"
#include "ufmNsrSzcLst.h"
#include "ufmZmwPv.h"
#include "ufmZszDpzLst.h"
#include "ufmZszDpzPozLst.h"
#include "ufmZszLst.h"
#include "ufrZszImportDlg.h"
#include "ufrZszDlg.h"
#include "ufrZszEdc.h"
#include "ufrZszIloscDoProdEdc.h"
#include "ufrZszPrzepnijDlg.h"
#include "ufrZszZmienneDlg.h"
#include "ufrZszWartoscFF.h"
#include "uxfrLista.h"

namespace {

// The steps of a list, of a list with its form and logic, and of a list with its logic.
const std::initializer_list<TKrokRejestracji> kLista = {krOkno, krAkcja, krRamka};
const std::initializer_list<TKrokRejestracji> kEncja = {krOkno, krAkcja, krRamka, krEdycja, krLogika};
const std::initializer_list<TKrokRejestracji> kListaZLogika = {krOkno, krAkcja, krRamka, krLogika};

}   // namespace

const std::vector<TWierszRejestracji> &OrdTabelaRejestracji()
{
    // Name, steps in the order performed, frame (dialog, print, free form) class, edit form, logic
    // class.
    static const std::vector<TWierszRejestracji> tabela = {
        // the e-shop link: a frame opened only embedded, its creator written before its action
        {"MI_ETARVO", {krRamka, krAkcja}, "TfmEtarvo", "", "", Ramka<TfmEtarvo>()},
        // imports of order items and the variables of an item
        {"DI_ZSZIMP", {krDialog}, "TfrZszImportDlg", "", "", Dialog<TfrZszImportDlg>()},
        {"DI_ZSZ_ZMIENNE", {krDialog}, "TfrZszZmienneDlg", "", "", Dialog<TfrZszZmienneDlg>()},
        // e-shop orders, supplier and customer orders, their lines
        {"MI_ZEM", kLista, "TfmZemLst", "", "", Lista<TfmZemLst, TxfrLista>()},
        {"MI_DEWZD", kLista, "TfmDewZdLst", "", "", Lista<TfmDewZdLst, TxfrLista>()},
        {"MI_DEWZO", kLista, "TfmDewZoLst", "", "", Lista<TfmDewZoLst, TxfrLista>()},
        {"MI_DPZZD", kLista, "TfmDpzZdLst", "", "", Lista<TfmDpzZdLst, TxfrLista>()},
        {"MI_DPZZO", kLista, "TfmDpzZoLst", "", "", Lista<TfmDpzZoLst, TxfrLista>()},
        // order items and their documents
        {"MI_ZSZDPZPOZ", kLista, "TfmZszDpzPozLst", "", "", Lista<TfmZszDpzPozLst, TxfrLista>()},
        {"MI_ZSZDPZ", kLista, "TfmZszDpzLst", "", "", Lista<TfmZszDpzLst, TxfrLista>()},
        {"MI_ZSZ", kEncja, "TfmZszLst", "TfrZszEdc", "LogZsz",
         Lista<TfmZszLst, TxfrLista>() | Edycja<TfrZszEdc>() | Logika<LogZsz>()},
        {"DI_ZSZ", {krDialog}, "TfrZszDlg", "", "", Dialog<TfrZszDlg>()},
        {"DI_ZSZ_PRZEPNIJ", {krDialog}, "TfrZszPrzepnijDlg", "", "", Dialog<TfrZszPrzepnijDlg>()},
        // the order logic, bound to the document register
        {"MI_ZEW", {krLogika}, "", "", "LogZew", Logika<LogZew>()},
        // routes of documents, serial numbers of the orders
        {"MI_DEWTRS", kListaZLogika, "TfmDewTrsLst", "", "LogDewTrs",
         Lista<TfmDewTrsLst, TxfrLista>() | Logika<LogDewTrs>()},
        {"MI_NSRSZC", kLista, "TfmNsrSzcLst", "", "", Lista<TfmNsrSzcLst, TxfrLista>()},
        // collector rows
        {"MI_DKL", {krLogika}, "", "", "LogDkl", Logika<LogDkl>()},
        // the quantity of an item to produce
        {"MI_ZSZILOSCDOPRD", {krEdycja}, "", "TfrZszIloscDoProdEdc", "", Edycja<TfrZszIloscDoProdEdc>()},
        // the orders pivot
        {"PV_ZMW", {krPivot, krAkcja}, "TfmZmwPv", "", "", Pivot<TfmZmwPv>()},
        // prints of a customer order: the order, the parcel labels, the pay-in form
        {"PI_DEWZO", {krWydruk}, "TfrDewZoPrn", "", "", Wydruk<TfrDewZoPrn>()},
        {"PI_DEWZOWYS", {krWydruk}, "TfrDewZoWysylkaPrn", "", "", Wydruk<TfrDewZoWysylkaPrn>()},
        {"PI_DEWZOPOB", {krWydruk}, "TfrDewZoPobraniePrn", "", "", Wydruk<TfrDewZoPobraniePrn>()},
        {"PI_PRZWPLATA", {krWydruk}, "TfrPrzWplataPrn", "", "", Wydruk<TfrPrzWplataPrn>()},
        // the value estimate of an item
        {"FFI_ZSZWARTOSC", {krFreeForm}, "TfrZszWartoscFF", "", "", FreeForm<TfrZszWartoscFF>()},
    };
    return tabela;
}
