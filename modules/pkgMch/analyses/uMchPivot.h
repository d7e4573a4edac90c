// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-in's pivot analyses share: their field layouts as tables, the captions of the five
// additional object fields, the expansion they open with and the rule of whole periods; TfmMszPv,
// the pivot frame they derive from, applies the last three.
//
//     mch::UlozPola(*this, {{"CZAS", nullptr, PivotArea::Data, 0},
//                           {"", &TxfmPivot::pvMainFieldData_Tydzien, PivotArea::Filter, 4, obK | obF | obD}});

#include "uxPolaPivota.h"
#include "uxfmPivot.h"

#include <initializer_list>

class QDate;

namespace mch {

// Allowed areas and traits of the base's field tables.
using pv::cpBezSum;
using pv::cpNaLiscie;
using pv::cpUkryte;
using pv::obD;
using pv::obF;
using pv::obK;
using pv::obW;

// A row of the base's table named by its column ("pvMain" + column names the field).
struct TPolePivota
{
    const char *kolumna;
    int TxfmPivot::*data = nullptr;   // or one of the base's date fields (its column kept)
    vyn::widgets::PivotArea obszar = vyn::widgets::PivotArea::Filter;
    int indeks = -1;
    unsigned dozwolone = 0;
    unsigned cechy = 0;
};

// Adds the fields of the table to the frame's grid (the date fields are placed), in one update.
void UlozPola(TxfmPivot &ramka, std::initializer_list<TPolePivota> pola);
// The base's date fields bound to that column (a frame without a date column).
void PolaDatDla(TxfmPivot &ramka, const char *kolumna);
// The captions of the fields of DOD_MSZ_1 .. DOD_MSZ_5: the configuration's DOD_MSZ_NAZWA_1 .. 5; a
// field left unnamed is hidden and not offered.
void NazwyPolDodatkowych(TxfmPivot &ramka);
// Every group expanded, then the groups whose subgroups are weeks collapsed.
void RozwinPivot(TxfmPivot &ramka);

}   // namespace mch

// A maintenance pivot: the base's, opened with the additional fields captioned and every group
// expanded (weeks collapsed), its periods whole periods.
class TfmMszPv : public TxfmPivot
{
    Q_OBJECT

public:
    TfmMszPv(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner);
    TfmMszPv(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);

    void BeforeShow() override;
    void DatyOkresu(int numer, QDate &od, QDate &do_) const override;
};
