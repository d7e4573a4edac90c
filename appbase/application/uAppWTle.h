// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work that may wait long on something outside (a mail server that does not answer, a large file)
// runs on a thread of its own while the window's thread shows AppIF's wait window and goes on
// painting; the rest of the program takes no input meanwhile. CzekajNa (uAppCzekaj.h) gives a
// task's result.

#include "pkgAppBase_export.h"

#include <QMetaObject>
#include <QString>

#include <functional>

class TfrWait;

// Runs `praca` on another thread and returns once it has ended: true when it ran to its end, false
// when the thread could not start or the person cancelled. With `anuluj` the window offers "Anuluj",
// and `anuluj` is called on this thread at the cancel to tell the work to end soon; without it the
// window keeps the text an outer scope gave it. The work touches no widget and no object of this
// thread.
PKGAPPBASE_EXPORT bool WykonajWTle(const QString &tytul, const std::function<void()> &praca,
                                   const std::function<void()> &anuluj = {});

// AppIF's wait window with "Anuluj" for the life of a scope, modal (only it takes input while the
// caller runs the event loop); `anuluj`, when given, is called at the cancel. Put back as it was after.
class PKGAPPBASE_EXPORT TAppCzekajZAnulowaniem
{
public:
    TAppCzekajZAnulowaniem(const QString &tytul, const std::function<void()> &anuluj = {});
    ~TAppCzekajZAnulowaniem();
    TAppCzekajZAnulowaniem(const TAppCzekajZAnulowaniem &) = delete;
    TAppCzekajZAnulowaniem &operator=(const TAppCzekajZAnulowaniem &) = delete;

    bool anulowano() const { return m_anulowano; }

private:
    TfrWait *m_okno;
    bool m_bylo = false;
    bool m_anulowano = false;
    QString m_tytul;
    QMetaObject::Connection m_polaczenie;
};
