// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rights of the production plug-in: defects, defect groups and batch statuses are quality
// control's, the own grant of the node "Kontrola jakości partii" (its leaf "Przeprowadzanie kontroli
// jakości" carries out a control and holds no dictionary); production orders and their items are
// planning's ("Planowanie produkcji", the only leaf of "Zlecenia produkcyjne").

#include <QString>

namespace mfg {

inline const QString kPrawoKontroliJakosci = QStringLiteral("UPR_MGZ_KJK");
inline const QString kPrawoZlecenProdukcyjnych = QStringLiteral("UPR_PRD_ZPR_PLN");

}   // namespace mfg
