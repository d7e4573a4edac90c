// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TAppCzekaj: AppIF's wait window for the life of a scope, saying what is being done, and hidden
// again however the scope ends. A window shown already (by an outer scope) keeps its text and stays.
//     const TAppCzekaj czekaj(QStringLiteral(" · IMPORT REKORDÓW... · "));

#include "uAppInterface.h"
#include "uAppWTle.h"
#include "ufrWait.h"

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
// thread keeps painting (user input waits) until the task ends (WykonajWTle). The task touches
// neither widgets nor the database. Its result; none when the thread could not run or the task threw.
template <class F>
std::optional<std::invoke_result_t<F>> CzekajNa(const QString &tytul, F zadanie)
{
    std::optional<std::invoke_result_t<F>> wynik;
    WykonajWTle(tytul, [&wynik, &zadanie] { wynik.emplace(zadanie()); });
    return wynik;
}
