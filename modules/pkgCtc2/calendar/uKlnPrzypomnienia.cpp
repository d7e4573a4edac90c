// SPDX-License-Identifier: GPL-3.0-or-later
#include "uKlnPrzypomnienia.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uCtcSloty.h"
#include "uLog.h"
#include "uLogCommon.h"

#include <QDateTime>

namespace kln {

namespace {

constexpr int kObrazOdwolania = 85;
// The minutes of a row are the step to hand to Uspij, so 1 day is 24 * 60 = 1440. Cancelling rows
// have 0 minutes and a null menu caption together; keep the two in step when adding a row.
constexpr AkcjaPrzypomnienia kAkcje[] = {
    {"RA_ODWOLAJ", "Odwołaj", Rodzaj::Rekord, kObrazOdwolania, 0, nullptr},
    {"RA_PRZYPOMNIJ_ZA_5M", "Przypomnij za 5 minut", Rodzaj::Rekord, -1, 5, "za 5 minut"},
    {"RA_PRZYPOMNIJ_ZA_15M", "Przypomnij za 15 minut", Rodzaj::Rekord, -1, 15, "za 15 minut"},
    {"RA_PRZYPOMNIJ_ZA_30M", "Przypomnij za 30 minut", Rodzaj::Rekord, -1, 30, "za 30 minut"},
    {"RA_PRZYPOMNIJ_ZA_1G", "Przypomnij za 1 godzinę", Rodzaj::Rekord, -1, 60, "za 1 godzinę"},
    {"RA_PRZYPOMNIJ_ZA_2G", "Przypomnij za 2 godziny", Rodzaj::Rekord, -1, 120, "za 2 godziny"},
    {"RA_PRZYPOMNIJ_ZA_1D", "Przypomnij za 1 dzień", Rodzaj::Rekord, -1, 1440, "za 1 dzień"},
    {"RA_PRZYPOMNIJ_ZA_2D", "Przypomnij za 2 dni", Rodzaj::Rekord, -1, 2880, "za 2 dni"},
    {"RA_PRZYPOMNIJ_ZA_1T", "Przypomnij za 1 tydzień", Rodzaj::Rekord, -1, 10080, "za 1 tydzień"},
    {"RA_PRZYPOMNIJ_ZA_2T", "Przypomnij za 2 tygodnie", Rodzaj::Rekord, -1, 20160, "za 2 tygodnie"},
    {"EA_ODWOLAJ_WSZYSTKIE", "Odwołaj wszystkie", Rodzaj::Grupa, kObrazOdwolania, 0, nullptr},
};

// The map is taken by value so that callers can pass a literal and its address can still be handed
// on. What the operation puts in `wynik` is dropped; only the number goes back.
int operacja(int slot, TAppMapa params, QWidget *owner, int id)
{
    TAppMapa wynik;
    return TLog::OperacjaObiektu(IDX("MI_KLN"), slot, &params, owner, id, &wynik);
}

}   // namespace

// The user's key goes through toInt, so a text that is no number becomes 0: user "7" gives the
// list "0,7", an empty user gives "0,0", which selects only the reminders shown to everybody.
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

// Empty before AppData exists; WarunkiPrzypomnien then reads it as user 0.
QString Uzytkownik()
{
    return AppData ? AppData->Uzytkownik()[QStringLiteral("ID")] : QString();
}

std::span<const AkcjaPrzypomnienia> AkcjePrzypomnien()
{
    return kAkcje;
}

int Odwolaj(int id, QWidget *owner)
{
    return operacja(sloty::kln::kOdwolajPrzypomnienie, {}, owner, id);
}

// The key only travels along: LogKln::OdwolajWszystkiePrzypomnienia ignores it and cancels with
// key 0.
int OdwolajWszystkie(int id, QWidget *owner)
{
    return operacja(sloty::kln::kOdwolajWszystkiePrzypomnienia, {}, owner, id);
}

int Uspij(int id, int minuty, QWidget *owner)
{
    // Widened before the multiplication, so the seconds are counted in 64 bits. With 15 minutes at
    // 10:00 the new reminder time is 10:15.
    const QDateTime kiedy = LogCommon::CurrentDateTime().addSecs(qint64(minuty) * 60);
    // The map's keys are column names, because LogKln::UspijPrzypomnienie writes them to the
    // record as they stand. The new time and the zeroed distance go in one update.
    return operacja(sloty::kln::kUspijPrzypomnienie,
                    {{QStringLiteral("DATA_PRZYPOMNIENIA"), vyn::rtl::DateTimeToStr(kiedy)},
                     {QStringLiteral("MINUTY_DO_PRZYPOMNIENIA"), QStringLiteral("0")}},
                    owner, id);
}

}   // namespace kln
