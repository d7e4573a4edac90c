// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSawLst.h"

namespace {

// Differs from the list of causes only in the component name and the title. The base refers to
// this constant for the whole life of the frame.
const TfmSlownikAwariiLst::TOpis kOpisSawLst = {"fmSawLst", {{"NAZWA", 250}, {"OPIS", 400}}, " · SKUTKI AWARII · ", {}};

}   // namespace

TfmSawLst::TfmSawLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmSlownikAwariiLst(kOpisSawLst, logIndex, sqlIndex, params, owner)
{}

TfmSawLst::TfmSawLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmSlownikAwariiLst(kOpisSawLst, std::move(params), std::move(objects), owner)
{}

#include "moc_ufmSawLst.cpp"
