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

namespace {

// The wait window with its cancel for the life of the work, put back as it was after.
class OknoAnulowania
{
public:
    OknoAnulowania(const QString &tytul, const std::function<void()> &anuluj) : m_okno(AppIF ? AppIF->frWait : nullptr)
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
            anuluj();
        });
        m_okno->setWindowModality(Qt::ApplicationModal);
        m_okno->show();
    }
    ~OknoAnulowania()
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
    OknoAnulowania(const OknoAnulowania &) = delete;
    OknoAnulowania &operator=(const OknoAnulowania &) = delete;

    bool anulowano() const { return m_anulowano; }

private:
    TfrWait *m_okno;
    bool m_bylo = false;
    bool m_anulowano = false;
    QString m_tytul;
    QMetaObject::Connection m_polaczenie;
};

}   // namespace

bool WykonajWTle(const QString &tytul, const std::function<void()> &praca, const std::function<void()> &anuluj)
{
    std::optional<OknoAnulowania> zAnulowaniem;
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
