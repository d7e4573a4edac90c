// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The registry IF of the program as the tests see it: its log lines caught without their time, and
// the program's named functions removed before each test so that each registers them afresh.

#include "uTarvoIF.h"
#include "uAppInterface.h"
#include "uvynInterface.h"
#include "uvynLogLista.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"
#include "QStringPrint.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

inline const QStringList &nazwyFunkcji()
{
    static const QStringList nazwy = {QStringLiteral("Sst_Email_Is_Valid"), QStringLiteral("Sst_Nip_Is_Valid"),
                                      QStringLiteral("Sst_Load_Help_Links"),
                                      QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych")};
    return nazwy;
}

// Runs a named function through the registry with one value.
inline QVariant uruchom(const QString &funkcja, const QString &klucz, const QVariant &wartosc)
{
    TvynParametry p(klucz, wartosc);
    return IF->F(funkcja, &p);
}

class RejestrProgramu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const QString &nazwa : nazwyFunkcji())
            IF->Funkcje.Del(nazwa);
        IF->Log->Przekieruj(&m_lista);
    }
    void TearDown() override { IF->Log->Przekieruj(nullptr); }

    // Lines written since SetUp, without the time ("ERROR | text").
    QStringList wpisy() const
    {
        QStringList wynik;
        for (const QString &linia : m_lista.Linie())
            wynik << linia.mid(11);
        return wynik;
    }
    int wpisyZ(const QString &tekst) const { return int(wpisy().filter(tekst).size()); }

private:
    TvynLogLista m_lista;
};
