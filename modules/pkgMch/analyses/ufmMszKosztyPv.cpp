// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMszKosztyPv.h"

#include "PivotGrid.h"

using namespace vyn::widgets;

// As in the other constructor, only the name and the details strip are set here; the layout waits
// for AfterCreate, because it adds to a grid the base has to prepare first.
TfmMszKosztyPv::TfmMszKosztyPv(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmMszPv(logIndex, sqlIndex, params, owner)
{
    setObjectName(QStringLiteral("fmMszKosztyPv"));
    paDetails->show();
}

TfmMszKosztyPv::TfmMszKosztyPv(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmMszPv(std::move(params), std::move(objects), owner)
{
    setObjectName(QStringLiteral("fmMszKosztyPv"));
    paDetails->show();
}

void TfmMszKosztyPv::AfterCreate()
{
    using namespace mch;
    // Names the same column that the table below also offers as a field of its own. It is assigned
    // ahead of the base's AfterCreate so the base works with it from the start.
    DateField = QStringLiteral("DATA_WYKONANIA");
    TxfmPivot::AfterCreate();
    ParametryRamki.Ins(QStringLiteral("TITLE"), QStringLiteral(" · ANALIZA KOSZTÓW · "));
    // Four row levels nest in index order: SRW_TYP_TXT, RODZAJ_TXT, MSZ_KOD, PRC_KOD. Filter
    // indices need not be consecutive here (2 is followed by 11), so a field can be put between
    // two others without renumbering. The rows marked cpNaLiscie carry index -1 and no allowed
    // areas; the DOD_MSZ fields are among them, and NazwyPolDodatkowych still captions or hides
    // them, as it searches by name and not by place. With weeks among the filters all groups open
    // expanded; as a fifth row field, at position 4, weeks would make RozwinPivot collapse level
    // 3, the PRC_KOD groups.
    UlozPola(*this,
             {
                 {"SSZ_KOSZT", nullptr, PivotArea::Data, 0},
                 {"SRW_TYP_TXT", nullptr, PivotArea::Row, 0},
                 {"RODZAJ_TXT", nullptr, PivotArea::Row, 1},
                 {"MSZ_KOD", nullptr, PivotArea::Row, 2},
                 {"PRC_KOD", nullptr, PivotArea::Row, 3},
                 {"SST_KOD", nullptr, PivotArea::Column, 0},
                 {"", &TxfmPivot::pvMainFieldData_Kwartal, PivotArea::Filter, 0},
                 {"", &TxfmPivot::pvMainFieldData_Dzien, PivotArea::Filter, 1},
                 {"", &TxfmPivot::pvMainFieldData_Miesiac, PivotArea::Filter, 2},
                 {"GMS_NAZWA", nullptr, PivotArea::Filter, 11},
                 {"TMS_NAZWA", nullptr, PivotArea::Filter, 12},
                 {"SRW_NUMER", nullptr, PivotArea::Filter, 13},
                 {"DZL_OPIS", nullptr, PivotArea::Filter, 16},
                 {"PRD_KOD", nullptr, PivotArea::Filter, 17},
                 {"", &TxfmPivot::pvMainFieldData_Rok, PivotArea::Filter, 19, obW | obK | obF | obD},
                 {"", &TxfmPivot::pvMainFieldData_Tydzien, PivotArea::Filter, 20, obW | obK | obF | obD},
                 {"GDZ_NAZWA", nullptr, PivotArea::Filter, 21},
                 {"PRD_KOD_KRESKOWY", nullptr, PivotArea::Filter, 22},
                 {"DATA_WYKONANIA", nullptr, PivotArea::Filter, 23, obW | obK | obF},
                 {"DEW_KOD", nullptr, PivotArea::Filter, 24},
                 {"MSZ_NAZWA", nullptr, PivotArea::Filter, -1, 0, cpNaLiscie},
                 {"MSZ_NUMER_INW", nullptr, PivotArea::Filter, -1, 0, cpNaLiscie},
                 {"MSZ_NUMER_FABRYCZNY", nullptr, PivotArea::Filter, -1, 0, cpNaLiscie},
                 {"DOD_MSZ_1", nullptr, PivotArea::Filter, -1, 0, cpNaLiscie},
                 {"DOD_MSZ_2", nullptr, PivotArea::Filter, -1, 0, cpNaLiscie},
                 {"DOD_MSZ_3", nullptr, PivotArea::Filter, -1, 0, cpNaLiscie},
                 {"DOD_MSZ_4", nullptr, PivotArea::Filter, -1, 0, cpNaLiscie},
                 {"DOD_MSZ_5", nullptr, PivotArea::Filter, -1, 0, cpNaLiscie},
                 {"PRC_IMIE_NAZWISKO", nullptr, PivotArea::Filter, -1, 0, cpNaLiscie},
                 {"DZL_KOD", nullptr, PivotArea::Filter, -1, 0, cpNaLiscie},
                 {"PRD_NAZWA", nullptr, PivotArea::Filter, -1, 0, cpNaLiscie},
             });
}

#include "moc_ufmMszKosztyPv.cpp"
