// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-in's edit forms share: the title, the form without its header group, and the label
// the base form names in its messages for a binding with no caption of its own.

#include <QString>

class TxfrEdycja;

namespace mfg {

inline const QString kEtykietaOpisu = QStringLiteral("opis...");

// The form's title (UTF-8), the form kept wide enough for it.
void Tytul(TxfrEdycja &forma, const char *tytul);
// Hides the base layout's header group (its image and header controls).
void BezNaglowka(TxfrEdycja &forma);

}   // namespace mfg
