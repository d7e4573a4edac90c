// SPDX-License-Identifier: GPL-3.0-or-later
// A walk from the main window's menu "Ustawienia globalne" through the configuration editor to the
// saved setting read back from a connection of the test's own; a user without the configuration
// right is refused before the editor opens and nothing is written.

#include "CfgTestSupport.h"

#include "ModalDriver.h"
#include "NavBar.h"
#include "ufrKnfEdc.h"
#include "ufrMain.h"
#include "uvynDbTechIBC.h"

#include <QAction>

#include <gtest/gtest.h>

namespace {

using namespace cfg_test;

using SpacerKnf = Formularz<TfrKnfEdc>;

TEST_F(SpacerKnf, OdMenuUstawieniaGlobalnePrzezEdytorDoZapisanegoUstawienia)
{
    const QString restart =
        QStringLiteral("Zmiany w konfiguracji zostaną zastosowane po ponownym uruchomieniu systemu.");
    {
        TfrMain okno;
        auto *pozycja = okno.findChild<QAction *>(QStringLiteral("miKnf"));
        ASSERT_NE(pozycja, nullptr);
        EXPECT_EQ(pozycja->text(), QStringLiteral("Ustawienia globalne"));

        // With the right: the editor, the e-shop panel chosen, a series typed and confirmed.
        prawa(QStringLiteral("UPR_ADM_KNF"));
        ModalDriver kierowca;
        kierowca.then([](QWidget *w) {
            auto *f = qobject_cast<TfrKnfEdc *>(w);
            ASSERT_NE(f, nullptr);
            vyn::widgets::NavBar &pasek = *f->nbKnf;
            const int system = pasek.groupIndex(QStringLiteral("nbgSystem"));
            pasek.setGroupExpanded(system, true);
            pasek.clickLink(system, 2);   // "eTarvo"
            EXPECT_EQ(f->WidocznyPanel(), 11);
            zrzut(f, "knf_panel_11.png");
        });
        kierowca.type(QStringLiteral("edSERIA_IMPORT"), QStringLiteral("WEB")).press(QStringLiteral("btZatwierdz"));
        pozycja->trigger();
        EXPECT_EQ(kierowca.pending(), 0);
        EXPECT_EQ(komunikaty.texts(), QStringList{restart});
        EXPECT_EQ(konfiguracja("SERIA_IMPORT"), QStringLiteral("WEB"));

        // Without it: the rights message, no editor, nothing written.
        prawa(QStringLiteral("UPR_MGZ"));
        komunikaty.clear();
        ModalDriver bezPrawa;
        bezPrawa.type(QStringLiteral("edSERIA_IMPORT"), QStringLiteral("XXX")).press(QStringLiteral("btZatwierdz"));
        pozycja->trigger();
        EXPECT_EQ(bezPrawa.pending(), 2);
        bezPrawa.clear();
        ASSERT_EQ(komunikaty.count(), 1);
        EXPECT_TRUE(komunikaty.lastText().contains(QStringLiteral("uprawnień"))) << komunikaty.lastText().toStdString();
        EXPECT_EQ(konfiguracja("SERIA_IMPORT"), QStringLiteral("WEB"));
    }
    // The closed main window disconnects the database, as the program does at its end.
    if (AppDM && AppDM->DbT)
        AppDM->DbT->Connect();
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET SERIA_IMPORT = NULL WHERE ID = 1"));
}

}   // namespace
