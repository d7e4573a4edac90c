// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynAplikacjaKomunikat.h"

#include "MessageBox.h"

TvynAplikacjaKomunikat::TvynAplikacjaKomunikat() : TvynAction(QStringLiteral("APLIKACJA_KOMUNIKAT"))
{}

QVariant TvynAplikacjaKomunikat::Action(TvynParametry *p)
{
    vyn::rtl::MessageRequest request;
    request.text = vyn::rtl::VarToStr(p->Val(QStringLiteral("KOMUNIKAT")));
    // The comparison is exact: "info" in small letters, or a missing type, is shown as an error.
    request.kind = vyn::rtl::VarToStr(p->Val(QStringLiteral("TYP_KOM"))) == QLatin1String("INFO")
        ? vyn::rtl::MessageKind::Information
        : vyn::rtl::MessageKind::Error;
    // The result of the box is not used; the action answers 1 whatever the user does.
    vyn::rtl::messageBox(request);
    return 1;
}
