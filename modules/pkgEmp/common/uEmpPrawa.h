// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rights of the employee records, from the rights tree's "Ewidencja pracowników" branch:
// adding, editing and deleting employees.

#include <QString>

namespace emp {

inline const QString kPrawoDodawania = QStringLiteral("UPR_PRC_EPR_DDJ");
inline const QString kPrawoEdycji = QStringLiteral("UPR_PRC_EPR_EDC");
inline const QString kPrawoUsuwania = QStringLiteral("UPR_PRC_EPR_USN");

}   // namespace emp
