// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rights of the prices plug-in's logic, nodes of the rights tree under "Sprzedaż": the price lists
// are "Cenniki"; the sale prices "Edycja i zatwierdzanie cen sprzedaży", which the sale-price list
// also asks before its edit (_@UR_UPDATE).

#include <QString>

namespace prl {

inline const QString kPrawoCennikow = QStringLiteral("UPR_SPR_CNN");
inline const QString kPrawoCenSprzedazy = QStringLiteral("UPR_SPR_ECNSP");

}   // namespace prl
