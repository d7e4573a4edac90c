// SPDX-License-Identifier: GPL-3.0-or-later
#include "uBomRejestracja.h"

#include "uLogRcp.h"
#include "uvynInterface.h"

#include <initializer_list>

namespace {

using K = std::initializer_list<TKrokRejestracji>;
// The steps of a row in the order performed: list window, frame action, list frame, edit form,
// logic object.
const K kListaEdycja = {krOkno, krAkcja, krRamka, krEdycja, krLogika};
const K kLista = {krOkno, krAkcja, krRamka};
const K kDialog = {krDialog};

}   // namespace

const std::vector<TWierszRejestracji> &BomTabelaRejestracji()
{
    // Name, steps, frame (dialog) class, edit form, logic class. A row with CzekaReszta() has some
    // of its classes; its other steps wait.
    static const std::vector<TWierszRejestracji> tabela = {
        // recipes of a product: the logic is built, the list and the form wait
        {"MI_RCP", kListaEdycja, "TfmRcpLst", "TfrRcpEdc", "LogRcp", Logika<LogRcp>() | CzekaReszta()},
        {"MI_RCPWSZ", kLista, "TfmRcpWszLst", "", "", Czeka},
        {"MI_SRC", kListaEdycja, "TfmSrcLst", "TfrSrcEdc", "LogSrc", Czeka},
        {"MI_NCZ", kListaEdycja, "TfmNczLstZal", "TfrNczEdc", "LogNcz", Czeka},
        {"MI_ODP", kListaEdycja, "TfmOdpLst", "TfrOdpEdc", "LogOdp", Czeka},
        {"MI_WZR", kListaEdycja, "TfmWzrLst", "TfrWzrEdc", "LogWzr", Czeka},
        {"MI_MDF", kListaEdycja, "TfmMdfLst", "TfrMdfEdc", "LogMdf", Czeka},
        {"MI_MPZ", kListaEdycja, "TfmMpzLst", "TfrMpzEdc", "LogMpz", Czeka},
        {"MI_MDN", kListaEdycja, "TfmMdnLst", "TfrMdnEdc", "LogMdn", Czeka},
        {"DI_MDN", kDialog, "TfrMdnDlg", "", "", Czeka},
    };
    return tabela;
}

void UstawKonfiguracjeBom(TvynInterface *rejestr)
{
    if (rejestr)
        rejestr->SetKnf(QStringLiteral("RECEPTURY"), QStringLiteral("GRP_SUR_MAX_COUNT"), iGRP_SUR_MAX_COUNT);
}

void RejestrujBom(TvynInterface *rejestr, TAppInterface *app)
{
    UstawKonfiguracjeBom(rejestr);
    RejestrujModul(rejestr, app, BomTabelaRejestracji());
}
