// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The production plug-in on the test program's database: the application as the login leaves it
// (data module, dictionary records, the logged-in user holding the logic's rights) and the plug-in's
// registration table applied; committed values read and fixtures written through a connection of
// the test's own.

#include "AppDmTestSupport.h"
#include "Identifiers.h"
#include "PrawaGrupy.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppSql.h"
#include "uMfgRejestracja.h"
#include "uvynInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>
#include "Screenshots.h"

namespace mfg_test {

inline constexpr int kWkn = IDX("MI_WKN");
inline constexpr int kWkg = IDX("MI_WKG");
inline constexpr int kSpr = IDX("MI_SPR");

// Once per test program, before any plug-in is loaded.
inline void aplikacja()
{
    if (AppSql)
        return;
    aplikacjaPoZalogowaniu();
    RejestrujModul(IF, AppIF, MfgTabelaRejestracji());
    MfgRejestrujAkcje(IF);
}

// The rows of a neighbour plug-in's registration table named, registered as the host registers
// them; how many were found.
inline std::size_t rejestrujWiersze(const std::vector<TWierszRejestracji> &tabela,
                                    std::initializer_list<const char *> nazwy)
{
    std::vector<TWierszRejestracji> wiersze;
    for (const TWierszRejestracji &w : tabela) {
        for (const char *n : nazwy) {
            if (w.Nazwa == QLatin1String(n))
                wiersze.push_back(w);
        }
    }
    RejestrujModul(IF, AppIF, wiersze);
    return wiersze.size();
}

inline void prawa(const QString &kody)
{
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = kody;
}

inline void wykonaj(const QString &sql)
{
    QString blad;
    ASSERT_TRUE(wykonajWBazie(sql, &blad)) << blad.toStdString() << "\n" << sql.toStdString();
}

// What is committed, through a connection of the test's own.
inline QVariant wartosc(const QString &sql)
{
    return wartoscZBazy(sql);
}

inline int liczba(const QString &sql)
{
    return wartoscZBazy(sql).toInt();
}

// A defect group written directly; its key.
inline int grupa(const QString &kod)
{
    const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_WKG_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO WYNIKI_KONTROLI_GRUPY (ID, KOD) VALUES (%1, '%2')").arg(id).arg(kod));
    return id;
}

// A defect of the group written directly; its key.
inline int wada(const QString &kod, int grupaId, int systemowy = 0)
{
    const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_WKN_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO WYNIKI_KONTROLI (ID, KOD, FK_WKG, SYSTEMOWY) VALUES (%1, '%2', %3, %4)")
                .arg(id)
                .arg(kod)
                .arg(grupaId)
                .arg(systemowy));
    return id;
}

// A batch status written directly; its key.
inline int status(const QString &kod, int systemowy, int blokuj = 0)
{
    const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_SPR_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO STATUSY_PARTII (ID, KOD, BLOKUJ_WYDANIA, SYSTEMOWY) VALUES (%1, '%2', %3, %4)")
                .arg(id)
                .arg(kod)
                .arg(blokuj)
                .arg(systemowy));
    return id;
}

// Saves the window to the screenshots folder when TARVO_SCREENSHOTS names one; a window not shown yet
// (a list's host) is shown first, so that it is laid out as the user sees it.
inline void zrzut(QWidget *okno, const char *plik)
{
    vyn::test::saveScreenshot(okno, QLatin1String(plik));
}

}   // namespace mfg_test
