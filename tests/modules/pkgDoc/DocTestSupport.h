// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The documents plug-in on the test program's database: the application as the login leaves it
// (data module, dictionary records, the logged-in user) and the plug-in loaded by the host's loader
// from the program folder, as at start; reads and writes through a connection of the test's own.

#include "AppDmTestSupport.h"
#include "PrawaGrupy.h"
#include "Identifiers.h"
#include "MessageRecorder.h"
#include "uAppData.h"
#include "uModuly.h"
#include "uvynInterface.h"

#include <QCoreApplication>
#include <QDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include "Screenshots.h"

namespace doc_test {

constexpr int kDkm = IDX("MI_DKM");
// The box of a step refused because another workstation holds its row.
inline const QString kInnyUzytkownik =
    QStringLiteral("Inny użytkownik programu TARVO wykonuje operacje na wybranym rekordzie.");

// Once per test program: whether the plug-in loaded.
inline bool aplikacja()
{
    static const bool zaladowany = [] {
        aplikacjaPoZalogowaniu();
        return tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgDoc.so"));
    }();
    return zaladowany;
}

inline QVariant wartosc(const QString &sql)
{
    return wartoscZBazy(sql);
}

inline void wykonaj(const QString &sql)
{
    QString blad;
    ASSERT_TRUE(wykonajWBazie(sql, &blad)) << blad.toStdString();
}

// The login that history rows name and the unspecified contractor of the system constants.
inline void loginIKontrahentNieokreslony()
{
    AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("1");
    AppData->Systemowe()[QStringLiteral("KNT_NIEOKRESLONY")] =
        wartosc(QStringLiteral("SELECT KNT_NIEOKRESLONY FROM STALE_SYSTEMOWE WHERE ID = 1")).toString();
}

// The key of the kind with that code.
inline QString rodzaj(const char *kod)
{
    return wartosc(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = '%1'").arg(QLatin1String(kod))).toString();
}

// An edit form made and prepared as its opener does it, then shown modeless so that the test can
// look at it and work its controls; the maps must outlive it.
template <class T>
std::unique_ptr<T> forma(int indeks, bool edycja, const QString &id, TAppMapa *wartosci, TAppMapa *params)
{
    auto f = std::make_unique<T>(indeks, edycja, id, wartosci, params, nullptr);
    f->Inicjalizuj();
    f->AfterCreate();
    f->BeforeShow();
    f->show();
    QCoreApplication::processEvents();
    return f;
}

// Saves the window to the screenshots folder when TARVO_SCREENSHOTS names one.
inline void obraz(QWidget *okno, const char *nazwa)
{
    vyn::test::saveScreenshot(okno, QLatin1String(nazwa));
}

class Dokumenty : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(aplikacja()); }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

}   // namespace doc_test
