// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMszDmpLst.h"

#include <QLabel>

namespace {

// Describes the columns of an object's lending history and labels its filter; the list behaviour
// itself comes from the base template.
constexpr TKolumnaListy kKolumnyMszDmpLst[] = {
    {"DMS_KOD", 150}, {"DMS_DATA_WYSTAWIENIA", 100}, {"PRC_KOD", 120},          {"PRC_NAZWA", 200, false},
    {"KNT_KOD", 120}, {"KNT_NAZWA", 200, false},     {"DATA_ZWROTU_PLAN", 100}, {"UWAGI", 300},
};

}   // namespace

// The extern declaration in the header gives this constant external linkage, so the class can name
// it as its template argument in every file that includes it.
const TOpisListy kOpisMszDmpLst = {"fmMszDmpLst", kKolumnyMszDmpLst, pbKlonuj};

TfmMszDmpLst::TfmMszDmpLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmMchListaOpisana(logIndex, sqlIndex, params, owner)
{
    laFilter->setText(QStringLiteral("Kod urządzenia"));
}

TfmMszDmpLst::TfmMszDmpLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmMchListaOpisana(std::move(params), std::move(objects), owner)
{
    laFilter->setText(QStringLiteral("Kod urządzenia"));
}

#include "moc_ufmMszDmpLst.cpp"
