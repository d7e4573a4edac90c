// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// APLIKACJA_KOMUNIKAT: shows the text under "KOMUNIKAT" to the user through the program's one
// message-box function; "TYP_KOM" = "INFO" is an information, any other kind an error. Result 1.

#include "pkgTarvo_export.h"
#include "uvynAction.h"

class PKGTARVO_EXPORT TvynAplikacjaKomunikat : public TvynAction
{
public:
    TvynAplikacjaKomunikat();
    QVariant Action(TvynParametry *p) override;
};
