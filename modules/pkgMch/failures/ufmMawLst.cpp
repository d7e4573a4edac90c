// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMawLst.h"

namespace {

// Lists an object's failure types by code, name and description; an add goes through
// DodajDoMastera under FK_MAW_MSZ, the key LogMaw needs.
constexpr TKolumnaListy kKolumnyMawLst[] = {{"AWR_KOD", 150}, {"AWR_NAZWA", 250}, {"AWR_OPIS", 400}};

}   // namespace

const TOpisListy kOpisMawLst = {"fmMawLst", kKolumnyMawLst, pbEdytuj | pbKlonuj};

int TfmMawLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    return DodajDoMastera(QStringLiteral("FK_MAW_MSZ"), values, params);
}

#include "moc_ufmMawLst.cpp"
