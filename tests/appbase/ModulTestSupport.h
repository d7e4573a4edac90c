// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A plug-in's test program over the application as the login leaves it: the plug-in of the program
// folder loaded as the host loads it at start (with the program's messages of procedure results,
// which the procedures' refusals show), and rows written and read through the test's own
// connection, a second one beside the program's.

#include "AppDmTestSupport.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uModuly.h"
#include "uTarvoIF.h"
#include "uvynInterface.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vyn::test {

// Whether the plug-in file (e.g. "pkgTrp.so") loaded; call it once per program.
inline bool ZaladujModul(const QString &plik)
{
    aplikacjaPoZalogowaniu();
    IF->Funkcje.Ins(QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych"),
                    &TvynTarvoIF::Komunikaty_Bledow_Procedur_Skladowanych);
    return tarvo::LoadModule(QCoreApplication::applicationDirPath(), plik);
}

// The first value of a query as an integer and as text, through the test's connection.
inline int liczba(const QString &sql)
{
    return wartoscZBazy(sql).toInt();
}

inline QString tekst(const QString &sql)
{
    return tekstZBazy(sql);
}

// A statement run and committed through the test's connection; a failure fails the test.
inline void wykonaj(const QString &sql)
{
    QString blad;
    ASSERT_TRUE(wykonajWBazie(sql, &blad)) << blad.toStdString() << " " << sql.toStdString();
}

// The logged-in user's rights become the comma-separated codes.
inline void prawa(const QString &kody)
{
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = kody;
}

// A committed row with its key from the generator first; its key.
inline QString wiersz(const char *generator, const QString &tabela, const QString &kolumny, const QString &wartosci)
{
    const QString id = nastepnyZGeneratora(generator);
    wykonaj(QStringLiteral("INSERT INTO %1 (ID, %2) VALUES (%3, %4)").arg(tabela, kolumny, id, wartosci));
    return id;
}

// The logic object registered at identifier n as its class; throws when it is another one.
template <class T>
T &logika(int n)
{
    auto *log = dynamic_cast<T *>(AppIF->Logs.Val(n));
    if (!log)
        throw std::runtime_error("logic object");
    return *log;
}

}   // namespace vyn::test
