// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The CRM's edit right: projects, their stages, tasks and members and the letter templates ask it
// for every command, as no other right names them.

#include <QString>

namespace ctc {
inline const QString kPrawoEdycjiCrm = QStringLiteral("UPR_CRM_KNT_EDC");
}   // namespace ctc
