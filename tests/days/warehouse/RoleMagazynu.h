// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The warehouse day's role: exactly the rights its walks' steps ask (the leaves of the rights tree),
// so that a right the program asks wrongly, or one the clerk lacks, shows as the rights message.

#include "RolaDnia.h"

namespace magazyn {

// The warehouse clerk: suppliers and goods, receipts and issues, stocktaking and issue valuation.
// Of the contractors he sees those without a carer (as the administrator adds them) and his own,
// not every carer's.
inline const dzien::Rola &magazynier()
{
    static const dzien::Rola rola{QStringLiteral("magazynier"),
                                  QStringLiteral("D-MAGAZYNIER"),
                                  {QStringLiteral("UPR_CRM_KNT_NUZ"), QStringLiteral("UPR_MGZ_ASR_EDC"),
                                   QStringLiteral("UPR_MGZ_DST"), QStringLiteral("UPR_MGZ_WDN"),
                                   QStringLiteral("UPR_MGZ_STN_INW"), QStringLiteral("UPR_MGZ_WCN")}};
    return rola;
}

// The clerk of every warehouse: the clerk's rights and the choice of any warehouse.
inline const dzien::Rola &magazynierMagazynow()
{
    static const dzien::Rola rola{QStringLiteral("magazynier wszystkich magazynów"), QStringLiteral("D-MAGAZYNY"),
                                  magazynier().prawa + QStringList{QStringLiteral("UPR_MGZ_WSZ")}};
    return rola;
}

// The quality inspector: the control of received batches. A control's start marks its batch through
// the batch logic, which asks the receipts' right.
inline const dzien::Rola &kontroler()
{
    static const dzien::Rola rola{QStringLiteral("kontroler jakości"),
                                  QStringLiteral("D-KONTROLER"),
                                  {QStringLiteral("UPR_MGZ_KJK_RLZ"), QStringLiteral("UPR_MGZ_DST")}};
    return rola;
}

}   // namespace magazyn
