// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynAction.h"

// Hands the name to TvynObject, then sets the group, replacing any earlier value.
TvynAction::TvynAction(const QString &nazwa) : TvynObject(nazwa)
{
    Parametry.InsOvr(QStringLiteral("_@GRUPA"), QStringLiteral("TvynAction"));
}

TvynAction::~TvynAction() = default;
