// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMszPlanPv.h"

#include "MessageBox.h"
#include "PivotGrid.h"
#include "uMchOkres.h"
#include "uMchRejestracja.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPrzyciski.h"

#include <QHBoxLayout>
#include <QToolButton>

using namespace vyn::widgets;

// Builds the pivot of planned activities and adds two buttons to the strip it inherits, one to
// generate the plan and one to print. Both constructors end in zbuduj, so the buttons exist and
// are connected before AfterCreate can run. AfterCreate names the date field, lets the base finish
// and then places the fields in their areas. The click handlers pass the work on to operations
// outside the class, and planning is followed by a reload.
TfmMszPlanPv::TfmMszPlanPv(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmMszPv(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmMszPlanPv::TfmMszPlanPv(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmMszPv(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmMszPlanPv::zbuduj()
{
    setObjectName(QStringLiteral("fmMszPlanPv"));
    // The cast is unchecked, so paButtons must carry a QHBoxLayout.
    auto *uklad = static_cast<QHBoxLayout *>(paButtons->layout());
    int pozycja = 0;
    for (QToolButton **b : {&sbPlanuj, &sbDrukujCzynnosci}) {
        const bool planuj = b == &sbPlanuj;
        *b = vyn::views::przycisk(paButtons, uklad,
                                  {planuj ? "sbPlanuj" : "sbDrukujCzynnosci", planuj ? "Planuj" : "Drukuj",
                                   planuj ? "Planuj" : "Drukuj", true});
        // The button is taken out and put back at the running position, so sbPlanuj lands at 0 and
        // sbDrukujCzynnosci at 1, ahead of the buttons the base created.
        uklad->removeWidget(*b);
        uklad->insertWidget(pozycja++, *b);
    }
    connect(sbPlanuj, &QToolButton::clicked, this, &TfmMszPlanPv::sbPlanujClick);
    connect(sbDrukujCzynnosci, &QToolButton::clicked, this, &TfmMszPlanPv::sbDrukujCzynnosciClick);
    paDetails->show();
    sbEdytuj->show();
    connect(sbEdytuj, &QToolButton::clicked, this, &TfmMszPlanPv::sbEdytujClick);
}

void TfmMszPlanPv::AfterCreate()
{
    using namespace mch;
    // Set before the base's AfterCreate, so that the base already finds the field name when it
    // runs.
    DateField = QStringLiteral("DATA_PLANOWANA");
    TxfmPivot::AfterCreate();
    ParametryRamki.Ins(QStringLiteral("TITLE"), QStringLiteral(" · PLAN CZYNNOŚCI · "));
    // An entry with a name refers to a column of the view; an entry with an empty name refers to
    // one of the base's date groupings through the member pointer. The number after the area is
    // the position within it, so it starts at 0 in each area and must stay unique there.
    UlozPola(*this,
             {
                 {"", &TxfmPivot::pvMainFieldData_Rok, PivotArea::Column, 0, obK | obD},
                 {"", &TxfmPivot::pvMainFieldData_Tydzien, PivotArea::Column, 1, obK | obD},
                 {"CZAS_PLANOWANY", nullptr, PivotArea::Data, 0},
                 {"GMS_NAZWA", nullptr, PivotArea::Row, 0},
                 {"GDZ_NAZWA", nullptr, PivotArea::Row, 1},
                 {"ID", nullptr, PivotArea::Filter, 0, 0, cpUkryte},
                 {"", &TxfmPivot::pvMainFieldData_Kwartal, PivotArea::Filter, 1},
                 {"", &TxfmPivot::pvMainFieldData_Dzien, PivotArea::Filter, 2},
                 {"", &TxfmPivot::pvMainFieldData_Miesiac, PivotArea::Filter, 3},
                 {"DZL_KOD", nullptr, PivotArea::Filter, 4},
                 {"DZL_OPIS", nullptr, PivotArea::Filter, 5},
                 {"MSZ_NAZWA", nullptr, PivotArea::Filter, 6},
                 {"MSZ_KOD", nullptr, PivotArea::Filter, 7},
                 {"CZAS_RZECZYWISTY", nullptr, PivotArea::Filter, 8},
                 {"LMS_KOD", nullptr, PivotArea::Filter, 9},
             });
}

void TfmMszPlanPv::HideFilterItems()
{}

void TfmMszPlanPv::sbPlanujClick()
{
    TvynParametry parametry;
    IF->F(QStringLiteral("Dpl_Planuj"), &parametry);
    // Reloads whatever the planning call did, since its outcome is not examined here.
    Refresh(0);
}

void TfmMszPlanPv::sbDrukujCzynnosciClick()
{
    TAppMapa daty = mch::DatyWydruku({cbPcz, ckOd, dtOd, ckDo, dtDo});
    MchDrukuj("PI_SPCPRC", 0, this, &daty);
}

void TfmMszPlanPv::sbEdytujClick()
{
    vyn::rtl::showMessage(GetDetailsIds());
}

#include "moc_ufmMszPlanPv.cpp"
