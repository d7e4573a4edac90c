// SPDX-License-Identifier: GPL-3.0-or-later
#include "uSetUpFinanse.h"

// Action calls three virtual steps, empty here, in a fixed order, ignores both maps and returns 1.
void TSetUpFinanse::InitTables()
{}

void TSetUpFinanse::InitPresentation()
{}

void TSetUpFinanse::InitConnections()
{}

int TSetUpFinanse::Action(const std::map<QString, QString> &, const std::map<QString, QObject *> &)
{
    InitTables();
    InitPresentation();
    InitConnections();
    return 1;
}
