// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmM2PUslugiLst.h"

namespace {

constexpr TKolumnaListy kKolumnyM2PUslugiLst[] = {{"PRD_KOD", 150}, {"PRD_NAZWA", 200}, {"PRD_OPIS", 300}};

}   // namespace

const TOpisListy kOpisM2PUslugiLst = {"fmM2PUslugiLst", kKolumnyM2PUslugiLst, pbEdytuj | pbKlonuj, false,
                                      nullptr,          "PRD_USLUGA"};

// The logic object of the parts offers services in its product picker.
int TfmM2PUslugiLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    TAppMapa *parametry = params ? params : &wlasne;
    (*parametry)[QStringLiteral("USLUGA")] = QStringLiteral("1");
    return TfmMchListaOpisana::DodajRekord(values, parametry);
}

#include "moc_ufmM2PUslugiLst.cpp"
