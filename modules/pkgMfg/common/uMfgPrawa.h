// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rights of the production plug-in's dictionaries: defects, defect groups and batch statuses are
// quality control's ("Kontrola jakości partii" of the rights tree).

#include <QString>

namespace mfg {

inline const QString kPrawoKontroliJakosci = QStringLiteral("UPR_MGZ_KJK");

}   // namespace mfg
