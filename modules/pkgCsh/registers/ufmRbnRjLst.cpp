// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmRbnRjLst.h"

#include "FilterCriteria.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uCshListy.h"
#include "uLogCommon.h"
#include "uvynRefreshData.h"
#include "uvynZakladki.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace w = vyn::widgets;

// Builds the list window in two stages: both constructors go through zbuduj, which sets up the
// columns and the report tab, and the later overrides narrow the rows, apply the opening filter
// and fill that tab. The tab widget made in zbuduj is the host that RamkiZalezne hands to the tab
// manager, so it must exist first. The fixed condition on REJESTR lies outside the grid's filter,
// while the code filter is part of it.
TfmRbnRjLst::TfmRbnRjLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmRbnRjLst::TfmRbnRjLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmRbnRjLst::~TfmRbnRjLst() = default;

void TfmRbnRjLst::zbuduj()
{
    csh::UstawListe(*this, "fmRbnRjLst",
                    {{"ID", 20, false, false},
                     {"KOD", 100},
                     {"NAZWA", 150, false},
                     {"RODZAJ", 30, true, true, "imCshRodzajRejestru"},
                     {"NR_RACHUNKU", 150},
                     {"WLT_KOD", 30},
                     {"SALDO_BO", 100, true, true, "cxerKwota"},
                     {"SALDO_BZ", 100, true, true, "cxerKwota"},
                     {"OKRES_RAPORTOW_SLOWNIE", 100},
                     {"SERIA", 40, false},
                     {"RBN_WYDRUK_TXT", 40}},
                    "KOD", "KOD", {csh::RodzajRejestru("imCshRodzajRejestru")});
    // Made here, empty, and kept in a member because RamkiZalezne later puts the frame of reports
    // into it.
    tsRaporty = new QWidget(pcDetails);
    tsRaporty->setObjectName(QStringLiteral("tsRaporty"));
    auto *uklad = new QVBoxLayout(tsRaporty);
    uklad->setContentsMargins(0, 0, 0, 0);
    pcDetails->insertTab(pcDetails->count(), tsRaporty, QStringLiteral("Raporty kasowe/bankowe"));
    pcDetails->setCurrentWidget(tsRaporty);
}

void TfmRbnRjLst::AfterCreate()
{
    csh::TytulDomyslny(*this, " · LISTA REJESTRÓW KASOWYCH/BANKOWYCH · ");
    // Set before the base AfterCreate runs, so the condition is already in place during the base
    // class's own start-up.
    rdMain->Conditions.insert(
        {QStringLiteral("REJESTR"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("1"), QString(), false, false)});
    TxfmLista::AfterCreate();
    // The balances follow the operations, also those a sales document's payment makes.
    PokazujeDane({IDX("MI_FNN"), IDX("MI_DEWSPR")});
}

void TfmRbnRjLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    const QString kod = AppLog::vynValue(Params, QStringLiteral("_KOD_FILTER"));
    if (kod.isEmpty() || ZnajdzKolumne(QStringLiteral("KOD")) < 0)
        return;
    // A condition of the grid's own filter, so that the user can take it off again.
    w::FilterItemList filtr = tvMain->filter();
    // If the filter already begins with a group, the condition joins that group, otherwise the top
    // level. The reference matters: a copy would leave filtr unchanged for setFilter.
    w::FilterItemList &grupa = !filtr.items.empty() && filtr.items.front().isList ? filtr.items.front().list : filtr;
    grupa.addCondition({QStringLiteral("tvMainKOD"), QStringLiteral("KOD"), w::FilterOperator::Equal, kod, kod});
    tvMain->setFilter(filtr);
}

void TfmRbnRjLst::RamkiZalezne()
{
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    // Without a registered list frame for MI_RKB the tab stays empty and the window still works.
    const int rkb = IDX("MI_RKB");
    if (!AppIF || !AppIF->ListFrames.Val(rkb))
        return;
    // Names the column of the reports that points back to the register; its value comes from the
    // ID of the current row.
    const TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_RBN")}};
    Zakladki->RejestrujRamke(dsMain.get(), rkb, rkb, IDX("MI_RKBWYB"), parametry, tsRaporty,
                             LogCommon::GetTabIndex(pcDetails, tsRaporty), QStringLiteral("ID"));
}
