// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSrwZalLst.h"

#include "GridSummary.h"
#include "GridTableView.h"

namespace {

// Describes the grid of an object's orders as a table of columns and gives it to the base class
// template through kOpisSrwZalLst. The base builds the list from that description, and the
// constructors here add only the sums.
constexpr TKolumnaListy kKolumnySrwZalLst[] = {
    {"NUMER"},
    {"TYP_TXT"},
    {"DATA_PLANOWANA"},
    {"PRIORYTET", 60},
    {"DATA_WYKONANIA", 120, true, "cxerDataCzas"},
    {"STATUS_TXT"},
    {"UWAGI", 200},
    {"PRC_ODEBRAL_KOD"},
    {"PRC_ODEBRAL_IMIE_NAZWISKO", 150},
    {"GPRD_KOD"},
    {"SRD_KOD"},
    {"SZG_NUMER"},
    {"SZG_DATA"},
    {"SZG_OPIS", 200},
    {"PRC_KOD_ZGLOSIL"},
    {"KOSZT", 100, true, "cxerKwota"},
    {"CZAS"},
    {"KOSZT_PLAN", 100, true, "cxerKwota"},
    {"CZAS_PLAN"},
    {"LNE_KOD"},
    {"LNE_NAZWA", 150},
    {"CZAS_PRZESTOJU_PLANOWANY"},
    {"CZAS_PRZESTOJU_RZECZYWISTY"},
};

}   // namespace

// Stands outside the unnamed namespace because the header declares it extern and uses it as the
// template argument of the base class, so other sources need to reach the same object.
const TOpisListy kOpisSrwZalLst = {"fmSrwZalLst", kKolumnySrwZalLst, 0, true};

TfmSrwZalLst::TfmSrwZalLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmMchListaOpisana(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmSrwZalLst::TfmSrwZalLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmMchListaOpisana(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

// The sums of KOSZT and CZAS in the footer, the group footers and the group rows.
void TfmSrwZalLst::zbuduj()
{
    namespace w = vyn::widgets;
    // Starts empty, so the footer gets just these two sums, each bound to its column by name, for
    // example tvMainCZAS.
    std::vector<w::SummaryItem> stopka;
    for (const char *pole : {"KOSZT", "CZAS"})
        stopka.push_back(
            {QStringLiteral("tvMain") + QLatin1String(pole), w::SummaryKind::Sum, QStringLiteral("0.00"), QString()});
    tvMain->setFooterSummaries(stopka);
    // Derives the group sums from the footer's items: two fields in two places give four, and a
    // field added above appears in all three places.
    tvMain->setGroupSummaries(
        w::groupSummariesOf(stopka, {w::GroupSummaryPlace::GroupFooter, w::GroupSummaryPlace::GroupRow}));
    tvMain->setFooterVisible(true);
}

#include "moc_ufmSrwZalLst.cpp"
