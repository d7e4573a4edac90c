// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynLogLista.h"

#include <algorithm>

TvynLogLista::TvynLogLista(int limit, QObject *parent) : TvynLogOdbiorca(parent), m_limit(std::max(limit, 1))
{}

TvynLogLista::~TvynLogLista() = default;

int TvynLogLista::Dodaj(const QString &linia, const void *)
{
    m_linie.append(linia);
    while (m_linie.size() > m_limit)
        m_linie.removeFirst();
    return int(m_linie.size());
}
