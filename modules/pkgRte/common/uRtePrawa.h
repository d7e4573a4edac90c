// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The right of the technology plug-in's records: technologies, their stages and predecessor links
// are production's ("UPR_PRD" of the rights tree, which the production objects also ask).

#include <QString>

namespace rte {

inline const QString kPrawoTechnologii = QStringLiteral("UPR_PRD");

}   // namespace rte
