// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmAwrLst.h"

namespace {

// Describes the failure-type list as data, which both constructors hand to the shared base. The
// default title is null, so the base's own text stays unless the opener gives one. The tab passes
// its frame a title and _@HIDE_BUTTONS.
const TfmSlownikAwariiLst::TOpis kOpisAwrLst = {
    "fmAwrLst",
    {{"KOD", 150}, {"NAZWA", 250}, {"OPIS", 400}},
    nullptr,
    {{"tsUrzadzenia",
      "Obiekty",
      "MI_MAW2",
      "MI_MAW",
      "MI_MAW",
      "FK_MAW_AWR",
      {{"_@TITLE", " · Urządzenia z awarią · "}, {"_@HIDE_BUTTONS", "1"}}}}};

}   // namespace

TfmAwrLst::TfmAwrLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmSlownikAwariiLst(kOpisAwrLst, logIndex, sqlIndex, params, owner)
{}

TfmAwrLst::TfmAwrLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmSlownikAwariiLst(kOpisAwrLst, std::move(params), std::move(objects), owner)
{}

#include "moc_ufmAwrLst.cpp"
