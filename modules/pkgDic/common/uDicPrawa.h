// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rights of the dictionaries plug-in's logic: one code per dictionary, each guarding its add,
// edit and delete.

#include <QString>

namespace dic {

inline const QString kPrawoKursow = QStringLiteral("UPR_DIC_KWL");
inline const QString kPrawoTypowKursu = QStringLiteral("UPR_DIC_TKR");
inline const QString kPrawoWalut = QStringLiteral("UPR_DIC_WLT");

}   // namespace dic
