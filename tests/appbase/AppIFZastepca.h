// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A stand-in put at number n of one of AppIF's tables (list windows, edit forms, dialogs, logic
// objects) for its life; the entry it replaced comes back afterwards.
//
//     Zastepca<decltype(AppIF->Dialogs), TDialogOpener> dialog(AppIF->Dialogs, IDX("DI_X"), [](...) { ... });

#include <utility>

template <class Tablica, class T>
class Zastepca
{
public:
    Zastepca(Tablica &tablica, int n, T zastepca) : m_tablica(tablica), m_n(n), m_poprzedni(tablica.Val(n))
    {
        m_tablica.InsOvr(n, std::move(zastepca));
    }
    ~Zastepca() { m_tablica.InsOvr(m_n, m_poprzedni); }
    Zastepca(const Zastepca &) = delete;
    Zastepca &operator=(const Zastepca &) = delete;

private:
    Tablica &m_tablica;
    int m_n;
    T m_poprzedni;
};
