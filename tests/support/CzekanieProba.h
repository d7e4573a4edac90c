// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Notes what AppIF's wait window says while the object lives: each text once, in the order shown.
// A zero-interval timer of this thread, which runs whenever the window is painted between steps.
// Header only, for the test programs that link the application services.

#include "uAppInterface.h"
#include "ufrWait.h"

#include <QLabel>
#include <QStringList>
#include <QTimer>

class CzekanieProba
{
public:
    CzekanieProba()
    {
        m_zegar.setInterval(0);
        QObject::connect(&m_zegar, &QTimer::timeout, [this] {
            if (!AppIF || !AppIF->frWait || !AppIF->frWait->isVisible())
                return;
            const QString tekst = AppIF->frWait->stxTytul->text();
            if (!m_teksty.contains(tekst))
                m_teksty << tekst;
        });
        m_zegar.start();
    }
    const QStringList &teksty() const { return m_teksty; }

private:
    QTimer m_zegar;
    QStringList m_teksty;
};
