// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMzmLst.h"

const TOpisListy kOpisMzmLst = {"fmMzmLst", kKolumnyPowiazanychObiektow, pbEdytuj | pbKlonuj, true};

int TfmMzmLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    return DodajDoMastera(QStringLiteral("FK_MZM_MSZ"), values, params);
}

#include "moc_ufmMzmLst.cpp"
