// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogScs.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogSrwDzl.h"
#include "uMchPomoc.h"
#include "uMchWybory.h"
#include "uvynTable.h"

#include <QDateTime>

namespace {

// Checks and records the work times of service orders. Validation compares the two ends itself and
// only then asks a stored procedure about the period. Adding collects the employee, the employee's
// FK_GPR and the activity in the value map before the base class takes over. After a successful
// add or edit the activity is read back from the stored time and marked.
constexpr int kZlyOkres = -201;
const QString kOdScs = QStringLiteral("DATA_OD");
const QString kDoScs = QStringLiteral("DATA_DO");

bool podana(const TAppMapa *wartosci, const QString &kolumna)
{
    const QString tekst = AppLog::vynValue(wartosci, kolumna);
    // AppLog::kNull counts as not given, just like an empty text.
    return !tekst.isEmpty() && tekst != AppLog::kNull;
}

}   // namespace

LogScs::LogScs() : TLog(IDX("MI_SCS"))
{
    UstawPrawa(QStringLiteral("UPR_MSZ_ZLC_EDC"));
}

QString LogScs::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_SCS_ID"));
}

QString LogScs::ListaBledow(int kod, const QString &)
{
    return mch::TekstBledu(kod, {{kZlyOkres, "Niepoprawny okres realizacji czynności."}});
}

int LogScs::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool pomin)
{
    // Without a start there is no period to judge, so the procedure is not called either.
    if (pomin || !podana(wartosci, kOdScs))
        return 1;
    // A start whose end was emptied gives no minutes: refused like an end before the start.
    if (!podana(wartosci, kDoScs))
        return mch::Odmowa(*this, kDoScs, kZlyOkres, pole);
    QDateTime od, doCzasu;
    // Both texts must parse before they are compared. Equal ends are refused too: 08:00 to 08:00
    // fails, 08:00 to 08:01 goes on to the procedure.
    if (!vyn::rtl::TryStrToDateTime(AppLog::vynValue(wartosci, kOdScs), od)
        || !vyn::rtl::TryStrToDateTime(AppLog::vynValue(wartosci, kDoScs), doCzasu) || doCzasu <= od)
        return mch::Odmowa(*this, kDoScs, kZlyOkres, pole);
    // A record without a key is sent as "0".
    TAppMapa params{{QStringLiteral("PI_SCS_ID"), pk.isEmpty() ? QStringLiteral("0") : pk},
                    {QStringLiteral("PI_DATA_OD"), AppLog::vynValue(wartosci, kOdScs)},
                    {QStringLiteral("PI_DATA_DO"), AppLog::vynValue(wartosci, kDoScs)},
                    {QStringLiteral("PI_PRC_ID"), AppLog::vynValue(wartosci, QStringLiteral("FK_SCS_PRC"))}};
    const int wynik = AppLog::SPExecute(IDX("SPI_P_SCS_SPRAWDZ"), &params);
    return wynik == 1 ? 1 : wynik;
}

int LogScs::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // Asked before the choosers, so that a user without the right is not led through them first.
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); uprawnienie <= 0)
        return uprawnienie;
    TAppMapa wlasne;
    // With a map from the caller, the choices below are written into it and stay there even if a
    // later step is cancelled.
    TAppMapa *w = wartosci ? wartosci : &wlasne;
    const int zlecenie = AppLog::vynIntValue(w, QStringLiteral("FK_SCS_SRW"), 0);
    int czynnosc = AppLog::vynIntValue(w, QStringLiteral("FK_SCS_SDZ"), 0);

    TAppMapa wybor{{QStringLiteral("_@NO_DETAILS"), AppLog::kJeden},
                   {QStringLiteral("_@NO_SYS_RECORDS"), AppLog::kJeden},
                   {QStringLiteral("PRACOWNICY_UR"), AppLog::kJeden},
                   {QStringLiteral("TYLKO_AKTYWNI"), AppLog::kJeden}};
    const int pracownik = mch::Wybierz(IDX("MI_PRC"), wybor, owner);
    if (pracownik < 1)
        return 0;
    (*w)[QStringLiteral("FK_SCS_PRC")] = QString::number(pracownik);
    // Stays empty without the table, and is written all the same, so an FK_SCS_GPR given by the
    // caller is always replaced.
    QString grupa;
    if (TvynTable *pracownicy = AppIF->Tables.Val(IDX("MI_PRC")))
        pracownicy->SelectFieldPk(grupa, QStringLiteral("FK_GPR"), QString::number(pracownik));
    (*w)[QStringLiteral("FK_SCS_GPR")] = grupa;

    // A row of the plan (the schedule's "Realizacja" tab) is stored: the time points at its stored key.
    czynnosc = LogSrwDzl::Zapisana(czynnosc);
    // The chooser needs an order to choose from. With neither an order nor a stored activity the
    // method ends with 0.
    if (zlecenie > 0 && czynnosc < 1) {
        mch::TWyborCzynnosci c;
        c.zlecenie = zlecenie;
        czynnosc = mch::WybierzCzynnosc(c, owner);
    }
    if (czynnosc < 1)
        return 0;
    (*w)[QStringLiteral("FK_SCS_SDZ")] = QString::number(czynnosc);
    const int wynik = TLog::Dodaj(params, w, owner);
    // A positive result is taken as the key of the saved time.
    if (wynik > 0)
        oznaczRealizacje(wynik);
    return wynik;
}

int LogScs::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const int wynik = TLog::Edytuj(id, params, wartosci, owner);
    if (wynik > 0)
        oznaczRealizacje(wynik);
    return wynik;
}

void LogScs::oznaczRealizacje(int idCzasu)
{
    QString czynnosc;
    // Read from the stored row and not from the map, which may be null in Edytuj.
    if (Tabela())
        Tabela()->SelectFieldPk(czynnosc, QStringLiteral("FK_SCS_SDZ"), QString::number(idCzasu));
    TvynTable *czynnosci = AppIF->Tables.Val(IDX("MI_SRWDZL"));
    // An empty or non-numeric key becomes 0, and then nothing is marked.
    if (!czynnosci || vyn::rtl::StrToIntDef(czynnosc, 0) < 1)
        return;
    TAppMapa realizacja{{QStringLiteral("REALIZACJA"), AppLog::kJeden}};
    QString pole;
    AppLog::Edytuj(czynnosci, czynnosc, pole, &realizacja, false);
}
