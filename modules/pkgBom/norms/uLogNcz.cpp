// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogNcz.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uvynPomocLogiki.h"
#include "uvynSystemLog.h"

#include <array>

namespace {

using vyn::views::TKomunikat;
// Checks the hour, minute and second of a row and supplies its new key, error texts and right.
// These entries pair by index with kPolaCzasu, so both must keep the same order.
constexpr std::array<TKomunikat, 3> kBledyNorm{{
    {-201, "Niepoprawne wartość pola godzina "},
    {-202, "Niepoprawne wartość pola minuta "},
    {-203, "Niepoprawne wartość pola sekunda "},
}};

const char *const kPolaCzasu[] = {"GODZINA", "MINUTA", "SEKUNDA"};

}   // namespace

LogNcz::LogNcz() : TLog(IDX("MI_NCZ"))
{
    UstawPrawa(QStringLiteral("UPR_PRD_RCP"));
}

QString LogNcz::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_NCZ_ID"));
}

QString LogNcz::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, kBledyNorm);
}

int LogNcz::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &, bool, bool usuwanie)
{
    if (usuwanie)
        return 1;
    // The first negative field ends the check: with MINUTA and SEKUNDA both -1, i stops at 1 and
    // the code is -202. A value of 0 passes.
    for (std::size_t i = 0; i < std::size(kPolaCzasu); ++i)
        if (AppLog::vynIntValue(wartosci, QLatin1String(kPolaCzasu[i]), -1) < 0)
            return Blad(kBledyNorm[i].kod, QString(), vynKmn::kmnInformacja);
    return 1;
}
