// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDpl.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynInterface.h"

#include <QDate>

namespace {

// Plans activities over a period the user picks, by running one stored procedure twice: first as a
// check, then for real. Dpl_Planuj is registered under its name in the constructor; it opens the
// dialog, reads the period back from the same map and passes it to generuj. These two keys are the
// ones the dialog and Dpl_Planuj share.
const QString kOd = QStringLiteral("DATA_OD");
const QString kDo = QStringLiteral("DATA_DO");
// The check run's answer: an activity to plan has a zero planned time.
constexpr int kZerowyCzas = -2041;

// One run of the plan generation over the period, behind the wait window; PO_WYNIK, -1 without one.
int generuj(const QString &od, const QString &do_, const char *sprawdz)
{
    TAppMapa wejscie{{QStringLiteral("PI_DATA_OD"), od}, {QStringLiteral("PI_DATA_DO"), do_},
                     {QStringLiteral("PI_SPRAWDZ"), QLatin1String(sprawdz)}};
    TAppMapa wyniki;
    AppIF->Czekaj(true, QStringLiteral(" · GENEROWANIE PLANU... · "));
    const int wynik = AppLog::SPExecute(IDX("SPI_P_DPL_GENERUJ"), &wejscie, &wyniki);
    // The wait window is closed before returning, because the caller may put a question to the
    // user right after the check run.
    AppIF->Czekaj(false);
    return wynik;
}

} // namespace

LogDpl::LogDpl() : TLog(IDX("MI_DPL"))
{
    IF->Funkcje.Ins(QStringLiteral("Dpl_Planuj"), [this](TvynParametry *p) { return Dpl_Planuj(p); });
}

QString LogDpl::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DPL_ID"));
}

// Returns 0 when the dialog is not available, the dialog's own result when that is not positive,
// the zero-time code when the user declines to go on, and otherwise the result of the real run.
QVariant LogDpl::Dpl_Planuj(TvynParametry *)
{
    const QDate dzis = QDate::currentDate();
    // The suggested period runs from today to 30 days later: opened on 1 March, it ends on 31
    // March.
    TAppMapa wartosci{{kOd, vyn::rtl::DateToStr(dzis)}, {kDo, vyn::rtl::DateToStr(dzis.addDays(30))}};
    TAppMapa parametry;
    const int numer = IDX("DI_DPL");
    if (!AppIF || !AppIF->Dialogs.Exs(numer))
        return 0;
    const int wybor = AppIF->Dialogs.Val(numer)(&wartosci, &parametry, nullptr);
    if (wybor <= 0)
        return wybor;
    const QString od = AppLog::vynValue(&wartosci, kOd);
    const QString do_ = AppLog::vynValue(&wartosci, kDo);
    // The question is asked only when the check run reports a zero planned time, since the
    // comparison comes first.
    if (generuj(od, do_, "1") == kZerowyCzas
        && AppIF->Kom(QStringLiteral("Jedna lub więcej czynności ma zdefiniowany zerowy planowany czas wykonania. "
                                     "Czy mimo to kontynuować?"),
                      vynKmn::kmnZapytanie)
               != vynKmn::odpTak)
        return kZerowyCzas;
    return generuj(od, do_, "0");
}
