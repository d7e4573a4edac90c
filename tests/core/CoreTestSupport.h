// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A registry whose log lines the test reads without their time stamps ("DEBUG | text").

#include "uvynInterface.h"
#include "uvynLogLista.h"
#include "uvynSystemLog.h"

#include <QStringList>
#include <gtest/gtest.h>

// Log lines without their time stamps.
inline QStringList bezCzasu(const QStringList &linie)
{
    QStringList wynik;
    for (const QString &linia : linie)
        wynik << linia.mid(11);
    return wynik;
}

class RejestrTest : public ::testing::Test
{
protected:
    void SetUp() override { reg.Log->Przekieruj(&lista); }

    // Lines written since SetUp (or the last wyczysc), without the time.
    QStringList wpisy() const { return bezCzasu(lista.Linie().mid(poczatek)); }
    void wyczysc() { poczatek = int(lista.Linie().size()); }

    TvynInterface reg;
    TvynLogLista lista;
    int poczatek = 0;
};
