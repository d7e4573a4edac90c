// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rights of the plug-in's dictionaries, leaves of the rights tree as its window shows them; each
// guards its dictionary's add, edit and delete. The money dictionaries (exchange rates, rate types,
// currencies, VAT rates, statutory interest, payment methods) ask for the finance registers' right,
// the units of measure for the goods' add and edit, the places (of contractors' addresses) for the
// contractors' add and edit.

#include <QString>

namespace dic {

inline const QString kPrawoSlownikow = QStringLiteral("UPR_FNN_EWD");
inline const QString kPrawoJednostek = QStringLiteral("UPR_MGZ_ASR_EDC");
inline const QString kPrawoMiejscowosci = QStringLiteral("UPR_CRM_KNT_EDC");

}   // namespace dic
