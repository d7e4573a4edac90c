// SPDX-License-Identifier: GPL-3.0-or-later
#include "uDmdRejestracja.h"

#include "Uvynmrp.h"
#include "uLogMRP.h"
#include "uLogZpt.h"
#include "ufmMRPPv.h"
#include "ufrMRPInputDlg.h"
#include "ufmZptLst.h"
#include "ufmZptZalezne.h"
#include "ufrZamDostDlg.h"
#include "uxfrLista.h"

// Supplies the table that ties each identifier to its registration steps and creators, and the
// guard that marks frame building. The list and pivot rows use creators that hold a
// TTworzenieRamki while the frame is built, so FrameCreationInProgress is true just for that time;
// the dialog and logic rows go without it.
TTworzenieRamki::TTworzenieRamki()
{
    FrameCreationInProgress = true;
}

TTworzenieRamki::~TTworzenieRamki()
{
    // Running in the destructor, this clears the flag also when building the frame ends in an
    // exception.
    FrameCreationInProgress = false;
}

const std::vector<TWierszRejestracji> &DmdTabelaRejestracji()
{
    // Name, steps in the order performed, frame (dialog, pivot) class, edit form, logic class.
    static const std::vector<TWierszRejestracji> tabela = {
        {"MI_MWN", {krLogika}, "", "", "LogMwn", Logika<LogMwn>()},
        {"MI_ZPT",
         {krOkno, krAkcja, krRamka, krLogika},
         "TfmZptLst",
         "",
         "LogZpt",
         ListaDmd<TfmZptLst, TxfrLista>() | Logika<LogZpt>()},
        {"MI_ZPTPRD", {krOkno, krAkcja, krRamka}, "TfmZptPrdLst", "", "", ListaDmd<TfmZptPrdLst, TxfrLista>()},
        {"MI_ZPTZPR", {krOkno, krAkcja, krRamka}, "TfmZptZprLst", "", "", ListaDmd<TfmZptZprLst, TxfrLista>()},
        {"MI_ZPTZMW", {krOkno, krRamka}, "TfmZptZmwLst", "", "", ListaDmd<TfmZptZmwLst, TxfrLista>()},
        {"DI_ZAM_DOST", {krDialog}, "TfrZamDostDlg", "", "", Dialog<TfrZamDostDlg>()},
        {"DI_MRPINPUT", {krDialog}, "TfrMRPInputDlg", "", "", Dialog<TfrMRPInputDlg>()},
        {"MI_MRP", {krLogika}, "", "", "LogMRP", Logika<LogMRP>()},
        {"PV_MRP", {krPivot, krAkcja}, "TfmMRPPv", "", "", RamkaDmd<TfmMRPPv>()},
    };
    // The static table is built on the first call, and later calls return the same one.
    return tabela;
}
