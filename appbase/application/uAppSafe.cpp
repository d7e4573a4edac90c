// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAppSafe.h"

#include <limits>
#include <new>

// Appends raw pointers to a growing list and gives each out once, leaving null in its slot so
// later indexes stay valid.
int TAppSafe::Put(void *wskaznik)
{
    // The index of the new entry must fit in int.
    if (m_lista.size() >= std::size_t(std::numeric_limits<int>::max()))
        return -1;
    try {
        m_lista.push_back(wskaznik);
    } catch (const std::bad_alloc &) {
        return -1;
    }
    return int(m_lista.size()) - 1;
}

void *TAppSafe::Get(int indeks)
{
    if (indeks < 0 || std::size_t(indeks) >= m_lista.size())
        return nullptr;
    void *wskaznik = m_lista[std::size_t(indeks)];
    m_lista[std::size_t(indeks)] = nullptr;
    return wskaznik;
}
