// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rights of the settlements plug-in's records: receivables and settlements are "Rozrachunki"
// ("UPR_FNN_RZR" of the finance branch of the rights tree, which the main window's item asks); deleting
// a financial operation together with its settlement needs the cash and bank right "UPR_FNN_EWD".

#include <QString>

namespace stl {

inline const QString kPrawoRozrachunkow = QStringLiteral("UPR_FNN_RZR");
// Dunning documents and their positions are "Dokumenty finansowe", the main window's item's right.
inline const QString kPrawoDokumentow = QStringLiteral("UPR_FNN_DKM");
inline const QString kPrawoFinansow = QStringLiteral("UPR_FNN_EWD");
// The area of the module rights (LogCommon::Uprawnienie).
inline const QString kUprawnieniaModuly = QStringLiteral("UPRAWNIENIA_MODULY");

}   // namespace stl
