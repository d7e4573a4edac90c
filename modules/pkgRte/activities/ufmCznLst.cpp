// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmCznLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uRtePomoc.h"
#include "uxfmKolumny.h"

#include <QToolButton>

namespace {
// MultiId puts the keys of the selected rows under this name, and the print receives them in the
// same map.
const QString kListaKluczyCzn = QStringLiteral("_@PK_LIST");
}   // namespace

TfmCznLst::TfmCznLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmCznLst::TfmCznLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmCznLst::~TfmCznLst() = default;

// Shared by both constructors, so a list opened either way gets the same columns, sorting and
// print button.
void TfmCznLst::zbuduj()
{
    setObjectName(QStringLiteral("fmCznLst"));
    // emplace does not overwrite, so a caller that has already set this parameter keeps its own
    // value.
    if (Params)
        Params->emplace(QStringLiteral("_@MULTISELECT"), QStringLiteral("1"));
    cxgrMain->show();
    DodajKolumny(*this, {{"ID", 60, false, false}, {"KOD", 150}, {"OPIS", 300}, {"KOD_OTC", 150}});
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});
    StopkaListy(*tvMain, "KOD");
    sbDrukuj->show();
    connect(sbDrukuj, &QToolButton::clicked, this, [this] { sbDrukujClick(); });
}

void TfmCznLst::AfterCreate()
{
    // The title goes in before the base AfterCreate runs, and again a title given by the caller
    // stays.
    if (Params)
        Params->emplace(rte::kParametrTytulu, QStringLiteral(" · CZYNNOŚCI · "));
    TxfmLista::AfterCreate();
}

void TfmCznLst::sbDrukujClick()
{
    TAppMapa params;
    MultiId(&params);
    if (params[kListaKluczyCzn].isEmpty() || !AppIF)
        return;
    // The opener may be empty when no print is registered under PI_CZNPRN; the click then does
    // nothing.
    const TPrintOpener druk = AppIF->Prints.Val(IDX("PI_CZNPRN"));
    if (druk)
        druk(1, IDX("MI_CZN"), QStringLiteral("Czynności"), this, &params, nullptr);
}
