// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rights of the production plug-in: defects, defect groups and batch statuses are quality
// control's ("Kontrola jakości partii" of the rights tree); production orders and their items are
// "Zlecenia produkcyjne".

#include <QString>

namespace mfg {

inline const QString kPrawoKontroliJakosci = QStringLiteral("UPR_MGZ_KJK");
inline const QString kPrawoZlecenProdukcyjnych = QStringLiteral("UPR_PRD_ZPR");

}   // namespace mfg
