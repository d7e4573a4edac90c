// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMchWybory.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogSrwDzl.h"

namespace mch {

namespace {}

// Both functions fill a parameter map, open a list through AppIF->fmLista and return the chosen
// key; without an AppIF they start from 0. The activity chooser narrows its list to one order and
// passes the returned id through LogSrwDzl::Zapisana, while the part chooser returns the id as it
// is.
int WybierzCzynnosc(const TWyborCzynnosci &wybor, QWidget *owner)
{
    TAppMapa params{{QStringLiteral("_@NO_DETAILS"), AppLog::kJeden},
                    {QStringLiteral("_@DISABLE_EDITING"), AppLog::kJeden},
                    {QStringLiteral("_@TITLE"), QStringLiteral(" WYBIERZ CZYNNOŚĆ ")},
                    {QStringLiteral("HIDE_BUTTONS"), AppLog::kJeden},
                    {QStringLiteral("FK_SRW"), QString::number(wybor.zlecenie)}};
    // biezaca counts only together with zLokalizacja; otherwise no position is passed.
    if (wybor.zLokalizacja)
        params[QStringLiteral("_@LOCATE")] = QString::number(wybor.biezaca);
    // On by default, so a caller outside the order's transaction has to clear wTransakcji, as
    // TfrSczEdc does.
    if (wybor.wTransakcji)
        params[QStringLiteral("_@TRANSACTION")] = AppLog::kJeden;
    const int czynnosci = IDX("MI_SRWDZL");
    const int id = AppIF ? AppIF->fmLista(IDX("MI_SDZ"), true, czynnosci, czynnosci, &params, owner) : 0;
    // A row of the plan is stored: the cost row points at its stored key.
    return LogSrwDzl::Zapisana(id);
}

int WybierzCzesc(QWidget *owner)
{
    TAppMapa params{{QStringLiteral("_@NO_DETAILS"), AppLog::kJeden},
                    {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ CZĘŚĆ · ")},
                    {QStringLiteral("_@MULTISELECT"), QStringLiteral("0")},
                    {QStringLiteral("TYLKO_AKTYWNE"), AppLog::kJeden}};
    const int produkty = IDX("MI_PRD");
    return AppIF ? AppIF->fmLista(IDX("MI_PRDCZESCI"), true, produkty, produkty, &params, owner) : 0;
}

}   // namespace mch
