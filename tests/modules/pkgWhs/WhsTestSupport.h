// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The warehouse plug-in on the test program's database: the application as the login leaves it
// (data module, dictionary records, the logged-in user) and the plug-in's registration table applied.

#include "AppDmTestSupport.h"
#include "PrawaGrupy.h"
#include "FbTransaction.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uAppData.h"
#include "uAppSql.h"
#include "uLogMgz.h"
#include "uWhsRejestracja.h"
#include "uvynInterface.h"

#include <QDir>
#include <QProcess>
#include <vector>
#include <QWidget>

#include <gtest/gtest.h>
#include "Screenshots.h"

namespace whs_test {

inline constexpr int kMgz = IDX("MI_MGZ");
inline constexpr int kLkl = IDX("MI_LKL");

// The plug-in's warehouse logic with operation 4 (the export to the data collector) recorded
// instead of run: the list's tests see what its button hands over.
class LogMgzTestowa : public LogMgz
{
public:
    LogMgzTestowa()
    {
        UstawOperacje(4, [this](TAppMapa *p, QWidget *owner, int id, TAppMapa *w) {
            wywolania.push_back({p ? p->size() : 99u, id, w ? w->size() : 99u});
            wlasciciel = owner;
            return 1;
        });
    }
    struct Wywolanie
    {
        size_t parametry;
        int id;
        size_t wynik;
    };
    std::vector<Wywolanie> wywolania;
    QWidget *wlasciciel = nullptr;
};

// Once per test program, before any plug-in is loaded.
inline void aplikacja()
{
    if (AppSql)
        return;
    aplikacjaPoZalogowaniu();
    RejestrujModul(IF, AppIF, WhsTabelaRejestracji());
    AppIF->Logs.InsOvr(kMgz, new LogMgzTestowa());
}

// Saves the window to the screenshots folder when TARVO_SCREENSHOTS names one.
inline void zrzut(QWidget *okno, const char *plik)
{
    vyn::test::saveScreenshot(okno, QLatin1String(plik));
}

// The text of a PDF file as pdftotext lays it out.
inline QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline void prawa(const QString &kody)
{
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = kody;
}

inline void wykonaj(const QString &sql)
{
    QString blad;
    ASSERT_TRUE(wykonajWBazie(sql, &blad)) << blad.toStdString();
}

// What is committed, through a connection of the test's own.
inline QVariant wartosc(const QString &sql)
{
    return wartoscZBazy(sql);
}

// A warehouse written directly, the other columns the database's defaults.
inline int magazyn(const QString &kod, const QString &sygnatura, bool czesci = false)
{
    const int id = wartosc(QStringLiteral("SELECT NEXT VALUE FOR G_MGZ_ID FROM RDB$DATABASE")).toInt() + 100;
    wykonaj(QStringLiteral("INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA, MAGAZYN_CZESCI) VALUES (%1, '%2', '%3', %4)")
                .arg(id)
                .arg(kod, sygnatura)
                .arg(czesci ? 1 : 0));
    return id;
}

}   // namespace whs_test
