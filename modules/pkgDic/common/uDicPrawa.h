// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The right of the money dictionaries (exchange rates, rate types, currencies): the finance node of
// the rights tree, so an administrator can grant it; it guards their add, edit and delete.

#include <QString>

namespace dic {

inline const QString kPrawoSlownikow = QStringLiteral("UPR_FNN");

}   // namespace dic
