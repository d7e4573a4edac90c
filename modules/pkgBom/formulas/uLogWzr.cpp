// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogWzr.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uAppLogWyrazenia.h"
#include "uvynPomocLogiki.h"

#include <array>

namespace {

using vyn::views::TKomunikat;
// Checks a formula row's values and supplies its new key, error texts and required right.
// SprawdzPoprawnosc picks its codes from this table by position, so the empty-formula entry has to
// stay first.
constexpr std::array<TKomunikat, 2> kBledyWzr{{
    {-201, "Pole 'Wzór' nie może być puste."},
    {-202, "Niepoprawne wyrażenie ( nieznane zmienne, błąd składni lub błąd obliczeń )."},
}};

}   // namespace

LogWzr::LogWzr() : TLog(IDX("MI_WZR"))
{
    UstawPrawa(QStringLiteral("UPR_PRD_RCP"));
}

QString LogWzr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_WZR_ID"));
}

QString LogWzr::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, kBledyWzr);
}

int LogWzr::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &, bool, bool usuwanie)
{
    if (usuwanie)
        return 1;
    const QString wzor = AppLog::vynValue(wartosci, QStringLiteral("WZOR"));
    if (wzor.isEmpty())
        return Blad(kBledyWzr[0].kod, QString(), vynKmn::kmnInformacja);
    // A TestExpression result of 0 counts as success. The trim catches a text of spaces alone,
    // which gets past isEmpty above and so ends in -202, not -201.
    if (AppLog::TestExpression(wzor) != 0 || wzor.trimmed().isEmpty())
        return Blad(kBledyWzr[1].kod, QString(), vynKmn::kmnInformacja);
    return 1;
}
