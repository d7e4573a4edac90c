// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogOkr.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uvynPomocLogiki.h"

namespace {

// The object's refusals, told by ListaBledow.
constexpr int kBrakNazwy = -201;
constexpr int kBrakLiczby = -202;
constexpr int kBrakJednostki = -203;

}   // namespace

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
                                  {{kBrakNazwy, "Proszę określić nazwę okresu!"},
                                   {kBrakLiczby, "Proszę określić liczbę jednostek!"},
                                   {kBrakJednostki, "Proszę wybrać jednostkę czasu!"}});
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
    } reguly[] = {{"NAZWA", kBrakNazwy}, {"LICZBA", kBrakLiczby}, {"FK_OJD", kBrakJednostki}};
    for (const auto &r : reguly) {
        const QString wartosc = AppLog::vynValue(wartosci, QLatin1String(r.kolumna)).trimmed();
        const bool zla = r.kod == kBrakNazwy ? wartosc.isEmpty() : wartosc.toInt() < 1;
        if (zla)
            return vyn::views::Odmowa(*this, QLatin1String(r.kolumna), r.kod, pole);
    }
    return 1;
}
