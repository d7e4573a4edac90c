// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogSpc.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uMchPomoc.h"

namespace {}   // namespace

// Adds an employee to an activity of a service order through two choosers run one after the other.
// Dodaj checks the right and the order first, so a refused user sees no chooser. Each chosen key
// goes into the caller's value map, and Zapisz then inserts the completed map as one row.
LogSpc::LogSpc() : TLog(IDX("MI_SPC"))
{
    UstawPrawa(QStringLiteral("UPR_MSZ_ZLC_EDC"));
}

QString LogSpc::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_SPC_ID"));
}

int LogSpc::Dodaj(TAppMapa *, TAppMapa *wartosci, QWidget *owner)
{
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); uprawnienie <= 0)
        return uprawnienie;
    const int zlecenie = AppLog::vynIntValue(wartosci, QStringLiteral("FK_SPC_SRW"), 0);
    if (zlecenie <= 0 || !wartosci || !AppIF)
        return 0;
    TAppMapa pracownicy{{QStringLiteral("_@NO_DETAILS"), AppLog::kJeden},
                        {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ PRACOWNIKA · ")},
                        {QStringLiteral("_@NO_SYS_RECORDS"), AppLog::kJeden},
                        {QStringLiteral("TYLKO_AKTYWNI"), AppLog::kJeden},
                        {QStringLiteral("PRACOWNICY_UR"), AppLog::kJeden}};
    const int pracownik = mch::Wybierz(IDX("MI_PRC"), pracownicy, owner);
    // Zero or less means that no employee was chosen; the activity chooser is then not opened.
    if (pracownik <= 0)
        return 0;
    (*wartosci)[QStringLiteral("FK_SPC_PRC")] = QString::number(pracownik);
    // Only the activities of this order are offered.
    TAppMapa czynnosci{{QStringLiteral("_@NO_DETAILS"), AppLog::kJeden},
                       {QStringLiteral("_@DISABLE_EDITING"), AppLog::kJeden},
                       {QStringLiteral("_@TITLE"), QStringLiteral(" WYBIERZ CZYNNOŚĆ ")},
                       {QStringLiteral("HIDE_BUTTONS"), AppLog::kJeden},
                       {QStringLiteral("FK_SRW"), QString::number(zlecenie)}};
    const int zlecen = IDX("MI_SRWDZL");
    // The list shown is that of MI_SDZ, opened on behalf of MI_SRWDZL and limited by FK_SRW to the
    // order.
    const int czynnosc = AppIF->fmLista(IDX("MI_SDZ"), true, zlecen, zlecen, &czynnosci, owner);
    // Stopping here writes no row, but the chosen employee stays in the caller's map under
    // FK_SPC_PRC.
    if (czynnosc <= 0)
        return 0;
    (*wartosci)[QStringLiteral("FK_SPC_SDZ")] = QString::number(czynnosc);
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, wartosci, false, true);
}
