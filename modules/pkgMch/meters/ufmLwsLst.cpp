// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmLwsLst.h"

#include "GridSummary.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "ufmLwpLst.h"

namespace {

constexpr TKolumnaListy kKolumny[] = {{"DATA", 140}, {"ILOSC", 100, true, "cxerIloscCalkowita"}};

}   // namespace

const TOpisListy kOpisLwsLst = {"fmLwsLst", kKolumny, pbKlonuj};

void TfmLwsLst::BeforeShow()
{
    TfmMchListaOpisana::BeforeShow();
    using namespace vyn::widgets;
    const SummaryItem liczba{QStringLiteral("tvMainDATA"), SummaryKind::Count, QStringLiteral("# ##0 pozycji"),
                             QString()};
    const SummaryItem suma{QStringLiteral("tvMainILOSC"), SummaryKind::Sum, QStringLiteral("# ##0"), QString()};
    tvMain->setFooterSummaries({liczba, suma});
    tvMain->setGroupSummaries({GroupSummaryItem{liczba, GroupSummaryPlace::GroupFooter},
                               GroupSummaryItem{suma, GroupSummaryPlace::GroupFooter}});
    tvMain->setFooterVisible(true);
}

int TfmLwsLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    return mch::OdswiezOtwarta(IDX("MI_LNE"), DodajDoMastera(QStringLiteral("FK_LWS_LNE"), values, params));
}

int TfmLwsLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    return mch::OdswiezOtwarta(IDX("MI_LNE"), TfmMchListaOpisana::EdytujRekord(values, params));
}

int TfmLwsLst::UsunRekord(int id, TAppMapa *params)
{
    return mch::OdswiezOtwarta(IDX("MI_LNE"), TfmMchListaOpisana::UsunRekord(id, params));
}
