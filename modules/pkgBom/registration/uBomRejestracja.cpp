// SPDX-License-Identifier: GPL-3.0-or-later
#include "uBomRejestracja.h"

#include "uLogMdf.h"
#include "uLogMdn.h"
#include "uLogMpz.h"
#include "uLogNcz.h"
#include "uLogOdp.h"
#include "uLogRcp.h"
#include "uLogSrc.h"
#include "uLogWzr.h"
#include "ufmNczLstZal.h"
#include "ufmMdfLst.h"
#include "ufmMdnLst.h"
#include "ufmMpzLst.h"
#include "ufmOdpLst.h"
#include "ufmRcpLst.h"
#include "ufmRcpWszLst.h"
#include "ufmSrcLst.h"
#include "ufmWzrLst.h"
#include "ufrMdfEdc.h"
#include "ufrMdnDlg.h"
#include "ufrMdnEdc.h"
#include "ufrMpzEdc.h"
#include "ufrNczEdc.h"
#include "ufrOdpEdc.h"
#include "ufrRcpEdc.h"
#include "ufrSrcEdc.h"
#include "ufrWzrEdc.h"
#include "uxfrLista.h"
#include "uvynInterface.h"

#include <initializer_list>

namespace {

using K = std::initializer_list<TKrokRejestracji>;
// The steps of a row in the order performed: list window, frame action, list frame, edit form,
// logic object.
const K kListaEdycja = {krOkno, krAkcja, krRamka, krEdycja, krLogika};
// For a list without a form and logic of its own, such as MI_RCPWSZ, whose row therefore leaves
// those two names empty and supplies only the list classes.
const K kLista = {krOkno, krAkcja, krRamka};
// A dialog is registered in a single step, with no list window or action.
const K kDialog = {krDialog};

}   // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Within a row the steps, the class names and the joined class parts must agree: the
// five steps of MI_RCP go with a list, a form and a logic class, the three of MI_RCPWSZ with a
// list alone. A new step in a row needs its class part too.
const std::vector<TWierszRejestracji> &BomTabelaRejestracji()
{
    // Name, steps, frame (dialog) class, edit form, logic class. A row with CzekaReszta() has some
    // of its classes; its other steps wait.
    static const std::vector<TWierszRejestracji> tabela = {
        {"MI_RCP", kListaEdycja, "TfmRcpLst", "TfrRcpEdc", "LogRcp",
         Lista<TfmRcpLst, TxfrLista>() | Edycja<TfrRcpEdc>() | Logika<LogRcp>()},
        {"MI_RCPWSZ", kLista, "TfmRcpWszLst", "", "", Lista<TfmRcpWszLst, TxfrLista>()},
        {"MI_SRC", kListaEdycja, "TfmSrcLst", "TfrSrcEdc", "LogSrc",
         Lista<TfmSrcLst, TxfrLista>() | Edycja<TfrSrcEdc>() | Logika<LogSrc>()},
        {"MI_NCZ", kListaEdycja, "TfmNczLstZal", "TfrNczEdc", "LogNcz",
         Lista<TfmNczLstZal, TxfrLista>() | Edycja<TfrNczEdc>() | Logika<LogNcz>()},
        {"MI_ODP", kListaEdycja, "TfmOdpLst", "TfrOdpEdc", "LogOdp",
         Lista<TfmOdpLst, TxfrLista>() | Edycja<TfrOdpEdc>() | Logika<LogOdp>()},
        {"MI_WZR", kListaEdycja, "TfmWzrLst", "TfrWzrEdc", "LogWzr",
         Lista<TfmWzrLst, TxfrLista>() | Edycja<TfrWzrEdc>() | Logika<LogWzr>()},
        {"MI_MDF", kListaEdycja, "TfmMdfLst", "TfrMdfEdc", "LogMdf",
         Lista<TfmMdfLst, TxfrLista>() | Edycja<TfrMdfEdc>() | Logika<LogMdf>()},
        {"MI_MPZ", kListaEdycja, "TfmMpzLst", "TfrMpzEdc", "LogMpz",
         Lista<TfmMpzLst, TxfrLista>() | Edycja<TfrMpzEdc>() | Logika<LogMpz>()},
        {"MI_MDN", kListaEdycja, "TfmMdnLst", "TfrMdnEdc", "LogMdn",
         Lista<TfmMdnLst, TxfrLista>() | Edycja<TfrMdnEdc>() | Logika<LogMdn>()},
        {"DI_MDN", kDialog, "TfrMdnDlg", "", "", Dialog<TfrMdnDlg>()},
    };
    return tabela;
}

// Without a registry there is nowhere to keep the value, and the call does nothing.
void UstawKonfiguracjeBom(TvynInterface *rejestr)
{
    if (rejestr)
        rejestr->SetKnf(QStringLiteral("RECEPTURY"), QStringLiteral("GRP_SUR_MAX_COUNT"), iGRP_SUR_MAX_COUNT);
}

void RejestrujBom(TvynInterface *rejestr, TAppInterface *app)
{
    // Set before the table, so that the value is already there when the forms and logic objects
    // are registered. An exception here skips the table and goes up to the caller.
    UstawKonfiguracjeBom(rejestr);
    RejestrujModul(rejestr, app, BomTabelaRejestracji());
}
