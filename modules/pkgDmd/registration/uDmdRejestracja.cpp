// SPDX-License-Identifier: GPL-3.0-or-later
#include "uDmdRejestracja.h"

#include "Uvynmrp.h"
#include "uLogMRP.h"
#include "uLogZpt.h"
#include "ufmMRPPv.h"
#include "ufrMRPInputDlg.h"
#include "ufrZamDostDlg.h"

TTworzenieRamki::TTworzenieRamki()
{
    FrameCreationInProgress = true;
}

TTworzenieRamki::~TTworzenieRamki()
{
    FrameCreationInProgress = false;
}

const std::vector<TWierszRejestracji> &DmdTabelaRejestracji()
{
    // Name, steps in the order performed, frame (dialog, pivot) class, edit form, logic class.
    static const std::vector<TWierszRejestracji> tabela = {
        {"MI_MWN", {krLogika}, "", "", "LogMwn", Logika<LogMwn>()},
        // the demand lists wait for their classes; the demand's logic is here
        {"MI_ZPT", {krOkno, krAkcja, krRamka, krLogika}, "TfmZptLst", "", "LogZpt", Logika<LogZpt>() | CzekaReszta()},
        {"MI_ZPTPRD", {krOkno, krAkcja, krRamka}, "TfmZptPrdLst", "", "", Czeka},
        {"MI_ZPTZPR", {krOkno, krAkcja, krRamka}, "TfmZptZprLst", "", "", Czeka},
        {"MI_ZPTZMW", {krOkno, krRamka}, "TfmZptZmwLst", "", "", Czeka},
        {"DI_ZAM_DOST", {krDialog}, "TfrZamDostDlg", "", "", Dialog<TfrZamDostDlg>()},
        {"DI_MRPINPUT", {krDialog}, "TfrMRPInputDlg", "", "", Dialog<TfrMRPInputDlg>()},
        {"MI_MRP", {krLogika}, "", "", "LogMRP", Logika<LogMRP>()},
        {"PV_MRP", {krPivot, krAkcja}, "TfmMRPPv", "", "", RamkaDmd<TfmMRPPv>()},
    };
    return tabela;
}
