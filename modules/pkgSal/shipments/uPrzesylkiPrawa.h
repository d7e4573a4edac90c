// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rights of shipments: those of the sales documents (issuing, editing, deleting them).

#include "uLog.h"

namespace przesylki {

inline const TLog::TPrawa kPrawa{QStringLiteral("UPR_SPR_WDK"), QStringLiteral("UPR_SPR_EDK"),
                                 QStringLiteral("UPR_SPR_UDK"), 0};

}   // namespace przesylki
