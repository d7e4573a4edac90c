// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The trade day's roles: exactly the rights their walks' steps ask, so that a right the program
// asks wrongly, or one a role lacks, shows as the rights message in the step.

#include "RolaDnia.h"

namespace handel {

// The salesperson: contractors (his own and those without a caretaker), goods and their sales
// prices (seen and edited), price lists, receipts and the issues of what he sells, customer orders
// with their reservations, sales documents (the list, issued, edited, approved: the right to issue
// also offers the price lists in a document's header) and the purchase invoices of the goods
// received. The sales documents' list right is the one its navigation item asks.
inline const dzien::Rola &sprzedawca()
{
    static const dzien::Rola rola{
        QStringLiteral("sprzedawca"),
        QStringLiteral("D-SPRZEDAWCA"),
        {QStringLiteral("UPR_CRM_KNT_EDC"), QStringLiteral("UPR_CRM_KNT_NUZ"), QStringLiteral("UPR_MGZ_ASR_EDC"),
         QStringLiteral("UPR_MGZ_DST"), QStringLiteral("UPR_MGZ_WDN"), QStringLiteral("UPR_MGZ_ZKP_DDW"),
         QStringLiteral("UPR_MGZ_ZKP_EDC"), QStringLiteral("UPR_SPR_CNN"), QStringLiteral("UPR_SPR_CSP_IMD"),
         QStringLiteral("UPR_SPR_ECNSP"), QStringLiteral("UPR_SPR_LDK"), QStringLiteral("UPR_SPR_WDK"),
         QStringLiteral("UPR_SPR_EDK"), QStringLiteral("UPR_ZMW_EWD")}};
    return rola;
}

// The accountant: the contractors without a caretaker (the salesperson's new ones), the finance
// dictionaries (payment methods, statutory interest, currencies and their rates), cash and bank
// registers with their reports and operations (KP, KW, statements), settlements, reminders and
// interest notes, the VAT registers.
inline const dzien::Rola &ksiegowy()
{
    static const dzien::Rola rola{QStringLiteral("księgowy"),
                                  QStringLiteral("D-KSIEGOWY"),
                                  {QStringLiteral("UPR_CRM_KNT_NUZ"), QStringLiteral("UPR_FNN_EWD"),
                                   QStringLiteral("UPR_FNN_RZR"), QStringLiteral("UPR_FNN_DKM"),
                                   QStringLiteral("UPR_SPR_KSG")}};
    return rola;
}

}   // namespace handel
