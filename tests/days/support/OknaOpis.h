// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a run of dzien::Okna met, for a walk's assertions and their messages.

#include "Dzien.h"

namespace dzien {

// Windows of the run that no step answered.
inline int nieznane(const Okna &okna)
{
    return int(okna.okna().filter(QStringLiteral("(nieznane)")).size());
}

// The windows of the run, one a line.
inline QString przebiegTekst(const Okna &okna)
{
    return okna.okna().join(u'\n');
}

}   // namespace dzien
