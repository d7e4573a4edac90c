// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMszCzasyPv.h"

#include "PivotGrid.h"

using namespace vyn::widgets;

// Both constructors set just the object name and the details strip. The fields follow in
// AfterCreate, the captions and the expansion in the inherited BeforeShow, which finds the DOD_MSZ
// fields by name and so needs them added first.
TfmMszCzasyPv::TfmMszCzasyPv(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmMszPv(logIndex, sqlIndex, params, owner)
{
    setObjectName(QStringLiteral("fmMszCzasyPv"));
    paDetails->show();
}

TfmMszCzasyPv::TfmMszCzasyPv(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmMszPv(std::move(params), std::move(objects), owner)
{
    setObjectName(QStringLiteral("fmMszCzasyPv"));
    paDetails->show();
}

void TfmMszCzasyPv::AfterCreate()
{
    using namespace mch;
    // Set before the base's AfterCreate, so that the base already finds the date column when it
    // runs.
    DateField = QStringLiteral("DATA");
    TxfmPivot::AfterCreate();
    ParametryRamki.Ins(QStringLiteral("TITLE"), QStringLiteral(" · ANALIZA CZASÓW PRACY · "));
    // The index orders the fields within their area: MSZ_KOD at 0 is the outer row level and
    // PRC_KOD at 1 the inner one. The week field starts among the filters, so RozwinPivot finds no
    // week level in this layout and leaves every group open. Were year and week placed in the
    // columns after SRW_TYP_TXT, week would be at position 2 and the groups of level 1, the years,
    // would be collapsed.
    UlozPola(*this,
             {
                 {"CZAS", nullptr, PivotArea::Data, 0},
                 {"MSZ_KOD", nullptr, PivotArea::Row, 0},
                 {"PRC_KOD", nullptr, PivotArea::Row, 1},
                 {"SRW_TYP_TXT", nullptr, PivotArea::Column, 0},
                 {"", &TxfmPivot::pvMainFieldData_Kwartal, PivotArea::Filter, 0},
                 {"", &TxfmPivot::pvMainFieldData_Dzien, PivotArea::Filter, 1},
                 {"", &TxfmPivot::pvMainFieldData_Miesiac, PivotArea::Filter, 2},
                 {"", &TxfmPivot::pvMainFieldData_Rok, PivotArea::Filter, 3, obW | obK | obF | obD},
                 {"", &TxfmPivot::pvMainFieldData_Tydzien, PivotArea::Filter, 4, obW | obK | obF | obD},
                 {"DATA", nullptr, PivotArea::Filter, 5},
                 {"MSZ_NAZWA", nullptr, PivotArea::Filter, 6},
                 {"DOD_MSZ_1", nullptr, PivotArea::Filter, 7},
                 {"DOD_MSZ_2", nullptr, PivotArea::Filter, 8},
                 {"DOD_MSZ_3", nullptr, PivotArea::Filter, 9},
                 {"DOD_MSZ_4", nullptr, PivotArea::Filter, 10},
                 {"DOD_MSZ_5", nullptr, PivotArea::Filter, 11},
                 {"GMS_NAZWA", nullptr, PivotArea::Filter, 12},
                 {"DZL_OPIS", nullptr, PivotArea::Filter, 13},
                 {"DZL_KOD", nullptr, PivotArea::Filter, 14},
                 {"GDZ_NAZWA", nullptr, PivotArea::Filter, 15},
                 {"SRW_NUMER", nullptr, PivotArea::Filter, 16},
                 {"SRW_DATA_WYKONANIA", nullptr, PivotArea::Filter, 17},
                 {"LMS_KOD", nullptr, PivotArea::Filter, 18},
                 {"MSZ_RODZAJ_TXT", nullptr, PivotArea::Filter, 19},
                 {"PRC_NAZWA", nullptr, PivotArea::Filter, 20},
             });
}

#include "moc_ufmMszCzasyPv.cpp"
