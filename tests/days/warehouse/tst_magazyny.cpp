// SPDX-License-Identifier: GPL-3.0-or-later
// "Magazyn › Stany" open as the clerk of every warehouse while another workstation adds a second
// warehouse: opened again from the menu, the list offers the new warehouse in its choice and shows
// the tab "Stany w innych magazynach".
#include "DzienPola.h"
#include "RoleMagazynu.h"

#include "uxfmListaBazowa.h"

#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

bool zakladkaWidoczna(TxfmListaBazowa *lista, const QString &podpis)
{
    for (QTabWidget *t : lista->findChildren<QTabWidget *>())
        for (int i = 0; i < t->count(); ++i)
            if (t->tabText(i) == podpis)
                return t->isTabVisible(i);
    ADD_FAILURE() << "no tab " << qPrintable(podpis);
    return false;
}

TEST(Magazyny, DrugiMagazynWStanachPoPonownymOtwarciu)
{
    dzien::okno();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Kroki kto(true);
    kto.krok(magazyn::magazynierMagazynow(), QStringLiteral("stany"));
    TxfmListaBazowa *stany = dzien::otworzListe({QStringLiteral("Magazyn"), QStringLiteral("Stany")});
    ASSERT_NE(stany, nullptr);
    const QStringList przed = dzien::pozycje(stany, "cbFk_Mgz");
    ASSERT_FALSE(przed.contains(QStringLiteral("DM-DRUGI")));

    // The second warehouse, added on another workstation.
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (NEXT VALUE FOR "
                                              "G_MGZ_ID, 'DM-DRUGI', 'DM2')")));
    komunikaty.clear();
    stany = dzien::otworzListe({QStringLiteral("Magazyn"), QStringLiteral("Stany")});
    ASSERT_NE(stany, nullptr);
    EXPECT_EQ(dzien::pozycje(stany, "cbFk_Mgz"), przed + QStringList{QStringLiteral("DM-DRUGI")});
    EXPECT_TRUE(zakladkaWidoczna(stany, QStringLiteral("Stany w innych magazynach")));
    EXPECT_EQ(komunikaty.texts(), QStringList{});
}

}   // namespace
