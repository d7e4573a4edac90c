// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rights of the plug-in's dictionaries, nodes of the rights tree an administrator can grant;
// each guards its dictionary's add, edit and delete. The money dictionaries (exchange rates, rate
// types, currencies, VAT rates, statutory interest, payment methods) ask for the finance node, the
// units of measure for the warehouse node, the places (of contractors' addresses) for the CRM node.

#include <QString>

namespace dic {

inline const QString kPrawoSlownikow = QStringLiteral("UPR_FNN");
inline const QString kPrawoJednostek = QStringLiteral("UPR_MGZ");
inline const QString kPrawoMiejscowosci = QStringLiteral("UPR_CRM");

}   // namespace dic
