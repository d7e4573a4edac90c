// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The production day's roles: exactly the rights their walks' steps ask (the leaves of the rights
// tree), so that a right the program asks wrongly, or one a role lacks, shows as the rights message
// in the step.

#include "RolaDnia.h"

namespace produkcja {

// The planner and foreman: the catalogue's goods and groups, technologies and recipes, planning and
// production orders with their workers, the issues and receipts of production (a receipt's supplier
// chosen among all keepers' contractors).
inline const dzien::Rola &planista()
{
    static const dzien::Rola rola{QStringLiteral("planista"),
                                  QStringLiteral("D-PLANISTA"),
                                  {QStringLiteral("UPR_CRM_KNT_NUZ"), QStringLiteral("UPR_CRM_KNT_UZT"),
                                   QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_DST"),
                                   QStringLiteral("UPR_MGZ_WDN"), QStringLiteral("UPR_PRD_ZPR_PLN"),
                                   QStringLiteral("UPR_PRD_RCP"),
                                   // the workers' settling: the assignment board asks an employees' right
                                   QStringLiteral("UPR_PRC_EPR_RZL")}};
    return rola;
}

// The shop floor's terminal account: the terminal and its work on the stages. Beside it, as the
// program asks them today (both asked of the steering): the readings' right, for the worker's
// presence the terminal registers as a reading, and the production orders' right, which the stages'
// work time asks (held through its only leaf, planning).
inline const dzien::Rola &terminal()
{
    static const dzien::Rola rola{QStringLiteral("terminal"),
                                  QStringLiteral("D-TERMINAL"),
                                  {QStringLiteral("UPR_TRM_WST"), QStringLiteral("UPR_TRM_WZN"),
                                   QStringLiteral("UPR_PRC_ODC"), QStringLiteral("UPR_PRD_ZPR_PLN")}};
    return rola;
}

// The HR clerk: employees with their cards and leave, the work calendars.
inline const dzien::Rola &kadrowa()
{
    static const dzien::Rola rola{QStringLiteral("kadrowa"),
                                  QStringLiteral("D-KADROWA"),
                                  {QStringLiteral("UPR_PRC_EPR_DDJ"), QStringLiteral("UPR_PRC_EPR_EDC"),
                                   QStringLiteral("UPR_PRC_KPR_DDJ"), QStringLiteral("UPR_PRC_KPR_EDC")}};
    return rola;
}

// The dispatcher: vehicles, routes and waybills.
inline const dzien::Rola &dyspozytor()
{
    static const dzien::Rola rola{
        QStringLiteral("dyspozytor"), QStringLiteral("D-DYSPOZYTOR"), {QStringLiteral("UPR_LGS")}};
    return rola;
}

}   // namespace produkcja
