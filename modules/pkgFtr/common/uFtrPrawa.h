// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rights of the features plug-in's records: feature groups, values and the features of
// products belong to the product catalogue, so they ask the catalogue's rights of the rights tree
// (editing products to add and change, removing products to delete). The logged-in user's key,
// which the feature procedures record.

#include "uAppData.h"
#include "uAppInterface.h"
#include "uLog.h"

#include <QString>

namespace ftr {

inline TLog::TPrawa PrawaKatalogu()
{
    return {QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_USW")};
}

inline QString Uzytkownik()
{
    return AppData ? AppData->Uzytkownik()[QStringLiteral("ID")] : QString();
}

}   // namespace ftr
