// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The right of the cash-and-bank records: "Finanse i rejestry kasowo-bankowe" ("UPR_FNN_EWD" of the
// rights tree, which the main window's finance and register items also ask).

#include <QString>

namespace csh {

inline const QString kPrawoFinansow = QStringLiteral("UPR_FNN_EWD");

}   // namespace csh
