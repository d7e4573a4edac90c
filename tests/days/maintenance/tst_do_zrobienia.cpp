// SPDX-License-Identifier: GPL-3.0-or-later
// "CMMS › Do zrobienia" as the maintenance manager: a notification of an activity due on a drill
// names the drill beside the activity.
#include "DzienPola.h"
#include "RolaDnia.h"

#include "TreeList.h"
#include "ufrMain.h"

#include <gtest/gtest.h>

namespace {

// The texts of the nodes under the top node of that caption in the main window's trees.
QStringList wezly(const QString &rejestr)
{
    QStringList teksty;
    for (vyn::widgets::TreeList *t : dzien::okno().findChildren<vyn::widgets::TreeList *>())
        for (int i = 0; i < t->topLevelCount(); ++i)
            if (vyn::widgets::TreeListNode *r = t->topLevelNode(i); t->displayText(r, 0).contains(rejestr))
                for (int c = 0; c < r->childCount(); ++c)
                    teksty << t->displayText(r->child(c), 0);
    return teksty;
}

TEST(DoZrobienia, PowiadomienieNazywaSwojObiekt)
{
    dzien::okno();
    MessageRecorder &komunikaty = dzien::komunikaty();
    dzien::Kroki kto(true);
    // An activity that fell due on the drill: its notification, as the plan's run writes it.
    kto.krok(dzien::administrator(), QStringLiteral("powiadomienie"));
    ASSERT_TRUE(dzien::wykonaj(
        QStringLiteral("INSERT INTO MASZYNY (KOD, NAZWA) VALUES ('UD-WIERTARKA', 'Wiertarka stołowa')")));
    const QString wiertarka = dzien::zBazy(QStringLiteral("SELECT ID FROM MASZYNY WHERE KOD = 'UD-WIERTARKA'"));
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("INSERT INTO DZIALANIA (KOD, OPIS, RODZAJ) VALUES "
                                              "('UD-SMAROWANIE', 'Smarowanie wrzeciona', 1)")));
    const QString czynnosc = dzien::zBazy(QStringLiteral("SELECT ID FROM DZIALANIA WHERE KOD = 'UD-SMAROWANIE'"));
    ASSERT_TRUE(dzien::wykonaj(QStringLiteral("INSERT INTO POWIADOMIENIA (ID, DATA, FK_PWD_DZL, FK_PWD_MSZ) VALUES "
                                              "(NEXT VALUE FOR G_PWD_ID, CURRENT_TIMESTAMP, ?, ?)"),
                               {czynnosc, wiertarka}));

    kto.krok(dzien::kierownikUtrzymania(), QStringLiteral("do zrobienia"));
    komunikaty.clear();
    dzien::otworz({QStringLiteral("CMMS"), QStringLiteral("Do zrobienia")});
    const QStringList powiadomienia =
        wezly(QStringLiteral("POWIADOMIENIA")).filter(QStringLiteral("Smarowanie wrzeciona"));
    ASSERT_EQ(powiadomienia.size(), 1) << qPrintable(wezly(QStringLiteral("POWIADOMIENIA")).join(u'\n'));
    EXPECT_TRUE(powiadomienia.front().contains(QStringLiteral("Obiekt: UD-WIERTARKA")))
        << qPrintable(powiadomienia.front());
    EXPECT_EQ(komunikaty.texts(), QStringList{});
}

}   // namespace
