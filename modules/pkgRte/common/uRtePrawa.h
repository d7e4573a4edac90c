// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The right of the technology plug-in's records: technologies, their stages and predecessor links
// are kept with the recipes ("Receptury", a leaf of production's branch of the rights tree).

#include <QString>

namespace rte {

inline const QString kPrawoTechnologii = QStringLiteral("UPR_PRD_RCP");

}   // namespace rte
