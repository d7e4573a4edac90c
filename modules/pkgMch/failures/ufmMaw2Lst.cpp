// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMaw2Lst.h"

namespace {

// Lists the objects under a failure type with seven columns of object data, and hands an add to
// DodajDoMastera with FK_MAW_AWR as the column that takes the master's key.
constexpr TKolumnaListy kKolumnyMaw2Lst[] = {
    {"MSZ_KOD", 120},          {"MSZ_NAZWA", 200},           {"MSZ_OPIS", 300},
    {"MSZ_NUMER_INW", 130},    {"MSZ_NUMER_FABRYCZNY", 130}, {"MSZ_DATA_WYCOFANIA", 100},
    {"MSZ_KOD_KRESKOWY", 120},
};

}   // namespace

const TOpisListy kOpisMaw2Lst = {"fmMaw2Lst", kKolumnyMaw2Lst, pbEdytuj | pbKlonuj};

int TfmMaw2Lst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    return DodajDoMastera(QStringLiteral("FK_MAW_AWR"), values, params);
}

#include "moc_ufmMaw2Lst.cpp"
