// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPawLst.h"

namespace {

// Supplies two columns, a default title and no tabs to the shared list base. The description is a
// namespace constant because the base stores a reference to it, not a copy.
const TfmSlownikAwariiLst::TOpis kOpisPawLst = {
    "fmPawLst", {{"NAZWA", 250}, {"OPIS", 400}}, " · PRZYCZYNY AWARII · ", {}};

}   // namespace

TfmPawLst::TfmPawLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmSlownikAwariiLst(kOpisPawLst, logIndex, sqlIndex, params, owner)
{}

TfmPawLst::TfmPawLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmSlownikAwariiLst(kOpisPawLst, std::move(params), std::move(objects), owner)
{}

#include "moc_ufmPawLst.cpp"
