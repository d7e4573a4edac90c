// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The walks through the program on a fresh base folder: the first start makes the database and its
// administrator, the login window is answered by key input and the workstation is registered in the
// configuration module's workstation editor with the proposed code and name. A walk then acts in
// the main window once it shows, and a guard ends a walk that stops somewhere.

#include "StartDriver.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uvynDbTechIBC.h"
#include "uvynTable.h"
#include "ufrWait.h"
#include "NavBar.h"
#include "ufrMain.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace spacer {

// A fresh base folder for the program, set in the environment while the object lives.
class Dom
{
public:
    Dom()
    {
        EXPECT_TRUE(m_dom.isValid());
        qputenv("TARVO_HOME", QFile::encodeName(m_dom.path()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dom.filePath(QStringLiteral("dane"))));
    }

private:
    QTemporaryDir m_dom;
};

// The windows of the first start answered: the database made, the administrator's password twice,
// the workstation registered, the login typed. `formularz` fills a window further before its button.
inline std::unique_ptr<StartDriver> pierwszyStart(const QString &haslo, std::function<void(QDialog *)> formularz = {})
{
    return std::make_unique<StartDriver>(QStringList{QStringLiteral("btTak"), QStringLiteral("btZatwierdz"),
                                                     QStringLiteral("btUtworz"), QStringLiteral("btZatwierdz"),
                                                     QStringLiteral("btOk"), QStringLiteral("btZatwierdz")},
                                         [haslo, formularz](QDialog *d) {
                                             if (formularz)
                                                 formularz(d);
                                             if (auto *e = d->findChild<QWidget *>(QStringLiteral("edPass"))) {
                                                 e->findChild<QLineEdit *>()->setText(haslo);
                                                 return;
                                             }
                                             if (d->objectName() == u"frLgw") {
                                                 auto *e = d->findChild<QLineEdit *>(QStringLiteral("edHaslo"));
                                                 e->clear();
                                                 QTest::keyClicks(e, haslo);
                                                 return;
                                             }
                                             for (const char *pole : {"edHaslo", "edHaslo2"})
                                                 if (auto *e = d->findChild<QLineEdit *>(QLatin1String(pole)))
                                                     e->setText(haslo);
                                         });
}

// Runs the walk once the main window shows with no modal window over it and the login's backup of
// the day over (its wait window lets timers run); the walk closes it.
class Spacer
{
public:
    explicit Spacer(std::function<void()> krok) : m_krok(std::move(krok))
    {
        m_zegar.setInterval(20);
        QObject::connect(&m_zegar, &QTimer::timeout, [this] {
            if (!frMain || !frMain->isVisible() || QApplication::activeModalWidget()
                || (AppIF && AppIF->frWait && AppIF->frWait->isVisible()))
                return;
            m_zegar.stop();
            m_krok();
        });
        m_zegar.start();
        m_straznik.setSingleShot(true);
        QObject::connect(&m_straznik, &QTimer::timeout, [] {
            if (QWidget *m = QApplication::activeModalWidget())
                m->close();
            if (frMain)
                frMain->close();
            QCoreApplication::exit(1);
        });
        m_straznik.start(240000);
    }

private:
    std::function<void()> m_krok;
    QTimer m_zegar;
    QTimer m_straznik;
};

// Objects of three kinds, committed: a machine "W-MASZ", a tool "W-NARZ" and a building "W-BUD"
// (producer: the unspecified contractor; currencies: the base one).
inline void dodajObiekty()
{
    for (const char *wiersz : {"'W-MASZ', 0", "'W-NARZ', 2", "'W-BUD', 3"})
        AppDM->DbT->ModSql(
            QStringLiteral("INSERT INTO MASZYNY (ID, KOD, RODZAJ, FK_KNT_PRODUCENT, FK_MSZ_WLT_CENA_ZAKUPU, "
                           "FK_MSZ_WLT_WARTOSC) VALUES (NEXT VALUE FOR G_MSZ_ID, %1, 1, 1, 1)")
                .arg(QLatin1String(wiersz)));
    AppDM->DbT->CommitTrans();
}

// Clicks the navigation link of the item in its group, the group expanded first.
inline void kliknij(const char *grupa, const char *pozycja)
{
    vyn::widgets::NavBar *pasek = frMain->nbMain;
    const int g = pasek->groupIndex(QLatin1String(grupa));
    pasek->setGroupExpanded(g, true);
    const int link = int(pasek->links(g).indexOf(pasek->itemIndex(QLatin1String(pozycja))));
    if (QWidget *przycisk = pasek->linkWidget(g, link))
        QTest::mouseClick(przycisk, Qt::LeftButton);
}

}   // namespace spacer
