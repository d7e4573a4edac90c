// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMprLst.h"

#include "Identifiers.h"
#include "uAppLog.h"

namespace {

constexpr TKolumnaListy kKolumnyMprLst[] = {
    {"PRC_KOD", 150},
    {"PRC_NAZWIKO_IMIE", 200, false},
    {"MSZ_KOD", 150},
    {"MSZ_NAZWA", 150, false},
    {"GPR_KOD", 150},
    {"UWAGI", 300},
    {"POWIADOMIENIE_MAIL_AWARIA", 100, true, "cxerBool"},
};

// The columns of the master's own side, by the master's identifier.
struct KolumnyMastera
{
    int master;
    const char *kolumny[3];   // null: no further column
};
constexpr KolumnyMastera kUkrywane[] = {
    {IDX("MI_MSZ"), {"MSZ_KOD", "MSZ_NAZWA", nullptr}},
    {IDX("MI_PRC"), {"PRC_KOD", "PRC_NAZWIKO_IMIE", "GPR_KOD"}},
};

}   // namespace

const TOpisListy kOpisMprLst = {"fmMprLst", kKolumnyMprLst, pbKlonuj};

void TfmMprLst::BeforeShow()
{
    TfmMchListaOpisana::BeforeShow();
    const QString master = AppLog::vynValue(Params, QStringLiteral("_@MASTER_MI"));
    for (const KolumnyMastera &k : kUkrywane) {
        if (master != QString::number(k.master))
            continue;
        for (const char *pole : k.kolumny)
            if (pole)
                HideColumn(QStringLiteral("tvMain") + QLatin1String(pole));
        return;
    }
}

#include "moc_ufmMprLst.cpp"
