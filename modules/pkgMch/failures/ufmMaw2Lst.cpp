// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMaw2Lst.h"

namespace {

constexpr TKolumnaListy kKolumny[] = {
    {"MSZ_KOD", 120},          {"MSZ_NAZWA", 200},           {"MSZ_OPIS", 300},
    {"MSZ_NUMER_INW", 130},    {"MSZ_NUMER_FABRYCZNY", 130}, {"MSZ_DATA_WYCOFANIA", 100},
    {"MSZ_KOD_KRESKOWY", 120},
};

}   // namespace

const TOpisListy kOpisMaw2Lst = {"fmMaw2Lst", kKolumny, pbEdytuj | pbKlonuj};

int TfmMaw2Lst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    return DodajDoMastera(QStringLiteral("FK_MAW_AWR"), values, params);
}
