// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the order logic's source files share: a procedure run on one order, an information shown.

#include "uAppInterface.h"
#include "uAppLog.h"

namespace zew {

inline const QString kPiDewId = QStringLiteral("PI_DEW_ID");

// The procedure of the SPI_ number on one order: its PO_WYNIK.
inline int procedura(int numer, int id, TAppMapa we = {})
{
    we[kPiDewId] = QString::number(id);
    TAppMapa wy;
    return AppLog::SPExecute(numer, &we, &wy);
}

inline void informacja(const QString &tekst)
{
    if (AppIF)
        AppIF->Kom(tekst, vynKmn::kmnInformacja);
}

// Tak to the question of the kind (Tak / Nie); no window counts as Tak.
inline bool tak(const QString &pytanie, vynKmn::KmnTyp rodzaj)
{
    return !AppIF || AppIF->Kom(pytanie, rodzaj) != vynKmn::odpNie;
}

}   // namespace zew
