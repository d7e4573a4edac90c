// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAppWTle.h"

#include "uAppCzekaj.h"
#include "uAppInterface.h"
#include "ufrWait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>

#include <atomic>
#include <optional>
#include <system_error>
#include <thread>

TAppCzekajZAnulowaniem::TAppCzekajZAnulowaniem(const QString &tytul, const std::function<void()> &anuluj)
    : m_okno(AppIF ? AppIF->frWait : nullptr)
{
    if (!m_okno)
        return;
    m_bylo = m_okno->isVisible();
    m_tytul = m_okno->stxTytul->text();
    m_okno->hide();
    m_okno->stxTytul->setText(tytul);
    m_okno->UstawAnulowanie(true);
    m_polaczenie = QObject::connect(m_okno->btAnuluj, &QPushButton::clicked, m_okno, [this, anuluj] {
        m_okno->btAnuluj->setEnabled(false);
        m_anulowano = true;
        if (anuluj)
            anuluj();
    });
    m_okno->setWindowModality(Qt::ApplicationModal);
    m_okno->show();
}

TAppCzekajZAnulowaniem::~TAppCzekajZAnulowaniem()
{
    if (!m_okno)
        return;
    QObject::disconnect(m_polaczenie);
    m_okno->hide();
    m_okno->setWindowModality(Qt::NonModal);
    m_okno->UstawAnulowanie(false);
    m_okno->stxTytul->setText(m_tytul);
    if (m_bylo)
        m_okno->show();
}

bool WykonajWTle(const QString &tytul, const std::function<void()> &praca, const std::function<void()> &anuluj)
{
    std::optional<TAppCzekajZAnulowaniem> zAnulowaniem;
    std::optional<TAppCzekaj> bezAnulowania;
    if (anuluj)
        zAnulowaniem.emplace(tytul, anuluj);
    else
        bezAnulowania.emplace(tytul);
    std::atomic<bool> koniec{false};
    QObject budzik;
    std::optional<std::thread> watek;
    try {
        watek.emplace([&] {
            try {
                praca();
            } catch (...) {
                // Nothing may leave the thread; the work says its own failures.
            }
            koniec = true;
            // Wakes the loop below.
            QMetaObject::invokeMethod(
                &budzik, [] {}, Qt::QueuedConnection);
        });
    } catch (const std::system_error &) {
        return false;
    }
    // Events processed by hand: a nested QEventLoop returns at once once the application was asked
    // to quit, and the window would then stand still until the work ends. Without a cancel no input
    // is taken; with one the modal window takes it alone.
    const QEventLoop::ProcessEventsFlags rodzaje =
        QEventLoop::WaitForMoreEvents | (anuluj ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    while (!koniec)
        QCoreApplication::processEvents(rodzaje);
    watek->join();
    return !(zAnulowaniem && zAnulowaniem->anulowano());
}
