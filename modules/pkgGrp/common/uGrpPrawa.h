// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rights of the plug-in's records: product groups, their families and elements are part of the
// assortment, so they ask the assortment's rights of the rights tree ("UPR_MGZ_ASR_EDC" to add and
// edit, "UPR_MGZ_ASR_USW" to delete), as the catalogue's other dictionaries do.

#include "uLog.h"

namespace grp {

inline TLog::TPrawa PrawaAsortymentu()
{
    return {QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_USW")};
}

}   // namespace grp
