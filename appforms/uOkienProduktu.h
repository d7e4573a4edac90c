// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the frames and dialogs of this library share (private to it): the identifier lookup and
// the empty parameter map a list-frame creator's null map stands for.

#include "uAppInterface.h"

#include <QString>
#include <map>

namespace vyn::okna {

// The number of the identifier; 0 without the application interface.
inline int numer(const char *identyfikator)
{
    return identyfikator && AppIF && AppIF->IConst ? AppIF->IConst(QString::fromLatin1(identyfikator)) : 0;
}

// The map, or an empty one for null.
inline const std::map<QString, QString> *parametry(const std::map<QString, QString> *mapa)
{
    static const std::map<QString, QString> pusta;
    return mapa ? mapa : &pusta;
}

}   // namespace vyn::okna
