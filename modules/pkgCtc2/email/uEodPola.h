// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recipient's two fields, shared by the recipient editor and the recipient dialog: the address
// under its caption, then the name ("Nazwa"), each bound to its column (200 characters).

#include "uvynDbControls2.h"

namespace vyn::widgets {
class LayoutGroup;
class TextEdit;
}   // namespace vyn::widgets

struct TPolaOdbiorcy
{
    vyn::widgets::TextEdit *edAdres_Odbiorcy = nullptr;
    vyn::widgets::TextEdit *edNazwa_Odbiorcy = nullptr;
};

// The two editors placed in the group, the address captioned `podpisAdresu`.
TPolaOdbiorcy PolaOdbiorcy(vyn::widgets::LayoutGroup *grupa, const QString &podpisAdresu);
// Their bindings, with the captions of the framework's messages.
void PowiazPolaOdbiorcy(TvynDbControlLinks2 &linki, const TPolaOdbiorcy &pola, const QString &opisNazwy,
                        const QString &opisAdresu);
