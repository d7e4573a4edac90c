// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives the program's start in the test process: notes every window that appears (class name and
// the texts of its labels) and closes each modal one as a cancelling user would. While it lives the
// program's own dialogs run their modal loop, where its timer answers them.

#include "dialogs/UnansweredDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

class StartDriver
{
public:
    // Buttons (object names) to press on the modal windows, in order; once they are used up every
    // modal window is cancelled.
    explicit StartDriver(QStringList przyciski = {}, std::function<void(QDialog *)> przedKliknieciem = {})
        : m_przyciski(std::move(przyciski)),
          m_przed(std::move(przedKliknieciem))
    {
        m_zegar.setInterval(10);
        QObject::connect(&m_zegar, &QTimer::timeout, [this] { krok(); });
        m_zegar.start();
    }

    // "Class: label text | label text" of each window seen, in order.
    const QStringList &okna() const { return m_okna; }

private:
    void krok()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !m_widziane.contains(w)) {
                m_widziane << w;
                QStringList teksty;
                for (const QLabel *l : w->findChildren<QLabel *>())
                    if (!l->text().isEmpty())
                        teksty << l->text();
                const QString klasa = QString::fromLatin1(w->metaObject()->className());
                m_okna << klasa + QStringLiteral(": ") + teksty.join(QStringLiteral(" | "));
                // A picture of each window in the test's working folder, to look at.
                w->grab().save(QStringLiteral("okno_%1_%2.png").arg(m_okna.size()).arg(klasa));
            }
        auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        if (!m_przyciski.isEmpty()) {
            if (auto *przycisk = d->findChild<QAbstractButton *>(m_przyciski.front())) {
                m_przyciski.pop_front();
                if (m_przed)
                    m_przed(d);
                przycisk->click();
                return;
            }
        }
        d->reject();
    }

    QStringList m_przyciski;
    std::function<void(QDialog *)> m_przed;
    QTimer m_zegar;
    QList<QPointer<QWidget>> m_widziane;
    QStringList m_okna;
    const vyn::test::DialogsRunTheirOwnLoop m_petla;
};
