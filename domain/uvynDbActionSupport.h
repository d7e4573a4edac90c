// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the parameter maps of the database actions (private to this library).

#include "Convert.h"
#include "uvynDbConnectionManager.h"
#include "uvynParametry.h"

#include <QString>
#include <functional>

namespace vyn::domain {

// The text of a value; "" when absent.
inline QString tekst(TvynParametry *p, const QString &klucz)
{
    return vyn::rtl::VarToStr(p->Val(klucz));
}

// The connection named by "CONNECT_NAME"; null when absent or unknown.
inline TvynDbConnectionIBC *polaczenie(TvynParametry *p)
{
    return TvynDbConnectionManager::GetConnection(tekst(p, QStringLiteral("CONNECT_NAME")));
}

} // namespace vyn::domain
