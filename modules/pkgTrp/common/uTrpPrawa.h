// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The right of the transport plug-in's records: vehicles, routes and their stops are "Transport"
// ("UPR_LGS" of the rights tree, which the main window's transport items also ask).

#include <QString>

namespace trp {

inline const QString kPrawoTransportu = QStringLiteral("UPR_LGS");

}   // namespace trp
