// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmUztLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "uCfgListy.h"
#include "uvynRefreshData.h"
#include "uxfmKolumny.h"

#include <QAction>
#include <QToolButton>

namespace {

// Builds the columns, the display combos and the sort order once for both constructors, then adds
// the title and the row filter in AfterCreate, ahead of the base class's own step. A column finds
// its combo by the name below, so both must use the same constant.
const char *const kNieaktywny = "imUztNieaktywny";
const char *const kKasjer = "imUztKasjer";

// AfterCreate puts this condition on PRODUKCJA and on VYN, so a user is listed only with 0 in
// both.
TvynDbWhereConditions zero()
{
    return TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("0"), QString(), false, false);
}

}   // namespace

TfmUztLst::TfmUztLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmUztLst::TfmUztLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmUztLst::~TfmUztLst() = default;

// Called from the constructors, so it works on the frame's own controls and leaves Params to
// AfterCreate.
void TfmUztLst::zbuduj()
{
    setObjectName(QStringLiteral("fmUztLst"));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 40},
                  {"KOD", 100},
                  {"NAZWA", 200},
                  {"DKM_SERIA_DOMYSLNA", 100},
                  {"EMAIL", 200, true, true, "erAdresEmail"},
                  {"NIEAKTYWNY", 65, true, true, kNieaktywny},
                  {"KASJER", 30, true, true, kKasjer}});
    cfg::RepozytoriumListy(*tvMain,
                           {cfg::ComboListy(kNieaktywny, {{0, QString(), -1}, {1, QStringLiteral("Nieaktywny"), -1}}),
                            cfg::ComboListy(kKasjer, {{0, QString(), -1}, {1, QString(), 41}}, true)});
    StopkaListy(*tvMain, "KOD");
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});
    // No delete anywhere: the hidden button refuses it also from the popup.
    sbUsun->hide();
    miUsunRekord->setVisible(false);
}

void TfmUztLst::AfterCreate()
{
    // try_emplace keeps a title that the caller has already put in Params.
    if (Params)
        Params->try_emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · LISTA UŻYTKOWNIKÓW · "));
    for (const char *kolumna : {"PRODUKCJA", "VYN"})
        rdMain->Conditions.insert({QLatin1String(kolumna), zero()});
    TxfmLista::AfterCreate();
}
