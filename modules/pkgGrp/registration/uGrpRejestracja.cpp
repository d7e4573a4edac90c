// SPDX-License-Identifier: GPL-3.0-or-later
#include "uGrpRejestracja.h"

#include "ufmGpuLst.h"
#include "ufmGprLst.h"
#include "ufmKprLst.h"
#include "ufrGpuEdc.h"
#include "ufrKprEdc.h"
#include "uLogGpu.h"
#include "uLogKpr.h"
#include "ufrGprEdc.h"
#include "uLogGpr.h"
#include "uLogRdz.h"
#include "ufmRdzLst.h"
#include "ufrRdzEdc.h"
#include "uxfrLista.h"

namespace {

// A row with its list, its form and its logic.
template <class Lst, class Edc, class Log>
TKlasyRejestracji Wpis()
{
    return Lista<Lst, TxfrLista>() | Edycja<Edc>() | Logika<Log>();
}

}   // namespace

const std::vector<TWierszRejestracji> &GrpTabelaRejestracji()
{
    // Name, steps (list window, frame action, list frame, edit form, logic object), frame class, edit
    // form, logic class.
    const auto wpis = {krOkno, krAkcja, krRamka, krEdycja, krLogika};
    static const std::vector<TWierszRejestracji> tabela = {
        {"MI_GPU", wpis, "TfmGpuLst", "TfrGpuEdc", "LogGpu", Wpis<TfmGpuLst, TfrGpuEdc, LogGpu>()},
        {"MI_GPR", wpis, "TfmGprLst", "TfrGprEdc", "LogGpr", Wpis<TfmGprLst, TfrGprEdc, LogGpr>()},
        {"MI_KPR", wpis, "TfmKprLst", "TfrKprEdc", "LogKpr", Wpis<TfmKprLst, TfrKprEdc, LogKpr>()},
        {"MI_RDZ", wpis, "TfmRdzLst", "TfrRdzEdc", "LogRdz", Wpis<TfmRdzLst, TfrRdzEdc, LogRdz>()},
        {"MI_REL", wpis, "TfmRelLst", "TfrRelEdc", "LogRel", Wpis<TfmRelLst, TfrRelEdc, LogRel>()},
        // the products of a category: a list only, over the products' logic
        {"MI_PRDKPR", {krOkno, krAkcja, krRamka}, "TfmPrdKprLst", "", "", Lista<TfmPrdKprLst, TxfrLista>()},
    };
    return tabela;
}
