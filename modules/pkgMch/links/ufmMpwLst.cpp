// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMpwLst.h"

const TOpisListy kOpisMpwLst = {"fmMpwLst", kKolumnyPowiazanychObiektow, pbEdytuj | pbKlonuj, true};

// The preset is the fixed link column, whatever "_@FK_FIELD" names.
int TfmMpwLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    return DodajDoMastera(QStringLiteral("FK_MPW_MSZ"), values, params);
}

#include "moc_ufmMpwLst.cpp"
