// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rights of the employee records, from the rights tree's "Ewidencja pracowników" branch:
// adding, editing and deleting employees, their settlement, their identity label and ending their
// work day.

#include <QString>

namespace emp {

inline const QString kPrawoDodawania = QStringLiteral("UPR_PRC_EPR_DDJ");
inline const QString kPrawoEdycji = QStringLiteral("UPR_PRC_EPR_EDC");
inline const QString kPrawoUsuwania = QStringLiteral("UPR_PRC_EPR_USN");
inline const QString kPrawoRozliczenia = QStringLiteral("UPR_PRC_EPR_RZL");
inline const QString kPrawoIdentyfikatora = QStringLiteral("UPR_PRC_EPR_IDN");
inline const QString kPrawoZakonczeniaDnia = QStringLiteral("UPR_PRC_EPR_ZDZ");

}   // namespace emp
