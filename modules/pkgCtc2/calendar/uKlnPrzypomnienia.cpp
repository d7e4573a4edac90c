// SPDX-License-Identifier: GPL-3.0-or-later
#include "uKlnPrzypomnienia.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uCtcSloty.h"
#include "uLog.h"
#include "uLogCommon.h"

#include <QDateTime>

namespace kln {

namespace {

constexpr KrokDrzemki kKroki[] = {
    {"RA_PRZYPOMNIJ_ZA_5M", "za 5 minut", 5},        {"RA_PRZYPOMNIJ_ZA_15M", "za 15 minut", 15},
    {"RA_PRZYPOMNIJ_ZA_30M", "za 30 minut", 30},     {"RA_PRZYPOMNIJ_ZA_1G", "za 1 godzinę", 60},
    {"RA_PRZYPOMNIJ_ZA_2G", "za 2 godziny", 120},    {"RA_PRZYPOMNIJ_ZA_1D", "za 1 dzień", 1440},
    {"RA_PRZYPOMNIJ_ZA_2D", "za 2 dni", 2880},       {"RA_PRZYPOMNIJ_ZA_1T", "za 1 tydzień", 10080},
    {"RA_PRZYPOMNIJ_ZA_2T", "za 2 tygodnie", 20160},
};

int operacja(int slot, TAppMapa params, QWidget *owner, int id)
{
    TAppMapa wynik;
    return TLog::OperacjaObiektu(IDX("MI_KLN"), slot, &params, owner, id, &wynik);
}

}   // namespace

TvynConditions WarunkiPrzypomnien(const QString &uzytkownik, const QDateTime &teraz)
{
    using namespace vynSqlGlobal;
    // The moment goes as the workstation's date-time text; the data layer writes it as a literal.
    return {
        {QStringLiteral("OPCJE"), TvynDbWhereConditions(woIn, QStringLiteral("4,5"), QString(), false, false)},
        {QStringLiteral("WYSWIETL"),
         TvynDbWhereConditions(woIn, QStringLiteral("0,") + QString::number(uzytkownik.toInt()), QString(), false,
                               false)},
        {QStringLiteral("DATA_PRZYPOMNIENIA"),
         TvynDbWhereConditions(woLessOrEqual, vyn::rtl::DateTimeToStr(teraz), QString(), false, false)},
    };
}

QString Uzytkownik()
{
    return AppData ? AppData->Uzytkownik()[QStringLiteral("ID")] : QString();
}

std::span<const KrokDrzemki> KrokiDrzemki()
{
    return kKroki;
}

QString TytulAkcji(const KrokDrzemki &krok)
{
    return QStringLiteral("Przypomnij ") + QString::fromUtf8(krok.tytul);
}

int Odwolaj(int id, QWidget *owner)
{
    return operacja(sloty::kln::kOdwolajPrzypomnienie, {}, owner, id);
}

int OdwolajWszystkie(int id, QWidget *owner)
{
    return operacja(sloty::kln::kOdwolajWszystkiePrzypomnienia, {}, owner, id);
}

int Uspij(int id, int minuty, QWidget *owner)
{
    const QDateTime kiedy = LogCommon::CurrentDateTime().addSecs(qint64(minuty) * 60);
    return operacja(sloty::kln::kUspijPrzypomnienie,
                    {{QStringLiteral("DATA_PRZYPOMNIENIA"), vyn::rtl::DateTimeToStr(kiedy)},
                     {QStringLiteral("MINUTY_DO_PRZYPOMNIENIA"), QStringLiteral("0")}},
                    owner, id);
}

}   // namespace kln
