// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The answer of the batch lists to a command they do not know: the error message and 0.

#include "uAppInterface.h"

inline int NieznanePolecenie()
{
    if (AppIF)
        AppIF->Kom(QStringLiteral("Wywołanie nieznanego polecenia!"), vynKmn::kmnBlad);
    return 0;
}
