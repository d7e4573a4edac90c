// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TAppTablica<T, N>: one fixed handler table of AppIF, indexed by identifier number.
// An index outside 0..N-1 is refused: reading gives the empty entry, writing changes nothing,
// and either leaves one ERROR line in the system log.

#include "pkgAppBase_export.h"

#include <array>
#include <type_traits>
#include <utility>

// Writes the ERROR line of an index outside a table.
PKGAPPBASE_EXPORT void AppTablicaPozaZakresem(const char *tablica, int indeks, int rozmiar);

template <class T, int N>
class TAppTablica
{
public:
    explicit TAppTablica(const char *nazwa) : m_nazwa(nazwa) {}
    TAppTablica(const TAppTablica &) = delete;
    TAppTablica &operator=(const TAppTablica &) = delete;

    static constexpr int Size() { return N; }
    static constexpr bool WZakresie(int i) { return i >= 0 && i < N; }
    const char *Nazwa() const { return m_nazwa; }

    // The entry, or the empty one (after an ERROR line) for an index outside the table.
    T Val(int i) const { return sprawdz(i) ? m_wpisy[std::size_t(i)] : T{}; }
    // Sets the entry; false (after an ERROR line) for an index outside the table.
    bool InsOvr(int i, T wartosc)
    {
        if (!sprawdz(i))
            return false;
        m_wpisy[std::size_t(i)] = std::move(wartosc);
        return true;
    }
    bool Del(int i) { return InsOvr(i, T{}); }
    // True when the index lies in the table and its entry is filled; logs nothing.
    bool Exs(int i) const { return WZakresie(i) && !pusty(m_wpisy[std::size_t(i)]); }
    void Clr() { m_wpisy.fill(T{}); }

private:
    bool sprawdz(int i) const
    {
        if (WZakresie(i))
            return true;
        AppTablicaPozaZakresem(m_nazwa, i, N);
        return false;
    }
    static bool pusty(const T &w)
    {
        if constexpr (std::is_pointer_v<T>)
            return w == nullptr;
        else
            return !w;
    }

    const char *m_nazwa;
    std::array<T, N> m_wpisy{};
};
