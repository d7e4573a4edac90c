// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work that may wait long on something outside (a mail server that does not answer) runs on a
// thread of its own while the window's thread shows AppIF's wait window with "Anuluj" and goes on
// painting; the rest of the program takes no input meanwhile.

#include "pkgAppBase_export.h"

#include <QString>

#include <functional>

// Runs `praca` on another thread and returns once it has ended: true unless the person cancelled.
// `anuluj` is called on this thread at the cancel; it tells the work to end soon. The work touches
// no widget and no object of this thread.
PKGAPPBASE_EXPORT bool WykonajWTle(const QString &tytul, const std::function<void()> &praca,
                                   const std::function<void()> &anuluj);
