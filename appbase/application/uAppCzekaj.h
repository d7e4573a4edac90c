// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TAppCzekaj: AppIF's wait window for the life of a scope, saying what is being done, and hidden
// again however the scope ends. A window shown already (by an outer scope) keeps its text and stays.
//     const TAppCzekaj czekaj(QStringLiteral(" · IMPORT REKORDÓW... · "));

#include "uAppInterface.h"
#include "ufrWait.h"

#include <QEventLoop>
#include <QThread>

#include <memory>
#include <optional>
#include <type_traits>

class TAppCzekaj
{
public:
    explicit TAppCzekaj(const QString &tytul) : m_wlasne(AppIF && AppIF->frWait && !AppIF->frWait->isVisible())
    {
        if (m_wlasne)
            AppIF->Czekaj(true, tytul);
    }
    ~TAppCzekaj()
    {
        if (m_wlasne && AppIF)
            AppIF->Czekaj(false);
    }
    TAppCzekaj(const TAppCzekaj &) = delete;
    TAppCzekaj &operator=(const TAppCzekaj &) = delete;

private:
    bool m_wlasne;
};

// The task run on a thread of its own while the wait window says what is being done: the window's
// thread keeps painting (user input waits) until the task ends. The task touches neither widgets
// nor the database. Its result; none when the thread could not run.
template <class F>
std::optional<std::invoke_result_t<F>> CzekajNa(const QString &tytul, F zadanie)
{
    const TAppCzekaj czekaj(tytul);
    std::optional<std::invoke_result_t<F>> wynik;
    QEventLoop petla;
    const std::unique_ptr<QThread> watek(QThread::create([&wynik, &zadanie] { wynik.emplace(zadanie()); }));
    // Queued to this thread: an end before the loop starts still ends it.
    QObject::connect(watek.get(), &QThread::finished, &petla, &QEventLoop::quit, Qt::QueuedConnection);
    watek->start();
    petla.exec(QEventLoop::ExcludeUserInputEvents);
    watek->wait();
    return wynik;
}
