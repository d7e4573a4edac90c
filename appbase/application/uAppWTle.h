// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work that may wait long on something outside (a mail server that does not answer, a large file)
// runs on a thread of its own while the window's thread shows AppIF's wait window and goes on
// painting; the rest of the program takes no input meanwhile. CzekajNa (uAppCzekaj.h) gives a
// task's result.

#include "pkgAppBase_export.h"

#include <QString>

#include <functional>

// Runs `praca` on another thread and returns once it has ended: true when it ran to its end, false
// when the thread could not start or the person cancelled. With `anuluj` the window offers "Anuluj",
// and `anuluj` is called on this thread at the cancel to tell the work to end soon; without it the
// window keeps the text an outer scope gave it. The work touches no widget and no object of this
// thread.
PKGAPPBASE_EXPORT bool WykonajWTle(const QString &tytul, const std::function<void()> &praca,
                                   const std::function<void()> &anuluj = {});
