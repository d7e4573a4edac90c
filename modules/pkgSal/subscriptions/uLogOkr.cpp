// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogOkr.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uvynPomocLogiki.h"

LogOkr::LogOkr() : TLog(IDX("MI_OKR"))
{
    // A dictionary of the subscriptions: kept under the right to issue sales documents as they are.
    UstawPrawa(QStringLiteral("UPR_SPR_WDK"));
}

QString LogOkr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_OKR_ID"));
}

QString LogOkr::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod,
                                  {{-201, "Proszę określić nazwę okresu!"},
                                   {-202, "Proszę określić liczbę jednostek!"},
                                   {-203, "Proszę wybrać jednostkę czasu!"}});
}

int LogOkr::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &pole, bool, bool pomin)
{
    if (pomin)
        return 1;
    // The rules in order; the first that fails names its column.
    const struct
    {
        const char *kolumna;
        int kod;
    } reguly[] = {{"NAZWA", -201}, {"LICZBA", -202}, {"FK_OJD", -203}};
    for (const auto &r : reguly) {
        const QString wartosc = AppLog::vynValue(wartosci, QLatin1String(r.kolumna)).trimmed();
        const bool zla = r.kod == -201 ? wartosc.isEmpty() : wartosc.toInt() < 1;
        if (zla)
            return vyn::views::Odmowa(*this, QLatin1String(r.kolumna), r.kod, pole);
    }
    return 1;
}
